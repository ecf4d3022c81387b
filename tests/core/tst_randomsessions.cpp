// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random sessions of user actions on the main window's logic: typing any
// character, pasting, deleting, undoing, clearing, restarting on random site
// files, saving and pressing Calcul. Invariants are checked after every step.
// Seeded and reproducible: ZELMO_SEED=n replays one session; a failure prints
// its seed and the shortest sequence of actions that still shows it.
#include "core/readnumber.h"
#include "support/formrecorder.h"
#include "support/sitefiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <memory>

namespace {

// The kinds of step a session can take; describe() and perform() each handle every kind in a
// switch.
enum class Kind : std::uint8_t {
    Type,
    Paste,
    Delete,
    Undo,
    ClearSite,
    ClearSatellite,
    Calcul,
    Save,
    Restart
};

// One step of a session: field is used by Type, Paste, Delete and Undo, text only by Type and
// Paste, and lat and lon only by Restart, which writes them as the Lat and Long files.
struct Action {
    Kind kind = Kind::Type;
    Field field = Field::D;
    QString text; // what is typed or pasted
    QByteArray lat, lon; // the site files a restart finds

    // Builds the line printed for a failing step and for each step of the shortened sequence; a
    // typed character shows as four lowercase hex digits, so typing é reads "type U+00e9", and
    // only the first 20 pasted characters are shown because a paste can be 100000 long.
    QString describe() const
    {
        const QString name = fieldName(field);
        switch (kind) {
        case Kind::Type:
            return QStringLiteral("type U+%1 into %2")
                .arg(text.isEmpty() ? 0 : text[0].unicode(), 4, 16, QChar(u'0'))
                .arg(name);
        case Kind::Paste:
            return QStringLiteral("paste %1 characters \"%2\" into %3")
                .arg(text.size())
                .arg(text.left(20), name);
        case Kind::Delete:
            return QStringLiteral("delete the last character of ") + name;
        case Kind::Undo:
            return QStringLiteral("undo in ") + name;
        case Kind::ClearSite:
            return QStringLiteral("Effacer (site)");
        case Kind::ClearSatellite:
            return QStringLiteral("Effacer (satellite)");
        case Kind::Calcul:
            return QStringLiteral("Calcul");
        case Kind::Save:
            return QStringLiteral("Enregistrer");
        case Kind::Restart:
            return QStringLiteral("restart with Lat %1 and Long %2")
                .arg(QString::fromLatin1(lat.toPercentEncoding()),
                    QString::fromLatin1(lon.toPercentEncoding()));
        }
        // Reached only if kind holds a value outside the enumerators.
        return {};
    }
};

// The fields random actions edit; randomAction picks one with bounded(8), so this list must keep
// eight entries.
const Field inputs[]
    = { Field::D, Field::M, Field::ns, Field::D2, Field::M2, Field::eo, Field::D3, Field::eo2 };

// Characters a user can type, paste or drop, the unlikely ones included.
const QString keys = QString::fromUtf8("0123456789012345678901234567890123456789.,.,-/+ nsNSeoEOxiI"
                                       "\u00e9\u00df\u0131\u0663\u00b2\t\u0001\r\n\u00a0");

// Draws each character uniformly from keys; a length of 0 gives an empty string, which a paste may
// use.
QString randomText(QRandomGenerator& random, int length)
{
    // In keys each digit appears four times and '.' and ',' twice, so they are drawn more often
    // than any other character.
    QString text;
    for (int i = 0; i < length; ++i)
        text += keys[random.bounded(int(keys.size()))];
    return text;
}

// One time in three builds a record of three quoted fields ending in CR LF, such as "42","17","N";
// otherwise it builds 0 to 39 bytes mixing quotes, commas, line ends, digits and bytes above 0x7f.
QByteArray randomSiteFile(QRandomGenerator& random)
{
    if (random.bounded(3) == 0) { // a well-formed record now and then
        return QStringLiteral("\"%1\",\"%2\",\"%3\"\r\n")
            .arg(random.bounded(100))
            .arg(random.bounded(70))
            .arg(QStringLiteral("NSEOnseo ").at(random.bounded(9)))
            .toLatin1();
    }
    // Subtracting 1 from sizeof leaves out the terminating NUL, so a NUL byte is never drawn.
    static const char pieces[] = "\"\"\",,,\r\n\n 0123456789NSEOeo\xe9\xff";
    QByteArray bytes;
    const int length = random.bounded(40);
    for (int i = 0; i < length; ++i)
        bytes += pieces[random.bounded(int(sizeof pieces - 1))];
    return bytes;
}

// A field is always drawn first, even for kinds that ignore it, so each seed yields one fixed
// list; the roll of 0 to 99 is split 60 Type, 6 Paste, 10 Delete, 4 Undo, 3 and 3 for the two
// clears, 8 Calcul, 2 Save and 4 Restart.
Action randomAction(QRandomGenerator& random)
{
    Action action;
    action.field = inputs[random.bounded(8)];
    const int roll = random.bounded(100);
    if (roll < 60) {
        action.text = randomText(random, 1);
    } else if (roll < 66) {
        action.kind = Kind::Paste;
        // One paste in twenty is 100000 sevens, far past any field's maxLength; the others have 0
        // to 11 random characters.
        action.text = random.bounded(20) == 0 ? QString(100000, u'7')
                                              : randomText(random, random.bounded(12));
    } else if (roll < 76) {
        action.kind = Kind::Delete;
    } else if (roll < 80) {
        action.kind = Kind::Undo;
    } else if (roll < 83) {
        action.kind = Kind::ClearSite;
    } else if (roll < 86) {
        action.kind = Kind::ClearSatellite;
    } else if (roll < 94) {
        action.kind = Kind::Calcul;
    } else if (roll < 96) {
        action.kind = Kind::Save;
    } else {
        action.kind = Kind::Restart;
        action.lat = randomSiteFile(random);
        action.lon = randomSiteFile(random);
    }
    return action;
}

// For a numeric field: the highest value ReadNumber may give, the longest text allowed, and the
// characters the text may contain.
struct NumericLimits {
    double bound;
    int maxLength;
    QString accepted;
};

// Every field not listed falls to the default; acceptable calls this only after ns, eo and eo2
// have been handled.
NumericLimits limitsOf(Field field)
{
    const QString digits = QStringLiteral("0123456789");
    switch (field) {
    case Field::D:
        return { 89, 2, digits };
    case Field::D2:
        return { 179, 3, digits };
    case Field::D3:
        return { 69, 5, digits + QStringLiteral(",.") };
    default:
        return { 59, 2, digits };
    }
}

// What a field may hold once its change has been checked.
bool acceptable(Field field, const QString& text)
{
    if (text.isEmpty())
        return true;
    if (field == Field::ns)
        return text == u"N" || text == u"S";
    if (field == Field::eo || field == Field::eo2)
        return text == u"E" || text == u"O";
    const NumericLimits limits = limitsOf(field);
    // The length test comes first and || stops there, so a 100000-character paste fails without
    // being read as a number; for D, "123" fails on its length of 3.
    if (text.size() > limits.maxLength || ReadNumber(text) > limits.bound)
        return false;
    // After the bound, every character must be in accepted: "4,5" can pass for D3 but never for D.
    for (QChar c : text) {
        if (!limits.accepted.contains(c))
            return false;
    }
    return true;
}

// One program run after another, in a working directory of its own.
class Session {
public:
    // Empty when every step kept every invariant; otherwise what broke, and where.
    QString run(const QList<Action>& actions)
    {
        // One folder serves every run, including each trial made by shortest, so site files left
        // by an earlier Restart are removed before the form starts.
        removeSiteFiles(m_folder.path());
        start();
        // Stops at the first step that breaks an invariant; steps are counted from 0 in the
        // report.
        for (int step = 0; step < actions.size(); ++step) {
            const QString broken = perform(actions[step]);
            if (!broken.isEmpty())
                return QStringLiteral("step %1 (%2): %3")
                    .arg(step)
                    .arg(actions[step].describe(), broken);
        }
        return {};
    }

private:
    // Replaces any running form with a new one on the same folder, so load() reads whatever Lat
    // and Long files are there at that moment.
    void start()
    {
        m_form = std::make_unique<Running>(m_folder.path());
        m_form->form.load();
    }

