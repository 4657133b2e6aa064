/*
 * Lists, orders and checks the album files of a program folder. albumFiles gives the sorted names
 * that isNameInUse and photoSharers scan, and createEmpty makes a new album file without touching
 * an existing one.
 */
#include "catalogue/AlbumCatalogue.h"

#include "catalogue/AlbumNaming.h"
#include "common/TextRules.h"
#include "storage/IoError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace AlbumCatalogue {

QStringList albumFiles(const QString& programFolder)
{
    // Hidden files too: a name the create window accepts may begin with a dot.
    QStringList names =
        QDir(programFolder)
            .entryList({QStringLiteral("*.alb")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    std::sort(names.begin(), names.end(), lessForList);
    return names;
}

bool lessForList(const QString& a, const QString& b)
{
    // Both names go through TextRules::upperAZ first, so "alba.alb" sorts beside "Alba.alb"; only
    // a tie falls back to the exact comparison.
    const int folded = QString::compare(TextRules::upperAZ(a), TextRules::upperAZ(b));
    // Names equal but for letter case (possible on Linux) keep a fixed order.
    return folded != 0 ? folded < 0 : QString::compare(a, b) < 0;
}

QString countText(qsizetype count)
{
    return QStringLiteral("Sono stati creati %1 album fotografici.").arg(count);
}

bool isNameInUse(const QString& programFolder, const QString& name)
{
    // The direct check finds the exact file name at once; the scan then finds names differing only
    // in extension case.
    if (QFileInfo::exists(programFolder + AlbumNaming::fileName(name)))
        return true;
    const QStringList files = albumFiles(programFolder);
    return std::any_of(files.cbegin(), files.cend(), [&name](const QString& file) {
        return AlbumNaming::albumNameOf(file) == name;
    });
}

QStringList photoSharers(const QString& programFolder, const QString& albumFileName)
{
    const auto photoStem = [](const QString& file) {
        return TextRules::trimmed(AlbumNaming::albumNameOf(file));
    };
    const QString stem = photoStem(albumFileName);
    QStringList sharers = albumFiles(programFolder);
    // Drops the album itself and every file whose trimmed stem differs, leaving those that would
    // write the same photo names.
    sharers.removeIf(
        [&](const QString& file) { return file == albumFileName || photoStem(file) != stem; });
    return sharers;
}

void createEmpty(const QString& path)
{
    QFile file(path);
    // NewOnly makes open fail when the file already exists, so this error covers a taken name as
    // well as an unwritable folder.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw IoError(QStringLiteral("Attenzione: non è stato possibile creare il file "
                                     "dell'album fotografico \"%1\" (%2).")
                          .arg(path, file.errorString()));
}

} // namespace AlbumCatalogue
