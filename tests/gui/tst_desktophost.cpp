// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktophost.h"

#include "gui/desktop/announcer.h"
#include "support/widgetstestmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Each test builds its own bare QWidget and a DesktopHost whose lambda is the only way the host
// finds a control, so every case sets exactly which controls exist.
class DesktopHostTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxIsModalTitledZelmoWithOkOnly();
    void focusMovesOnlyOnceTheWindowIsShown();
    void announcementIsTheWindowsNotification();
};

void DesktopHostTest::messageBoxIsModalTitledZelmoWithOkOnly()
{
    QWidget window;
    // This lookup returns no widget for any control; the message box needs none.
    DesktopHost host(window, [](Control) { return nullptr; });
    QString title, text;
    // Icon starts as Critical and modal as false, so the checks below pass only if the open box
    // really had no icon and really was modal.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QList<QAbstractButton*> buttons;
    bool modal = false;

    // Reads the box while it is open, then closes it with its OK button.
    QTimer poll;
    // showMessage does not return until the box is closed, so the box is read from this timer,
    // which polls every 10 ms until a QMessageBox is the active modal widget.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopping first makes the box be read and closed only once.
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        modal = box->isModal();
        // Clicking OK closes the box and lets showMessage return to the checks below.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    host.showMessage(QStringLiteral("Choisir d'abord N ou S"));

    QCOMPARE(title, QStringLiteral("Zelmo"));
    QCOMPARE(text, QStringLiteral("Choisir d'abord N ou S"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(modal);
}

void DesktopHostTest::focusMovesOnlyOnceTheWindowIsShown()
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    // D3 maps to the first field, M to the second, and every other control to no widget.
    DesktopHost host(window, [&](Control control) -> QWidget* {
        if (control == Control(Field::D3))
            return first;
        return control == Control(Field::M) ? second : nullptr;
    });

    first->setFocus();
    host.giveFocus(Field::M); // before the window is shown: dropped
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The first field still has the focus, so the earlier request left nothing pending.
    QCOMPARE(QApplication::focusWidget(), first);

    host.giveFocus(Field::M);
    QCOMPARE(QApplication::focusWidget(), second);
    host.giveFocus(Button::Enreg); // not in this window
    // A control that the lookup maps to no widget leaves the focus where it was.
    QCOMPARE(QApplication::focusWidget(), second);
}

// What the screen reader is given: a notification under the window, named by the
// latest announcement, hidden until there is one.
void DesktopHostTest::announcementIsTheWindowsNotification()
{
    QWidget window;
    DesktopHost host(window, [](Control) { return nullptr; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The host adds its Announcer as a child of the window, so it is found by type.
    auto* announcer = window.findChild<Announcer*>();
    QVERIFY(announcer);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    QVERIFY(spoken->state().invisible);
    QCOMPARE(spoken->parent(), QAccessible::queryAccessibleInterface(&window));

    host.announce(QStringLiteral("Azimut 165,98 degrés, élévation 33 degrés"));
    QCOMPARE(spoken->text(QAccessible::Name),
        QStringLiteral("Azimut 165,98 degrés, élévation 33 degrés"));
    QVERIFY(!spoken->state().invisible);
    QCOMPARE(QApplication::focusWidget(), nullptr); // the focus stays where it was
}

// The macro supplies main for this test class.
ZELMO_WIDGETS_TEST_MAIN(DesktopHostTest)
#include "tst_desktophost.moc"
