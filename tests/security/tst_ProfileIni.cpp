/*
 * Tests ProfileIni, which reads and writes one string by section and key in an INI file. Reading
 * ignores case in names, trims blanks, strips one matching pair of quotes, takes the first
 * occurrence in the section, and falls back to the default when the file, section or key is
 * missing. Reading also accepts UTF-8 and UTF-16 with a byte order mark, plain 8-bit text, and CR
 * line ends. Writing replaces the key's line in place, or adds the key at the end of its section
 * or a new section at the end of the file, and keeps the file's line ends, encoding and other
 * bytes. A refused or interrupted write throws IoError and leaves the previous file as it was.
 */
#include "FileSizeLimit.h"
#include "security/ProfileIni.h"
#include "storage/IoError.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {
// A default no row expects as a value, so a missing key is told apart from an empty value.
const QString Missing = QStringLiteral("<default>");

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The size check catches a short write, so a row never runs on a partly written file.
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text in UTF-16 after its byte order mark, as Notepad saves "Unicode".
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}
} // namespace

class TestProfileIni : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // emplace drops the previous temporary folder with its contents and makes a fresh one, so
        // each test and each data row starts from an empty folder.
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("[Accesso]\r\nValore=ABC\r\n") << "ABC";
        QTest::newRow("names in other case") << QByteArray("[ACCESSO]\nvalore=ABC\n") << "ABC";
        QTest::newRow("blanks around names and value")
            << QByteArray("  [ Accesso ] \n\t Valore  =   ABC  \n") << "ABC";
        // One pair of matching quotes is removed and the blanks inside it are kept.
        QTest::newRow("double quotes") << QByteArray("[Accesso]\nValore=\" A B \"\n") << " A B ";
        QTest::newRow("single quotes") << QByteArray("[Accesso]\nValore='ABC'\n") << "ABC";
        // Quotes are removed only when both ends hold the same quote mark, so mismatched quotes
        // and a lone quote stay in the value.
        QTest::newRow("unmatched quotes") << QByteArray("[Accesso]\nValore=\"ABC'\n") << "\"ABC'";
        QTest::newRow("lone quote") << QByteArray("[Accesso]\nValore=\"\n") << "\"";
        QTest::newRow("empty double quotes") << QByteArray("[Accesso]\nValore=\"\"\n") << "";
        QTest::newRow("empty single quotes") << QByteArray("[Accesso]\nValore=''\n") << "";
        QTest::newRow("one character in quotes") << QByteArray("[Accesso]\nValore='A'\n") << "A";
        // The blanks around the value are trimmed before the quotes are taken off, leaving an
        // empty value and not the default.
        QTest::newRow("empty quotes within blanks")
            << QByteArray("[Accesso]\nValore = \"\" \n") << "";
        QTest::newRow("equals in value") << QByteArray("[Accesso]\nValore=A=B\n") << "A=B";
        QTest::newRow("empty value") << QByteArray("[Accesso]\nValore=\n") << "";
        // A repeated key does not override the first one in its section.
        QTest::newRow("first of two") << QByteArray("[Accesso]\nValore=1\nValore=2\n") << "1";
        QTest::newRow("no final line end") << QByteArray("[Accesso]\nValore=ABC") << "ABC";
        QTest::newRow("line without equals skipped")
            << QByteArray("[Accesso]\nValore\nValore=ABC\n") << "ABC";
        // Without a byte order mark, each byte becomes one character, so 0xE8 reads as U+00E8.
        QTest::newRow("8-bit text") << QByteArray("[Accesso]\nValore=\xe8\n") << "\u00e8";
        QTest::newRow("empty file") << QByteArray() << Missing;
        QTest::newRow("section missing") << QByteArray("[Altro]\nValore=ABC\n") << Missing;
        QTest::newRow("key missing") << QByteArray("[Accesso]\nChiave=ABC\n") << Missing;
        QTest::newRow("key in the next section")
            << QByteArray("[Accesso]\nA=1\n[Altro]\nValore=ABC\n") << Missing;
        // A key above the first header belongs to no section.
        QTest::newRow("key before any section") << QByteArray("Valore=ABC\n[Accesso]\n") << Missing;
        // As other editors save it.
        QTest::newRow("CR line ends")
            << QByteArray("[Altro]\rX=1\r[Accesso]\rValore=ABC\r") << "ABC";
        QTest::newRow("UTF-8 with byte order mark")
            << QByteArray("\xEF\xBB\xBF[Accesso]\r\nValore=ABC\r\n") << "ABC";
        QTest::newRow("UTF-8 with byte order mark, accented value")
            << QByteArray("\xEF\xBB\xBF[Accesso]\nValore=\xC3\xA8\n") << "\u00e8";
        QTest::newRow("UTF-16 little-endian")
            << utf16("[Accesso]\r\nValore=ABC\r\n", QStringConverter::Utf16LE) << "ABC";
        QTest::newRow("UTF-16 big-endian")
            << utf16("[Accesso]\r\nValore=ABC\r\n", QStringConverter::Utf16BE) << "ABC";
        QTest::newRow("UTF-16 with CR line ends")
            << utf16("[Accesso]\rValore=ABC", QStringConverter::Utf16LE) << "ABC";
    }
    void reads()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        writeBytes(path(), content);
        QCOMPARE(ProfileIni(path()).readString(u"Accesso"_qs, u"Valore"_qs, Missing), expected);
    }

    void readsDefaultWhenFileCannotBeRead()
    {
        // A missing file gives the default.
        QCOMPARE(ProfileIni(path()).readString(u"Accesso"_qs, u"Valore"_qs, Missing), Missing);
        QVERIFY(QDir(m_folder->path()).mkdir(u"cartella"_qs));
        // A folder in place of the file also gives the default and throws nothing.
        QCOMPARE(ProfileIni(m_folder->filePath(u"cartella"_qs))
                     .readString(u"Accesso"_qs, u"Valore"_qs, Missing),
                 Missing);
    }

    void writes_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("creates the file")
            << false << QByteArray() << QByteArray("[Accesso]\r\nValore=ABC\r\n");
        QTest::newRow("fills an empty file")
            << true << QByteArray() << QByteArray("[Accesso]\r\nValore=ABC\r\n");
        QTest::newRow("replaces in place, keeps other lines")
            << true
            << QByteArray("; nota\r\n[Altro]\r\nValore=1\r\n[accesso]\r\n  VALORE = vecchio "
                          "\r\nriga libera\r\nAltra=2\r\n")
            << QByteArray("; nota\r\n[Altro]\r\nValore=1\r\n[accesso]\r\nVALORE=ABC"
                          "\r\nriga libera\r\nAltra=2\r\n");
        QTest::newRow("adds the key at the end of its section")
            << true << QByteArray("[Accesso]\r\nA=1\r\n\r\n[Altro]\r\nB=2\r\n")
            << QByteArray("[Accesso]\r\nA=1\r\nValore=ABC\r\n\r\n[Altro]\r\nB=2\r\n");
        // A header without a line end gets CR LF, which is also used when the file has no line end
        // to copy.
        QTest::newRow("adds the key under a last header without line end")
            << true << QByteArray("[Accesso]") << QByteArray("[Accesso]\r\nValore=ABC\r\n");
        QTest::newRow("adds the section, keeping LF line ends")
            << true << QByteArray("[Altro]\nB=2\n")
            << QByteArray("[Altro]\nB=2\n[Accesso]\nValore=ABC\n");
        QTest::newRow("adds the section after a last line without line end")
            << true << QByteArray("[Altro]\r\nB=2")
            << QByteArray("[Altro]\r\nB=2\r\n[Accesso]\r\nValore=ABC\r\n");
        QTest::newRow("keeps 8-bit bytes of other lines")
            << true << QByteArrayLiteral("[Altro]\r\nN=\xe8\x81\x00z\r\n")
            << QByteArrayLiteral("[Altro]\r\nN=\xe8\x81\x00z\r\n[Accesso]\r\nValore=ABC\r\n");
        // A file another editor saved keeps its own form.
        QTest::newRow("replaces in place, CR line ends")
            << true << QByteArray("[Accesso]\rValore=1\rAltra=2\r")
            << QByteArray("[Accesso]\rValore=ABC\rAltra=2\r");
        QTest::newRow("adds the key, CR line ends")
            << true << QByteArray("[Accesso]\rAltra=2")
            << QByteArray("[Accesso]\rAltra=2\rValore=ABC\r");
        QTest::newRow("UTF-8 with byte order mark")
            << true << QByteArray("\xEF\xBB\xBF; \xC3\xA8\r\n[Accesso]\r\nValore=1\r\n")
            << QByteArray("\xEF\xBB\xBF; \xC3\xA8\r\n[Accesso]\r\nValore=ABC\r\n");
        QTest::newRow("UTF-16 little-endian")
            << true << utf16("; \u20ac\r\n[Accesso]\r\nValore=1\r\n", QStringConverter::Utf16LE)
            << utf16("; \u20ac\r\n[Accesso]\r\nValore=ABC\r\n", QStringConverter::Utf16LE);
        QTest::newRow("UTF-16 big-endian, section added")
            << true << utf16("[Altro]\r\nB=2\r\n", QStringConverter::Utf16BE)
            << utf16("[Altro]\r\nB=2\r\n[Accesso]\r\nValore=ABC\r\n", QStringConverter::Utf16BE);
    }
    void writes()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        if (exists)
            writeBytes(path(), before);
        const ProfileIni profile(path());
        profile.writeString(u"Accesso"_qs, u"Valore"_qs, u"ABC"_qs);
        QCOMPARE(readBytes(path()), after);
        // Reading the value back through the same object, without a default, must give what was
        // just written.
        QCOMPARE(profile.readString(u"Accesso"_qs, u"Valore"_qs), u"ABC"_qs);
    }

    void refusedWriteThrows_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("target is a folder") << u"cartella"_qs;
        // The target's parent folder does not exist.
        QTest::newRow("folder missing") << u"manca/unins000.dll"_qs;
    }
    void refusedWriteThrows()
    {
        QFETCH(QString, target);
        QVERIFY(QDir(m_folder->path()).mkdir(u"cartella"_qs));
        const ProfileIni profile(m_folder->filePath(target));
        QVERIFY_THROWS_EXCEPTION(IoError,
                                 profile.writeString(u"Accesso"_qs, u"Valore"_qs, u"ABC"_qs));
    }

    void interruptedWriteKeepsPreviousFile()
    {
        const QByteArray before("[Accesso]\r\nValore=18EF\r\n");
        writeBytes(path(), before);
        const ProfileIni profile(path());
        {
            // The file size limit holds only inside this block. A 64-character value cannot fit in
            // 8 bytes, so the write fails part-way and throws IoError.
            const FileSizeLimit limit(8);
            QVERIFY_THROWS_EXCEPTION(
                IoError, profile.writeString(u"Accesso"_qs, u"Valore"_qs, QString(64, u'A')));
        }
        // The file still holds its previous bytes, and no partly written file is left beside it.
        QCOMPARE(readBytes(path()), before);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{u"profilo.ini"_qs});
    }

private:
    // The profile path lies inside the current test's own temporary folder.
    QString path() const { return m_folder->filePath(u"profilo.ini"_qs); }

    std::optional<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestProfileIni)
#include "tst_ProfileIni.moc"
