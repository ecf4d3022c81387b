// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/spokennames.h"
#include "gui/formlayout.h"
#include "gui/mainwindow.h"
#include "support/layoutchecks.h"
#include "support/parissession.h"
#include "support/sitefiles.h"
#include "support/windowcontrols.h"
#include "support/windowfixture.h"

#include "gui/translations.h"
#include "support/widgetstestmain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void clientArea();
    void fieldsAreCentredAndHoldFarMoreThanTyped();
    void hugePasteAfterClearingKeepsTheWindowResponsive();
    void colours();
    void menus();
    void f10EntersTheMenuBar_data();
    void f10EntersTheMenuBar();
    void firstFocusIsD3_data();
    void firstFocusIsD3();
    void tabCycle();
    void everyControlIsOneWidget();
    void focusMovesReachEveryControl();
    void resultsAreReadOnlyButSelectable();
    void typingAFullSiteNeedsTabOnlyWhereNothingAdvances();
    void parisSessionAsTheToursTypeIt();
    void calculReportsAnIncompleteGroup();
    void messageShownOnceForATypedLetter();
    void firstKeyAfterClearingPassesUnchecked();
    void enterAndEscapeDoNothing();
    void resizingMovesNothing();
    void quittingClosesEveryWindow_data();
    void quittingClosesEveryWindow();
    void screenReaderNames_data();
    void screenReaderNames();
    void clearCommandsSayWhatTheyClear();
    void frameLinesRunAboveTheLabels();
    void labelsStartAtTheTop();
    void qtTextsAreFrench();
    void typingAfterAFocusMoveReplacesTheText();
    void modifiedKeysTypeNothing_data();
    void modifiedKeysTypeNothing();
    void altGrTextReachesTheField_data();
    void altGrTextReachesTheField();
    void standardShortcutsStillWork();

private:
    QTemporaryDir m_folder;
};

void MainWindowTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    requireLayoutFaces();
    installFrenchQtTexts(*QCoreApplication::instance());
}

void MainWindowTest::init()
{
    // Each test runs under a French default locale and starts from a folder with no site files.
    // cleanup restores the C locale so that no later test inherits the French one.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    removeSiteFiles(m_folder.path());
}

void MainWindowTest::cleanup() { QLocale::setDefault(QLocale::c()); }

void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry"); // in twips, within the control's container
    QTest::addColumn<QString>("text"); // caption, or tooltip for a text box

    // Rows come from the windowControls table. Only the main window's ("Zelmo") controls that have
    // a place are kept; rows with a null rectangle are skipped.
    for (const WindowControl& c : windowControls()) {
        if (c.window == u"Zelmo" && !c.place.isNull())
            QTest::newRow(qPrintable(c.name)) << c.name << c.kind << c.place << c.text;
    }
}

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    Window w(m_folder.path());
    QVERIFY(w.show());
    QWidget* control = w.control(name);
    QVERIFY(control);
    // The class name is compared as a string, for example "QLineEdit" or "QPushButton".
    QCOMPARE(control->metaObject()->className(), kind);
    QCOMPARE(control->geometry(), geometry);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
        // No button is default or auto-default, which is why Return in the window clicks nothing.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        // The caption fits its button, inside its edges.
        const int needed = button->fontMetrics().horizontalAdvance(text);
        // A 4 px margin is kept for the button's edges: a 65 px button must fit its caption in
        // strictly under 61 px.
        QVERIFY2(needed < button->width() - 4,
            qPrintable(fitFailure(name, { needed, 0 }, { button->width() - 4, 0 })));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        const int needed = label->fontMetrics().horizontalAdvance(text);
        QVERIFY2(needed <= label->width(),
            qPrintable(fitFailure(name, { needed, 0 }, { label->width(), 0 })));
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(frame->title(), text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(edit->toolTip(), text);
        // The fields start empty because init removed the site files.
        QCOMPARE(edit->text(), QString());
    }
}

