/*
 * Turns errno values into short Italian phrases that follow a file name in messages. Codes without
 * a phrase of their own get the C library's message along with the number. It also tells when a
 * path that Qt decoded holds replacement characters, so that case can be reported as an invalid
 * name rather than a missing file.
 */
#include "storage/SystemError.h"

#include <cerrno>
#include <cstring>

namespace SystemError {

QString text(int error)
{
    // Codes that mean the same thing to a user share one phrase: EACCES and EPERM both give
    // "permesso negato", EMFILE and ENFILE both give "troppi file aperti".
    switch (error) {
    case ENOENT:
        return QStringLiteral("file o cartella inesistente");
    case EACCES:
    case EPERM:
        return QStringLiteral("permesso negato");
    case ENOSPC:
        return QStringLiteral("spazio esaurito sul disco");
    case EDQUOT:
        return QStringLiteral("quota del disco esaurita");
    case EFBIG:
        return QStringLiteral("file troppo grande");
    case EROFS:
        return QStringLiteral("disco di sola lettura");
    case ELOOP:
        return QStringLiteral("troppi collegamenti simbolici (forse un ciclo)");
    case ENAMETOOLONG:
        return QStringLiteral("nome troppo lungo");
    case ENOTDIR:
        return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR:
        return QStringLiteral("è una cartella");
    case EIO:
        return QStringLiteral("errore di lettura o scrittura sul dispositivo");
    case EBADF:
        return QStringLiteral("flusso chiuso o non valido");
    case EPIPE:
        return QStringLiteral("il ricevente ha chiuso il collegamento");
    case ENOMEM:
        return QStringLiteral("memoria insufficiente");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("troppi file aperti");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("file in uso");
    case ENOLCK:
        return QStringLiteral("blocchi dei file non disponibili");
    default:
        // No Italian words for it: the system's own, with its number to look up.
        return QStringLiteral("errore di sistema %1 (%2)")
            .arg(error)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

bool isUndecodableName(QStringView path)
{
    // Any U+FFFD in the path counts, whatever put it there; the decoded text cannot show whether
    // the character was typed or came from bytes that were not UTF-8.
    return path.contains(QChar::ReplacementCharacter);
}

QString invalidName()
{
    return QStringLiteral("nome di file non valido (non è testo UTF-8)");
}

} // namespace SystemError