    // Returns an empty string when the step keeps every invariant, otherwise a description of the
    // first one it breaks.
    QString perform(const Action& action)
    {
        FormRecorder& r = m_form->recorder;
        const int messagesBefore = int(r.messages.size());
        // Read before the action runs, since the action's own change handling may alter
        // SkipChange.
        const bool checked = m_form->form.SkipChange() == 0;
        // Reset so that the nesting check measures this step alone.
        r.maxDepth = 0;
        const QString before = r.text(action.field);
        m_changed = false;

        switch (action.kind) {
        case Kind::Type:
            userChange(action.field, before + action.text);
            break;
        case Kind::Paste:
            userChange(action.field, action.text);
            break;
        case Kind::Delete:
            // On an empty field left(-1) gives the whole, empty text back, so userChange sees no
            // change and does nothing.
            userChange(action.field, before.left(before.size() - 1));
            break;
        case Kind::Undo:
            if (!m_form->undo[action.field].isEmpty())
                userChange(action.field, m_form->undo[action.field].takeLast(), false);
            break;
        case Kind::ClearSite:
            m_form->form.efface();
            break;
        case Kind::ClearSatellite:
            m_form->form.efface2();
            break;
        case Kind::Calcul:
            m_form->form.calcul();
            break;
        case Kind::Save:
            m_form->form.enregistrer();
            break;
        case Kind::Restart:
            // The files are written before start() so that the new form loads them.
            writeFile(m_folder.path(), QStringLiteral("Lat"), action.lat);
            writeFile(m_folder.path(), QStringLiteral("Long"), action.lon);
            start();
            break;
        }
        // Fetched again because Restart replaced m_form, and r still refers to the recorder of the
        // form it destroyed.
        FormRecorder& after = m_form->recorder;

        if (after.maxDepth > 3)
            return QStringLiteral("change handling nested %1 deep").arg(after.maxDepth);
        // A restarted form's recorder starts a new message list, so all its messages count;
        // otherwise only the new ones count: 2 before and 3 after gives 1.
        const int shown
            = int(after.messages.size()) - (action.kind == Kind::Restart ? 0 : messagesBefore);
        if (shown > 1)
            return QStringLiteral("%1 messages for one action: %2")
                .arg(shown)
                .arg(after.messages.join(u'|'));
        // The user's change of a field is checked, unless SkipChange was pending (ns
        // is always checked). A change that leaves the text as it was raises nothing.
        const bool userChanged = action.kind == Kind::Type || action.kind == Kind::Paste
            || action.kind == Kind::Delete || action.kind == Kind::Undo;
        const bool checkedChange
            = userChanged && m_changed && (checked || action.field == Field::ns);
        // Only a change that really altered the text while checking was on is held to the field's
        // rules.
        if (checkedChange && !acceptable(action.field, after.text(action.field)))
            return QStringLiteral("%1 holds \"%2\"")
                .arg(fieldName(action.field), after.text(action.field).left(40));
        // A result is empty or a number with an optional minus sign and one decimal part after a
        // dot or comma: "165,98" and "-3" match, "1e5" and "12,3,4" do not.
        static const QRegularExpression number(QStringLiteral("^(-?[0-9]+([.,][0-9]+)?)?$"));
        for (Field result : { Field::Azdg, Field::Eldg }) {
            if (!number.match(after.text(result)).hasMatch())
                return QStringLiteral("%1 shows \"%2\"").arg(fieldName(result), after.text(result));
        }
        // Calcul must show a message or an azimuth; silence with an empty Azdg counts as a
        // failure.
        if (action.kind == Kind::Calcul && shown == 0 && after.text(Field::Azdg).isEmpty())
            return QStringLiteral("Calcul showed neither a result nor a message");
        return {};
    }

