#pragma once

#include <QCache>
#include <QString>
#include <QStringList>

// The titles of an album's cards, read from the file only when asked for, a block of cards
// at a time, and kept for the last few blocks: an overview of any album costs the cards on
// screen. Each read opens the album and closes it again.
class CardTitles
{
public:
    static constexpr int BlockCards = 32;
    static constexpr int KeptBlocks = 64;

    // The number of cards is the number of whole records the file holds now.
    explicit CardTitles(const QString& albumPath);

    qint64 count() const { return m_count; }
    // The title of the card at position (from 1); empty when it cannot be read.
    QString title(qint64 position);
    // How many records were read from the file so far.
    qint64 cardsRead() const { return m_cardsRead; }

private:
    QString m_albumPath;
    qint64 m_count = 0;
    qint64 m_cardsRead = 0;
    QCache<qint64, QStringList> m_blocks{KeptBlocks};
};
