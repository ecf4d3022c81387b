// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The three windows as drawn, control by control (support/windowcontrols.h):
// kind, caption or tooltip, face, size, weight, slant and colours; and what every button and menu
// item of the main window, and the two OK buttons, do when used.
#include "core/appinfo.h"
#include "core/helptext.h"
#include "gui/applicationstyle.h"
#include "gui/desktop/faces.h"
#include "gui/formlayout.h"
#include "gui/mainwindow.h"
#include "support/contrast.h"
#include "support/layoutchecks.h"
#include "support/sitefiles.h"
#include "support/widgetstestmain.h"
#include "support/windowcontrols.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a control shows as its text: a window's caption, a field's tooltip.
QString shownText(const QWidget& control)
{
    if (control.isWindow())
        return control.windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->toolTip();
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    return {};
}

// The font a control shows its text in: a frame's caption is drawn in a font of
// its own.
QFont shownFont(const QWidget& control)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return ApplicationStyle::captionFont(*frame);
    return control.font();
}

// The families asked for a face of the drawing: "sans" (MS Sans Serif), "arial"
// or "serif" (Times New Roman). Off Windows the first two share their stand-in.
QStringList familiesOf(const QString& face)
{
    if (face == u"serif")
        return serifFamilies();
    return face == u"arial" ? arialFamilies() : sansFamilies();
}

// The main window's facts that its commands change.
QStringList stateOf(const Window& w, const QDir& folder)
{
    QStringList state;
    const auto empty = [&w](std::initializer_list<Field> fields) {
        return std::all_of(fields.begin(), fields.end(),
            [&w](Field field) { return w.window.text(field).isEmpty(); });
    };
    if (w.window.isVisible())
        state << QStringLiteral("main window open");
    if (w.window.helpWindow() && w.window.helpWindow()->isVisible())
        state << QStringLiteral("help open");
    if (w.window.aboutWindow() && w.window.aboutWindow()->isVisible())
        state << QStringLiteral("about open");
    if (empty({ Field::D, Field::M, Field::ns, Field::D2, Field::M2, Field::eo }))
        state << QStringLiteral("site empty");
    if (empty({ Field::D3, Field::eo2 }))
        state << QStringLiteral("satellite empty");
    if (!empty({ Field::Azdg, Field::Eldg }))
        state << QStringLiteral("results");
    if (folder.exists(QStringLiteral("Lat")) && folder.exists(QStringLiteral("Long")))
        state << QStringLiteral("site saved");
    if (!w.host.messages.isEmpty())
        state << QStringLiteral("message");
    return state;
}

// The window and each of its controls by name: labels, fields, buttons, frames and
// named panels (a plain widget other than the main window's client area).
QStringList controlNames(QWidget& window)
{
    const auto* main = qobject_cast<QMainWindow*>(&window);
    QStringList names { window.objectName() };
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const bool panel = child->metaObject() == &QWidget::staticMetaObject
            && !child->objectName().isEmpty() && !(main && child == main->centralWidget());
        if (panel || qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child)
            || qobject_cast<QPushButton*>(child) || qobject_cast<QGroupBox*>(child))
            names << child->objectName();
    }
    names.sort();
    return names;
}

}

class DrawnWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void controlsAsDrawn_data();
    void controlsAsDrawn();
    void everyControlHasOneRow_data();
    void everyControlHasOneRow();
    void commandsDoWhatTheySay_data();
    void commandsDoWhatTheySay();

private:
    QTemporaryDir m_folder;
};

void DrawnWindowsTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    requireLayoutFaces();
}

void DrawnWindowsTest::init()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    removeSiteFiles(m_folder.path());
}

void DrawnWindowsTest::controlsAsDrawn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");

    for (const WindowControl& c : windowControls()) {
        QTest::addRow("%s %s", qPrintable(c.window), qPrintable(c.name))
            << c.window << c.name << c.kind << c.place << c.text << c.face << c.points << c.bold
            << c.italic << c.colour << c.background;
    }
}

// The table and the windows agree: each control of a window has exactly one row.
void DrawnWindowsTest::everyControlHasOneRow_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : { "Zelmo", "Aide", "Info" })
        QTest::newRow(window) << QString::fromLatin1(window);
}

void DrawnWindowsTest::everyControlHasOneRow()
{
    QFETCH(QString, window);
    Window w(m_folder.path());
    QWidget* shown = w.open(window);
    QVERIFY(shown);
    QStringList rows;
    for (const WindowControl& control : windowControls()) {
        if (control.window == window)
            rows << control.name;
    }
    rows.sort();
    QCOMPARE(rows, controlNames(*shown));
}