    // Setting a field to the text it already holds does nothing: no undo entry is pushed and
    // m_changed stays false.
    void userChange(Field field, const QString& text, bool undoable = true)
    {
        FormRecorder& r = m_form->recorder;
        if (r.text(field) == text)
            return;
        // The replaced text is pushed before setText, so the undo stack holds the text from before
        // the change.
        if (undoable)
            m_form->undo[field].append(r.text(field));
        m_changed = true;
        r.setText(field, text);
    }

    // Saving writes the files in place, with no wait for the disk and no lock for
    // other windows: what is tested here is the program's logic, thousands of times;
    // the site tests cover the real, synced and locked save.
    struct Running : RecordedForm {
        explicit Running(const QString& folder)
            : RecordedForm(folder, { .stage = stageInPlace, .others = OtherWindows::NoneThere })
        {
        }
        // One stack per field; Undo takes the most recent entry with takeLast.
        QMap<Field, QStringList> undo; // the texts the user's changes replaced
    };
    QTemporaryDir m_folder;
    std::unique_ptr<Running> m_form;
    bool m_changed = false; // the step's user change really changed the text
};

// Falls back when the variable is unset or is not an integer, so ZELMO_STEPS=abc gives the
// fallback of 400.
int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Drops actions one at a time while the failure still shows.
QList<Action> shortest(Session& session, QList<Action> actions)
{
    // Walks from the last action to the first and keeps each removal after which some failure
    // still shows, though not necessarily the first one; this is a single pass, so it costs one
    // full run per action.
    for (qsizetype i = actions.size() - 1; i >= 0; --i) {
        QList<Action> shorter = actions;
        shorter.removeAt(i);
        if (!session.run(shorter).isEmpty())
            actions = shorter;
    }
    return actions;
}

}

