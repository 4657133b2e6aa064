// Any bytes as an album file: counting, scanning, reading by position, the dump line of
// every card and its summary line. A dump line must append back as the same card.

#include "FuzzFiles.h"
#include "search/SummaryLine.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/CardJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString album = FuzzFiles::path("album.alb");
    FuzzFiles::put(album, data, size);
    AlbumFile file = AlbumFile::openForReading(album);
    const qint64 count = file.count();
    if (count != qint64(size) / TScheda::Size ||
        file.hasPartialRecord() != (size % TScheda::Size != 0))
        std::abort();
    qint64 visited = 0;
    file.scan([&](qint64 position, const TScheda& card) {
        if (position != ++visited)
            std::abort();
        SummaryLine::of(card);
        QString error;
        const std::optional<TScheda> back =
            CardJson::fromLine(CardJson::toLine(position, card), error);
        if (!back)
            std::abort();
        for (const SchedaFieldLayout& field : TScheda::layout()) {
            if (back->text(field.field) != card.text(field.field))
                std::abort();
        }
    });
    if (visited != count)
        std::abort();
    TScheda card;
    if (count > 0) {
        file.seek(count);
        file.read(card);
    }
    // Past the last whole record there is no card, only a failure.
    file.seek(count + 1);
    try {
        file.read(card);
        std::abort();
    } catch (const IoError&) {
    }
    return 0;
}
