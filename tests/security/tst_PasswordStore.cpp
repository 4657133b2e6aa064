/*
 * Tests PasswordStore against real files in a temporary program folder. The store keeps the
 * enciphered password as the Valore entry of section Accesso. read returns that hex form, and
 * storedPassword deciphers it without trimming. matches trims blanks and control characters from
 * both sides and ignores case only for a to z. write replaces just that value and keeps the file's
 * encoding, line ends, other lines and mode. Where the store cannot be written in place, write
 * throws IoError and leaves no other file in the folder. canStore decides which typed passwords
 * fit the store.
 */
#include "security/Crypt.h"
#include "security/CryptError.h"
#include "security/PasswordStore.h"
#include "storage/IoError.h"
#include "storage/WithoutRootRights.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
QString programFolder(const QTemporaryDir& folder)
{
    return folder.path() + u'/';
}

// A store holding the installation's initial password.
PasswordStore initialStore(const QTemporaryDir& folder)
{
    // The store's path is the folder with its trailing slash plus PasswordStore::FileName, the
    // same path writeStore builds.
    const PasswordStore store(programFolder(folder));
    if (!QFile::copy(QStringLiteral(INITIAL_STORE), store.path()))
        QTest::qFail("initial store not copied", __FILE__, __LINE__);
    return store;
}

