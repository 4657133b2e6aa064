#include "security/Crypt.h"
#include "security/CryptError.h"
#include "security/PasswordStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString programFolder(const QTemporaryDir& folder)
{
    return folder.path() + u'/';
}

// A store holding the installation's initial password.
PasswordStore initialStore(const QTemporaryDir& folder)
{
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
} // namespace

class TestPasswordStore : public QObject
{
    Q_OBJECT

private slots:
    void initialStoreHoldsInitialPassword()
    {
        QTemporaryDir folder;
        const PasswordStore store = initialStore(folder);
        QCOMPARE(store.read(), Crypt::EncryptText(u"FOTOGRAMMATICO"));
        QCOMPARE(store.storedPassword(), QStringLiteral("FOTOGRAMMATICO"));
    }

    void checkAgainstInitialPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lower case with blanks") << " fotogrammatico " << true;
        QTest::newRow("mixed case") << "FotoGrammatico" << true;
        QTest::newRow("control characters around") << "\tFOTOGRAMMATICO\r\n" << true;
        QTest::newRow("one letter short") << "fotogrammatic" << false;
        QTest::newRow("inner blank") << "foto grammatico" << false;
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
        store.write(Crypt::EncryptText(PasswordStore::normalised(u"perch\u00e9"_qs)));
        QCOMPARE(PasswordStore::matches(store.storedPassword(), typed), accepted);
    }

    void missingStoreReadsEmptyAndRefusesEveryPassword()
    {
        QTemporaryDir folder;
        const PasswordStore store(programFolder(folder));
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
        QCOMPARE(file.readAll(),
                 "[Accesso]\r\nValore=" + stored.toLatin1() + "\r\n[Altro]\r\nX=1\r\n");
        QCOMPARE(store.storedPassword(), QStringLiteral("NUOVA"));
    }

    void storeNotHexadecimalFailsTheCheck()
    {
        QTemporaryDir folder;
        writeStore(folder, "[Accesso]\r\nValore=18EFQQ\r\n");
        const PasswordStore store(programFolder(folder));
        QVERIFY_THROWS_EXCEPTION(CryptError, store.storedPassword());
    }

    void canStore_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("storable");
        QTest::newRow("one letter") << "a" << true;
        QTest::newRow("blanks around") << "  a  " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("only blanks") << " \t " << false;
        QTest::newRow("255 characters") << QString(255, u'x') << true;
        QTest::newRow("256 characters") << QString(256, u'x') << false;
        QTest::newRow("255 once trimmed") << QString(u' ' + QString(255, u'x') + u' ') << true;
        QTest::newRow("latin-1 top") << QString::fromUtf16(u"\u00ff\u00e8") << true;
        QTest::newRow("euro sign") << QString::fromUtf16(u"costa\u20ac") << false;
        QTest::newRow("inner control character") << QString::fromUtf16(u"a\u0001b") << true;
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
