#include "outputs/ExcelSheet.h"

#include "common/TextRules.h"
#include "storage/AtomicFile.h"
#include "outputs/ExportTable.h"
#include "storage/CodePage.h"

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
void appendEscaped(QByteArray& out, char byte)
{
    switch (byte) {
    case '<':
        out += "&lt;";
        break;
    case '>':
        out += "&gt;";
        break;
    case '&':
        out += "&amp;";
        break;
    default:
        out += byte;
    }
}

void appendEscaped(QByteArray& out, QByteArrayView bytes)
{
    for (const char byte : bytes)
        appendEscaped(out, byte);
}

void appendReference(QByteArray& out, char32_t codePoint)
{
    out += "&#" + QByteArray::number(uint(codePoint)) + ';';
}

void appendCell(QByteArray& row, const ExportTable& table, int index, int column)
{
    row += CellStart;
    if (const auto typed = table.editedText(index, column))
        row += typedCell(*typed);
    else
        appendEscaped(row, table.albumBytes(index, column));
    row += CellEnd;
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
                appendEscaped(out, byte.front());
            else
                appendReference(out, c.unicode());
        }
    }
    return out;
}

void save(const ExportTable& table, const QString& path)
{
    AtomicFile file(path);
    for (const char* fragment : Head)
        file.write(fragment);
    for (int column = colTitolo; column < ExportColumns::Count; ++column) {
        const ExportColumnInfo& info = ExportColumns::info(column);
        file.write(HeaderCell + QByteArray::number(info.sheetWidth) + '>' + info.header + CellEnd);
    }
    file.write(RowEnd);
    QByteArray row;
    for (int index = 0; index < table.rowCount(); ++index) {
        row = RowStart;
        for (int column = colTitolo; column < ExportColumns::Count; ++column)
            appendCell(row, table, index, column);
        row += RowEnd;
        file.write(row);
    }
    for (const char* fragment : Tail)
        file.write(fragment);
    file.commit();
}

} // namespace ExcelSheet
