/*
 * Checks the shared text helpers. TextRules::trimmed strips code points U+0000 to U+0020 from both
 * ends only. upperAZ and lowerAZ change the case of ASCII letters only. FormatSettings::apply sets
 * day-first dates and comma decimals whatever the default locale. TMisc::targetOf strips a pair of
 * surrounding double quotes from a shell command.
 */
#include "common/FormatSettings.h"
#include "common/OpenURL.h"
#include "common/TextRules.h"

#include <QTest>

class TestTextRules : public QObject
{
    Q_OBJECT

private slots:
    void trimmed_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks") << "  abc  "
                                << "abc";
        QTest::newRow("controls") << QString("\t\r\n\x01"
                                             "abc\x1f"
                                             " ")
                                  << "abc";
        // The explicit length of 4 keeps the embedded NUL characters inside the string instead of
        // ending the literal there.
        QTest::newRow("NUL and U+0020, the ends of the range")
            << QStringView(u"\0a \0", 4).toString() << "a";
        // '!' is U+0021, the first code point above the stripped range, so it stays on both ends.
        QTest::newRow("U+0021 kept") << "!a!"
                                     << "!a!";
        QTest::newRow("inner kept") << " a  b "
                                    << "a  b";
        // A no-break space is U+00A0, above the range, so unlike QString::trimmed this keeps it.
        QTest::newRow("nbsp kept")
            << QString::fromUtf16(u"\u00a0a\u00a0") << QString::fromUtf16(u"\u00a0a\u00a0");
        QTest::newRow("only blanks") << " \t "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void trimmed()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(TextRules::trimmed(input), expected);
    }

    void foldsOnlyAsciiLetters()
    {
        // '`' and '{' sit just below and above a-z, and è and à are outside ASCII, so only a, b
        // and z change.
        QCOMPARE(TextRules::upperAZ(u"abz\u00e8\u00e0 Q1`{"),
                 QString::fromUtf16(u"ABZ\u00e8\u00e0 Q1`{"));
    }

    void lowersOnlyAsciiLetters()
    {
        // '[' and '@' sit just above and below A-Z, so they, like È and À, stay unchanged.
        QCOMPARE(TextRules::lowerAZ(u"ABZ\u00c8\u00c0 q1[@"),
                 QString::fromUtf16(u"abz\u00c8\u00c0 q1[@"));
    }

    void formatSettingsPutTheDayFirstAndACommaForDecimals()
    {
        // The default locale is first set to one that writes the month first and uses a decimal
        // point, so both checks can pass only through what apply changes.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FormatSettings::apply();
        QCOMPARE(FormatSettings::shortDate(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
        QCOMPARE(QLocale().toString(2.5), QStringLiteral("2,5"));
    }

    void shellTargetLosesOnlySurroundingQuotes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::newRow("quoted path") << "\"/a b/Guida.pdf\""
                                     << "/a b/Guida.pdf";
        QTest::newRow("mailto") << "\"mailto:x@example.org?subject=A B\""
                                << "mailto:x@example.org?subject=A B";
        QTest::newRow("bare address") << "https://www.example.org"
                                      << "https://www.example.org";
        // A single quote is both the first and the last character, but it is not a surrounding
        // pair, so the command comes back whole.
        QTest::newRow("lone quote") << "\""
                                    << "\"";
    }
    void shellTargetLosesOnlySurroundingQuotes()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QCOMPARE(TMisc::targetOf(command), target);
    }
};

QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_TextRules.moc"
