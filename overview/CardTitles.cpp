/*
 * Reads card titles in blocks of BlockCards records. title() finds the block that holds a position
 * and returns the title from the cache when the block is there. Otherwise it opens the album under
 * a shared lock, reads the block's records in order and caches the list.
 */
#include "overview/CardTitles.h"

#include "common/Logging.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/TScheda.h"

#include <QFileInfo>

CardTitles::CardTitles(const QString& albumPath)
    : m_albumPath(albumPath), m_count(QFileInfo(albumPath).size() / TScheda::Size)
{
}

QString CardTitles::title(qint64 position)
{
    if (position < 1 || position > m_count)
        return {};
    // Position 40 falls in block 1 (39 / 32) at index 7 (39 % 32); block 1 begins with record 33.
    const qint64 block = (position - 1) / BlockCards;
    if (const QStringList* titles = m_blocks.object(block))
        return titles->value((position - 1) % BlockCards);

    auto titles = std::make_unique<QStringList>();
    const qint64 first = block * BlockCards;
    // The last block may be short: with 70 cards, block 2 holds just 6.
    const qint64 cards = std::min<qint64>(BlockCards, m_count - first);
    try {
        AlbumFile album = AlbumFile::openForReading(m_albumPath);
        const AlbumFile::Lock lock = album.lockShared();
        album.seek(first + 1);
        TScheda card;
        for (qint64 index = 0; index < cards; ++index) {
            album.read(card);
            *titles << card.text(SchedaField::Titolo);
        }
    } catch (const IoError& error) {
        // The cards not read show no title; they are tried again once the block is dropped.
        qCInfo(lcOverview) << "titles of" << m_albumPath << "not read:" << error.what();
    }
    // Counted in full even when an error cut the block short.
    m_cardsRead += cards;
    // value() gives an empty string for an index that a failed read never reached.
    const QString result = titles->value((position - 1) % BlockCards);
    m_blocks.insert(block, titles.release());
    return result;
}