void MainWindowTest::clientArea()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Vantor Azimut et Elévation"));
    // The central widget's size is taken below the menu bar, not the size of the whole frame.
    QCOMPARE(w.window.centralWidget()->size(), QSize(453, 228));
    QVERIFY(!w.window.windowIcon().isNull());
    QVERIFY(w.window.windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(w.window.windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(w.control<QLabel>(QStringLiteral("Picture3"))->pixmap().size(), QSize(37, 36));
}

// No check lets more than five characters stay; a field holds fieldCapacity, so
// typing never meets that limit.
void MainWindowTest::fieldsAreCentredAndHoldFarMoreThanTyped()
{
    Window w(m_folder.path());
    const QString longText(40000, u'1');
    for (QLineEdit* edit : w.window.findChildren<QLineEdit*>()) {
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        edit->blockSignals(true); // the length itself, not what the checks make of it
        edit->setText(longText);
        // setText keeps only the first fieldCapacity characters of the long text.
        QCOMPARE(edit->text(), longText.left(fieldCapacity));
        edit->blockSignals(false);
    }
    // Pinning the count at ten means the loop above cannot pass by finding no fields.
    QCOMPARE(w.window.findChildren<QLineEdit*>().size(), 10);
}

// After "Effacer" the next change passes unchecked: a paste of megabytes then is cut
// to what a field holds, at once, and saves and loads back the same.
void MainWindowTest::hugePasteAfterClearingKeepsTheWindowResponsive()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    QTest::mouseClick(w.control(QStringLiteral("efface")), Qt::LeftButton);
    QLineEdit* degrees = w.field(QStringLiteral("D"));
    // The clipboard holds 10 MiB of '4', that is 10485760 characters.
    QApplication::clipboard()->setText(QString(qsizetype { 10 } * 1024 * 1024, u'4'));

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(degrees, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents(); // the repaint of what was pasted
    // Thousands of times what the cut paste takes, far below the seconds a whole
    // one would.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    // The paste is cut to fieldCapacity characters, all of them '4'.
    QCOMPARE(degrees->text(), QString(fieldCapacity, u'4'));

    QTest::mouseClick(w.control(QStringLiteral("Enreg")), Qt::LeftButton);
    // Saving the cut text raises no message.
    QCOMPARE(w.host.messages, QStringList());
    // A second window reading the same folder must load the saved text unchanged.
    Window next(m_folder.path());
    QCOMPARE(next.field(QStringLiteral("D"))->text(), degrees->text());
}

void MainWindowTest::colours()
{
    Window w(m_folder.path());
    // Reads the Text colour from each field's palette, the colour the field's typing is drawn in.
    const auto textColour = [&w](const char* name) {
        return w.field(QLatin1String(name))->palette().color(QPalette::Text);
    };
    for (const char* name : { "D", "M", "ns", "D2", "M2", "eo" })
        QCOMPARE(textColour(name), QColor(0, 0, 255));
    for (const char* name : { "D3", "eo2" })
        QCOMPARE(textColour(name), QColor(192, 0, 0));
    for (const char* name : { "Azdg", "Eldg" })
        QCOMPARE(textColour(name), QColor(255, 0, 0));
    QCOMPARE(w.control(QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
        QColor(192, 0, 0));
}

void MainWindowTest::menus()
{
    Window w(m_folder.path());
    const QList<QAction*> top = w.window.menuBar()->actions();
    QStringList captions;
    for (QAction* action : top)
        captions << action->text();
    QCOMPARE(captions, (QStringList { "Fichier", "Aide", "à propos..." }));

    QMenu* file = top[0]->menu();
    QVERIFY(file);
    QCOMPARE(file->objectName(), QStringLiteral("fic"));
    QCOMPARE(file->actions().size(), 1);
    QCOMPARE(file->actions().at(0)->text(), QStringLiteral("Quitter"));
    QCOMPARE(file->actions().at(0)->objectName(), QStringLiteral("Quit"));
    // "Aide" and "à propos..." act at once: no drop-down, no shortcut.
    QCOMPARE(top[1]->objectName(), QStringLiteral("aid"));
    QCOMPARE(top[2]->objectName(), QStringLiteral("prop"));
    for (QAction* action : { top[1], top[2], file->actions().at(0) }) {
        QVERIFY(!action->menu());
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
    }
}

void MainWindowTest::f10EntersTheMenuBar_data()
{
    QTest::addColumn<QString>("from"); // what has the focus when F10 is pressed
    QTest::addRow("from a text box") << "D3";
    QTest::addRow("from a button") << "Calcul";
    QTest::addRow("from a result") << "Azdg";
}

// As Alt does: the first item highlighted, the arrows move along the bar, Enter
// opens what is highlighted, and F10 again gives the focus back.
void MainWindowTest::f10EntersTheMenuBar()
{
    QFETCH(QString, from);
    Window w(m_folder.path());
    QVERIFY(w.show());
    QMenuBar* bar = w.window.menuBar();
    w.control(from)->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), bar);
    // F10 highlights the first item, "Fichier", and Right moves on to "Aide".
    QCOMPARE(bar->activeAction(), bar->actions().value(0));
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), bar->actions().value(1));
    // A second F10 leaves the bar and hands the focus back to the control it came from.
    QTest::keyClick(bar, Qt::Key_F10);
    QCOMPARE(w.focusName(), from);
    QCOMPARE(bar->activeAction(), nullptr);

    // From the first item, two presses of Right reach "à propos...", and Return triggers it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Return);
    QVERIFY(w.window.aboutWindow() && w.window.aboutWindow()->isVisible());
}

