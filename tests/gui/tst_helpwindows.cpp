// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/helptext.h"
#include "gui/desktop/focushandback.h"
#include "gui/mainwindow.h"
#include "support/layoutchecks.h"
#include "support/widgetstestmain.h"
#include "support/windowcontrols.h"
#include "support/windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The main window, shown, with its two menu items that open a secondary window.
struct Windows : Window {
    explicit Windows(const QString& siteFolder)
        : Window(siteFolder)
    {
        show();
    }
    // Triggers the menu action named item directly, without opening the menu bar. "aid" and "prop"
    // are the only names the tests pass.
    void choose(const char* item) { menuItem(QLatin1String(item))->trigger(); }
    SecondaryWindow* secondary(const char* item)
    {
        // Comparing the C string with a QByteArray compares the characters, not the pointers. Any
        // name other than "aid" gives the About window. The help window is cast so that both
        // branches of the conditional have the one type SecondaryWindow.
        return item == QByteArray("aid") ? static_cast<SecondaryWindow*>(window.helpWindow())
                                         : window.aboutWindow();
    }
    // Chooses the menu item and waits for its window to be active; null if it never is.
    SecondaryWindow* open(const char* item)
    {
        choose(item);
        SecondaryWindow* opened = secondary(item);
        // The null check comes first, so qWaitForWindowActive is never handed a null window. A
        // window that exists but never becomes active is also reported as null.
        return opened && QTest::qWaitForWindowActive(opened) ? opened : nullptr;
    }
};

// Both secondary windows name their OK button "Command1", so this one helper serves the help and
// the About window alike.
void pressOk(QWidget* window)
{
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
}

// Which window had the focus when the one watched was hidden.
struct HideWatch : QObject {
    // Watches by filtering the widget's events rather than through a signal. This lets it act at
    // the moment the Hide event is delivered.
    explicit HideWatch(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // focusWindow at this instant tells which window was active as the watched one went away.
        // A later hide overwrites an earlier one, so only the last is kept.
        if (event->type() == QEvent::Hide)
            focusAtHide = QGuiApplication::focusWindow();
        // Passes every event on unchanged: the watch only observes and never stops a hide.
        return QObject::eventFilter(watched, event);
    }
    // Stays null if the watched widget is never hidden while the watch exists.
    QWindow* focusAtHide = nullptr;
};

// A help or About window of its own, with no main window.
std::unique_ptr<SecondaryWindow> alone(const QString& which)
{
    // Any string other than "Aide" builds an About window, which is where the "Info" rows of the
    // data tables end up.
    if (which == u"Aide")
        return std::make_unique<HelpWindow>();
    return std::make_unique<AboutWindow>();
}

}

// Every test builds its own windows over the one temporary site folder. That folder is created
// once for the whole run and removed with the test object.
class HelpWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void helpText();
    void helpLabelShowsTheText();
    void windowLayout_data();
    void windowLayout();
    void choosingTwiceGivesOneWindow_data();
    void choosingTwiceGivesOneWindow();
    void okHidesAndTheNextRequestShowsTheSameWindow_data();
    void okHidesAndTheNextRequestShowsTheSameWindow();
    void okHidesAfterABoundWhenNoWindowBecomesActive_data();
    void okHidesAfterABoundWhenNoWindowBecomesActive();
    void requestAfterOkKeepsTheWindowShown_data();
    void requestAfterOkKeepsTheWindowShown();
    void closeBoxDiscardsAndTheNextRequestRebuilds_data();
    void closeBoxDiscardsAndTheNextRequestRebuilds();
    void mainWindowStaysUsable();
    void enterOnTheAboutPanelDoesNotClose();
    void aboutTabCycle_data();
    void aboutTabCycle();
    void windowsAreWindowsToAScreenReader_data();
    void windowsAreWindowsToAScreenReader();
    void aboutPanelSaysWhatTheWindowIs();
    void ruleOfUnderscoresIsNotRead();

private:
    QTemporaryDir m_folder;
};

void HelpWindowsTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    requireLayoutFaces();
}

