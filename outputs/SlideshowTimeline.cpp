#include "outputs/SlideshowTimeline.h"

#include "storage/IoError.h"

SlideshowStep SlideshowTimeline::tick(Album& album)
{
    if (!m_running || m_errorBoxOpen)
        return {};
    try {
        const int count = album.count();
        const int position = m_position.value_or(0);
        m_position = position;
        if (count == 0) {
            m_position.reset();
            m_running = false;
            return {SlideshowStep::Action::EmptyAlbum, 0, emptyAlbumMessage()};
        }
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
    } catch (const IoError&) {
        m_errorBoxOpen = true;
        return {SlideshowStep::Action::AccessError, 0, accessErrorMessage()};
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

QString SlideshowTimeline::emptyAlbumMessage()
{
    return QStringLiteral("L'archivio non contiene nessuna scheda.");
}

QString SlideshowTimeline::accessErrorMessage()
{
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
        "possedere i privilegi di scrittura nella cartella di installazione del programma.");
}
