// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a Wayland desktop runs it: its windows native clients of a real
// compositor (sway, started by tests/support/sway-session.sh), every key typed on
// a keyboard of the compositor's (wtype), the focus as the compositor has it. A
// terminal (foot) is the other program the user goes to in between.
//
// sway-session.sh sets ZELMO_SWAY_ACTIVATION: "focus" where sway grants a
// program's request to be activated, as GNOME and KWin grant one that carries a
// valid token; "urgent" where it is left as it ships and only marks the window.
#include "gui/desktop/endofprogram.h"
#include "gui/startup.h"
#include "support/parissession.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// How long the compositor and the program get to answer a key or a request.
constexpr int answerTime = 10000;

// Runs a program of the session to its end, the windows still served meanwhile.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    const bool ended
        = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, answerTime);
    if (!ended) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Keys pressed on the compositor's keyboard, as wtype spells them: text, or
// "-k NAME" for a named key.
bool press(const QStringList& keys) { return run(QStringLiteral("wtype"), keys); }

// A window as sway has it.
struct SwayWindow {
    qint64 id = 0;
    QString title;
    QString appId;
    bool focused = false;
    bool urgent = false;
    bool topmost = false; // the last, uppermost, of its workspace's floating windows
};

void collect(const QJsonObject& node, QList<SwayWindow>& windows)
{
    for (const char* kind : { "nodes", "floating_nodes" }) {
        const QJsonArray children = node.value(QLatin1String(kind)).toArray();
        for (qsizetype i = 0; i < children.size(); ++i) {
            const QJsonObject child = children.at(i).toObject();
            if (!child.value(QLatin1String("app_id")).isUndefined()) {
                windows.append({ child.value(QLatin1String("id")).toInteger(),
                    child.value(QLatin1String("name")).toString(),
                    child.value(QLatin1String("app_id")).toString(),
                    child.value(QLatin1String("focused")).toBool(),
                    child.value(QLatin1String("urgent")).toBool(),
                    kind == QByteArray("floating_nodes") && i == children.size() - 1 });
            }
            collect(child, windows);
        }
    }
}

// Every window sway shows, read afresh.
QList<SwayWindow> swayWindows()
{
    QByteArray tree;
    QList<SwayWindow> windows;
    if (run(QStringLiteral("swaymsg"), { "-r", "-t", "get_tree" }, &tree))
        collect(QJsonDocument::fromJson(tree).object(), windows);
    return windows;
}

std::optional<SwayWindow> swayWindow(const QString& title)
{
    for (const SwayWindow& window : swayWindows()) {
        if (window.title == title)
            return window;
    }
    return std::nullopt;
}

QString focusedTitle()
{
    for (const SwayWindow& window : swayWindows()) {
        if (window.focused)
            return window.title;
    }
    return {};
}

// The user clicks into a window: sway gives it the focus.
bool focusInSway(const QString& title)
{
    const std::optional<SwayWindow> window = swayWindow(title);
    return window
        && run(QStringLiteral("swaymsg"), { QStringLiteral("[con_id=%1] focus").arg(window->id) });
}

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, answerTime);
}

// The window is the program's active one: Qt 6.4's Wayland plugin does not offer
// QTest::qWaitForWindowActive, but tells which window has the keyboard.
bool waitActive(const QWidget* window)
{
    return waitFor([window] { return window->isActiveWindow(); });
}

// What each menu item opens, and the keys that reach it: F10 opens the menu bar
// on "Fichier", Right moves on to "Aide" and then to "à propos...".
struct Item {
    QStringList keys;
    QString caption;
    SecondaryWindow* (*window)(const MainWindow&);
    QStringList okKeys; // from the control that has the focus as it opens, to a press on OK
};

Item item(const QString& name)
{
    const QStringList menuBar { "-k", "F10" };
    const QStringList right { "-k", "Right" };
    const QStringList choose { "-k", "Return" };
    if (name == u"Aide")
        return { menuBar + right + choose, QStringLiteral("Aide"),
            [](const MainWindow& w) -> SecondaryWindow* { return w.helpWindow(); },
            { "-k", "space" } };
    return { menuBar + right + right + choose, QStringLiteral("Info"),
        [](const MainWindow& w) -> SecondaryWindow* { return w.aboutWindow(); },
        { "-k", "Tab", "-k", "space" } };
}

}

class WaylandSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void parisTypedOnTheCompositorsKeyboard();
    void okGivesTheMainWindowTheFocus_data();
    void okGivesTheMainWindowTheFocus();
    void choosingAgainBringsTheOpenWindowForward_data();
    void choosingAgainBringsTheOpenWindowForward();
    void quitterEndsTheProgram();

private:
    // The main window shown, with the focus as sway sees it.
    bool openMain(Window& w) const;
    QString focusTheOtherProgram() const; // empty once it has the focus, else why not
    // The item's window opened from the keyboard and given the focus, then the user
    // goes to the other program: empty once there, else why not.
    QString openThenGoElsewhere(const Window& w, const Item& chosen) const;
    // The program asked for the window's activation: empty once the compositor has
    // answered as it is set to, else what it did instead.
    QString activationAnswered(
        const QString& title, QWidget* window, const QString& focusedOtherwise) const;
    bool granted() const { return m_activation == u"focus"; }

    QTemporaryDir m_folder;
    QString m_activation;
    QProcess m_other;
    const QString m_otherTitle = QStringLiteral("ailleurs");
};

void WaylandSessionTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    m_activation = qEnvironmentVariable("ZELMO_SWAY_ACTIVATION");
    QVERIFY2(m_activation == u"focus" || m_activation == u"urgent",
        "run by tests/support/sway-session.sh");
    QVERIFY(m_folder.isValid());
    startUp(*qApp); // its name and desktop entry to the compositor, as the program

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_other.setProcessEnvironment(environment);
    m_other.start(QStringLiteral("foot"),
        { "--app-id", "zelmo-other", "--title", m_otherTitle, "sleep", "1000" });
    QVERIFY(m_other.waitForStarted());
    QVERIFY(waitFor([this] { return swayWindow(m_otherTitle).has_value(); }));
}

// Each test opens its windows anew, with the same titles: the last test's are gone
// from the compositor first.
void WaylandSessionTest::cleanup()
{
    const bool gone = waitFor([] {
        const QList<SwayWindow> windows = swayWindows();
        return std::none_of(windows.cbegin(), windows.cend(), [](const SwayWindow& window) {
            return window.appId == QGuiApplication::desktopFileName();
        });
    });
    QVERIFY(gone);
}

void WaylandSessionTest::cleanupTestCase()
{
    m_other.kill();
    m_other.waitForFinished();
}

bool WaylandSessionTest::openMain(Window& w) const
{
    w.window.show();
    const QString title = w.window.windowTitle();
    return waitFor([&] { return swayWindow(title).has_value(); }) && focusInSway(title)
        && waitActive(&w.window) && waitFor([&] { return focusedTitle() == title; });
}

// The user goes to the other program, and stays there a moment. A window that has
// just got the focus may still ask for it once more: Qt 6.4 and 6.5 ask the
// compositor to activate the focused window whenever the focus moves inside it,
// and sway grants a request however late it comes (on a busy machine, seconds
// late). So the other program is given the focus again, up to three times the
// usual bound, until it keeps it; a program that took the focus back for good
// would still fail.
QString WaylandSessionTest::focusTheOtherProgram() const
{
    QElapsedTimer clock;
    clock.start();
    int tries = 0;
    QString focused;
    while (!clock.hasExpired(qint64 { 3 } * answerTime)) {
        ++tries;
        if (!focusInSway(m_otherTitle))
            return QStringLiteral("sway does not show the other program");
        QTest::qWait(300);
        focused = focusedTitle();
        if (focused == m_otherTitle)
            return {};
    }
    return QStringLiteral("the other program never kept the focus: %1 tries, \"%2\" had it last")
        .arg(tries)
        .arg(focused);
}

QString WaylandSessionTest::openThenGoElsewhere(const Window& w, const Item& chosen) const
{
    if (!press(chosen.keys) || !waitFor([&] { return chosen.window(w.window) != nullptr; }))
        return QStringLiteral("%1 did not open").arg(chosen.caption);
    if (!waitActive(chosen.window(w.window))
        || !waitFor([&] { return focusedTitle() == chosen.caption; }))
        return QStringLiteral("%1 did not get the focus").arg(chosen.caption);
    return focusTheOtherProgram();
}

// Where the compositor grants activation requests, the window has the focus, in sway
// and in the program; where it only marks windows, the window is marked and the
// focus stays where it was.
QString WaylandSessionTest::activationAnswered(
    const QString& title, QWidget* window, const QString& focusedOtherwise) const
{
    if (granted()) {
        if (!waitFor([&] { return focusedTitle() == title; }))
            return QStringLiteral("sway did not give %1 the focus").arg(title);
        if (!waitActive(window))
            return QStringLiteral("%1 is not the program's active window").arg(title);
        return {};
    }
    if (!waitFor([&] {
            const std::optional<SwayWindow> marked = swayWindow(title);
            return marked && marked->urgent;
        }))
        return QStringLiteral("sway did not mark %1 urgent").arg(title);
    const QString focused = focusedTitle();
    if (focused != focusedOtherwise)
        return QStringLiteral("\"%1\" has the focus, not \"%2\"").arg(focused, focusedOtherwise);
    return {};
}