void HelpWindowsTest::helpText()
{
    const QString text = HelpText();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting on 21 separators gives 22 pieces only because the text does not end with CRLF.
    QCOMPARE(lines.size(), 22);
    QCOMPARE(text.count(QStringLiteral("\r\n")), 21);
    QCOMPARE(text.count(u'\r'), 21); // no stray CR or LF besides the line ends
    QCOMPARE(text.count(u'\n'), 21);
    QCOMPARE(lines[0],
        QStringLiteral(" A la première mise en service, remplacez les coordonnées géographiques"));
    QCOMPARE(lines[1], QStringLiteral("  par les coordonnées de votre ville."));
    QCOMPARE(lines[2], QStringLiteral("  Longitude et Latitude en degrés et minutes.  "));
    QCOMPARE(
        lines[9], QStringLiteral("  Entrez la position du satellite désiré: exemple 13 ou 27.5"));
    QCOMPARE(lines[15], QStringLiteral("  Exemple: Azimut 227,31 - Elévation 28,82"));
    QCOMPARE(lines[21], QStringLiteral("  doivent être placés dans un même répertoire."));
    QVERIFY(text.endsWith(QStringLiteral("répertoire.")));
    // These five lines hold a single space, not nothing, so the blank lines are not empty strings.
    for (int empty : { 5, 8, 11, 16, 19 })
        QCOMPARE(lines[empty], QStringLiteral(" "));
    for (int i = 1; i < 22; ++i) {
        if (!lines[i].isEmpty() && lines[i] != u" ")
            QVERIFY2(lines[i].startsWith(QStringLiteral("  ")), qPrintable(lines[i]));
    }
    // Every line, its leading blanks and line ends included.
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size();
    // This sum checks that nothing lies outside the lines and their CRLF pairs: each of the 21
    // separators adds 2 characters, 42 in all, to the summed line lengths.
    QCOMPARE(text.size(), length + qsizetype { 2 } * 21);
}

void HelpWindowsTest::helpLabelShowsTheText()
{
    Windows w(m_folder.path());
    w.choose("aid");
    // The label holds the text with LF line ends, so each CRLF is replaced before the comparison.
    auto* label = w.window.helpWindow()->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(
        label->text(), QString(HelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(label->wordWrap());
    QCOMPARE(w.window.helpWindow()->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
        QStringLiteral("Vantor Géostationnaires"));
}

void HelpWindowsTest::windowLayout_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("focus"); // what has the focus when the window opens

    // The clientSize column is compared with the window's size. The focus column names the widget
    // expected to own the focus once the window is active.
    QTest::addRow("Aide") << QByteArray("aid") << "Aide" << QSize(451, 474) << "Command1";
    QTest::addRow("Info") << QByteArray("prop") << "Info" << QSize(346, 276) << "Picture1";
}

void HelpWindowsTest::windowLayout()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QString, focus);

    Windows w(m_folder.path());
    // open waits until the window is active, so the focus widget is settled before it is checked.
    SecondaryWindow* window = w.open(item);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), clientSize);
    QVERIFY(!window->parentWidget()); // no owner
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->focusWidget()->objectName(), focus);
    // Every text fits its label: the wrapped help text in lines, the others in ink.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetrics metrics = label->fontMetrics();
        // A wrapped label is measured inside its own rectangle, so the lines break at its width.
        // Any other label is measured by its ink alone with tightBoundingRect.
        const QRect needed = label->wordWrap()
            ? metrics.boundingRect(label->rect(), Qt::TextWordWrap, label->text())
            : metrics.tightBoundingRect(label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
            qPrintable(fitFailure(label->objectName(), needed.size(), label->size())));
    }
}

void HelpWindowsTest::choosingTwiceGivesOneWindow_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addRow("Aide") << QByteArray("aid");
    QTest::addRow("à propos...") << QByteArray("prop");
}

void HelpWindowsTest::choosingTwiceGivesOneWindow()
{
    QFETCH(QByteArray, item);
    Windows w(m_folder.path());
    w.choose(item);
    // The QPointer turns null if the window is deleted, which lets later checks tell a destroyed
    // window from a hidden one.
    QPointer<SecondaryWindow> first = w.secondary(item);
    QVERIFY(first && first->isVisible());
    w.choose(item);
    // The second choice must hand back the very object made by the first, not a new one.
    QCOMPARE(w.secondary(item), first.data());
    const QString name = first->objectName();
    int windows = 0;
    // Counting top-level widgets by object name catches a second copy even when the main window no
    // longer points at it.
    for (QWidget* top : QApplication::topLevelWidgets())
        windows += top->objectName() == name;
    QCOMPARE(windows, 1);
}

void HelpWindowsTest::okHidesAndTheNextRequestShowsTheSameWindow_data()
{
    // Reuses the item column and both rows: the help window and the About window.
    choosingTwiceGivesOneWindow_data();
}