// A single test function, run once for each locale row; cleanup puts back the C locale so that no
// row's default outlives it.
class RandomSessionsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void sessions_data();
    void sessions();
};

void RandomSessionsTest::sessions_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addRow("French locale") << QLocale(QLocale::French, QLocale::France);
    QTest::addRow("English locale") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::addRow("Turkish locale") << QLocale(QLocale::Turkish, QLocale::Turkey);
}

void RandomSessionsTest::sessions()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // A ZELMO_SEED of zero or more replays only that seed; when it is unset or negative, seeds 1
    // to ZELMO_SESSIONS are run.
    const int replay = environmentNumber("ZELMO_SEED", -1);
    const int sessions = replay >= 0 ? 1 : environmentNumber("ZELMO_SESSIONS", 100);
    const int steps = environmentNumber("ZELMO_STEPS", 400);

    // One Session serves every seed; run() clears the site files and starts a new form each time.
    Session session;
    for (int i = 0; i < sessions; ++i) {
        // Session i uses seed i + 1, and the seed printed on failure is the value ZELMO_SEED takes
        // to replay it.
        const quint32 seed = replay >= 0 ? quint32(replay) : quint32(i + 1);
        QRandomGenerator random(seed);
        QList<Action> actions;
        // The whole list is drawn before it runs, so the same list can be run again while shortest
        // removes actions from it.
        for (int step = 0; step < steps; ++step)
            actions << randomAction(random);

        const QString broken = session.run(actions);
        if (broken.isEmpty())
            continue;
        QStringList lines { QStringLiteral("seed %1: %2").arg(seed).arg(broken),
            QStringLiteral("shortest sequence that shows it:") };
        const QList<Action> minimal = shortest(session, actions);
        for (const Action& action : minimal)
            lines << QStringLiteral("  ") + action.describe();
        // The shortened list is run once more so that the report shows its own failure, which may
        // differ from the first one.
        lines << QStringLiteral("  -> ") + session.run(minimal);
        // The first failing session ends the test; later seeds are not run.
        QFAIL(qPrintable(lines.join(u'\n')));
    }
    qInfo("%d sessions of %d steps", sessions, steps);
}

QTEST_GUILESS_MAIN(RandomSessionsTest)
#include "tst_randomsessions.moc"