void MainWindowTest::firstFocusIsD3_data()
{
    QTest::addColumn<QByteArray>("longFile");
    // An empty value writes no files at all, which is the default start.
    QTest::addRow("no site files") << QByteArray();
    // A small letter makes the loading ask for the focus before the window is shown.
    QTest::addRow("small side letter loaded") << QByteArray("\"2\",\"21\",\"e\"\r\n");
}

void MainWindowTest::firstFocusIsD3()
{
    QFETCH(QByteArray, longFile);
    if (!longFile.isEmpty()) {
        // Each site file holds one quoted, comma-separated record ended by CRLF.
        QVERIFY(writeFile(m_folder.path(), QStringLiteral("Lat"), "\"48\",\"51\",\"N\"\r\n"));
        QVERIFY(writeFile(m_folder.path(), QStringLiteral("Long"), longFile));
    }
    Window w(m_folder.path());
    QVERIFY(w.show());
    QCOMPARE(w.focusName(), QStringLiteral("D3"));
    // The small "e" from the file is shown as a capital "E".
    if (!longFile.isEmpty())
        QCOMPARE(w.field(QStringLiteral("eo"))->text(), QStringLiteral("E"));
}

void MainWindowTest::tabCycle()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    QStringList visited { w.focusName() };
    // Fifteen presses from D3 visit sixteen names, the last back at D3, which proves the cycle
    // closes.
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << w.focusName();
    }
    QCOMPARE(visited,
        (QStringList { "D3", "eo2", "Calcul", "D", "M", "ns", "D2", "M2", "eo", "Azdg", "Eldg", "Q",
            "efface", "efface2", "Enreg", "D3" }));
}

namespace {

template <typename Enum> void appendEnumerators(QList<Control>& controls)
{
    // QMetaEnum::fromType needs the enum to be registered with Q_ENUM. Each key's value is cast
    // back to Enum and appended as a Control.
    const QMetaEnum enumerators = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < enumerators.keyCount(); ++i)
        controls.append(static_cast<Enum>(enumerators.value(i)));
}

// Every enumerator of Field and Button, read from the enums themselves.
QList<Control> everyControl()
{
    QList<Control> controls;
    appendEnumerators<Field>(controls);
    appendEnumerators<Button>(controls);
    return controls;
}

}

// Each control of the window is one enumerator of Field or Button and one widget
// named after it, and each widget that Tab reaches is a control: a control added to
// the window but not to an enum, or the other way round, fails here.
void MainWindowTest::everyControlIsOneWidget()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    const QList<Control> controls = everyControl();
    QSet<QWidget*> widgets;
    for (const Control& control : controls) {
        QWidget* widget = w.window.widget(control);
        QVERIFY2(widget, qPrintable(controlName(control)));
        QCOMPARE(widget->objectName(), controlName(control));
        widgets.insert(widget);
    }
    // An equal count means no two controls lead to the same widget.
    QCOMPARE(widgets.size(), controls.size());
    for (QWidget* child : w.window.findChildren<QWidget*>()) {
        // Only widgets that take Tab focus and are visible in the window must belong to a control.
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(&w.window))
            QVERIFY2(widgets.contains(child), qPrintable(child->objectName()));
    }
}

