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
    album.scan([&](qint64, const TScheda& card) {
        int misses = 0;
        for (const CriterionMatcher& criterion : tried) {
            if (!criterion.matches(card) && ++misses > allowedMisses)
                return;
        }
        result.lines.append(SummaryLine::of(card));
    });
    HitList::sort(result.lines);
    result.countLine = HitList::countLine(result.lines.size());
    return result;
}

} // namespace AlbumSearch