void writeStore(const QTemporaryDir& folder, const QByteArray& content)
{
    QFile file(programFolder(folder) + PasswordStore::FileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readStore(const PasswordStore& store)
{
    QFile file(store.path());
    // A file that cannot be opened reads as empty, so the comparison that follows fails instead of
    // the helper.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool changeMode(const QString& path, int mode)
{
    // Sets the exact octal permission bits given, including 0000. Returns false if chmod fails.
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

int modeOf(const QString& path)
{
    struct stat status;
    // Masks st_mode down to permission and special bits so it compares directly with the octal
    // modes in the rows. Gives -1 when stat fails.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

const QString Initial = QStringLiteral("FOTOGRAMMATICO");
} // namespace

class TestPasswordStore : public QObject
{
    Q_OBJECT

private slots:
    void initialStoreHoldsInitialPassword()
    {
        QTemporaryDir folder;
        const PasswordStore store = initialStore(folder);
        // read returns the stored hex text, while storedPassword returns it deciphered.
        QCOMPARE(store.read(), Crypt::EncryptText(u"FOTOGRAMMATICO"));
        QCOMPARE(store.storedPassword(), QStringLiteral("FOTOGRAMMATICO"));
    }

    void checkAgainstInitialPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // Blanks and control characters around the typed text are trimmed and case is ignored, but
        // a missing letter or an inner blank still fails.
        QTest::newRow("lower case with blanks") << " fotogrammatico " << true;
        QTest::newRow("mixed case") << "FotoGrammatico" << true;
        QTest::newRow("control characters around") << "\tFOTOGRAMMATICO\r\n" << true;
        QTest::newRow("one letter short") << "fotogrammatic" << false;
        QTest::newRow("inner blank") << "foto grammatico" << false;
        // An empty entry never matches, even though the trimmed password is compared.
        QTest::newRow("empty") << "" << false;
    }
    void checkAgainstInitialPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const PasswordStore store = initialStore(folder);
        QCOMPARE(PasswordStore::matches(store.storedPassword(), typed), accepted);
    }

    void accentedLettersMustMatchCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as stored") << QString::fromUtf16(u"perch\u00e9") << true;
        // Case is folded only for a to z: the upper-case ASCII letters still match, while an
        // upper-case É against the stored é does not.
        QTest::newRow("a-z upper") << QString::fromUtf16(u"PERCH\u00e9") << true;
        QTest::newRow("accent upper") << QString::fromUtf16(u"PERCH\u00c9") << false;
        QTest::newRow("only accent upper") << QString::fromUtf16(u"perch\u00c9") << false;
    }
    void accentedLettersMustMatchCase()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const PasswordStore store(programFolder(folder));
        // The password is stored in its normalised form, as a change through the program would
        // store it.
        store.write(Crypt::EncryptText(PasswordStore::normalised(u"perch\u00e9"_qs)));
        QCOMPARE(PasswordStore::matches(store.storedPassword(), typed), accepted);
    }

    // The deciphered password is trimmed as the typed one is: a store written by another
    // program may hold blanks or control characters around it.
    void storedPasswordIsTrimmed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("blanks around") << "  FOTO  "
                                       << "foto" << true;
        QTest::newRow("NUL before, unit separator after")
            << QStringView(u"\0FOTO\x1f", 6).toString() << "foto" << true;
        QTest::newRow("tab before, CR LF after") << "\tFOTO\r\n"
                                                 << " foto " << true;
        // U+0021 is the first code above the blank. The rows show that NUL, U+001F and blanks are
        // trimmed, while "!" is part of the password.
        QTest::newRow("U+0021 is kept") << "!FOTO!"
                                        << "foto" << false;
        QTest::newRow("inner blank is kept") << " FO TO "
                                             << "foto" << false;
    }
    void storedPasswordIsTrimmed()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const PasswordStore store(programFolder(folder));
        store.write(Crypt::EncryptText(stored));
        // The deciphered text comes back untrimmed; trimming happens only inside matches.
        QCOMPARE(store.storedPassword(), stored);
        QCOMPARE(PasswordStore::matches(store.storedPassword(), typed), accepted);
    }

    void missingStoreReadsEmptyAndRefusesEveryPassword()
    {
        QTemporaryDir folder;
        const PasswordStore store(programFolder(folder));
        // A missing file reads as an empty stored form. No typed password matches it, and reading
        // does not create the file.
        QCOMPARE(store.read(), QString());
        QVERIFY(!PasswordStore::matches(store.storedPassword(), u"fotogrammatico"_qs));
        QVERIFY(!QFile::exists(store.path()));
    }

    void writeReplacesOnlyTheValue()
    {
        QTemporaryDir folder;
        writeStore(folder, "[Accesso]\r\nValore=18EF\r\n[Altro]\r\nX=1\r\n");
        const PasswordStore store(programFolder(folder));
        const QString stored = Crypt::EncryptText(u"NUOVA");
        store.write(stored);
        QFile file(store.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only the value changes: the CRLF line ends, the other section and its key come back byte
        // for byte.
        QCOMPARE(file.readAll(),
                 "[Accesso]\r\nValore=" + stored.toLatin1() + "\r\n[Altro]\r\nX=1\r\n");
        QCOMPARE(store.storedPassword(), QStringLiteral("NUOVA"));
    }

    void storeNotHexadecimalFailsTheCheck()
    {
        QTemporaryDir folder;
        writeStore(folder, "[Accesso]\r\nValore=18EFQQ\r\n");
        const PasswordStore store(programFolder(folder));
        // "QQ" makes the value non-hexadecimal, so deciphering throws CryptError instead of
        // yielding a password that could match.
        QVERIFY_THROWS_EXCEPTION(CryptError, store.storedPassword());
    }

    // The installation's store after someone opened and saved it in another editor.
    void storeSavedByAnotherEditor_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QString text = "[Accesso]\r\nValore=" + Crypt::EncryptText(Initial) + "\r\n";
        QStringEncoder littleEndian(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QStringEncoder bigEndian(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        // The text is pure ASCII, so its Latin-1 bytes are also its UTF-8 bytes after the byte
        // order mark.
        QTest::newRow("UTF-8 with byte order mark") << "\xEF\xBB\xBF" + text.toLatin1();
        QTest::newRow("UTF-16 little-endian") << QByteArray(littleEndian(text));
        QTest::newRow("UTF-16 big-endian") << QByteArray(bigEndian(text));
        // Every CR LF becomes a lone CR, the one row without a byte order mark.
        QTest::newRow("CR line ends") << QString(text).replace("\r\n", "\r").toLatin1();
    }
    void storeSavedByAnotherEditor()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        writeStore(folder, content);
        const PasswordStore store(programFolder(folder));
        QCOMPARE(store.storedPassword(), Initial);
        QVERIFY(PasswordStore::matches(store.storedPassword(), u"fotogrammatico"_qs));

        store.write(Crypt::EncryptText(u"NUOVA"));
        QCOMPARE(store.storedPassword(), QStringLiteral("NUOVA"));
        // The first two bytes are the byte order mark or, for CR line ends, the start of the
        // header, so an equal prefix shows the encoding was kept.
        QCOMPARE(readStore(store).left(2), content.left(2)); // still in its own form
    }

    // The store is replaced only where it could have been written in place, and keeps its
    // permissions; where no new file can be made beside it, it is written in place.
    void writeFollowsTheRights_data()
    {
        // Each row sets the store's and the folder's mode, says whether the write runs with root
        // rights, and expects whether it succeeds.
        QTest::addColumn<bool>("rootRights"); // false: as a user whom permissions bind
        QTest::addColumn<int>("storeMode");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("written");
        QTest::newRow("read-only store, root") << true << 0444 << 0700 << false;
        QTest::newRow("store without rights, root") << true << 0000 << 0700 << false;
        QTest::newRow("writable store, root") << true << 0640 << 0700 << true;
        QTest::newRow("writable store and folder") << false << 0666 << 0777 << true;
        // The folder would let a new file be made, but a store that could not be written in place
        // is refused.
        QTest::newRow("read-only store") << false << 0444 << 0777 << false;
        // Mode 0555 stops a new file being made beside the store, but the store itself is
        // writable, so it is written in place.
        QTest::newRow("writable store in a locked folder") << false << 0666 << 0555 << true;
        QTest::newRow("read-only store in a locked folder") << false << 0444 << 0555 << false;
    }
    void writeFollowsTheRights()
    {
        QFETCH(bool, rootRights);
        QFETCH(int, storeMode);
        QFETCH(int, folderMode);
        QFETCH(bool, written);
        QTemporaryDir folder;
        const QByteArray before = "[Accesso]\r\nValore=" + Crypt::EncryptText(Initial).toLatin1() +
                                  "\r\n[Altro]\r\nX=1\r\n";
        writeStore(folder, before);
        const PasswordStore store(programFolder(folder));
        QVERIFY(changeMode(store.path(), storeMode));
        QVERIFY(changeMode(folder.path(), folderMode));

        const QString stored = Crypt::EncryptText(u"NUOVA");
        const auto write = [&store, &stored] {
            try {
                store.write(stored);
                return 0;
            } catch (const IoError&) {
                return 1;
            }
        };
        // Success is 0 and IoError is 1, so the outcome compares the same whichever way the write
        // was run.
        const int code = rootRights ? write() : withoutRootRights(write);
        // The folder gets its rights back before any check, so a failed check cannot leave a
        // locked folder that the temporary directory cannot remove.
        QVERIFY(changeMode(folder.path(), 0700));
        QCOMPARE(code, written ? 0 : 1);
        QCOMPARE(readStore(store),
                 written ? "[Accesso]\r\nValore=" + stored.toLatin1() + "\r\n[Altro]\r\nX=1\r\n"
                         : before);
        // The store's mode is unchanged after the write, whether it failed or succeeded.
        QCOMPARE(modeOf(store.path()), storeMode);
        // Only the store is left in the folder, with no temporary or backup file beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{PasswordStore::FileName});
    }

    void canStore_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("storable");
        QTest::newRow("one letter") << "a" << true;
        QTest::newRow("blanks around") << "  a  " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("only blanks") << " \t " << false;
        // The 255-character limit applies after trimming, as the row with a blank on each side
        // shows.
        QTest::newRow("255 characters") << QString(255, u'x') << true;
        QTest::newRow("256 characters") << QString(256, u'x') << false;
        QTest::newRow("255 once trimmed") << QString(u' ' + QString(255, u'x') + u' ') << true;
        // Characters up to U+00FF can be stored, while the euro sign, beyond Latin-1, cannot.
        QTest::newRow("latin-1 top") << QString::fromUtf16(u"\u00ff\u00e8") << true;
        QTest::newRow("euro sign") << QString::fromUtf16(u"costa\u20ac") << false;
        QTest::newRow("inner control character") << QString::fromUtf16(u"a\u0001b") << true;
        // An inner NUL is refused even though other inner control characters are accepted.
        QTest::newRow("inner NUL") << QStringView(u"a\0b", 3).toString() << false;
    }
    void canStore()
    {
        QFETCH(QString, typed);
        QFETCH(bool, storable);
        QCOMPARE(PasswordStore::canStore(typed), storable);
    }
};

QTEST_GUILESS_MAIN(TestPasswordStore)
#include "tst_PasswordStore.moc"
