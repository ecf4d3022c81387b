// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/site/sitefile.h"
#include "core/site/sitestore.h"
#include "core/site/sitestoreoptions.h"
#include "support/formrecorder.h"
#include "support/sitefiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Lays the three texts of each record end to end, in file order, so a list of records can be
// compared with one flat list of strings: two records give six strings, and no records give an
// empty list.
QStringList flatten(const QList<SiteRecord>& records)
{
    QStringList texts;
    for (const SiteRecord& record : records)
        texts << record[0] << record[1] << record[2];
    return texts;
}

// A text as an editor saves it in UTF-16, byte-order mark first.
QByteArray utf16(QStringView text, QStringConverter::Encoding encoding)
{
    // WriteBom makes the encoder put the byte-order mark before the text, and the mark is what
    // tells the reader to decode two bytes a character; without a mark each byte is read as a
    // character of its own.
    QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
    return encode(text);
}

// English words a save message could carry if the system's own text got through.
bool containsEnglish(const QString& text)
{
    // The match is a case-insensitive search inside the text, so "File" and "Permission denied"
    // are both caught, while a French reason such as "erreur d'écriture." gets through because
    // none of these words appear in it.
    for (const char* word : { "denied", "directory", "space", "file", "read-only", "error",
             "permission", "Unknown", "device" }) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The order is relied on: texts(), presetSite() and the loops over i < 6 pair these fields with
// the six strings of the test rows, the first three going to Lat and the last three to Long.
const Field siteFields[] = { Field::D, Field::M, Field::ns, Field::D2, Field::M2, Field::eo };

// The main window's logic with its site files in a temporary folder.
struct Site {
    // Declared first so that it is built before logic, which takes its path; the folder and
    // everything written into it go away with the Site.
    QTemporaryDir folder;
    RecordedForm logic { folder.path() };
    // Both are references into logic, so they are valid only while this Site lives.
    FormRecorder& recorder = logic.recorder;
    ZelmoForm& form = logic.form;

    // The missing-file cases compare this with "<missing>", so readFile gives that text when the
    // file is absent rather than an empty array, which would be a zero-byte file.
    QByteArray read(const QString& name) const { return readFile(folder.path(), name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        // QVERIFY returns from this helper only: a failed write is recorded as a test failure, but
        // the calling test carries on.
        QVERIFY(writeFile(folder.path(), name, bytes));
    }
    // QDir::Hidden also lists dot-named files, so a temporary left behind by a save still shows
    // up; the tests compare the result with Lat listed before Long.
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QStringList texts() const
    {
        // Reads the six fields in siteFields order, giving the same layout as the expected lists
        // of six strings in the data rows.
        QStringList out;
        for (Field field : siteFields)
            out << recorder.text(field);
        return out;
    }
    // Needs at least six texts; the i-th goes into siteFields[i], so a row's first three end up in
    // Lat's fields and the last three in Long's.
    void presetSite(const QStringList& texts)
    {
        for (int i = 0; i < 6; ++i)
            recorder.preset(siteFields[i], texts[i]);
    }
};

// A staged file that fails at one chosen step; counts every step taken.
class FaultyStage : public StagedFile {
public:
    // step is a reference to one counter shared by every stage made during a save, so the count
    // runs on from Lat's steps into Long's and matches the step numbers of
    // saveInterruptedAtEveryStep_data.
    FaultyStage(std::unique_ptr<StagedFile> real, int& step, int failAt)
        : m_real(std::move(real))
        , m_step(step)
        , m_failAt(failAt)
    {
    }
    // fails() is asked first and counts the step; because && stops there when it returns true, the
    // real file is not touched by the failing step and the call reports failure.
    bool open() override { return !fails() && m_real->open(); }
    bool write(const QByteArray& bytes) override { return !fails() && m_real->write(bytes); }
    bool commit() override { return !fails() && m_real->commit(); }
    // Passes straight through and takes no step, so asking it does not shift the count.
    bool inPlace() const override { return m_real->inPlace(); }
    // Reported whatever step failed, which is why every expected message in these tests ends with
    // "le disque est plein.".
    SaveProblem problem() const override { return SaveProblem::DiskFull; }

private:
    // Post-increment compares the count before adding one, so failAt 0 makes the very first open
    // fail; each open, write or commit moves the count on, whether it fails or not.
    bool fails() { return m_step++ == m_failAt; }
    std::unique_ptr<StagedFile> m_real;
    // Held by reference: the counter has to outlive the stage, and in the tests it is a local of
    // the test function, which lasts through the whole save.
    int& m_step;
    int m_failAt;
};

}

// Each private slot is one test; a slot ending in _data fills the table that its namesake reads
// with QFETCH, and the namesake runs once per row.
class SiteFileTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void writes_data();
    void writes();

    void loads_data();
    void loads();
    void folderNamedLatLoadsNothing();
    void loadedHemisphereIsChecked();
    void loadedSmallSideLetterIsUpperCased();
    void skipChangeStaysPendingWhenLongIsMissing();
    void handMadeEstLoadsAndReadsAsWest();

    void savesAndLoadsBack_data();
    void savesAndLoadsBack();
    void savingTwiceKeepsTheLastSave();
    void whatCannotLoadBackIsNotSaved_data();
    void whatCannotLoadBackIsNotSaved();
    void everySavedTextLoadsBack();
    void saveFailureKeepsOldFiles_data();
    void saveFailureKeepsOldFiles();
    void saveInterruptedAtEveryStep_data();
    void saveInterruptedAtEveryStep();
    void problemsAreToldInFrench_data();
    void problemsAreToldInFrench();
    void problemsFromTheSystem_data();
    void problemsFromTheSystem();
    void hugeLatLoadsAsFastAsASmallOne();
    void cutRecordsAreNotWhole_data();
    void cutRecordsAreNotWhole();
    void recordReachedByTheCapIsNotLoaded();
    void hugeOldLatIsNotReadToBePutBack();
    void namedPipeNeitherBlocksNorIsReplaced();
    void savesInPlaceWhereTemporariesAreRefused_data();
    void savesInPlaceWhereTemporariesAreRefused();
};