void DrawnWindowsTest::controlsAsDrawn()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);

    Window w(m_folder.path());
    QWidget* shown = w.open(window);
    QVERIFY(shown);
    QWidget* control = shown->objectName() == name ? shown : shown->findChild<QWidget*>(name);
    QVERIFY(control);

    QCOMPARE(QLatin1String(control->metaObject()->className()), kind);
    if (control != shown)
        QCOMPARE(control->geometry(), place);
    QCOMPARE(shownText(*control), text);
    const QFont font = shownFont(*control);
    QCOMPARE(font.families(), familiesOf(face));
    QCOMPARE(font.styleHint(), face == u"serif" ? QFont::Serif : QFont::SansSerif);
    if (points > 0)
        QCOMPARE(font.pointSizeF(), points);
    else // a narrow heading shrinks until it fits
        QVERIFY2(font.pointSizeF() <= 8.25 && font.pointSizeF() > 6,
            qPrintable(QString::number(font.pointSizeF())));
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);

    // Compared with what the toolkit itself gives a control of this kind.
    const auto [drawnText, drawnBackground] = drawnColours(*control);
    const QPalette standard = QApplication::palette(control);
    const auto [textRole, backgroundRole] = qobject_cast<QLineEdit*>(control)
        ? std::pair(QPalette::Text, QPalette::Base)
        : qobject_cast<QPushButton*>(control)
        ? std::pair(QPalette::ButtonText, QPalette::Button)
        : std::pair(QPalette::WindowText, control->backgroundRole());
    QCOMPARE(drawnText, colour.isValid() ? colour : standard.color(textRole));
    QCOMPARE(drawnBackground, background.isValid() ? background : standard.color(backgroundRole));
    // A frame's caption colour is the style's to give, and the one it draws.
    if (qobject_cast<QGroupBox*>(control)) {
        const int hint = control->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor);
        QCOMPARE(QColor::fromRgba(static_cast<QRgb>(hint)), drawnText);
    }
}

void DrawnWindowsTest::commandsDoWhatTheySay_data()
{
    QTest::addColumn<QString>("opened"); // a window opened first: "aid" or "prop"
    QTest::addColumn<QString>("control"); // a button's or a menu item's name
    QTest::addColumn<QStringList>("after"); // the main window's state afterwards
    QTest::addColumn<QString>("focus"); // where the focus is afterwards, if anywhere

    // Before each: the site and the satellite filled in, nothing computed or saved.
    const QString main = QStringLiteral("main window open");
    QTest::addRow("Calcul") << QString() << "Calcul" << QStringList { main, "results" } << "Calcul";
    QTest::addRow("Enregistrer") << QString() << "Enreg" << QStringList { main, "site saved" }
                                 << "Enreg";
    QTest::addRow("Effacer the site")
        << QString() << "efface" << QStringList { main, "site empty" } << "D";
    QTest::addRow("Effacer the satellite")
        << QString() << "efface2" << QStringList { main, "satellite empty" } << "D3";
    QTest::addRow("Quitter") << "aid"
                             << "Q" << QStringList {} << QString();
    QTest::addRow("Fichier > Quitter") << "prop"
                                       << "Quit" << QStringList {} << QString();
    QTest::addRow("Aide") << QString() << "aid" << QStringList { main, "help open" } << "Command1";
    QTest::addRow("à propos...") << QString() << "prop" << QStringList { main, "about open" }
                                 << "Picture1";
    // The main window active again, its focus where it was left: the last field filled.
    QTest::addRow("OK of Aide") << "aid"
                                << "Command1" << QStringList { main } << "eo2";
    QTest::addRow("OK of Info") << "prop"
                                << "Command1" << QStringList { main } << "eo2";
}

void DrawnWindowsTest::commandsDoWhatTheySay()
{
    QFETCH(QString, opened);
    QFETCH(QString, control);
    QFETCH(QStringList, after);
    QFETCH(QString, focus);

    Window w(m_folder.path());
    QVERIFY(w.show());
    const QStringList site { "48", "51", "N", "2", "21", "E", "13", "E" };
    const Field fields[]
        = { Field::D, Field::M, Field::ns, Field::D2, Field::M2, Field::eo, Field::D3, Field::eo2 };
    for (qsizetype i = 0; i < site.size(); ++i)
        w.focusFilled(fieldName(fields[i]), site[i]);
    QWidget* from = &w.window;
    if (!opened.isEmpty()) {
        w.menuItem(opened)->trigger();
        from = opened == u"aid" ? static_cast<QWidget*>(w.window.helpWindow())
                                : w.window.aboutWindow();
        QVERIFY(from);
        QVERIFY(QTest::qWaitForWindowActive(from));
    }

    // A menu item, or a button of the window opened first, or else of the main one.
    auto* button = from->findChild<QPushButton*>(control);
    if (!button)
        button = w.control<QPushButton>(control);
    if (QAction* item = w.menuItem(control))
        item->trigger();
    else
        QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The focus first: OK hides its window once the main one is active.
    if (!focus.isEmpty()) {
        // qWaitFor, not QTRY_COMPARE: Qt 6.8's macro narrows its timeout, which
        // warnings as errors refuse.
        const bool arrived = QTest::qWaitFor([&] { return w.focusName() == focus; });
        QVERIFY2(arrived, qPrintable(w.focusName()));
    }
    QCOMPARE(stateOf(w, m_folder.path()), after);
}

ZELMO_WIDGETS_TEST_MAIN(DrawnWindowsTest)
#include "tst_drawnwindows.moc"
