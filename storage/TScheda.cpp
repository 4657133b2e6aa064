/*
 * Reads and writes a card's fields in place inside one fixed byte array. Each field sits at the
 * fixed offset given by Layout, as a length byte followed by its text bytes, and goes through
 * FieldCodec on the way in and out. The table is checked at compile time to fill the record
 * exactly, so every offset computed from it stays inside m_bytes.
 */
#include "storage/TScheda.h"

#include "common/TextRules.h"
#include "storage/CodePage.h"

#include <algorithm>
#include <cstring>

namespace {

// Each offset is the previous offset plus the previous maxBytes plus one. Titolo takes bytes 0 to
// 120, so Descrizione starts at 121, its 250 text bytes end at 371, and Data starts at 372. Desc03
// ends at 3297 + 251 = 3548, which is Size.
constexpr std::array<SchedaFieldLayout, TScheda::FieldCount> Layout = {{
    {SchedaField::Titolo, "Titolo", 120, 0},
    {SchedaField::Descrizione, "Descrizione", 250, 121},
    {SchedaField::Data, "Data", 10, 372},
    {SchedaField::Location, "Location", 50, 383},
    {SchedaField::Fotografo, "Fotografo", 50, 434},
    {SchedaField::Fotocamera, "Fotocamera", 50, 485},
    {SchedaField::Fotoritocco, "Fotoritocco", 250, 536},
    {SchedaField::Abiti, "Abiti", 250, 787},
    {SchedaField::Accessori, "Accessori", 250, 1038},
    {SchedaField::Trucco, "Trucco", 250, 1289},
    {SchedaField::Giudizio, "Giudizio", 250, 1540},
    {SchedaField::Note, "Note", 250, 1791},
    {SchedaField::File01, "File01", 250, 2042},
    {SchedaField::File02, "File02", 250, 2293},
    {SchedaField::File03, "File03", 250, 2544},
    {SchedaField::Desc01, "Desc01", 250, 2795},
    {SchedaField::Desc02, "Desc02", 250, 3046},
    {SchedaField::Desc03, "Desc03", 250, 3297},
}};

// Walks the table in order. Each offset must equal the running total, and each entry's field must
// equal its index, which layoutOf relies on when it indexes by the enum value. The total must then
// land exactly on Size.
constexpr bool layoutIsContiguous()
{
    int next = 0;
    for (std::size_t i = 0; i < Layout.size(); ++i) {
        if (Layout[i].offset != next || Layout[i].field != SchedaField(i))
            return false;
        next += Layout[i].maxBytes + 1;
    }
    return next == TScheda::Size;
}
static_assert(layoutIsContiguous(), "the card fields must fill the record without gaps");

// Caps the trimmed text before conversion; the cut to the field's maxBytes comes after.
constexpr int MaxUnits = 255;

} // namespace

const std::array<SchedaFieldLayout, TScheda::FieldCount>& TScheda::layout()
{
    return Layout;
}

const SchedaFieldLayout& TScheda::layoutOf(SchedaField field)
{
    return Layout[std::size_t(field)];
}

TScheda::TScheda() = default;

QString TScheda::text(SchedaField field) const
{
    return FieldCodec::decode(storedBytes(field));
}

QByteArrayView TScheda::storedBytes(SchedaField field) const
{
    const SchedaFieldLayout& f = layoutOf(field);
    // A damaged length byte must not make the field read into its neighbour.
    const int length = std::min<int>(static_cast<unsigned char>(m_bytes[f.offset]), f.maxBytes);
    // A length byte of 0xFF in Titolo gives 120 bytes, not 255.
    return QByteArrayView(m_bytes.data() + f.offset + 1, length);
}

void TScheda::setText(SchedaField field, const QString& text)
{
    const SchedaFieldLayout& f = layoutOf(field);
    const QByteArray encoded = FieldCodec::encode(text, f.maxBytes);
    // The encoded size is at most maxBytes (250 here), so it fits the byte. storedBytes reads the
    // byte back as unsigned char, so values above 127 keep their size.
    m_bytes[f.offset] = char(encoded.size());
    std::memcpy(m_bytes.data() + f.offset + 1, encoded.constData(), encoded.size());
}

TScheda TScheda::fromBytes(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == Size);
    TScheda record;
    // The copy takes at most Size bytes. When the assertion is compiled out, a shorter input
    // leaves the rest of the record zero.
    std::memcpy(record.m_bytes.data(), bytes.data(), std::min<qsizetype>(bytes.size(), Size));
    return record;
}

namespace FieldCodec {

QByteArray encode(const QString& text, int maxBytes)
{
    const QString kept = TextRules::trimmed(text).left(MaxUnits);
    return CodePage::fromUnicode(kept).left(maxBytes);
}

QString decode(QByteArrayView bytes)
{
    return CodePage::toUnicode(trimmed(bytes));
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    // The byte is compared as unsigned, so bytes 0x80 to 0xFF, which are negative as signed char,
    // are never taken for control codes.
    const auto isTrimmable = [](char byte) { return static_cast<unsigned char>(byte) <= 0x20; };
    while (!bytes.isEmpty() && isTrimmable(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isTrimmable(bytes.back()))
        bytes.chop(1);
    return bytes;
}

} // namespace FieldCodec