void SiteFileTest::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields"); // every complete record, flattened
    // False as soon as the bytes end inside a record or hold anything that is not a whole record,
    // even when records before the fault were read.
    QTest::addColumn<bool>("complete");

    // Exactly the shape writeSiteRecord produces: three quoted fields separated by commas, ended
    // by CR LF.
    QTest::addRow("as written") << QByteArray("\"43\",\"42\",\"N\"\r\n")
                                << QStringList { "43", "42", "N" } << true;
    // No bytes give no records, yet the file counts as complete because nothing was cut.
    QTest::addRow("empty file") << QByteArray() << QStringList() << true;
    QTest::addRow("two records") << QByteArray("\"1\",\"2\",\"N\"\r\n\"3\",\"4\",\"S\"\r\n")
                                 << QStringList { "1", "2", "N", "3", "4", "S" } << true;
    // A last record with no line end still counts as whole.
    QTest::addRow("no final line end")
        << QByteArray("\"43\",\"42\",\"N\"") << QStringList { "43", "42", "N" } << true;
    // With only two fields the record is not returned at all, and the file is marked incomplete.
    QTest::addRow("cut short") << QByteArray("\"43\",\"42\"") << QStringList() << false;
    // A fault in the second record keeps the first one: records read before a fault stay in the
    // result.
    QTest::addRow("second record cut short") << QByteArray("\"1\",\"2\",\"N\"\r\n\"3\",\"4\"\r\n")
                                             << QStringList { "1", "2", "N" } << false;
    // A blank line is not taken as an empty record; it marks the file incomplete while the record
    // before it stays.
    QTest::addRow("empty line after")
        << QByteArray("\"1\",\"2\",\"N\"\r\n\r\n") << QStringList { "1", "2", "N" } << false;
    // A fourth field makes the line wrong: the first three are kept as a record, but the file is
    // no longer complete.
    QTest::addRow("stray fourth field")
        << QByteArray("\"1\",\"2\",\"N\",\"x\"\r\n") << QStringList { "1", "2", "N" } << false;
    // The last field never closes its quote, so no record is formed from it.
    QTest::addRow("unterminated quote") << QByteArray("\"1\",\"2\",\"N") << QStringList() << false;
    // Inside quotes a comma does not split the field and blanks are kept, " 42 " included.
    QTest::addRow("commas and blanks in quotes")
        << QByteArray("\"4,3\",\" 42 \",\"N\"\r\n") << QStringList { "4,3", " 42 ", "N" } << true;
    // Unquoted fields lose the blanks around them, so "43 " becomes "43" and " 42" becomes "42".
    QTest::addRow("unquoted, blanks dropped")
        << QByteArray("43 , 42,N\r\n") << QStringList { "43", "42", "N" } << true;
    // Blanks before an opening quote are skipped and do not become part of the field.
    QTest::addRow("blanks before a quote")
        << QByteArray("  \"43\", \"42\",\"N\"\r\n") << QStringList { "43", "42", "N" } << true;
    // Line ends between fields separate them as commas would: three lines holding one quoted field
    // each make one record.
    QTest::addRow("record across lines")
        << QByteArray("\"43\"\r\n\"42\"\r\n\"N\"\r\n") << QStringList { "43", "42", "N" } << true;
    // A lone LF ends a record as CR LF does.
    QTest::addRow("lone LF line ends") << QByteArray("\"1\",\"2\",\"N\"\n\"3\",\"4\",\"S\"\n")
                                       << QStringList { "1", "2", "N", "3", "4", "S" } << true;
    // Three empty quoted fields are a whole record of three empty strings, not an empty file.
    QTest::addRow("three empty fields")
        << QByteArray("\"\",\"\",\"\"\r\n") << QStringList { "", "", "" } << true;
    // Without a mark each byte becomes the character of the same number: 0xE9 gives é and 0xFF
    // gives ÿ.
    QTest::addRow("bytes beyond ASCII")
        << QByteArray("\"4\xe9\",\"\xff\",\"N\"\r\n")
        << QStringList { QString::fromUtf8("4\u00e9"), QString::fromUtf8("\u00ff"), "N" } << true;
    // What an editor's byte-order mark says is how the file is read; the mark itself
    // is no part of the first field.
    QTest::addRow("UTF-8 mark") << QByteArray("\xef\xbb\xbf\"48\",\"51\",\"N\"\r\n")
                                << QStringList { "48", "51", "N" } << true;
    // After the mark the unquoted first field is still "48": the mark is neither a blank to drop
    // nor part of the text.
    QTest::addRow("UTF-8 mark, unquoted") << QByteArray("\xef\xbb\xbf"
                                                        "48,51,N\r\n")
                                          << QStringList { "48", "51", "N" } << true;
    // With the UTF-8 mark, the two bytes C3 A9 decode together to one é, where without a mark they
    // would give two characters.
    QTest::addRow("UTF-8 mark, text beyond ASCII")
        << QByteArray("\xef\xbb\xbf\"4\xc3\xa9\",\"5\",\"N\"\r\n")
        << QStringList { QString::fromUtf8("4\u00e9"), "5", "N" } << true;
    // A file holding only the mark is read as an empty file, and as whole.
    QTest::addRow("UTF-8 mark alone") << QByteArray("\xef\xbb\xbf") << QStringList() << true;
    // The same record encoded as UTF-16 after its mark reads exactly as the single-byte one does.
    QTest::addRow("UTF-16 little-endian")
        << utf16(u"\"48\",\"51\",\"N\"\r\n", QStringConverter::Utf16LE)
        << QStringList { "48", "51", "N" } << true;
    QTest::addRow("UTF-16 big-endian")
        << utf16(u"\"48\",\"51\",\"N\"\r\n", QStringConverter::Utf16BE)
        << QStringList { "48", "51", "N" } << true;
    // Unquoted fields and a missing final line end behave in UTF-16 as they do in single bytes:
    // two records.
    QTest::addRow("UTF-16, two unquoted records")
        << utf16(u"1,2,N\r\n3,4,S", QStringConverter::Utf16LE)
        << QStringList { "1", "2", "N", "3", "4", "S" } << true;
    // A cut record is noticed after decoding too: nothing is returned and the file is incomplete.
    QTest::addRow("UTF-16 cut short")
        << utf16(u"\"48\",\"51\"", QStringConverter::Utf16LE) << QStringList() << false;
    // Without a mark, a byte is a character, as the program writes them.
    QTest::addRow("mark not at the start")
        << QByteArray("\"4\xef\xbb\xbf\",\"5\",\"N\"\r\n")
        << QStringList { QString::fromUtf8("4\u00ef\u00bb\u00bf"), "5", "N" } << true;
}

