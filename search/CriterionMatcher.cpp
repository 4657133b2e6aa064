/*
 * Matches one search criterion against a card's stored field bytes. The constructor lowers and
 * encodes the typed text once. matches() then folds A-Z in the field's bytes through a table built
 * at compile time and runs a substring search on the result.
 */
#include "search/CriterionMatcher.h"

#include "common/TextRules.h"
#include "storage/CodePage.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<char, 256> foldTable()
{
    std::array<char, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[std::size_t(byte)] = char(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
    return table;
}
constexpr std::array<char, 256> Fold = foldTable();

} // namespace

CriterionMatcher::CriterionMatcher(SchedaField field, QStringView typed)
    : m_field(field), m_pattern(CodePage::exactBytes(TextRules::lowerAZ(typed)).value_or(""))
{
}

bool CriterionMatcher::matches(const TScheda& card) const
{
    if (m_pattern.isEmpty())
        return false;
    const QByteArrayView field = FieldCodec::trimmed(card.storedBytes(m_field));
    // A field shorter than the pattern cannot hold it.
    if (field.size() < m_pattern.size())
        return false;
    // A field holds at most 250 bytes.
    std::array<char, 256> folded;
    for (qsizetype i = 0; i < field.size(); ++i)
        folded[std::size_t(i)] = Fold[static_cast<unsigned char>(field[i])];
    const std::string_view text(folded.data(), std::size_t(field.size()));
    return text.find(std::string_view(m_pattern.constData(), std::size_t(m_pattern.size()))) !=
           std::string_view::npos;
}

void CriterionMatcher::prefetch(const TScheda& card) const
{
    const char* field = card.data() + TScheda::layoutOf(m_field).offset;
    // Two reads are requested, one at the field's start and one 64 bytes further on.
    __builtin_prefetch(field);
    __builtin_prefetch(field + 64);
}
