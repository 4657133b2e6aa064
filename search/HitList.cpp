#include "search/HitList.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace HitList {

namespace {

char16_t folded(QChar c)
{
    const char16_t code = c.unicode();
    return code >= u'a' && code <= u'z' ? char16_t(code - u'a' + u'A') : code;
}

// A line's place among the others, as far as its first sixteen characters tell it: they are
// packed, folded, into four numbers that compare as the characters do (missing ones count
// as code 0, below any other). Equal keys are settled by the whole lines.
struct Keyed
{
    static constexpr qsizetype Characters = 16;
    std::array<quint64, Characters / 4> key{};
    qsizetype index;

    Keyed(const QString& line, qsizetype index) : index(index)
    {
        for (qsizetype i = 0; i < std::min(line.size(), Characters); ++i)
            key[std::size_t(i / 4)] |= quint64(folded(line[i])) << (16 * (3 - i % 4));
    }
};

bool before(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (const char16_t x = folded(a[i]), y = folded(b[i]); x != y)
            return x < y;
    }
    return a.size() < b.size();
}

} // namespace

void sort(QStringList& lines)
{
    // The lines are compared folded as they stand, never copied folded: a list of every card
    // of a large album holds its lines once. The keys, side by side in memory, settle most
    // comparisons without reaching the lines.
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keyed.emplace_back(lines.at(i), i);
    std::ranges::stable_sort(keyed, [&lines](const Keyed& a, const Keyed& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return before(lines.at(a.index), lines.at(b.index));
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const Keyed& line : keyed)
        sorted.append(std::move(lines[line.index]));
    lines = std::move(sorted);
}

QString countLine(qsizetype count)
{
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(count);
}

} // namespace HitList