// Checks both the records kept and the complete flag, so each row proves what survives a fault as
// well as that the fault is seen.
void SiteFileTest::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QFETCH(bool, complete);
    const SiteRecords read = readSiteRecords(bytes);
    QCOMPARE(flatten(read.records), fields);
    QCOMPARE(read.complete, complete);
}

// The first row gives its expected bytes in hexadecimal, so every quote, comma and the CR LF end
// are pinned down byte for byte.
void SiteFileTest::writes_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("Lat of 43 42 N") << QStringList { "43", "42",
        "N" } << QByteArray::fromHex("22 34 33 22 2C 22 34 32 22 2C 22 4E 22 0D 0A");
    QTest::addRow("three empty fields")
        << QStringList { "", "", "" } << QByteArray("\"\",\"\",\"\"\r\n");
    QTest::addRow("comma kept inside quotes")
        << QStringList { "4,3", " 4", "" } << QByteArray("\"4,3\",\" 4\",\"\"\r\n");
    // é is written as the single byte E9, not as a two-byte UTF-8 sequence.
    QTest::addRow("one byte a character") << QStringList { QString::fromUtf8("\u00e9"), "", "" }
                                          << QByteArray("\"\xe9\",\"\",\"\"\r\n");
}

// Also reads the written bytes back, so each row checks that writing and reading agree with each
// other.
void SiteFileTest::writes()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, bytes);
    // The record is built from three fields, so every row must hold exactly three.
    const SiteRecord record { fields[0], fields[1], fields[2] };
    QCOMPARE(writeSiteRecord(record), bytes);
    QCOMPARE(flatten(readSiteRecords(bytes).records), fields);
}

void SiteFileTest::loads_data()
{
    QTest::addColumn<QByteArray>("lat"); // "<none>": no such file
    QTest::addColumn<QByteArray>("lon");
    QTest::addColumn<QStringList>("site"); // D M ns D2 M2 eo afterwards

    const QByteArray none("<none>");
    const QByteArray paris("\"48\",\"51\",\"N\"\r\n");
    const QByteArray parisLong("\"2\",\"21\",\"E\"\r\n");
    // With no files, all six fields stay empty and no message is shown.
    QTest::addRow("no files") << none << none << QStringList { "", "", "", "", "", "" };
    QTest::addRow("both files") << paris << parisLong
                                << QStringList { "48", "51", "N", "2", "21", "E" };
    // Without Lat nothing is loaded, so Long's fields stay empty even though its file is there.
    QTest::addRow("only Long") << none << parisLong << QStringList { "", "", "", "", "", "" };
    // Lat alone fills its three fields; Long's stay empty and no message comes of the missing
    // file.
    QTest::addRow("only Lat") << paris << none << QStringList { "48", "51", "N", "", "", "" };
    // An existing but empty Lat gives no record, yet loading goes on to Long, unlike the row where
    // Lat is absent.
    QTest::addRow("zero-byte Lat")
        << QByteArray() << parisLong << QStringList { "", "", "", "2", "21", "E" };
    // With two records, the fields end up holding the second: each record read overwrites the one
    // before.
    QTest::addRow("last record wins") << QByteArray("\"10\",\"11\",\"S\"\r\n") + paris << parisLong
                                      << QStringList { "48", "51", "N", "2", "21", "E" };
    // A cut Lat still gives its last whole record, but the loading stops there and Long is not
    // read.
    QTest::addRow("Lat cut short stops the loading")
        << paris + "\"1\",\"2\"" << parisLong << QStringList { "48", "51", "N", "", "", "" };
    // A blank line after the record makes Lat incomplete, with the same outcome as a cut record.
    QTest::addRow("empty line after Lat") << paris
            + "\r\n" << parisLong << QStringList { "48", "51", "N", "", "", "" };
    // A cut Long loads nothing into its fields, while Lat keeps what it loaded.
    QTest::addRow("Long cut short keeps Lat")
        << paris << QByteArray("\"2\"") << QStringList { "48", "51", "N", "", "", "" };
    // Unquoted fields, LF line ends and a missing final line end are all accepted together.
    QTest::addRow("unquoted hand-made files") << QByteArray("48,51,N\n") << QByteArray("2, 21 ,E")
                                              << QStringList { "48", "51", "N", "2", "21", "E" };
    // These texts land in the fields unchanged, and loads() checks that they raise neither a
    // message nor a beep.
    QTest::addRow("values the checks would refuse")
        << QByteArray("\"4 8\",\"x,y\",\"N\"\r\n") << QByteArray("\"999\",\"\",\"O\"\r\n")
        << QStringList { "4 8", "x,y", "N", "999", "", "O" };
    // Saved again by Windows' Notepad, as "UTF-8 avec BOM" and as "Unicode".
    QTest::addRow("UTF-8 with a mark") << "\xef\xbb\xbf" + paris << "\xef\xbb\xbf" + parisLong
                                       << QStringList { "48", "51", "N", "2", "21", "E" };
    // The 8-bit text is turned into a string and re-encoded as UTF-16 with its mark, so the same
    // content arrives as two bytes a character.
    QTest::addRow("UTF-16 with a mark")
        << utf16(QString::fromLatin1(paris), QStringConverter::Utf16LE)
        << utf16(QString::fromLatin1(parisLong), QStringConverter::Utf16LE)
        << QStringList { "48", "51", "N", "2", "21", "E" };
}