void WaylandSessionTest::parisTypedOnTheCompositorsKeyboard()
{
    Window w(m_folder.path()); // no site files: the site fields open empty
    QVERIFY(openMain(w));
    QCOMPARE(w.focusName(), QStringLiteral("D3"));
    // The satellite (eo2 moves on to Calcul by itself), Tab to the site, the site
    // (D, M and M2 move on by themselves, eo back to D3), then Tab twice to Calcul.
    QVERIFY(press({ "13", "-k", "Tab", "e", "-k", "Tab", "4851n", "-k", "Tab", "2", "-k", "Tab",
        "21e", "-k", "Tab", "-k", "Tab", "-k", "space" }));
    QVERIFY(waitFor([&] { return !w.window.text(Field::Eldg).isEmpty(); }));
    QCOMPARE(w.window.text(Field::Azdg), ParisSession::azimuth());
    QCOMPARE(w.window.text(Field::Eldg), ParisSession::elevation());
    QCOMPARE(w.host.messages, QStringList());
    QCOMPARE(w.host.beeps, 0);
    // What the compositor shows, for a person to look at: wayland-<activation>.png
    // in the folder the test runs in.
    const QString picture
        = QDir::current().absoluteFilePath(QStringLiteral("wayland-%1.png").arg(m_activation));
    QVERIFY(run(QStringLiteral("grim"), { picture }));
    QVERIFY(QFileInfo(picture).size() > 0);
}

void WaylandSessionTest::okGivesTheMainWindowTheFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("Aide") << "Aide";
    QTest::addRow("Info") << "Info";
}

// The user opens the window, goes to another program, comes back to the window
// and presses OK: the main window has the focus where the compositor grants it.
// Where it only marks windows, the main window is marked and the focus goes back
// to the other program; either way the window pressed OK in is gone.
void WaylandSessionTest::okGivesTheMainWindowTheFocus()
{
    QFETCH(QString, name);
    const Item chosen = item(name);
    Window w(m_folder.path());
    QVERIFY(openMain(w));
    const QString mainTitle = w.window.windowTitle();

    const QString elsewhere = openThenGoElsewhere(w, chosen);
    QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere));
    SecondaryWindow* opened = chosen.window(w.window);
    QVERIFY(focusInSway(chosen.caption));
    QVERIFY(waitActive(opened));
    QVERIFY(press(chosen.okKeys));

    QVERIFY(waitFor([&] { return !opened->isVisible(); }));
    QVERIFY(waitFor([&] { return !swayWindow(chosen.caption); }));
    const QString answered = activationAnswered(mainTitle, &w.window, m_otherTitle);
    QVERIFY2(answered.isEmpty(), qPrintable(answered));
}

void WaylandSessionTest::choosingAgainBringsTheOpenWindowForward_data()
{
    okGivesTheMainWindowTheFocus_data();
}

// The window open behind another program's: the user goes back to the main
// window and chooses the item again. The same window gets the focus where the
// compositor grants it; where it only marks windows, it is marked.
void WaylandSessionTest::choosingAgainBringsTheOpenWindowForward()
{
    QFETCH(QString, name);
    const Item chosen = item(name);
    Window w(m_folder.path());
    QVERIFY(openMain(w));
    const QString mainTitle = w.window.windowTitle();
    const QString elsewhere = openThenGoElsewhere(w, chosen);
    QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere));
    SecondaryWindow* opened = chosen.window(w.window);
    QVERIFY(focusInSway(mainTitle));
    QVERIFY(waitActive(&w.window));
    QVERIFY(waitFor([&] {
        const std::optional<SwayWindow> window = swayWindow(chosen.caption);
        return window && !window->topmost;
    }));

    QVERIFY(press(chosen.keys));
    // sway 1.7 gives the focus to a floating window it activates, but leaves it where
    // it lies in the stack (swaymsg's focus raises it): no request of a Wayland
    // program's can raise a window, so the focus is what is checked.
    const QString answered = activationAnswered(chosen.caption, opened, mainTitle);
    QVERIFY2(answered.isEmpty(), qPrintable(answered));
    QCOMPARE(chosen.window(w.window), opened);
}

// The real program, started as a desktop starts it, ended by "Fichier" >
// "Quitter" from the keyboard, ten times over: each time its process is gone
// within seconds, not only its window. Taking down the connection to the
// compositor at the end hung the process in about one run in eight with Qt 6.4.
void WaylandSessionTest::quitterEndsTheProgram()
{
    const QString mainTitle = Window(m_folder.path()).window.windowTitle();
    for (int round = 1; round <= 10; ++round) {
        QProcess program;
        program.setWorkingDirectory(m_folder.path());
        program.start(QStringLiteral(ZELMO_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
        QVERIFY(waitFor([&] { return swayWindow(mainTitle).has_value(); }));
        QVERIFY(focusInSway(mainTitle));
        QVERIFY(waitFor([&] { return focusedTitle() == mainTitle; }));
        // F10 opens the menu bar on "Fichier", Return its menu, Return "Quitter".
        QVERIFY(press({ "-k", "F10", "-k", "Return", "-k", "Return" }));
        const bool ended = waitFor([&] { return program.state() == QProcess::NotRunning; });
        const QString failure = QStringLiteral("round %1: %2")
                                    .arg(round)
                                    .arg(swayWindow(mainTitle) ? "the window is still shown"
                                                               : "no window, but the process runs");
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, qPrintable(failure));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(waitFor([&] { return !swayWindow(mainTitle); }));
    }
}

// As the program ends, this test ends through endOfProgram: Qt 6.4's Wayland plugin
// can hang while it takes down its connection.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WaylandSessionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return endOfProgram(QTest::qExec(&test, argc, argv));
}

#include "tst_waylandsession.moc"
