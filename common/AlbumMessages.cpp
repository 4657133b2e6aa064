#include "common/AlbumMessages.h"

namespace AlbumMessages {

QString accessError()
{
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
        "possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

QString emptyAlbum()
{
    return QStringLiteral("L'archivio non contiene nessuna scheda.");
}

} // namespace AlbumMessages