// Writes the row's files, runs the form's load, then checks the six texts and that loading showed
// no message and made no beep.
void SiteFileTest::loads()
{
    QFETCH(QByteArray, lat);
    QFETCH(QByteArray, lon);
    QFETCH(QStringList, site);

    Site s;
    // Compared with the marker, so no file is written for this row.
    if (lat != "<none>")
        s.write(QStringLiteral("Lat"), lat);
    if (lon != "<none>")
        s.write(QStringLiteral("Long"), lon);
    s.form.load();
    QCOMPARE(s.texts(), site);
    QCOMPARE(s.recorder.messages, QStringList());
    QCOMPARE(s.recorder.beeps, 0);
}

// A folder named Lat counts as no Lat: nothing is loaded, Long included, and no message is shown.
void SiteFileTest::folderNamedLatLoadsNothing()
{
    Site s;
    QVERIFY(QDir(s.folder.path()).mkdir(QStringLiteral("Lat")));
    s.write(QStringLiteral("Long"), "\"2\",\"21\",\"E\"\r\n");
    s.form.load();
    QCOMPARE(s.texts(), (QStringList { "", "", "", "", "", "" }));
    QCOMPARE(s.recorder.messages, QStringList());
}

// An empty first field in Lat brings one message, leaves the third field empty although the file
// holds "N", and Long still loads.
void SiteFileTest::loadedHemisphereIsChecked()
{
    Site s;
    s.write(QStringLiteral("Lat"), "\"\",\"51\",\"N\"\r\n");
    s.write(QStringLiteral("Long"), "\"2\",\"21\",\"E\"\r\n");
    s.form.load();
    QCOMPARE(s.recorder.messages, QStringList { QStringLiteral("Remplir la case degrés.") });
    QCOMPARE(s.texts(), (QStringList { "", "51", "", "2", "21", "E" }));
}

// Lower-case side letters are upper-cased on loading, with no message.
void SiteFileTest::loadedSmallSideLetterIsUpperCased()
{
    Site s;
    s.write(QStringLiteral("Lat"), "\"48\",\"51\",\"n\"\r\n");
    s.write(QStringLiteral("Long"), "\"2\",\"21\",\"e\"\r\n");
    s.form.load();
    QCOMPARE(s.texts(), (QStringList { "48", "51", "N", "2", "21", "E" }));
    QCOMPARE(s.recorder.messages, QStringList());
    // After both files load, SkipChange is back to 0.
    QCOMPARE(s.form.SkipChange(), 0);
}

void SiteFileTest::skipChangeStaysPendingWhenLongIsMissing()
{
    Site s;
    s.write(QStringLiteral("Lat"), "\"48\",\"51\",\"N\"\r\n");
    s.form.load();
    QCOMPARE(s.form.SkipChange(), 1); // the last write was ns, which never consumes it
    // The pending count does not stop the next change to D3: its text is kept and nothing beeps.
    s.recorder.change(Field::D3, { QStringLiteral("a") });
    QCOMPARE(s.recorder.text(Field::D3), QStringLiteral("a"));
    QCOMPARE(s.recorder.beeps, 0);
}

// "EST", upper case already, passes eo unchecked at loading; the computation
// takes only "E" for east, so the site is read as west of Greenwich.
void SiteFileTest::handMadeEstLoadsAndReadsAsWest()
{
    Site s;
    s.write(QStringLiteral("Lat"), "\"48\",\"51\",\"N\"\r\n");
    s.write(QStringLiteral("Long"), "\"2\",\"21\",\"EST\"\r\n");
    s.form.load();
    QCOMPARE(s.texts(), (QStringList { "48", "51", "N", "2", "21", "EST" }));
    // D3 and eo2 are set by hand so that calcul has all its input beside the loaded site.
    s.recorder.preset(Field::D3, QStringLiteral("13"));
    s.recorder.preset(Field::eo2, QStringLiteral("E"));
    s.form.calcul();
    QCOMPARE(s.recorder.messages, QStringList());
    // QLocale().toString formats with the running locale, so the comparison holds whatever decimal
    // separator the machine uses.
    QCOMPARE(s.recorder.text(Field::Azdg), QLocale().toString(159.98));
    QCOMPARE(s.recorder.text(Field::Eldg), QLocale().toString(32.01));
}

// Each row gives six texts and the exact bytes the save should leave in Lat and Long.
void SiteFileTest::savesAndLoadsBack_data()
{
    QTest::addColumn<QStringList>("site");
    QTest::addColumn<QByteArray>("lat");
    QTest::addColumn<QByteArray>("lon");

    QTest::addRow("a full site") << QStringList { "43", "42", "N", "2", "21", "E" }
                                 << QByteArray("\"43\",\"42\",\"N\"\r\n")
                                 << QByteArray("\"2\",\"21\",\"E\"\r\n");
    QTest::addRow("all empty") << QStringList { "", "", "", "", "", "" }
                               << QByteArray("\"\",\"\",\"\"\r\n")
                               << QByteArray("\"\",\"\",\"\"\r\n");
    // An empty side letter is saved as an empty quoted field, not left out.
    QTest::addRow("letter missing")
        << QStringList { "43", "42", "", "2", "21", "O" } << QByteArray("\"43\",\"42\",\"\"\r\n")
        << QByteArray("\"2\",\"21\",\"O\"\r\n");
    QTest::addRow("commas and blanks")
        << QStringList { "4,3", " 42 ", "N", "x y", "2,1", "E" }
        << QByteArray("\"4,3\",\" 42 \",\"N\"\r\n") << QByteArray("\"x y\",\"2,1\",\"E\"\r\n");
}