// The logic's focus requests land on the control it names, every one of them.
void MainWindowTest::focusMovesReachEveryControl()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    for (const Control& control : everyControl()) {
        // giveFocus is the route the logic uses to ask for the focus; each control must end up
        // holding it.
        w.host.giveFocus(control);
        QCOMPARE(w.focusName(), controlName(control));
    }
}

void MainWindowTest::resultsAreReadOnlyButSelectable()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    for (const char* name : { "Azdg", "Eldg" }) {
        QLineEdit* result = w.field(QLatin1String(name));
        w.window.setText(
            name == QByteArray("Azdg") ? Field::Azdg : Field::Eldg, QStringLiteral("165,98"));
        result->setFocus();
        // Typing and Backspace leave the result unchanged, while Ctrl+A can still select it: the
        // field is read-only yet focusable.
        QTest::keyClicks(result, QStringLiteral("12"));
        QTest::keyClick(result, Qt::Key_Backspace);
        QCOMPARE(result->text(), QStringLiteral("165,98"));
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(result->selectedText(), QStringLiteral("165,98"));
    }
}

void MainWindowTest::typingAFullSiteNeedsTabOnlyWhereNothingAdvances()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    w.control(QStringLiteral("D"))->setFocus();
    // Two digits fill D and move the focus to M.
    w.type(QStringLiteral("48"));
    QCOMPARE(w.focusName(), QStringLiteral("M"));
    w.type(QStringLiteral("51"));
    QCOMPARE(w.focusName(), QStringLiteral("ns"));
    // The small "n" is shown as a capital "N".
    w.type(QStringLiteral("n"));
    QCOMPARE(w.field(QStringLiteral("ns"))->text(), QStringLiteral("N"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // ns never moves on
    // Three digits fill D2 and move the focus to M2.
    w.type(QStringLiteral("002"));
    QCOMPARE(w.focusName(), QStringLiteral("M2"));
    w.type(QStringLiteral("21"));
    QCOMPARE(w.focusName(), QStringLiteral("eo"));
    w.type(QStringLiteral("e"));
    QCOMPARE(w.focusName(), QStringLiteral("D3"));
    w.type(QStringLiteral("13"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // nor does D3
    // The side letter after D3 sends the focus on to Calcul, and Space clicks it.
    w.type(QStringLiteral("e"));
    QCOMPARE(w.focusName(), QStringLiteral("Calcul"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QCOMPARE(w.host.messages, QStringList());
    QCOMPARE(w.field(QStringLiteral("Azdg"))->text(), QStringLiteral("165,98"));
    QCOMPARE(w.field(QStringLiteral("Eldg"))->text(), QStringLiteral("33"));
    // One announcement gives the result as a sentence, using the same numbers as the result
    // fields.
    QCOMPARE(w.host.announcements,
        QStringList { QStringLiteral("Azimut 165,98 degrés, élévation 33 degrés") });
    QCOMPARE(w.focusName(), QStringLiteral("Calcul"));
}

// The session the tours type, on a window whose site files held nothing: no beep,
// no message, the example's answer.
void MainWindowTest::parisSessionAsTheToursTypeIt()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    ParisSession::type(w.window);
    QCOMPARE(w.host.messages, QStringList());
    QCOMPARE(w.host.beeps, 0);
    QCOMPARE(w.window.text(Field::Azdg), ParisSession::azimuth());
    QCOMPARE(w.window.text(Field::Eldg), ParisSession::elevation());
}

void MainWindowTest::calculReportsAnIncompleteGroup()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    // Calcul on empty fields gives one beep and one message, and leaves no result and no
    // announcement.
    QTest::mouseClick(w.control(QStringLiteral("Calcul")), Qt::LeftButton);
    QCOMPARE(w.host.beeps, 1);
    QCOMPARE(w.host.messages,
        QStringList { QStringLiteral("Remplir les cases des coordonées satellite") });
    QCOMPARE(w.field(QStringLiteral("Azdg"))->text(), QString());
    QCOMPARE(w.host.announcements, QStringList());
}

void MainWindowTest::messageShownOnceForATypedLetter()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    w.control(QStringLiteral("ns"))->setFocus();
    // A letter in ns while D is empty brings a single message. The letter is refused and the focus
    // stays in ns.
    w.type(QStringLiteral("n"));
    QCOMPARE(w.host.messages, QStringList { QStringLiteral("Remplir la case degrés.") });
    QCOMPARE(w.field(QStringLiteral("ns"))->text(), QString());
    QCOMPARE(w.focusName(), QStringLiteral("ns"));
}

void MainWindowTest::firstKeyAfterClearingPassesUnchecked()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    // Azdg is filled first, and it still reads "1" at the end of the test, after both clear
    // commands.
    w.window.setText(Field::Azdg, QStringLiteral("1"));

    QTest::mouseClick(w.control(QStringLiteral("efface")), Qt::LeftButton);
    QCOMPARE(w.focusName(), QStringLiteral("D"));
    // "x" is accepted because the first key after clearing passes unchecked. The next key is
    // checked and empties D without a beep.
    w.type(QStringLiteral("x"));
    QCOMPARE(w.field(QStringLiteral("D"))->text(), QStringLiteral("x"));
    w.type(QStringLiteral("5"));
    QCOMPARE(w.field(QStringLiteral("D"))->text(), QString());

    QTest::mouseClick(w.control(QStringLiteral("efface2")), Qt::LeftButton);
    QCOMPARE(w.focusName(), QStringLiteral("D3"));
    // The same holds after the second clear command, but D3's check beeps where D's was silent.
    w.type(QStringLiteral("a"));
    QCOMPARE(w.field(QStringLiteral("D3"))->text(), QStringLiteral("a"));
    QCOMPARE(w.host.beeps, 0);
    w.type(QStringLiteral("1"));
    QCOMPARE(w.field(QStringLiteral("D3"))->text(), QString());
    QCOMPARE(w.host.beeps, 1);
    QCOMPARE(w.field(QStringLiteral("Azdg"))->text(), QStringLiteral("1"));
}

void MainWindowTest::enterAndEscapeDoNothing()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    // Return, Enter and Escape are tried on a field, a button and Quitter. None of them closes the
    // window or shows a message.
    for (const char* name : { "D3", "Calcul", "Q" }) {
        w.control(QLatin1String(name))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QVERIFY(w.window.isVisible());
    QCOMPARE(w.host.messages, QStringList());
}

void MainWindowTest::resizingMovesNothing()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    QMap<QString, QRect> before;
    // Positions are recorded by object name, so the same names can be compared after the window
    // grows.
    for (QWidget* child : w.window.centralWidget()->findChildren<QWidget*>())
        before[child->objectName()] = child->geometry();
    // The window is resized and then maximized; every child must keep the position it had before.
    w.window.resize(900, 700);
    w.window.showMaximized();
    // qWaitFor, not QTRY_VERIFY: Qt 6.8's macro narrows its timeout, which warnings
    // as errors refuse.
    QVERIFY(QTest::qWaitFor([&] { return w.window.isMaximized(); }));
    for (QWidget* child : w.window.centralWidget()->findChildren<QWidget*>())
        QCOMPARE(child->geometry(), before.value(child->objectName()));
}

