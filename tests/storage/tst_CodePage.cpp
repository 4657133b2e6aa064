/*
 * Checks CodePage, a single-byte code page, in both directions. toUnicode must turn each of the
 * 256 bytes into exactly one character, and fromUnicode must give that byte back. For any other
 * character, fromUnicode must still give exactly one byte, either a nearby letter or a substitute.
 * exactBytes gives bytes only when every character of a text has a byte of its own, and nothing
 * otherwise.
 */
#include "storage/CodePage.h"

#include <QTest>

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        // Covers all 256 byte values, the controls and 0x80–0x9F included.
        for (int value = 0; value <= 0xFF; ++value) {
            const QByteArray byte(1, char(value));
            const QString text = CodePage::toUnicode(byte);
            QCOMPARE(text.size(), 1);
            QCOMPARE(CodePage::fromUnicode(text).toHex(), byte.toHex());
        }
    }

    void highControlsFollowWindows1252()
    {
        // These are the bytes 0x80–0x9F in order. At 0x81, 0x8D, 0x8F, 0x90 and 0x9D the expected
        // text holds the C1 control of the same number, so these five also decode to one character
        // and round-trip.
        const QByteArray bytes = QByteArray::fromHex("808182838485868788898a8b8c8d8e8f"
                                                     "909192939495969798999a9b9c9d9e9f");
        const QString expected = QString::fromUtf16(
            u"\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152"
            u"\u008d\u017d\u008f\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122"
            u"\u0161\u203a\u0153\u009d\u017e\u0178");
        QCOMPARE(CodePage::toUnicode(bytes), expected);
    }

    void latin1RangeIsItself()
    {
        // Bytes outside 0x80–0x9F, such as 0xA0, 0xE8 and 0xFF here, decode to the character of
        // the same number.
        QCOMPARE(CodePage::toUnicode(QByteArray::fromHex("41a0e8ff")),
                 QString::fromUtf16(u"A\u00a0\u00e8\u00ff"));
    }

    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("ascii and accents")
            << QString::fromUtf16(u"Caff\u00e8 \u00e0") << QByteArray("43616666e820e0");
        QTest::newRow("euro and ellipsis")
            << QString::fromUtf16(u"\u20ac\u2026") << QByteArray("8085");
        QTest::newRow("nbsp kept") << QString::fromUtf16(u"a\u00a0b") << QByteArray("61a062");
        // U+0150 and U+0151 have no byte of their own, so they fall back to their base letters
        // 0x4F and 0x6F.
        QTest::newRow("double acute to base")
            << QString::fromUtf16(u"\u0150\u0151") << QByteArray("4f6f");
        QTest::newRow("caron outside page")
            << QString::fromUtf16(u"\u010c\u0107") << QByteArray("4363");
        // U+1E17 carries two marks and must lose both to reach 0x65.
        QTest::newRow("two-level decomposition")
            << QString::fromUtf16(u"\u1e17") << QByteArray("65");
        // ó keeps its own byte 0xF3, while U+0141 and U+017A fall back to 0x4C and 0x7A.
        QTest::newRow("stroke letters")
            << QString::fromUtf16(u"\u0141\u00f3d\u017a") << QByteArray("4cf3647a");
        QTest::newRow("full-width letter") << QString::fromUtf16(u"\uff21") << QByteArray("41");
        // U+2013 and U+2014 keep their own bytes 0x96 and 0x97, while the other dashes and the
        // minus all become 0x2D.
        QTest::newRow("hyphens and dashes")
            << QString::fromUtf16(u"\u2010\u2011\u2012\u2013\u2014\u2015\u2212")
            << QByteArray("2d2d2d96972d2d");
        QTest::newRow("primes") << QString::fromUtf16(u"5\u2032 3\u2033")
                                << QByteArray("3527203322");
        QTest::newRow("fancy spaces")
            << QString::fromUtf16(u"\u2000\u2003\u2009\u200a") << QByteArray("20202020");
        // With no nearby letter, the substitute is 0x3F whatever the script.
        QTest::newRow("greek") << QString::fromUtf16(u"\u03b1\u03b2") << QByteArray("3f3f");
        QTest::newRow("cjk") << QString::fromUtf16(u"\u4e2d") << QByteArray("3f");
        // U+0080 is not what byte 0x80 decodes to (that is U+20AC), so it has no byte and becomes
        // 0x3F.
        QTest::newRow("undefined C1 control") << QString::fromUtf16(u"\u0080") << QByteArray("3f");
        // The two UTF-16 units of U+1F600 give one 0x3F, not two. A surrogate without its partner
        // also gives one 0x3F, and the 'x' after it is kept.
        QTest::newRow("surrogate pair is one character")
            << QString::fromUtf16(u"a\U0001F600b") << QByteArray("613f62");
        QTest::newRow("lone high surrogate") << QString(QChar(0xd83d)) + u'x' << QByteArray("3f78");
        QTest::newRow("lone low surrogate") << QString(QChar(0xde00)) << QByteArray("3f");
        // A control with its own byte, such as 0x1A, is written as itself, which is why the loop
        // below excuses U+001A.
        QTest::newRow("control kept") << QString(QChar(0x1a)) << QByteArray("1a");
    }
    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, hex);
        QCOMPARE(CodePage::fromUnicode(text).toHex(), hex);
    }

    void oneByteForEveryCharacter()
    {
        // Whatever the character, exactly one byte comes out, and a substitute is never
        // the ASCII substitute control.
        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            const QChar c{char16_t(code)};
            // A lone surrogate unit is not a whole character; the surrogate rows above cover
            // those.
            if (c.isSurrogate())
                continue;
            const QByteArray bytes = CodePage::fromUnicode(QStringView(&c, 1));
            QCOMPARE(bytes.size(), 1);
            if (code != 0x1a && bytes.at(0) == '\x1a')
                QFAIL(qPrintable(QStringLiteral("U+%1 became 0x1A").arg(quint32(code), 4, 16)));
        }
    }

    void exactBytesOnlyForTheCodePagesOwnCharacters()
    {
        // Builds the 256 decoded characters in byte order, so a character's index in decoded is
        // its byte: byte 0x80 decodes to the character at index 128.
        QString decoded;
        for (int value = 0; value <= 0xFF; ++value)
            decoded += CodePage::toUnicode(QByteArray(1, char(value)));
        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            const QChar c{char16_t(code)};
            const std::optional<QByteArray> bytes = CodePage::exactBytes(QStringView(&c, 1));
            // indexOf returns the first match, so if two bytes decoded to the same character, the
            // later byte's comparison below would fail.
            const qsizetype byte = decoded.indexOf(c);
            if (byte < 0) {
                QVERIFY2(!bytes, qPrintable(QString::number(quint32(code), 16)));
            } else {
                QVERIFY(bytes);
                QCOMPARE(*bytes, QByteArray(1, char(byte)));
            }
        }
        // Given all 256 characters at once, exactBytes must return all 256 bytes in order.
        // value_or turns a missing result into "none", so the comparison fails with a readable
        // message.
        QCOMPARE(CodePage::exactBytes(decoded).value_or("none"),
                 QByteArray::fromHex(
                     "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
                     "202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f"
                     "404142434445464748494a4b4c4d4e4f505152535455565758595a5b5c5d5e5f"
                     "606162636465666768696a6b6c6d6e6f707172737475767778797a7b7c7d7e7f"
                     "808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f"
                     "a0a1a2a3a4a5a6a7a8a9aaabacadaeafb0b1b2b3b4b5b6b7b8b9babbbcbdbebf"
                     "c0c1c2c3c4c5c6c7c8c9cacbcccdcecfd0d1d2d3d4d5d6d7d8d9dadbdcdddedf"
                     "e0e1e2e3e4e5e6e7e8e9eaebecedeeeff0f1f2f3f4f5f6f7f8f9fafbfcfdfeff"));
    }

    void exactBytesOfATextWithoutItsOwnByte_data()
    {
        QTest::addColumn<QString>("text");
        // L, ó and d have bytes of their own, but U+017A has only the substitute 0x7A that
        // fromUnicode uses, so the whole text gets no exact bytes.
        QTest::newRow("letter with a substitute") << QString::fromUtf16(u"L\u00f3d\u017a");
        QTest::newRow("undefined in the page") << QString::fromUtf16(u"\u0080");
        QTest::newRow("beyond the basic plane") << QString::fromUtf16(u"a\U0001F600");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    }
    void exactBytesOfATextWithoutItsOwnByte()
    {
        QFETCH(QString, text);
        QVERIFY(!CodePage::exactBytes(text));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_CodePage.moc"
