#pragma once

#include "outputs/SlideshowTimeline.h"
#include "storage/Photo.h"

#include <QString>

// The slideshow of one album over its files: each tick opens the album file, takes one step
// of the timeline and closes it again; the photo of a card is read only when its tick comes.
class Slideshow
{
public:
    Slideshow(const QString& programFolder, const QString& albumName, const QString& albumPath);

    SlideshowStep tick();
    void errorBoxClosed() { m_timeline.errorBoxClosed(); }
    bool running() const { return m_timeline.running(); }
    QString positionLabel() const { return m_timeline.positionLabel(); }

    // The photo of the card at position, creating the photo folder when it is missing. Null
    // when it cannot be had: the window shows the placeholder.
    Photo photo(qint64 position) const;

private:
    QString m_programFolder;
    QString m_albumName;
    QString m_albumPath;
    SlideshowTimeline m_timeline;
};