// Saves through the form, checks the bytes and that the fields are untouched, then loads the
// folder into a fresh form.
void SiteFileTest::savesAndLoadsBack()
{
    QFETCH(QStringList, site);
    QFETCH(QByteArray, lat);
    QFETCH(QByteArray, lon);

    Site s;
    s.presetSite(site);
    s.form.enregistrer();
    QCOMPARE(s.recorder.messages, QStringList());
    QCOMPARE(s.read(QStringLiteral("Lat")), lat);
    QCOMPARE(s.read(QStringLiteral("Long")), lon);
    QCOMPARE(s.texts(), site); // saving changes no field

    // A second form with its own recorder, so whatever it shows can only have come from the saved
    // files.
    RecordedForm next(s.folder.path());
    next.form.load();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(next.recorder.text(siteFields[i]), site[i]);
}

// The second save replaces the first, and the folder holds only Lat and Long afterwards, so
// nothing is left beside them.
void SiteFileTest::savingTwiceKeepsTheLastSave()
{
    Site s;
    s.presetSite({ "43", "42", "N", "2", "21", "E" });
    s.form.enregistrer();
    s.presetSite({ "1", "2", "S", "3", "4", "O" });
    s.form.enregistrer();
    QCOMPARE(s.read(QStringLiteral("Lat")), QByteArray("\"1\",\"2\",\"S\"\r\n"));
    QCOMPARE(s.read(QStringLiteral("Long")), QByteArray("\"3\",\"4\",\"O\"\r\n"));
    QCOMPARE(s.entries(), (QStringList { "Lat", "Long" }));
}

// A double quote would end its field, and a character beyond Latin-1 has no byte
// of its own: the save is refused, with the reason, and the old files stay.
void SiteFileTest::whatCannotLoadBackIsNotSaved_data()
{
    QTest::addColumn<QStringList>("site");
    QTest::addColumn<QString>("message");

    // Builds the expected message: name is the file refused, shown is how the character is named;
    // fromUtf8 because that may hold characters beyond Latin-1.
    const auto refused = [](const char* name, const char* shown) {
        return QStringLiteral("Impossible d'enregistrer le fichier %1 : il ne peut pas contenir "
                              "le caractère %2.")
            .arg(QLatin1String(name), QString::fromUtf8(shown));
    };
    // A quote in a Lat field makes the message name Lat.
    QTest::addRow("a double quote in M")
        << QStringList { "48", "5\"1", "N", "2", "21", "E" } << refused("Lat", "« \" »");
    QTest::addRow("a double quote alone in eo")
        << QStringList { "48", "51", "N", "2", "21", "\"" } << refused("Long", "« \" »");
    // A character beyond Latin-1 in a Long field makes Long the file refused.
    QTest::addRow("beyond Latin-1 in D2")
        << QStringList { "48", "51", "N", QString::fromUtf8("2\u2603"), "21", "E" }
        << refused("Long", "« \u2603 »");
    // A character beyond the first plane is named as one character in the message, though it takes
    // two UTF-16 units in the field.
    QTest::addRow("beyond the first plane in ns")
        << QStringList { "48", "51", QString::fromUtf8("\U0001F600"), "2", "21", "E" }
        << refused("Lat", "« \U0001F600 »");
    // An invisible character is named by its code, U+200B, instead of being shown between
    // guillemets.
    QTest::addRow("an invisible one in D") << QStringList { QString::fromUtf8("4\u200b8"), "51",
        "N", "2", "21", "E" } << refused("Lat", "U+200B");
}

// Old files are written first so the test can prove a refused save leaves them byte for byte.
void SiteFileTest::whatCannotLoadBackIsNotSaved()
{
    QFETCH(QStringList, site);
    QFETCH(QString, message);
    Site s;
    const QByteArray oldLat("\"10\",\"11\",\"S\"\r\n");
    const QByteArray oldLong("\"12\",\"13\",\"O\"\r\n");
    s.write(QStringLiteral("Lat"), oldLat);
    s.write(QStringLiteral("Long"), oldLong);
    s.presetSite(site);
    s.form.enregistrer();
    QCOMPARE(s.recorder.messages, QStringList { message });
    QCOMPARE(s.read(QStringLiteral("Lat")), oldLat);
    QCOMPARE(s.read(QStringLiteral("Long")), oldLong);
    QCOMPARE(s.texts(), site); // the fields keep what the user may still mend
}

// Any other text a field can hold, of any byte from 0 to 255 but the quote, loads
// back into the same six texts.
void SiteFileTest::everySavedTextLoadsBack()
{
    QTemporaryDir folder;
    const SiteStore store(
        folder.path(), { .stage = stageInPlace, .others = OtherWindows::NoneThere });
    // A fixed seed draws the same 200 rounds on every run, so a failure can be replayed.
    QRandomGenerator random(28);
    const auto randomText = [&random] {
        // bounded(9) gives lengths 0 to 8, so empty fields are drawn as well.
        QString text(random.bounded(9), Qt::Uninitialized);
        for (QChar& c : text) {
            // Draws from 0 to 255, the characters a single byte can hold, and draws again while
            // the quote comes up.
            do
                c = QChar(random.bounded(256));
            while (c == u'"');
        }
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        const SiteRecord lat { randomText(), randomText(), randomText() };
        const SiteRecord lon { randomText(), randomText(), randomText() };
        // std::nullopt means the save reported no problem.
        QCOMPARE(store.save(lat, lon), std::nullopt);
        const LoadedSite loaded = store.load();
        // Each file holds exactly one record after a save, equal to what was saved.
        QCOMPARE(loaded.lat, QList<SiteRecord> { lat });
        QCOMPARE(loaded.lon, QList<SiteRecord> { lon });
    }
}

void SiteFileTest::saveFailureKeepsOldFiles_data()
{
    QTest::addColumn<QString>("directory"); // a folder stands where this file should be
    QTest::addRow("Lat is a folder") << "Lat";
    QTest::addRow("Long is a folder") << "Long";
}

