#include "outputs/ExcelSheet.h"

#include "common/TextRules.h"
#include "outputs/ExportTable.h"
#include "outputs/SpreadsheetValues.h"
#include "storage/AtomicFile.h"
#include "storage/CodePage.h"
#include "storage/OutputTarget.h"

#include <array>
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
// A cell that a spreadsheet would otherwise read as a value: Excel's text number format, and
// the same in the attribute LibreOffice reads it from.
constexpr const char* TextCellStart =
    "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
constexpr const char* CellEnd = "</td>";
// A line break within the cell, where Excel would otherwise start a new row.
constexpr const char* LineBreak = "<br style=\"mso-data-placement:same-cell\">";
// A blank that HTML does not fold into its neighbours; it reads back as a blank.
constexpr const char* HardBlank = "&nbsp;";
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

bool isBlankOrBreak(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

// A control character other than a tab or a line break: a spreadsheet drops it.
bool isDropped(char byte)
{
    return (uchar(byte) < 0x20 && !isBlankOrBreak(byte)) || byte == 0x7F;
}

// What a cell's text holds, as far as writing it goes: a set of these.
enum Holds : uchar
{
    Markup = 1, // "<", ">" or "&"
    // A control character, or two blanks side by side: HTML folds a run of blanks, tabs and
    // line breaks into one blank, and a spreadsheet drops the other control characters.
    Folded = 2,
    Digits = 4, // without one, no text is read as a number or a date
};

// What each byte holds by itself; a blank is marked for finding pairs.
constexpr uchar Blank = 8;
constexpr std::array<uchar, 256> ByteHolds = [] {
    std::array<uchar, 256> holds{};
    for (int byte = 0; byte < 0x20; ++byte)
        holds[std::size_t(byte)] = Folded;
    holds[0x7F] = Folded;
    holds[' '] = Blank;
    for (char digit = '0'; digit <= '9'; ++digit)
        holds[uchar(digit)] = Digits;
    for (const char markup : {'<', '>', '&'})
        holds[uchar(markup)] = Markup;
    return holds;
}();

// Every byte of every cell is looked at, and most need nothing: sixteen bytes at a time, a
// short text byte by byte.
uchar holdsOf(QByteArrayView text)
{
    const qsizetype size = text.size();
    const char* bytes = text.data();
    if (size <= 16) {
        uchar holds = 0;
        uchar previous = 0;
        for (qsizetype at = 0; at < size; ++at) {
            const uchar these = ByteHolds[uchar(bytes[at])];
            holds |= these | ((these & previous & Blank) != 0 ? Folded : 0);
            previous = these;
        }
        return holds & ~Blank;
    }
    using Lanes = uchar __attribute__((vector_size(16)));
    Lanes holds{};
    const auto step = [&](const char* at) {
        Lanes lanes;
        Lanes next; // each byte's follower, for a pair of blanks
        std::memcpy(&lanes, at, sizeof lanes);
        std::memcpy(&next, at + 1, sizeof next);
        const Lanes markup = Lanes(((lanes | 2) == '>') | (lanes == '&')); // '<' | 2 is '>'
        const Lanes folded =
            Lanes((lanes < 0x20) | (lanes == 0x7F) | ((lanes == ' ') & (next == ' ')));
        const Lanes digits = Lanes((lanes >= '0') & (lanes <= '9'));
        holds |= (markup & uchar(Markup)) | (folded & uchar(Folded)) | (digits & uchar(Digits));
    };
    for (qsizetype at = 0; size - at > 16; at += 16)
        step(bytes + at);
    // The step that ends at the end, over bytes looked at already; the last byte is only
    // ever a follower there.
    step(bytes + size - 17);
    quint64 halves[2];
    std::memcpy(halves, &holds, sizeof halves);
    quint64 folded = halves[0] | halves[1];
    folded |= folded >> 32;
    folded |= folded >> 16;
    folded |= folded >> 8;
    return uchar(folded) | (ByteHolds[uchar(bytes[size - 1])] & ~Blank);
}

// The text as a cell's content: "<", ">" and "&" as entities; a line break (CR LF, CR or LF)
// as a break within the cell; a tab, and a blank beside a blank, a tab or a break, as a
// blank HTML keeps; other control characters dropped.
template <typename Out> void appendContent(Out& out, QByteArrayView text, uchar holds)
{
    if (!(holds & Folded)) {
        if (holds & Markup)
            appendEscaped(out, text);
        else
            out.append(text);
        return;
    }
    // Dropped first, so that the blanks on either side of one become neighbours.
    QByteArray kept;
    for (const char byte : text) {
        if (!isDropped(byte))
            kept += byte;
    }
    qsizetype plain = 0; // where the stretch still to be written begins
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const char byte = kept[i];
        const bool lineBreak = byte == '\r' || byte == '\n';
        const bool hardBlank =
            byte == '\t' || (byte == ' ' && ((i > 0 && isBlankOrBreak(kept[i - 1])) ||
                                             (i + 1 < kept.size() && isBlankOrBreak(kept[i + 1]))));
        if (!lineBreak && !hardBlank)
            continue;
        appendEscaped(out, QByteArrayView(kept).sliced(plain, i - plain));
        out.append(lineBreak ? LineBreak : HardBlank);
        if (byte == '\r' && i + 1 < kept.size() && kept[i + 1] == '\n')
            ++i;
        plain = i + 1;
    }
    appendEscaped(out, QByteArrayView(kept).sliced(plain));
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

// Either start as a constant of its own: a copy of a known size is made in place, one of
// either size would be a slow general copy.
void appendCellStart(BlockWriter& out, bool asText)
{
    if (asText)
        out.append(TextCellStart);
    else
        out.append(CellStart);
}

void appendCell(BlockWriter& out, const ExportTable& table, int index, int column)
{
    if (const auto typed = table.editedText(index, column)) {
        const QString kept = TextRules::trimmed(*typed);
        const QByteArray encoded = CodePage::fromUnicode(kept);
        appendCellStart(out,
                        SpreadsheetValues::readAsValue(encoded, (holdsOf(encoded) & Digits) != 0));
        out.append(typedCell(kept));
    } else {
        const QByteArrayView bytes = table.albumBytes(index, column);
        const uchar holds = holdsOf(bytes);
        appendCellStart(out, SpreadsheetValues::readAsValue(bytes, (holds & Digits) != 0));
        appendContent(out, bytes, holds);
    }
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
    // The characters the code page holds, up to the next it lacks, written as the album's
    // bytes are: a reference between them is no blank, so the runs are written apart.
    QByteArray held;
    const auto reference = [&](char32_t codePoint) {
        appendContent(out, held, holdsOf(held));
        held.clear();
        appendReference(out, codePoint);
    };
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c.isHighSurrogate() && i + 1 < kept.size() && kept[i + 1].isLowSurrogate()) {
            reference(QChar::surrogateToUcs4(c, kept[i + 1]));
            ++i;
        } else if (c.isSurrogate()) {
            reference(char32_t(QChar::ReplacementCharacter));
        } else {
            // The code page holds the character exactly when its byte reads back as it.
            const QByteArray byte = CodePage::fromUnicode(QStringView(&c, 1));
            if (CodePage::toUnicode(byte) == c)
                held += byte;
            else
                reference(c.unicode());
        }
    }
    appendContent(out, held, holdsOf(held));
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
