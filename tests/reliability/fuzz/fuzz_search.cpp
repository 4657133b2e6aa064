// Ten criteria and an album from the bytes. The search, which looks for the criteria among
// the stored bytes, must list exactly the cards the rule on decoded texts lists: a card is
// a hit when at least as many criteria occur in their fields, both lowered, as there are
// criteria not blank.

#include "FuzzFiles.h"
#include "common/TextRules.h"
#include "search/AlbumSearch.h"
#include "search/HitList.h"
#include "search/SummaryLine.h"
#include "storage/AlbumFile.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString album = FuzzFiles::path("album.alb");
    FuzzedDataProvider input(data, size);
    SearchCriteria::Texts criteria;
    for (QString& criterion : criteria) {
        const std::string bytes = input.ConsumeRandomLengthString(60);
        // Typed text reaches the search as UTF-16; either reading of the bytes gives some.
        criterion = input.ConsumeBool()
                        ? QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))
                        : QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    }
    const std::vector<std::uint8_t> records = input.ConsumeRemainingBytes<std::uint8_t>();
    FuzzFiles::put(album, records.data(), records.size());

    AlbumFile file = AlbumFile::openForReading(album);
    const AlbumSearch::Result result = AlbumSearch::run(file, criteria);

    const int needed = SearchCriteria::counted(criteria);
    QStringList expected;
    file.scan([&](qint64, const TScheda& card) {
        int score = 0;
        for (int i = 0; i < SearchCriteria::Count; ++i) {
            const QString& typed = criteria[std::size_t(i)];
            const QString text = card.text(SearchCriteria::Fields[std::size_t(i)]);
            if (!typed.isEmpty() && TextRules::lowerAZ(text).contains(TextRules::lowerAZ(typed)))
                ++score;
        }
        if (score >= needed)
            expected.append(SummaryLine::of(card));
    });
    HitList::sort(expected);
    if (result.lines != expected || result.countLine != HitList::countLine(expected.size()))
        std::abort();
    return 0;
}
