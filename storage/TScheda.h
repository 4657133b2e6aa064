#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The eighteen fields of a card, in record order.
enum class SchedaField
{
    Titolo,
    Descrizione,
    Data,
    Location,
    Fotografo,
    Fotocamera,
    Fotoritocco,
    Abiti,
    Accessori,
    Trucco,
    Giudizio,
    Note,
    File01,
    File02,
    File03,
    Desc01,
    Desc02,
    Desc03
};

struct SchedaFieldLayout
{
    SchedaField field;
    const char* name; // the record's own name, e.g. "Titolo"
    int maxBytes;     // N: the field takes one length byte and N bytes of storage
    int offset;       // of the length byte within the record
};

// The 3548-byte card record: eighteen length-prefixed 8-bit text fields.
class TScheda
{
public:
    static constexpr int Size = 3548;
    static constexpr int FieldCount = 18;

    static const std::array<SchedaFieldLayout, FieldCount>& layout();
    static const SchedaFieldLayout& layoutOf(SchedaField field);

    TScheda(); // zero-filled

    // Decoded from the code page and trimmed.
    QString text(SchedaField field) const;
    // The field's stored text bytes, undecoded and untrimmed (a damaged length byte is
    // taken as the field's maximum).
    QByteArrayView storedBytes(SchedaField field) const;
    // Encoded with the field's maximum; the bytes after the text keep what they held.
    void setText(SchedaField field, const QString& text);

    const char* data() const { return m_bytes.data(); }
    char* data() { return m_bytes.data(); }
    QByteArray bytes() const { return QByteArray(m_bytes.data(), Size); }
    static TScheda fromBytes(QByteArrayView bytes); // exactly Size bytes

private:
    std::array<char, Size> m_bytes{};
};

// The text codec of the record's fields.
namespace FieldCodec {
// Trim codes 0-32, keep at most 255 UTF-16 units, convert to Windows-1252, cut to maxBytes.
QByteArray encode(const QString& text, int maxBytes);
// Convert from Windows-1252 and trim codes 0-32.
QString decode(QByteArrayView bytes);
// The bytes of codes 0-32 removed at both ends. Each such byte is the character of the same
// code, so these bytes decode to exactly the trimmed text.
QByteArrayView trimmed(QByteArrayView bytes);
} // namespace FieldCodec