void MainWindowTest::quittingClosesEveryWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("Quitter button") << "Q";
    QTest::addRow("Quitter menu item") << "Quit";
    QTest::addRow("window frame") << "frame";
}

void MainWindowTest::quittingClosesEveryWindow()
{
    QFETCH(QString, how);
    Window w(m_folder.path());
    QVERIFY(w.show());
    w.menuItem(QStringLiteral("aid"))->trigger();
    QTest::mouseClick(w.window.helpWindow()->findChild<QWidget*>(QStringLiteral("Command1")),
        Qt::LeftButton); // the help window is now hidden, still alive
    QVERIFY(w.window.helpWindow() && !w.window.helpWindow()->isVisible());
    w.menuItem(QStringLiteral("prop"))->trigger();
    QVERIFY(w.window.aboutWindow()->isVisible());

    // The three rows cover the Quitter button, the menu item and the window frame's close.
    if (how == u"Q")
        QTest::mouseClick(w.control(QStringLiteral("Q")), Qt::LeftButton);
    else if (how == u"Quit")
        w.menuItem(QStringLiteral("Quit"))->trigger();
    else
        w.window.close();
    // Flushes pending deferred deletions so that windows released by quitting are gone before the
    // null checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!w.window.isVisible());
    QVERIFY(!w.window.helpWindow());
    QVERIFY(!w.window.aboutWindow());
    QCOMPARE(w.host.messages, QStringList());
}

