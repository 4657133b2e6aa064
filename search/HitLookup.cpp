/*
 * Scans the whole album, rebuilding each card's summary line, and keeps the last card whose
 * trimmed line equals the trimmed hit line.
 */
#include "search/HitLookup.h"

#include "common/TextRules.h"
#include "search/SummaryLine.h"
#include "storage/AlbumFile.h"

namespace HitLookup {

std::optional<Card> lastCardOf(const QString& albumPath, QStringView line)
{
    const QString wanted = TextRules::trimmed(line);
    std::optional<Card> found;
    AlbumFile album(albumPath);
    album.scan([&](qint64 position, const TScheda& card) {
        // A later match overwrites an earlier one, so among duplicate lines the last card wins.
        if (TextRules::trimmed(SummaryLine::of(card)) == wanted)
            found = Card{position, card};
    });
    return found;
}

} // namespace HitLookup
