/*
 * Builds the refused targets in a folder and records what the folder holds, so a test can compare
 * it before and after. all() lists the kinds and make() matches on the kind text, so a new kind
 * needs an entry in both. Any kind make does not match is written as an album.
 */
#include "RefusedTargets.h"

#include "FileBytes.h"
#include "storage/TScheda.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace RefusedTargets {

QList<Target> all()
{
    return {
        {"device node", "uscita", "non è un file regolare"},
        {"FIFO", "tubo", "non è un file regolare"},
        {"folder", "Cartella", "è una cartella"},
        {"read-only file", "sola_lettura.pdf", "è in sola lettura"},
        {"link to a file", "collegamento.pdf", "è un collegamento simbolico"},
        {"dangling link", "orfano.pdf", "è un collegamento simbolico"},
        {"album", "Viaggi.alb", "è un album"},
        {"album in capitals", "ALTRO.ALB", "è un album"},
    };
}

bool make(const Target& target, const QString& folder)
{
    const QString path = QDir(folder).filePath(target.name);
    const QByteArray name = QFile::encodeName(path);
    if (target.kind == "device node") // the null device's numbers
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (target.kind == "FIFO")
        return ::mkfifo(name.constData(), 0666) == 0;
    if (target.kind == "folder")
        return QDir(folder).mkdir(target.name);
    if (target.kind == "read-only file")
        return FileBytes::write(path, "earlier") && ::chmod(name.constData(), 0444) == 0;
    // The link's target is relative, so it resolves inside the folder to the file just written.
    if (target.kind == "link to a file")
        return FileBytes::write(QDir(folder).filePath("vero.pdf"), "earlier") &&
               ::symlink("vero.pdf", name.constData()) == 0;
    // manca.pdf is never made, so the link stays dangling.
    if (target.kind == "dangling link")
        return ::symlink("manca.pdf", name.constData()) == 0;
    // Only the album kinds reach this line. An album already present keeps its content, so a
    // second make leaves it unchanged.
    if (QFile::exists(path))
        return true;
    TScheda card;
    card.setText(SchedaField::Titolo, "Da non perdere");
    return FileBytes::write(path, card.bytes());
}

QStringList snapshot(const QString& folder)
{
    QStringList lines;
    const QDir dir(folder);
    // System also lists device nodes, FIFOs and dangling links. Sorting by name keeps two
    // snapshots comparable line by line.
    for (const QString& entry : dir.entryList(
             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir.filePath(entry);
        struct stat status;
        // lstat describes a link itself, not what it points to, so a dangling link still gets its
        // own line.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            lines << entry + " missing";
            continue;
        }
        // The mode is in octal and includes the file type bits along with the permissions.
        QString line = QString("%1 mode %2 device %3")
                           .arg(entry)
                           .arg(status.st_mode, 0, 8)
                           .arg(status.st_rdev);
        if (S_ISLNK(status.st_mode))
            line += " link " + QFile::symLinkTarget(path);
        // The SHA-1 of the content makes any changed byte show up as a different line.
        if (S_ISREG(status.st_mode))
            line +=
                " content " +
                QCryptographicHash::hash(FileBytes::read(path), QCryptographicHash::Sha1).toHex();
        lines << line;
    }
    return lines;
}

} // namespace RefusedTargets
