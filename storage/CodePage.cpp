#include "storage/CodePage.h"

#include <array>

namespace CodePage {

namespace {

// 0x80-0x9F of Windows-1252. The five bytes the code page leaves undefined map to the C1
// control of the same number, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Plain forms of characters that have no decomposition to something the code page holds.
struct Substitute
{
    char16_t from;
    char to;
};
constexpr std::array<Substitute, 22> PlainForms = {{
    {0x0110, 'D'}, {0x0111, 'd'},  {0x0126, 'H'}, {0x0127, 'h'},  {0x0131, 'i'}, {0x0141, 'L'},
    {0x0142, 'l'}, {0x0166, 'T'},  {0x0167, 't'}, {0x2010, '-'},  {0x2011, '-'}, {0x2012, '-'},
    {0x2015, '-'}, {0x201B, '\''}, {0x201F, '"'}, {0x2032, '\''}, {0x2033, '"'}, {0x2035, '`'},
    {0x2044, '/'}, {0x2212, '-'},  {0x2215, '/'}, {0x2217, '*'},
}};

constexpr char Unknown = '?';

// The byte of a character the code page holds, or -1.
int directByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

int plainForm(char16_t c)
{
    if (c >= 0x2000 && c <= 0x200A)
        return ' ';
    for (const Substitute& s : PlainForms) {
        if (s.from == c)
            return s.to;
    }
    return -1;
}

// Follows decompositions (canonical ones, or compatibility ones of a single character such
// as full-width letters) until the first character is one the code page holds.
int decomposedByte(char16_t c)
{
    for (int depth = 0; depth < 4; ++depth) {
        const QChar ch(c);
        const QString parts = ch.decomposition();
        if (parts.isEmpty())
            return -1;
        if (ch.decompositionTag() != QChar::Canonical && parts.size() != 1)
            return -1;
        c = parts.at(0).unicode();
        if (const int byte = directByte(c); byte >= 0)
            return byte;
        if (const int byte = plainForm(c); byte >= 0)
            return byte;
    }
    return -1;
}

char encodeOne(char16_t c)
{
    if (const int byte = directByte(c); byte >= 0)
        return char(byte);
    if (const int byte = plainForm(c); byte >= 0)
        return char(byte);
    if (const int byte = decomposedByte(c); byte >= 0)
        return char(byte);
    return Unknown;
}

} // namespace

QByteArray fromUnicode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // One character outside the basic plane: one substitute, as for any other.
            ++i;
            bytes.append(Unknown);
        } else if (c.isSurrogate()) {
            bytes.append(Unknown);
        } else {
            bytes.append(encodeOne(c.unicode()));
        }
    }
    return bytes;
}

std::optional<QByteArray> exactBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        // A surrogate is never one of the code page's characters.
        const int byte = c.isSurrogate() ? -1 : directByte(c.unicode());
        if (byte < 0)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

QString toUnicode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(HighControls[byte - 0x80])
                                                : QChar(char16_t(byte));
    }
    return text;
}

} // namespace CodePage