void MainWindowTest::screenReaderNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // A field's tooltip is its description; a command has none.
    for (const WindowControl& c : windowControls()) {
        // Only controls that have a spoken name get a row. A field's description is its tooltip; a
        // button expects an empty one.
        if (c.window == u"Zelmo" && !c.spoken.isEmpty()) {
            QTest::newRow(qPrintable(c.name))
                << c.name << c.spoken << (c.kind == u"QLineEdit" ? c.text : QString());
        }
    }
}

void MainWindowTest::screenReaderNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    Window w(m_folder.path());
    QVERIFY(w.show());
    QWidget* widget = w.control(control);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    QCOMPARE(spoken->text(QAccessible::Description), description);
    // A text box must be announced as editable text; every other control here as a button.
    QCOMPARE(spoken->role(),
        qobject_cast<QLineEdit*>(widget) ? QAccessible::EditableText : QAccessible::Button);
}

// The two clear commands look alike and are told apart by ear alone.
void MainWindowTest::clearCommandsSayWhatTheyClear()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    const auto spokenName = [&w](const char* name) {
        return QAccessible::queryAccessibleInterface(w.control(QLatin1String(name)))
            ->text(QAccessible::Name);
    };
    // Both buttons show the same caption, so only their spoken names can tell them apart.
    QCOMPARE(w.control<QPushButton>(QStringLiteral("efface"))->text(),
        w.control<QPushButton>(QStringLiteral("efface2"))->text());
    QVERIFY(!spokenName("efface").isEmpty());
    QVERIFY(spokenName("efface") != spokenName("efface2"));
}

// The frame's top line runs through the middle of its caption, above every label
// inside: the site group's column headings sit 12 px below the frame's top.
void MainWindowTest::frameLinesRunAboveTheLabels()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    for (QGroupBox* frame : w.window.findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        // The rectangles come from the style itself, filled in the way the group box fills them
        // before it paints.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect line = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
        const QRect caption = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const QString where = frame->objectName();
        const QString off = QStringLiteral("%1: line at %2 px, caption's middle at %3 px")
                                .arg(where)
                                .arg(line.top())
                                .arg(caption.center().y());
        // The frame's top line must lie within 1 px of the vertical middle of the caption.
        QVERIFY2(qAbs(line.top() - caption.center().y()) <= 1, qPrintable(off));
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            const QString crossed
                = QStringLiteral("%1: the line (%2 px, 2 px thick) crosses %3 at %4 px")
                      .arg(where)
                      .arg(line.top())
                      .arg(label->objectName())
                      .arg(label->y());
            // The line is 2 px thick, so each label's top must be at least 2 px below the line's
            // top.
            QVERIFY2(line.top() + 2 <= label->y(), qPrintable(crossed));
        }
    }
}

void MainWindowTest::labelsStartAtTheTop()
{
    Window w(m_folder.path());
    for (QLabel* label : w.window.findChildren<QLabel*>()) {
        if (label->objectName() == u"Picture3")
            continue; // a picture, centred in its box
        QVERIFY2(label->alignment() & Qt::AlignTop, qPrintable(label->objectName()));
        const Qt::Alignment across
            = label->objectName() == u"Label1" ? Qt::AlignHCenter : Qt::AlignLeft;
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, across);
    }
}

void MainWindowTest::qtTextsAreFrench()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    // The standard context menu is owned here by a unique_ptr, so it is deleted when the test
    // ends.
    std::unique_ptr<QMenu> menu(w.field(QStringLiteral("D3"))->createStandardContextMenu());
    QStringList captions;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            captions << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    QVERIFY2(captions.contains(QStringLiteral("Copier")), qPrintable(captions.join(u'|')));
    // None of the English captions may remain among the menu's items.
    for (const char* english : { "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All" })
        QVERIFY2(!captions.contains(QLatin1String(english)), qPrintable(captions.join(u'|')));
}

