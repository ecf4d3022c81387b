// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// The events a screen reader acts on, as the main window sends them: what it is
// told to say after Calcul, and text changes that match what the fields hold.

#include "gui/mainwindow.h"
#include "support/accessibleevents.h"
#include "support/parissession.h"
#include "support/sitefiles.h"
#include "support/windowfixture.h"

#include "gui/translations.h"
#include "support/widgetstestmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

// A change of a text box's text as a screen reader is told of it.
struct TextChange {
    QPointer<QLineEdit> field;
    int position;
    QString removed;
    QString inserted;
};

class AccessibleEventsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void calculResultsAreAnnounced();
    void incompleteCalculAnnouncesNothing();
    void textEventsTellWhatTheFieldHolds_data();
    void textEventsTellWhatTheFieldHolds();

private:
    QTemporaryDir m_folder;
    QStringList m_announced; // what the window gave a screen reader to say
    QList<TextChange> m_changes; // the text changes told, in turn
};

namespace {

// What an event gives a screen reader to say at once, if anything: Qt's
// announcement, or a notification that shows.
QString announcementOf(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface
        && iface->role() == QAccessible::Notification)
        return iface->text(QAccessible::Name);
    return QString();
}

std::optional<TextChange> textChangeOf(QAccessibleEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(event->object());
    if (!field)
        return std::nullopt;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        return TextChange { field, inserted->changePosition(), {}, inserted->textInserted() };
    }
    case QAccessible::TextRemoved: {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        return TextChange { field, removed->changePosition(), removed->textRemoved(), {} };
    }
    case QAccessible::TextUpdated: {
        auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        return TextChange { field, updated->changePosition(), updated->textRemoved(),
            updated->textInserted() };
    }
    default:
        return std::nullopt;
    }
}

// The field's text as a screen reader follows it: the text it started with, each
// change told applied in turn. A change that removes what the text does not hold
// there is put in the list of mismatches.
QString followedText(
    const QLineEdit* field, QString text, const QList<TextChange>& changes, QStringList& mismatches)
{
    for (const TextChange& change : changes) {
        if (change.field != field)
            continue;
        if (text.mid(change.position, change.removed.size()) != change.removed) {
            mismatches << QStringLiteral("%1: told \"%2\" removed at %3 from \"%4\"")
                              .arg(field->objectName(), change.removed)
                              .arg(change.position)
                              .arg(text);
        }
        text.replace(change.position, change.removed.size(), change.inserted);
    }
    return text;
}

// Closes each message box with its OK button as soon as it opens.
void answerMessageBoxes(QTimer& poll)
{
    QObject::connect(&poll, &QTimer::timeout, &poll, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
}

}

void AccessibleEventsTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    installFrenchQtTexts(*QCoreApplication::instance());
    QVERIFY(AccessibleEvents::listen([this](QAccessibleEvent* event) {
        if (const QString said = announcementOf(event); !said.isEmpty())
            m_announced << said;
        if (const auto change = textChangeOf(event))
            m_changes << *change;
    }));
}

void AccessibleEventsTest::init()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    removeSiteFiles(m_folder.path());
    m_announced.clear();
    m_changes.clear();
}

void AccessibleEventsTest::cleanup() { QLocale::setDefault(QLocale::c()); }

// The desktop's own host: what Calcul gives the screen reader, as it is given.
void AccessibleEventsTest::calculResultsAreAnnounced()
{
    MainWindow window(m_folder.path());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ParisSession::type(window);
    QCOMPARE(window.text(Field::Azdg), QStringLiteral("165,98"));
    QCOMPARE(
        m_announced, QStringList { QStringLiteral("Azimut 165,98 degrés, élévation 33 degrés") });
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Calcul"));
}

// A message box says what is missing; nothing else is said.
void AccessibleEventsTest::incompleteCalculAnnouncesNothing()
{
    MainWindow window(m_folder.path());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTimer poll;
    answerMessageBoxes(poll);
    QTest::mouseClick(window.widget(Button::Calcul), Qt::LeftButton);
    QCOMPARE(window.text(Field::Azdg), QString());
    QCOMPARE(m_announced, QStringList());
}

void AccessibleEventsTest::textEventsTellWhatTheFieldHolds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("degrees"); // what D holds first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after"); // what the field holds afterwards

    QTest::addRow("ns: n without degrees, a message") << "ns"
                                                      << ""
                                                      << "n"
                                                      << "";
    QTest::addRow("ns: n with degrees becomes N") << "ns"
                                                  << "48"
                                                  << "n"
                                                  << "N";
    QTest::addRow("ns: x is refused") << "ns"
                                      << "48"
                                      << "x"
                                      << "";
    QTest::addRow("eo: o without N or S, a message") << "eo"
                                                     << "48"
                                                     << "o"
                                                     << "";
    QTest::addRow("eo2: e becomes E, on to Calcul") << "eo2"
                                                    << ""
                                                    << "e"
                                                    << "E";
    QTest::addRow("D: 95 is above the bound") << "D"
                                              << ""
                                              << "95"
                                              << "";
}

// A screen reader that follows the changes it is told of ends with the text the
// field holds: no change is told late, after the change handling (and any
// message box) has moved the field on.
void AccessibleEventsTest::textEventsTellWhatTheFieldHolds()
{
    QFETCH(QString, field);
    QFETCH(QString, degrees);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    Window w(m_folder.path());
    QVERIFY(w.show());
    w.focusFilled(QStringLiteral("D"), degrees);
    QLineEdit* edit = w.field(field);
    const QString before = edit->text();
    edit->setFocus();
    m_changes.clear();
    w.type(typed);
    QCOMPARE(edit->text(), after);
    QStringList mismatches;
    QCOMPARE(followedText(edit, before, m_changes, mismatches), after);
    QCOMPARE(mismatches.join(u'\n'), QString());
}

ZELMO_WIDGETS_TEST_MAIN(AccessibleEventsTest)
#include "tst_accessibleevents.moc"