void HelpWindowsTest::okHidesAndTheNextRequestShowsTheSameWindow()
{
    QFETCH(QByteArray, item);
    Windows w(m_folder.path());
    QPointer<SecondaryWindow> first = w.open(item);
    QVERIFY(first);
    // Hidden only once the main window is active: hidden first, it would leave a
    // Wayland compositor no window of the program's to grant the request with.
    HideWatch watch(first);
    pressOk(first);
    // The main window must become active before the OK'd window is hidden; the watch below records
    // which of the two came first.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QVERIFY(QTest::qWaitFor([&] { return !first->isVisible(); }));
    // The window is still alive after OK: OK hides it and never deletes it.
    QVERIFY(first);
    // focusAtHide equals the main window's handle only if the hide came after the main window had
    // been activated.
    QCOMPARE(watch.focusAtHide, w.window.windowHandle());

    w.choose(item);
    QCOMPARE(w.secondary(item), first.data());
    QVERIFY(first->isVisible());
}

void HelpWindowsTest::okHidesAfterABoundWhenNoWindowBecomesActive_data()
{
    QTest::addColumn<QString>("which");
    QTest::addRow("Aide") << "Aide";
    QTest::addRow("Info") << "Info";
}

// With no main window to take the focus, as under a compositor that declines to
// give it: OK still hides the window, after a short wait and not before.
void HelpWindowsTest::okHidesAfterABoundWhenNoWindowBecomesActive()
{
    QFETCH(QString, which);
    const std::unique_ptr<SecondaryWindow> window = alone(which);
    window->showAndActivate();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The clock starts before the click, so waited covers the whole delay from OK to the hide.
    QElapsedTimer clock;
    clock.start();
    pressOk(window.get());
    // Still shown right after the click: the hide is deferred, not immediate.
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return !window->isVisible(); }));
    // A coarse timer may fire up to 5 % early.
    const auto waited = clock.elapsed();
    const auto bound = FocusHandBack::hideBound.count();
    // The integer bound is rounded down; with a bound of 250 ms, for instance, 250*95/100 gives
    // 237, so waited must reach 237 ms.
    QVERIFY2(waited >= bound * 95 / 100, qPrintable(QString::number(waited)));
}

void HelpWindowsTest::requestAfterOkKeepsTheWindowShown_data()
{
    okHidesAfterABoundWhenNoWindowBecomesActive_data();
}

// Asked for again before OK's wait is over, the window stays.
void HelpWindowsTest::requestAfterOkKeepsTheWindowShown()
{
    QFETCH(QString, which);
    const std::unique_ptr<SecondaryWindow> window = alone(which);
    window->showAndActivate();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    pressOk(window.get());
    // A second request straight after OK, while the hide is still pending, must cancel that hide.
    window->showAndActivate();
    // Waiting twice the bound gives a hide that had not been cancelled ample time to happen.
    QTest::qWait(static_cast<int>(FocusHandBack::hideBound.count()) * 2);
    QVERIFY(window->isVisible());
}

void HelpWindowsTest::closeBoxDiscardsAndTheNextRequestRebuilds_data()
{
    choosingTwiceGivesOneWindow_data();
}

void HelpWindowsTest::closeBoxDiscardsAndTheNextRequestRebuilds()
{
    QFETCH(QByteArray, item);
    Windows w(m_folder.path());
    w.choose(item);
    QPointer<SecondaryWindow> first = w.secondary(item);
    // The label texts are captured before the close, because the window is deleted afterwards.
    const QStringList labels = [&] {
        QStringList texts;
        for (QLabel* label : first->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    first->close();
    // Flushes pending deferred deletions now, so a window released with deleteLater is gone before
    // the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!w.secondary(item));

    w.choose(item);
    SecondaryWindow* second = w.secondary(item);
    QVERIFY(second && second->isVisible());
    QStringList again;
    for (QLabel* label : second->findChildren<QLabel*>())
        again << label->text();
    // findChildren lists children in creation order, so the rebuilt window must show the same
    // texts in the same order.
    QCOMPARE(again, labels);
}

void HelpWindowsTest::mainWindowStaysUsable()
{
    Windows w(m_folder.path());
    w.choose("aid");
    QVERIFY(w.window.helpWindow()->isVisible());
    QVERIFY(!w.window.helpWindow()->isModal());
    QTest::mouseClick(w.window.findChild<QWidget*>(QStringLiteral("Calcul")), Qt::LeftButton);
    // On empty fields Calcul reports one message, so that one message proves the click reached the
    // main window while the help window stayed open.
    QCOMPARE(w.host.messages.size(), 1); // the main window answered the click
}

void HelpWindowsTest::enterOnTheAboutPanelDoesNotClose()
{
    Windows w(m_folder.path());
    QVERIFY(w.open("prop"));
    AboutWindow* about = w.window.aboutWindow();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture1"));
    // Return, Enter and Escape on the panel must all leave the window open; only OK closes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(about->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    // Space clicks OK, which now has the focus. The hide is deferred, hence the wait.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([about] { return !about->isVisible(); }));

    // Shown again after OK, the window gives the panel the focus once more.
    w.choose("prop");
    // Choosing the item again reuses the hidden object rather than building a new one.
    QCOMPARE(w.window.aboutWindow(), about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QVERIFY(about->focusWidget());
    QCOMPARE(about->focusWidget()->objectName(), QStringLiteral("Picture1"));
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    QVERIFY(about->isVisible());
}

void HelpWindowsTest::aboutTabCycle_data()
{
    // The modifiers are held as an int in the table and turned back with fromInt when the test
    // reads them.
    QTest::addColumn<int>("modifiers");
    QTest::addRow("Tab") << int(Qt::NoModifier);
    QTest::addRow("Shift+Tab") << int(Qt::ShiftModifier);
}

// Only the panel and OK take the focus: either way round, they take it in turn.
void HelpWindowsTest::aboutTabCycle()
{
    QFETCH(int, modifiers);
    Windows w(m_folder.path());
    QVERIFY(w.open("prop"));
    QStringList visited { QApplication::focusWidget()->objectName() };
    // Four presses from Picture1 visit five names. With only two stops the list alternates in
    // either direction.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
            Qt::KeyboardModifiers::fromInt(static_cast<uint>(modifiers)));
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList { "Picture1", "Command1", "Picture1", "Command1", "Picture1" }));
}

