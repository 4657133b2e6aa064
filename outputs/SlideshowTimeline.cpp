/*
 * Advances the slideshow one card per tick through an abstract Album. It turns an IoError into an
 * error step and skips every tick until the error box is closed.
 */
#include "outputs/SlideshowTimeline.h"

#include "common/AlbumMessages.h"
#include "common/Logging.h"
#include "storage/IoError.h"

SlideshowStep SlideshowTimeline::tick(Album& album)
{
    if (!m_running || m_errorBoxOpen)
        return {};
    try {
        const qint64 count = album.count();
        // A new timeline starts at 0. Storing it here means positionLabel shows "0" even when the
        // read below then fails.
        const qint64 position = m_position.value_or(0);
        m_position = position;
        if (count == 0) {
            m_position.reset();
            m_running = false;
            return {SlideshowStep::Action::EmptyAlbum, 0, AlbumMessages::emptyAlbum()};
        }
        // With 3 cards, positions 0, 1 and 2 show cards 1, 2 and 3 and leave m_position at 3. The
        // next tick finds position == count, keeps card 3 on show and resets to 0.
        if (position < count) {
            album.read(position);
            m_position = position + 1;
            return {SlideshowStep::Action::ShowPhoto, position + 1, {}};
        }
        // After the last card its photo stays for one more tick; a position past the end
        // (an album made shorter elsewhere) changes nothing.
        if (position == count)
            m_position = 0;
        return {};
    } catch (const IoError& error) {
        qCInfo(lcOutputs) << "slideshow:" << error.what();
        m_errorBoxOpen = true;
        return {SlideshowStep::Action::AccessError, 0, AlbumMessages::accessError()};
    }
}

void SlideshowTimeline::errorBoxClosed()
{
    m_errorBoxOpen = false;
}

QString SlideshowTimeline::positionLabel() const
{
    return m_position ? QString::number(*m_position) : QString();
}
