/*
 * Tests Crypt's text cipher. EncryptText turns each character into two upper-case hex digits. The
 * key moves on with every enciphered byte, so a character's pair depends on everything before it,
 * and changing one character alters only its own pair and the pairs after it. DecryptText reverses
 * this in either letter case. It drops a final unpaired digit and throws CryptError on anything
 * that is not hexadecimal or is longer than 255 pairs. Only the low eight bits of each character
 * and at most 255 characters are kept.
 */
#include "security/Crypt.h"
#include "security/CryptError.h"

#include <QRegularExpression>
#include <QTest>

namespace {
QString allByteValues()
{
    QString text;
    // Code 0 is left out, so the text holds 255 characters, the most EncryptText keeps.
    for (char16_t code = 1; code <= 0xFF; ++code)
        text.append(QChar(code));
    return text;
}
} // namespace

class TestCrypt : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one character") << "A";
        QTest::newRow("initial password") << "FOTOGRAMMATICO";
        QTest::newRow("accented and blanks") << QString::fromUtf16(u"CITT\u00c0 \u00e8 \u00ff");
        QTest::newRow("every byte value 1-255") << allByteValues();
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const QString stored = Crypt::EncryptText(text);
        // Two digits per character, so the empty row must encrypt to an empty string.
        QCOMPARE(stored.size(), 2 * text.size());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(stored).hasMatch());
        QCOMPARE(Crypt::DecryptText(stored), text);
        // Lower-case digits decipher to the same text as upper-case ones.
        QCOMPARE(Crypt::DecryptText(stored.toLower()), text);
    }

    // Worked by hand from the key 0x5E3B: 0x41 xor 0x5E, then 0x42 xor 0xA0 with the key
    // advanced by the first enciphered byte.
    void knownAnswer()
    {
        QCOMPARE(Crypt::EncryptText(u"A"), QStringLiteral("1F"));
        QCOMPARE(Crypt::EncryptText(u"FO"), QStringLiteral("18EF"));
    }

    void finalUnpairedDigitIsIgnored_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::newRow("hex digit") << "7";
        QTest::newRow("not a digit") << "Z";
    }
    void finalUnpairedDigitIsIgnored()
    {
        QFETCH(QString, extra);
        const QString stored = Crypt::EncryptText(u"PELLICORA");
        // The unpaired character is dropped before the pairs are checked, so even the non-hex "Z"
        // raises no CryptError.
        QCOMPARE(Crypt::DecryptText(QString(stored + extra)), QStringLiteral("PELLICORA"));
        // A stored form of a single character has no complete pair and deciphers to empty.
        QCOMPARE(Crypt::DecryptText(extra), QString());
    }

    void lastCharacterChangesOnlyLastPair()
    {
        const QString first = Crypt::EncryptText(u"SEGRETOA");
        const QString second = Crypt::EncryptText(u"SEGRETOB");
        // Every pair before the last is the same, because the key for a pair depends only on the
        // bytes before it.
        QCOMPARE(first.chopped(2), second.chopped(2));
        QVERIFY(first.right(2) != second.right(2));
    }

    void keyDependsOnEarlierCharacters()
    {
        // The same last character enciphers differently after a different first one.
        QVERIFY(Crypt::EncryptText(u"AZ").right(2) != Crypt::EncryptText(u"BZ").right(2));
    }

    void keepsLowEightBitsAndAtMost255Characters()
    {
        // U+0141 has 0x41 as its low byte, the same as "A", so both encrypt alike.
        QCOMPARE(Crypt::EncryptText(u"\u0141"), Crypt::EncryptText(u"A"));
        const QString longText(300, QLatin1Char('X'));
        // The 45 characters past the 255th are dropped without error.
        QCOMPARE(Crypt::EncryptText(longText), Crypt::EncryptText(longText.left(255)));
    }

    void refusesInvalidStoredForms_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("letter past F") << "1G";
        QTest::newRow("blank in pair") << " 1";
        QTest::newRow("sign") << "+1";
        QTest::newRow("bad pair after good ones") << "18EFZZ";
        // 512 digits make 256 pairs, one more than a text can hold.
        QTest::newRow("longer than 255 characters") << QString(512, QLatin1Char('0'));
    }
    void refusesInvalidStoredForms()
    {
        QFETCH(QString, stored);
        QVERIFY_THROWS_EXCEPTION(CryptError, Crypt::DecryptText(stored));
    }

    void longestStoredFormIsAccepted()
    {
        // 511 digits are 255 full pairs plus one unpaired digit that is ignored, so the result is
        // 255 characters and is not refused.
        QCOMPARE(Crypt::DecryptText(QString(511, QLatin1Char('0'))).size(), 255);
    }
};

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_Crypt.moc"