// The program moves the focus to a field that already holds text: what is typed
// next replaces it, as after Tab.
void MainWindowTest::typingAfterAFocusMoveReplacesTheText()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    // M2 already holds "21" when D2 is given the focus.
    w.field(QStringLiteral("M2"))->setText(QStringLiteral("21"));
    w.control(QStringLiteral("D2"))->setFocus();
    w.type(QStringLiteral("005"));
    QCOMPARE(w.focusName(), QStringLiteral("M2"));
    w.type(QStringLiteral("30"));
    // "30" replaces M2's text instead of being appended to give "2130", and the filled field then
    // moves the focus to eo.
    QCOMPARE(w.field(QStringLiteral("M2"))->text(), QStringLiteral("30"));
    QCOMPARE(w.focusName(), QStringLiteral("eo"));
}

void MainWindowTest::modifiedKeysTypeNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Most rows use Alt, one uses Ctrl. "before" is the text the field holds before the key is
    // pressed, empty in the M row.
    const int alt = int(Qt::AltModifier);
    QTest::addRow("Alt+F in a filled D3") << "D3"
                                          << "13" << int(Qt::Key_F) << alt;
    QTest::addRow("Alt+A in ns") << "ns"
                                 << "N" << int(Qt::Key_A) << alt;
    QTest::addRow("Alt+Q in D") << "D"
                                << "48" << int(Qt::Key_Q) << alt;
    QTest::addRow("Alt+5 in an empty M") << "M"
                                         << "" << int(Qt::Key_5) << alt;
    QTest::addRow("Ctrl+E in eo2") << "eo2"
                                   << "O" << int(Qt::Key_E) << int(Qt::ControlModifier);
}

void MainWindowTest::modifiedKeysTypeNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Window w(m_folder.path());
    QVERIFY(w.show());
    QLineEdit* edit = w.focusFilled(field, before);
    const auto modifierKeys = Qt::KeyboardModifiers::fromInt(static_cast<uint>(modifiers));
    // A modified key must leave the text as it was, with no beep and no message.
    QTest::keyClick(edit, Qt::Key(key), modifierKeys);
    QCOMPARE(edit->text(), before);
    QCOMPARE(w.host.beeps, 0);
    QCOMPARE(w.host.messages, QStringList());
}

// Ctrl+Alt is AltGr on Windows: what it types reaches the field and its checks.
void MainWindowTest::altGrTextReachesTheField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps"); // D3's checks beep, D's refuse silently

    QTest::addRow("AltGr+E (euro) in a filled D3") << "D3"
                                                   << "13"
                                                   << "€"
                                                   << "" << 1;
    QTest::addRow("AltGr+3 (hash) in D, refused silently") << "D"
                                                           << "48"
                                                           << "#"
                                                           << "" << 0;
    QTest::addRow("AltGr+0 (at) in D3") << "D3"
                                        << "19"
                                        << "@"
                                        << "" << 1;
}

void MainWindowTest::altGrTextReachesTheField()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, beeps);

    Window w(m_folder.path());
    QVERIFY(w.show());
    QLineEdit* edit = w.focusFilled(field, before);
    // Sent as Key_unknown carrying only the text with Ctrl+Alt held, so the character travels as
    // AltGr text, not as a key.
    QTest::sendKeyEvent(
        QTest::Click, edit, Qt::Key_unknown, typed, Qt::ControlModifier | Qt::AltModifier);
    // An empty "after" means the field's check refused the character and emptied the field.
    QCOMPARE(edit->text(), after);
    QCOMPARE(w.host.beeps, beeps);
}

void MainWindowTest::standardShortcutsStillWork()
{
    Window w(m_folder.path());
    QVERIFY(w.show());
    QLineEdit* position = w.field(QStringLiteral("D3"));
    QApplication::clipboard()->setText(QStringLiteral("13"));
    position->setFocus();
    // Ctrl+V pastes the clipboard into D3, and Ctrl+A then selects all of it.
    QTest::keyClick(position, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(position->text(), QStringLiteral("13"));
    QTest::keyClick(position, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(position->selectedText(), QStringLiteral("13"));
}

ZELMO_WIDGETS_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
