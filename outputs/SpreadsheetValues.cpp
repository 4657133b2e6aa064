#include "outputs/SpreadsheetValues.h"

#include "storage/CodePage.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Letters of the code page, its accented ones included.
const std::array<bool, 256> Letters = [] {
    std::array<bool, 256> letters{};
    for (int code = 0; code < 256; ++code) {
        const char byte = char(code);
        const QString decoded = CodePage::toUnicode(QByteArrayView(&byte, 1));
        letters[std::size_t(code)] = decoded.size() == 1 && decoded[0].isLetter();
    }
    return letters;
}();

bool isLetter(char byte)
{
    return Letters[uchar(byte)];
}

// A word of at most eight ASCII letters, lowered, packed into a number; 0 for any other.
constexpr quint64 packed(std::string_view word)
{
    if (word.empty() || word.size() > 8)
        return 0;
    quint64 key = 0;
    for (const char letter : word) {
        if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')))
            return 0;
        key = key << 8 | quint64(letter | 0x20);
    }
    return key;
}

// The words a spreadsheet takes within a number, a date or a time, in English or Italian:
// the exponent's e, the months and their short forms, the halves of the day.
bool isValueWord(QByteArrayView word)
{
    static constexpr std::string_view Words[] = {
        "e",        "a",        "p",      "am",       "pm",       "jan",     "january",  "feb",
        "february", "mar",      "march",  "apr",      "april",    "may",     "jun",      "june",
        "jul",      "july",     "aug",    "august",   "sep",      "sept",    "oct",      "october",
        "nov",      "november", "dec",    "december", "gen",      "gennaio", "febbraio", "marzo",
        "aprile",   "mag",      "maggio", "giu",      "giugno",   "lug",     "luglio",   "ago",
        "agosto",   "set",      "ott",    "ottobre",  "novembre", "dic",     "dicembre",
    };
    static constexpr auto Keys = [] {
        std::array<quint64, std::size(Words)> keys{};
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i] = packed(Words[i]);
        std::ranges::sort(keys);
        return keys;
    }();
    const std::string_view text(word.data(), std::size_t(word.size()));
    // The two nine-letter months do not pack.
    if (text.size() == 9)
        return QLatin1StringView(word).compare(QLatin1StringView("september"),
                                               Qt::CaseInsensitive) == 0 ||
               QLatin1StringView(word).compare(QLatin1StringView("settembre"),
                                               Qt::CaseInsensitive) == 0;
    const quint64 key = packed(text);
    return key != 0 && std::ranges::binary_search(Keys, key);
}

} // namespace

namespace SpreadsheetValues {

bool readAsValue(QByteArrayView text, bool hasDigits)
{
    if (text.isEmpty())
        return false;
    if (std::string_view("=+-@#").find(text[0]) != std::string_view::npos)
        return true;
    if (text.size() == 4 || text.size() == 5) {
        for (const char* truth : {"true", "false", "vero", "falso"}) {
            if (QLatin1StringView(text).compare(QLatin1StringView(truth), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    if (!hasDigits)
        return false;
    for (qsizetype i = 0; i < text.size();) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && isLetter(text[end]))
            ++end;
        if (!isValueWord(text.sliced(i, end - i)))
            return false;
        i = end;
    }
    return true;
}

} // namespace SpreadsheetValues
