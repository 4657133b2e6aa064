/*
 * Returns the fixed Italian texts that album-reading windows show when an album cannot be
 * accessed, holds no card, or holds more cards than they can list. tooManyCards puts the count and
 * the MostListed limit into its text.
 */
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

QString tooManyCards(qint64 cards)
{
    // For example, 3000000000 cards give "contiene 3000000000 schede, più delle 2147483647".
    return QStringLiteral("Attenzione: l'archivio contiene %1 schede, più delle %2 che questa "
                          "finestra può elencare.")
        .arg(cards)
        .arg(MostListed);
}

} // namespace AlbumMessages