// One file's name is taken by a folder, the other holds old content; the save must report the
// folder and leave the other file and the fields as they were.
void SiteFileTest::saveFailureKeepsOldFiles()
{
    QFETCH(QString, directory);
    Site s;
    const QByteArray oldLat("\"10\",\"11\",\"S\"\r\n");
    const QByteArray oldLong("\"12\",\"13\",\"O\"\r\n");
    // Creates the folder for the chosen name and writes old content under the other.
    for (const QString& name : { QStringLiteral("Lat"), QStringLiteral("Long") }) {
        if (name == directory)
            QVERIFY(QDir(s.folder.path()).mkdir(name));
        else
            s.write(name, name == u"Lat" ? oldLat : oldLong);
    }

    s.presetSite({ "43", "42", "N", "2", "21", "E" });
    s.form.enregistrer();
    // Exactly one message, naming the file whose place the folder takes.
    QCOMPARE(s.recorder.messages.size(), 1);
    QCOMPARE(s.recorder.messages[0],
        QStringLiteral("Impossible d'enregistrer le fichier %1 : un dossier porte déjà ce nom.")
            .arg(directory));
    QCOMPARE(s.texts(), (QStringList { "43", "42", "N", "2", "21", "E" }));
    if (directory != u"Lat")
        QCOMPARE(s.read(QStringLiteral("Lat")), oldLat);
    if (directory != u"Long")
        QCOMPARE(s.read(QStringLiteral("Long")), oldLong);
}

void SiteFileTest::saveInterruptedAtEveryStep_data()
{
    QTest::addColumn<int>("failAt"); // the step that fails, counted from 0
    QTest::addColumn<bool>("oldFiles");

    // Both files are opened and written, then Lat and Long are committed in turn.
    const char* steps[]
        = { "Lat open", "Lat write", "Long open", "Long write", "Lat commit", "Long commit" };
    // Six steps, each failing once over existing files and once on a first save: twelve rows.
    for (int failAt = 0; failAt < 6; ++failAt) {
        QTest::addRow("%s fails, over a saved site", steps[failAt]) << failAt << true;
        QTest::addRow("%s fails, first save", steps[failAt]) << failAt << false;
    }
}

void SiteFileTest::saveInterruptedAtEveryStep()
{
    QFETCH(int, failAt);
    QFETCH(bool, oldFiles);
    const QByteArray oldLat("\"10\",\"11\",\"S\"\r\n");
    const QByteArray oldLong("\"12\",\"13\",\"O\"\r\n");
    const SiteRecord lat { "43", "42", "N" };
    const SiteRecord lon { "2", "21", "E" };
    Site s;
    if (oldFiles) {
        s.write(QStringLiteral("Lat"), oldLat);
        s.write(QStringLiteral("Long"), oldLong);
    }

    // Shared by the factory below and every FaultyStage it makes, so steps are counted across both
    // files.
    int step = 0;
    // Each file the save stages comes through here; once six steps have been counted, stages are
    // no longer wrapped, so the put-back takes no counted step.
    const auto faulty = [&](const QString& path) -> std::unique_ptr<StagedFile> {
        if (step >= 6) // putting the old Lat back
            return stageWithSaveFile(path);
        return std::make_unique<FaultyStage>(stageWithSaveFile(path), step, failAt);
    };
    const auto error = SiteStore(s.folder.path(), { .stage = faulty }).save(lat, lon);
    QVERIFY(error.has_value());
    // Steps 0, 1 and 4 are Lat's open, write and commit; the others belong to Long, so failAt 4
    // names Lat and failAt 5 names Long.
    const QString failing = failAt == 0 || failAt == 1 || failAt == 4 ? "Lat" : "Long";
    QCOMPARE(error.value_or(QString()),
        QStringLiteral("Impossible d'enregistrer le fichier %1 : le disque est plein.")
            .arg(failing));
    // Whatever step failed, both old files remain, even after a failed Long commit when Lat had
    // already been committed.
    if (oldFiles) {
        QCOMPARE(s.read(QStringLiteral("Lat")), oldLat);
        QCOMPARE(s.read(QStringLiteral("Long")), oldLong);
    }
    // On a first save nothing at all is left, not even a committed Lat, and no temporary remains
    // over old files either.
    QCOMPARE(s.entries(), (oldFiles ? QStringList { "Lat", "Long" } : QStringList()));

    // Nothing is left in the way of the next save.
    QCOMPARE(SiteStore(s.folder.path()).save(lat, lon), std::nullopt);
    QCOMPARE(s.read(QStringLiteral("Lat")), QByteArray("\"43\",\"42\",\"N\"\r\n"));
    QCOMPARE(s.read(QStringLiteral("Long")), QByteArray("\"2\",\"21\",\"E\"\r\n"));
}

// Each save problem paired with the French reason that must be shown for it.
void SiteFileTest::problemsAreToldInFrench_data()
{
    QTest::addColumn<SaveProblem>("problem");
    QTest::addColumn<QString>("reason");
    QTest::addRow("access refused") << SaveProblem::AccessDenied << "accès refusé.";
    QTest::addRow("folder of that name")
        << SaveProblem::FolderInTheWay << "un dossier porte déjà ce nom.";
    QTest::addRow("disk full") << SaveProblem::DiskFull << "le disque est plein.";
    QTest::addRow("read-only disk")
        << SaveProblem::ReadOnlyDisk << "le disque est protégé en écriture.";
    QTest::addRow("anything else") << SaveProblem::Other << "erreur d'écriture.";
}

// The text must equal the expected reason and carry none of the English words listed above.
void SiteFileTest::problemsAreToldInFrench()
{
    QFETCH(SaveProblem, problem);
    QFETCH(QString, reason);
    QCOMPARE(saveProblemText(problem), reason);
    QVERIFY2(!containsEnglish(saveProblemText(problem)), qPrintable(saveProblemText(problem)));
}

