/*
 * Pins down the fixed byte layout of a TScheda record and the field codec that fills it. A record
 * holds 18 fields, each a length byte followed by a fixed number of text bytes, 3548 bytes in all.
 * Text is trimmed and cut to the field's capacity on writing, one byte per character, and trimmed
 * again on reading. The tests write raw bytes at known offsets and read them back, so any change
 * to an offset, a capacity or a trimming rule fails here.
 */
#include "storage/TScheda.h"

#include <QTest>

namespace {
// The caller keeps offset + length within TScheda::Size.
QByteArray slice(const TScheda& record, int offset, int length)
{
    return QByteArray(record.data() + offset, length);
}
} // namespace

class TestTScheda : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<int>("offset");
        // Each offset is the previous one plus its capacity plus one length byte: Titolo at 0 with
        // 120 gives Descrizione at 121, and Descrizione's 250 gives Data at 372.
        const struct
        {
            const char* name;
            int maxBytes;
            int offset;
        } rows[] = {{"Titolo", 120, 0},        {"Descrizione", 250, 121}, {"Data", 10, 372},
                    {"Location", 50, 383},     {"Fotografo", 50, 434},    {"Fotocamera", 50, 485},
                    {"Fotoritocco", 250, 536}, {"Abiti", 250, 787},       {"Accessori", 250, 1038},
                    {"Trucco", 250, 1289},     {"Giudizio", 250, 1540},   {"Note", 250, 1791},
                    {"File01", 250, 2042},     {"File02", 250, 2293},     {"File03", 250, 2544},
                    {"Desc01", 250, 2795},     {"Desc02", 250, 3046},     {"Desc03", 250, 3297}};
        // The row index must equal the field's enum value, which the test checks through
        // field.field.
        int index = 0;
        for (const auto& row : rows) {
            QTest::newRow(row.name) << index << row.name << row.maxBytes << row.offset;
            ++index;
        }
    }
    void layout()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, maxBytes);
        QFETCH(int, offset);
        const SchedaFieldLayout& field = TScheda::layout().at(index);
        QCOMPARE(int(field.field), index);
        QCOMPARE(QString::fromLatin1(field.name), name);
        QCOMPARE(field.maxBytes, maxBytes);
        QCOMPARE(field.offset, offset);
        // layoutOf must hand back the very entry held in layout(), compared by address, not a copy
        // of it.
        QCOMPARE(&TScheda::layoutOf(field.field), &field);
    }

    void recordSize()
    {
        QCOMPARE(TScheda::Size, 3548);
        // A default record is all zero bytes, so every field reads as empty.
        QCOMPARE(TScheda().bytes(), QByteArray(3548, '\0'));
        const SchedaFieldLayout& last = TScheda::layout().back();
        // Desc03 ends the record with no padding after it: 3297 + 250 + 1 = 3548.
        QCOMPARE(last.offset + last.maxBytes + 1, TScheda::Size);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("trimmed both ends, inner kept")
            << QString("\t a  b \r\n") << 250 << QByteArray("61202062");
        // The control character between the blanks is trimmed as well, so nothing is left.
        QTest::newRow("only blanks") << QString(" \x01 ") << 250 << QByteArray();
        // A no-break space is kept, unlike the blanks trimmed in the rows above.
        QTest::newRow("nbsp is not trimmed")
            << QString::fromUtf16(u"\u00a0x") << 250 << QByteArray("a078");
        // A text longer than the field is cut to maxBytes, here from 130 to 120.
        QTest::newRow("title of 130 keeps 120")
            << QString(130, 'a') << 120 << QByteArray(120, 'a').toHex();
        QTest::newRow("date keeps 10")
            << QString("01/02/2024 12:00") << 10 << QByteArray("01/02/2024").toHex();
        // 200 characters outside the basic plane are 400 units: 255 units are 127 of them
        // and half of the next, so 128 substitutes, not 200.
        QTest::newRow("255 units before conversion")
            << QString::fromUtf16(u"\U0001F600").repeated(200) << 250
            << QByteArray(128, '?').toHex();
        QTest::newRow("best fit inside a field")
            << QString::fromUtf16(u" \u0150 \u4e2d ") << 50 << QByteArray("4f203f");
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(int, maxBytes);
        QFETCH(QByteArray, hex);
        // Compared as hex so that a failure shows every byte.
        QCOMPARE(FieldCodec::encode(text, maxBytes).toHex(), hex);
    }

    void decodeTrims()
    {
        QCOMPARE(FieldCodec::decode(QByteArray::fromHex("20096162200d0a00")), QString("ab"));
        // Two bytes become two characters, so high bytes are decoded one per character rather than
        // as UTF-8.
        QCOMPARE(FieldCodec::decode(QByteArray::fromHex("80e8")),
                 QString::fromUtf16(u"\u20ac\u00e8"));
    }

    void setTextWritesLengthAndTextOnly()
    {
        // Every byte starts as the same fill, so any byte setText touches stands out against it.
        TScheda record = TScheda::fromBytes(QByteArray(TScheda::Size, '\xee'));
        record.setText(SchedaField::Location, QStringLiteral("xyz"));
        // The shorter second text rewrites the length byte and two text bytes only.
        record.setText(SchedaField::Location, QStringLiteral(" ab "));
        // The third byte of the earlier text stays: only the length and the text are written.
        QCOMPARE(slice(record, 382, 6).toHex(), QByteArray("ee0261627aee"));
        record.setText(SchedaField::Data, QString());
        // An empty text writes only a zero length byte; Data's first text byte at 373 keeps its
        // fill.
        QCOMPARE(slice(record, 372, 2).toHex(), QByteArray("00ee"));
        record.setText(SchedaField::Desc03, QString(300, 'z'));
        // The 300 characters are cut to Desc03's 250, so the length byte holds 250 and the text
        // runs to the record's last byte.
        QCOMPARE(slice(record, 3297, 1).toHex(), QByteArray("fa"));
        QCOMPARE(slice(record, 3298, 250), QByteArray(250, 'z'));
    }

    void textReadsOnlyItsOwnField_data()
    {
        QTest::addColumn<QByteArray>("fieldHex"); // Data: length byte then ten bytes
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QByteArray>("storedHex"); // the bytes a search looks at
        QTest::newRow("leftover bytes ignored")
            << QByteArray("02 6162 58595a 0000000000") << QString("ab") << QByteArray("6162");
        QTest::newRow("trimmed on reading")
            << QByteArray("04 20616209 000000000000") << QString("ab") << QByteArray("20616209");
        // A length byte larger than the field's ten is read as ten, never past the field.
        QTest::newRow("damaged length reads N")
            << QByteArray("ff 30312f30322f32303234") << QString("01/02/2024")
            << QByteArray("30312f30322f32303234");
        QTest::newRow("empty") << QByteArray("00 30313233343536373839") << QString()
                               << QByteArray();
    }
    void textReadsOnlyItsOwnField()
    {
        QFETCH(QByteArray, fieldHex);
        QFETCH(QString, expected);
        QFETCH(QByteArray, storedHex);
        TScheda record;
        // The next field's text starts right after, so reading too far would show it.
        record.setText(SchedaField::Location, QStringLiteral("Roma"));
        const QByteArray field = QByteArray::fromHex(fieldHex);
        QCOMPARE(field.size(), 11);
        // Overwrites Data's whole 11-byte span in the raw record: the length byte at 372 and the
        // ten text bytes after it.
        std::copy(field.begin(), field.end(), record.data() + 372);
        QCOMPARE(record.text(SchedaField::Data), expected);
        // storedBytes gives the raw bytes up to the length, untrimmed, unlike text().
        QCOMPARE(record.storedBytes(SchedaField::Data).toByteArray().toHex(), storedHex);
        // Location still reads back whole, so neither writing nor reading Data spilled into it.
        QCOMPARE(record.text(SchedaField::Location), QString("Roma"));
    }

    void fieldsRoundTrip()
    {
        TScheda record;
        const QString texts[TScheda::FieldCount] = {
            QString::fromUtf16(u"Tramonto \u2013 \u00e8 \u20ac"),
            "descrizione",
            "01/02/2024",
            "Roma",
            "Anna",
            "Reflex",
            "nessuno",
            "ritratto",
            "amici",
            "rivista",
            "ottimo",
            "note",
            "a.pdf",
            "b.doc",
            "c.txt",
            "uno",
            "due",
            "tre"};
        for (const SchedaFieldLayout& f : TScheda::layout())
            record.setText(f.field, QStringLiteral("  ") + texts[int(f.field)] + '\t');
        // The record is rebuilt from its raw bytes alone, so every field must survive being
        // stored.
        const TScheda copy = TScheda::fromBytes(record.bytes());
        for (const SchedaFieldLayout& f : TScheda::layout())
            QCOMPARE(copy.text(f.field), texts[int(f.field)]);
    }
};

QTEST_GUILESS_MAIN(TestTScheda)
#include "tst_TScheda.moc"