// Reuses the item and caption columns; the clientSize and focus columns go unused here.
void HelpWindowsTest::windowsAreWindowsToAScreenReader_data() { windowLayout_data(); }

// A window named by its title, as the main window is: not a nameless panel.
void HelpWindowsTest::windowsAreWindowsToAScreenReader()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, caption);
    Windows w(m_folder.path());
    SecondaryWindow* window = w.open(item);
    QVERIFY(window);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(window);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Window);
    QCOMPARE(spoken->text(QAccessible::Name), caption);
    // The secondary window must expose the same accessible role as the main window.
    QCOMPARE(spoken->role(), QAccessible::queryAccessibleInterface(&w.window)->role());
}

// The panel has the focus as the window opens: its name is what is heard first.
void HelpWindowsTest::aboutPanelSaysWhatTheWindowIs()
{
    Windows w(m_folder.path());
    QVERIFY(w.open("prop"));
    QWidget* panel = QApplication::focusWidget();
    QCOMPARE(panel->objectName(), QStringLiteral("Picture1"));
    // The spoken name is checked twice: against the windowControls table row, and that row against
    // the literal text.
    const auto rows = windowControls();
    const auto row = std::find_if(rows.begin(), rows.end(),
        [](const WindowControl& c) { return c.window == u"Info" && c.name == u"Picture1"; });
    QVERIFY(row != rows.end());
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), row->spoken);
    QCOMPARE(row->spoken, QStringLiteral("À propos de Zelmo"));
}

namespace {

// Every name, value and text a screen reader can read in the tree under iface.
QStringList readableTexts(QAccessibleInterface* iface)
{
    // Gathers the name, value and description of each node, adds its text content when it has a
    // text interface, then walks its children depth first.
    QStringList texts { iface->text(QAccessible::Name), iface->text(QAccessible::Value),
        iface->text(QAccessible::Description) };
    if (QAccessibleTextInterface* text = iface->textInterface())
        texts << text->text(0, text->characterCount());
    for (int i = 0; i < iface->childCount(); ++i)
        texts << readableTexts(iface->child(i));
    return texts;
}

}

// Label2 draws a rule of underscores: a separator to a screen reader, with nothing
// to read, anywhere in the window.
void HelpWindowsTest::ruleOfUnderscoresIsNotRead()
{
    Windows w(m_folder.path());
    QVERIFY(w.open("prop"));
    AboutWindow* about = w.window.aboutWindow();
    auto* rule = about->findChild<QLabel*>(QStringLiteral("Label2"));
    // The rule is 29 underscores and must still be drawn on screen.
    QCOMPARE(rule->text(), QString(29, u'_')); // still drawn
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(rule);
    QCOMPARE(spoken->role(), QAccessible::Separator);
    // With no text interface, the underscores cannot be read out as text.
    QVERIFY(!spoken->textInterface());
    const QStringList texts = readableTexts(QAccessible::queryAccessibleInterface(about));
    // Finding a known caption proves the tree was actually walked, so the loop below cannot pass
    // on an empty list.
    QVERIFY(texts.contains(QStringLiteral("Pointage des antennes satellite"))); // the tree was read
    for (const QString& text : texts)
        QVERIFY2(!text.contains(u'_'), qPrintable(text));
}

ZELMO_WIDGETS_TEST_MAIN(HelpWindowsTest)
#include "tst_helpwindows.moc"