void SiteFileTest::problemsFromTheSystem_data()
{
    QTest::addColumn<int>("systemError");
    QTest::addColumn<SaveProblem>("problem");
#ifdef Q_OS_WIN
    // Windows' own error codes (GetLastError), not errno.
    QTest::addRow("access denied") << int(ERROR_ACCESS_DENIED) << SaveProblem::AccessDenied;
    QTest::addRow("disk full") << int(ERROR_DISK_FULL) << SaveProblem::DiskFull;
    QTest::addRow("handle disk full") << int(ERROR_HANDLE_DISK_FULL) << SaveProblem::DiskFull;
    QTest::addRow("write-protected") << int(ERROR_WRITE_PROTECT) << SaveProblem::ReadOnlyDisk;
    QTest::addRow("sharing violation") << int(ERROR_SHARING_VIOLATION) << SaveProblem::Other;
#else
    // errno values; EDQUOT is guarded because not every system defines it.
    QTest::addRow("no space") << ENOSPC << SaveProblem::DiskFull;
#ifdef EDQUOT
    QTest::addRow("quota") << EDQUOT << SaveProblem::DiskFull;
#endif
    QTest::addRow("read-only file system") << EROFS << SaveProblem::ReadOnlyDisk;
    QTest::addRow("permission") << EACCES << SaveProblem::AccessDenied;
    QTest::addRow("operation not permitted") << EPERM << SaveProblem::AccessDenied;
    QTest::addRow("input/output error") << EIO << SaveProblem::Other;
#endif
}

void SiteFileTest::problemsFromTheSystem()
{
    QFETCH(int, systemError);
    QFETCH(SaveProblem, problem);
    QTemporaryDir folder; // writable, with no file of that name: only the error speaks
    // The path names an absent Lat in a writable folder, so the outcome rests on the error code
    // alone.
    QCOMPARE(diagnoseSaveProblem(QDir(folder.path()).filePath(QStringLiteral("Lat")), systemError),
        problem);
    // A folder in the way is named as such, whatever the system said.
    QCOMPARE(diagnoseSaveProblem(folder.path(), systemError), SaveProblem::FolderInTheWay);
}

void SiteFileTest::hugeLatLoadsAsFastAsASmallOne()
{
    Site s;
    // Twenty mebibytes of random bytes from a fixed seed, far beyond any site file.
    QByteArray noise(qsizetype { 20 } * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& c : noise)
        c = char(random.bounded(256));
    s.write(QStringLiteral("Lat"), noise);
    s.write(QStringLiteral("Long"), "\"2\",\"21\",\"E\"\r\n");

    QElapsedTimer timer;
    timer.start();
    s.form.load();
    // restart() gives the time so far and starts counting again, so the second span covers only
    // the small load.
    const qint64 huge = timer.restart();
    // A separate form over the same folder, so the second load is not affected by what the first
    // one left.
    RecordedForm small(s.folder.path());
    s.write(QStringLiteral("Lat"), "\"48\",\"51\",\"N\"\r\n");
    small.form.load();
    const qint64 normal = timer.elapsed();
    // The huge load may take at most 200 ms more than the small one, a margin for timing noise;
    // loading must not grow with the file's size.
    QVERIFY2(huge < normal + 200,
        qPrintable(QStringLiteral("%1 ms, against %2 ms").arg(huge).arg(normal)));
    // A file that big is no site file: the loading stops after it.
    QCOMPARE(s.recorder.text(Field::D2), QString());
}

void SiteFileTest::cutRecordsAreNotWhole_data()
{
    // These bytes are read with FileEnd::Cut, as the start of a longer file.
    QTest::addColumn<QByteArray>("bytes"); // the start of a longer file
    QTest::addColumn<QStringList>("fields");

    const QByteArray first("\"1\",\"2\",\"S\"\r\n");
    // An unquoted letter could go on past the cut, so that record is not taken.
    QTest::addRow("cut inside an unquoted letter")
        << first + "48,51,N" << QStringList { "1", "2", "S" };
    // The next byte after a closing quote could still be another field, so the record is not whole
    // yet.
    QTest::addRow("cut right after a quoted letter")
        << first + "\"48\",\"51\",\"N\"" << QStringList { "1", "2", "S" };
    // A CR after the third field ends the record even though its LF lies beyond the cut.
    QTest::addRow("cut between CR and LF")
        << first + "\"48\",\"51\",\"N\"\r" << QStringList { "1", "2", "S", "48", "51", "N" };
    // A comma after the letter closes the third field, so the record is kept.
    QTest::addRow("cut after a comma that follows the letter")
        << first + "48,51,N," << QStringList { "1", "2", "S", "48", "51", "N" };
}

void SiteFileTest::cutRecordsAreNotWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    const SiteRecords cut = readSiteRecords(bytes, FileEnd::Cut);
    QCOMPARE(flatten(cut.records), fields);
    // Incomplete unless both records came through.
    QVERIFY(!cut.complete || fields.size() == 6);
    // The same bytes as a whole file hold both records.
    QCOMPARE(readSiteRecords(bytes).records.size(), 2);
}

// A Lat past the size cap, cut inside "NN": the record the cut reaches is not
// loaded, the one before it stays, and Long is not read.
void SiteFileTest::recordReachedByTheCapIsNotLoaded()
{
    // Builds Lat so the cap's last byte is the first N: whole records, blanks, then "48,51,". If
    // the cap were 1300, 99 records of 13 bytes take 1287, six blanks and the six bytes of
    // "48,51," bring it to 1299.
    const QByteArray record("\"1\",\"2\",\"S\"\r\n");
    QByteArray lat = record.repeated(int(maxSiteFileBytes / record.size()) - 1);
    const QByteArray last("48,51,");
    // The padding is blanks ahead of an unquoted field, which reading drops, so they add nothing
    // to the record.
    lat += QByteArray(int(maxSiteFileBytes - 1 - lat.size() - last.size()), ' ') + last;
    QCOMPARE(lat.size(), maxSiteFileBytes - 1);
    lat += "NN\r\n"; // the cap falls between the two N

    Site s;
    s.write(QStringLiteral("Lat"), lat);
    s.write(QStringLiteral("Long"), "\"2\",\"21\",\"E\"\r\n");
    s.form.load();
    // The cut record is not loaded, the whole one before it fills Lat's fields, and Long is not
    // read.
    QCOMPARE(s.texts(), (QStringList { "1", "2", "S", "", "", "" }));
}

