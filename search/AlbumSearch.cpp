#include "search/AlbumSearch.h"

#include "search/CriterionMatcher.h"
#include "search/HitList.h"
#include "search/SummaryLine.h"
#include "storage/AlbumFile.h"

#include <vector>

namespace AlbumSearch {

Result run(const QString& albumPath, const SearchCriteria::Texts& criteria)
{
    AlbumFile album(albumPath);
    return run(album, criteria);
}

Result run(AlbumFile& album, const SearchCriteria::Texts& criteria)
{
    const int needed = SearchCriteria::counted(criteria);
    // An empty criterion can never add to the score, so it is not tried at all.
    std::vector<CriterionMatcher> tried;
    for (int i = 0; i < SearchCriteria::Count; ++i) {
        if (!criteria[std::size_t(i)].isEmpty())
            tried.emplace_back(SearchCriteria::Fields[std::size_t(i)], criteria[std::size_t(i)]);
    }
    const int allowedMisses = int(tried.size()) - needed;

    Result result;
    const auto consider = [&](const TScheda& card) {
        int misses = 0;
        for (const CriterionMatcher& criterion : tried) {
            if (!criterion.matches(card) && ++misses > allowedMisses)
                return;
        }
        result.lines.append(SummaryLine::of(card));
    };
    // From one card to the next a field lies most of a page further on, out of reach of
    // the processor's own prefetching: the fields a few cards ahead are asked for early.
    constexpr std::size_t Ahead = 8;
    album.scanBlocks([&](qint64, std::span<const TScheda> cards) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (i + Ahead < cards.size()) {
                for (const CriterionMatcher& criterion : tried)
                    criterion.prefetch(cards[i + Ahead]);
            }
            consider(cards[i]);
        }
    });
    HitList::sort(result.lines);
    result.countLine = HitList::countLine(result.lines.size());
    return result;
}

} // namespace AlbumSearch
