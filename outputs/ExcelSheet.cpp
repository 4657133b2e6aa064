#include "outputs/ExcelSheet.h"

#include "common/TextRules.h"
#include "outputs/ExportTable.h"
#include "storage/AtomicFile.h"
#include "storage/CodePage.h"
#include "storage/OutputTarget.h"

#include <cstring>
#include <memory>

namespace ExcelSheet {

namespace {

constexpr const char* Head[] = {
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
    "<x:Name>Album Fotografico</x:Name>",
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
    "<body>",
    "<table x:str>",
    "<tr>",
};
constexpr const char* HeaderCell = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr const char* RowStart = "<tr>";
constexpr const char* RowEnd = "</tr>";
constexpr const char* CellStart = "<td style=\"text-align: left;\">";
constexpr const char* CellEnd = "</td>";
constexpr const char* Tail[] = {"</table>", "</body>", "</html>"};

// The three characters that would otherwise open a tag or an entity in the table.
const char* entityOf(char byte)
{
    switch (byte) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    default:
        return nullptr;
    }
}

// Where the first of the three stands in bytes, or its end. Most cells hold none, and
// memchr finds that out many bytes at a time.
qsizetype firstSpecial(QByteArrayView bytes)
{
    qsizetype first = bytes.size();
    for (const char special : {'<', '>', '&'}) {
        if (const void* found = std::memchr(bytes.data(), special, std::size_t(first)))
            first = static_cast<const char*>(found) - bytes.data();
    }
    return first;
}

template <typename Out> void appendEscaped(Out& out, QByteArrayView bytes)
{
    for (qsizetype at = firstSpecial(bytes); at < bytes.size(); at = firstSpecial(bytes)) {
        out.append(bytes.first(at)).append(entityOf(bytes[at]));
        bytes = bytes.sliced(at + 1);
    }
    out.append(bytes);
}

// Gathers the sheet into blocks of a megabyte, so that a large album costs a few hundred
// writes rather than one per card, each piece copied straight into place.
class BlockWriter
{
public:
    explicit BlockWriter(AtomicFile& file) : m_file(file), m_block(new char[BlockSize]) {}

    BlockWriter& append(QByteArrayView bytes)
    {
        if (m_used + bytes.size() > BlockSize)
            flush();
        if (bytes.size() > BlockSize) {
            m_file.write(bytes);
        } else {
            std::memcpy(m_block.get() + m_used, bytes.data(), std::size_t(bytes.size()));
            m_used += bytes.size();
        }
        return *this;
    }

    void flush()
    {
        m_file.write(QByteArrayView(m_block.get(), m_used));
        m_used = 0;
    }

private:
    static constexpr qsizetype BlockSize = 1 << 20;
    AtomicFile& m_file;
    std::unique_ptr<char[]> m_block;
    qsizetype m_used = 0;
};

void appendReference(QByteArray& out, char32_t codePoint)
{
    out += "&#" + QByteArray::number(uint(codePoint)) + ';';
}

void appendCell(BlockWriter& out, const ExportTable& table, int index, int column)
{
    out.append(CellStart);
    if (const auto typed = table.editedText(index, column))
        out.append(typedCell(*typed));
    else
        appendEscaped(out, table.albumBytes(index, column));
    out.append(CellEnd);
}

} // namespace

QString fileName()
{
    return QStringLiteral("Album_Fotografico.xls");
}

QByteArray typedCell(QStringView text)
{
    const QString kept = TextRules::trimmed(text);
    QByteArray out;
    out.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c.isHighSurrogate() && i + 1 < kept.size() && kept[i + 1].isLowSurrogate()) {
            appendReference(out, QChar::surrogateToUcs4(c, kept[i + 1]));
            ++i;
        } else if (c.isSurrogate()) {
            appendReference(out, char32_t(QChar::ReplacementCharacter));
        } else {
            // The code page holds the character exactly when its byte reads back as it.
            const QByteArray byte = CodePage::fromUnicode(QStringView(&c, 1));
            if (CodePage::toUnicode(byte) == c)
                appendEscaped(out, byte);
            else
                appendReference(out, c.unicode());
        }
    }
    return out;
}

void save(const ExportTable& table, const QString& path)
{
    OutputTarget::check(path);
    AtomicFile file(path);
    BlockWriter out(file);
    for (const char* fragment : Head)
        out.append(fragment);
    for (int column = colTitolo; column < ExportColumns::Count; ++column) {
        const ExportColumnInfo& info = ExportColumns::info(column);
        out.append(HeaderCell + QByteArray::number(info.sheetWidth) + '>' + info.header + CellEnd);
    }
    out.append(RowEnd);
    for (int index = 0; index < table.rowCount(); ++index) {
        out.append(RowStart);
        for (int column = colTitolo; column < ExportColumns::Count; ++column)
            appendCell(out, table, index, column);
        out.append(RowEnd);
    }
    for (const char* fragment : Tail)
        out.append(fragment);
    out.flush();
    file.commit();
}

} // namespace ExcelSheet