// The old files are read, to be put back, no further than the cap: a huge old Lat
// cannot be put back, as if it were unreadable.
void SiteFileTest::hugeOldLatIsNotReadToBePutBack()
{
    // Lat is one byte past the cap, so reading it to put it back stops at the cap.
    Site s;
    s.write(QStringLiteral("Lat"), QByteArray(int(maxSiteFileBytes) + 1, 'x'));
    s.write(QStringLiteral("Long"), "\"12\",\"13\",\"O\"\r\n");
    int step = 0;
    // Every stage is wrapped here; step 5 is Long's commit, and the steps after it do not fail
    // because the count has moved past failAt.
    const auto longCommitFails = [&](const QString& path) -> std::unique_ptr<StagedFile> {
        return std::make_unique<FaultyStage>(stageWithSaveFile(path), step, 5);
    };
    const auto error = SiteStore(s.folder.path(), { .stage = longCommitFails })
                           .save({ "43", "42", "N" }, { "2", "21", "E" });
    // Two lines: first the failure of Long, then that Lat could not be restored.
    QCOMPARE(error.value_or(QString()),
        QStringLiteral("Impossible d'enregistrer le fichier Long : le disque est plein.\n"
                       "Le fichier Lat n'a pas pu être rétabli."));
    QCOMPARE(s.read(QStringLiteral("Long")), QByteArray("\"12\",\"13\",\"O\"\r\n"));
}

void SiteFileTest::namedPipeNeitherBlocksNorIsReplaced()
{
#ifdef Q_OS_WIN
    QSKIP("No named pipe can stand in a folder on Windows.");
#else
    for (const QString& pipe : { QStringLiteral("Lat"), QStringLiteral("Long") }) {
        Site s;
        const QString other = pipe == u"Lat" ? QStringLiteral("Long") : QStringLiteral("Lat");
        // mkfifo returns 0 on success; the pipe then stands under the name of a site file.
        QCOMPARE(mkfifo(qPrintable(QDir(s.folder.path()).filePath(pipe)), 0644), 0);
        s.write(other, other == u"Lat" ? "\"48\",\"51\",\"N\"\r\n" : "\"2\",\"21\",\"E\"\r\n");

        // Opening a pipe for reading would wait for a writer that never comes.
        s.form.load();
        // A pipe as Lat loads nothing at all; a pipe as Long leaves Lat loaded and Long's fields
        // empty.
        if (pipe == u"Lat")
            QCOMPARE(s.texts(), (QStringList { "", "", "", "", "", "" }));
        else
            QCOMPARE(s.texts(), (QStringList { "48", "51", "N", "", "", "" }));
        QCOMPARE(s.recorder.messages, QStringList());

        // The other file's bytes are kept so the test can show the refused save left them alone.
        const QByteArray before = s.read(other);
        s.presetSite({ "43", "42", "N", "2", "21", "E" });
        s.form.enregistrer();
        const QString message = QStringLiteral(
            "Impossible d'enregistrer le fichier %1 : un fichier spécial porte déjà ce nom.");
        QCOMPARE(s.recorder.messages, QStringList { message.arg(pipe) });
        // isFile() is false for a pipe, so the name was not replaced by an ordinary file.
        QVERIFY(!QFileInfo(QDir(s.folder.path()).filePath(pipe)).isFile()); // still the pipe
        QCOMPARE(s.read(other), before);
    }
#endif
}

// Where the folder refuses new files, the old files are written where they stand:
// the same code on every platform, asked here to take that path in any folder.
void SiteFileTest::savesInPlaceWhereTemporariesAreRefused_data()
{
    QTest::addColumn<bool>("oldLat");
    QTest::addColumn<bool>("oldLong");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<QByteArray>("latAfter");
    QTest::addColumn<QByteArray>("longAfter");

    const QByteArray newLat("\"43\",\"42\",\"N\"\r\n");
    const QByteArray newLong("\"2\",\"21\",\"E\"\r\n");
    const QByteArray oldLat("\"10\",\"11\",\"S\"\r\n");
    const QByteArray missing("<missing>");
    // With both files there, they are rewritten where they stand and no message is shown.
    QTest::addRow("both files there: rewritten") << true << true << QString() << newLat << newLong;
    // No file can be created, so the save stops at Lat, the first one, and nothing is made.
    QTest::addRow("no files: none can be created")
        << false << false
        << QStringLiteral("Impossible d'enregistrer le fichier Lat : accès refusé.") << missing
        << missing;
    // Lat is rewritten in place, Long cannot be created, and Lat is then put back to its old
    // bytes.
    QTest::addRow("no Long: Lat is put back")
        << true << false
        << QStringLiteral("Impossible d'enregistrer le fichier Long : accès refusé.") << oldLat
        << missing;
}

void SiteFileTest::savesInPlaceWhereTemporariesAreRefused()
{
    QFETCH(bool, oldLat);
    QFETCH(bool, oldLong);
    QFETCH(QString, message);
    QFETCH(QByteArray, latAfter);
    QFETCH(QByteArray, longAfter);

    Site s;
    if (oldLat)
        s.write(QStringLiteral("Lat"), "\"10\",\"11\",\"S\"\r\n");
    if (oldLong)
        s.write(QStringLiteral("Long"), "\"12\",\"13\",\"O\"\r\n");
    // Temporaries::Refused makes every stage take the in-place path, though this folder would
    // allow new files.
    const auto refused = [&](const QString& path) { return stageFile(path, Temporaries::Refused); };
    const auto error = SiteStore(s.folder.path(), { .stage = refused })
                           .save({ "43", "42", "N" }, { "2", "21", "E" });
    QCOMPARE(error.value_or(QString()), message);
    QCOMPARE(s.read(QStringLiteral("Lat")), latAfter);
    QCOMPARE(s.read(QStringLiteral("Long")), longAfter);
    QStringList expected; // no temporary file, nothing created
    if (oldLat)
        expected << QStringLiteral("Lat");
    if (oldLong)
        expected << QStringLiteral("Long");
    // Only the files that existed before remain, so no temporary was created and no new file was
    // left.
    QCOMPARE(s.entries(), expected);
}

QTEST_GUILESS_MAIN(SiteFileTest)
#include "tst_sitefile.moc"
