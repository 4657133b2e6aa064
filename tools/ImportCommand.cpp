#include "tools/ImportCommand.h"

#include "catalogue/AlbumNaming.h"
#include "editor/PhotoImport.h"
#include "storage/IoError.h"
#include "tools/AlbumCheck.h"
#include "tools/ExitCode.h"
#include "tools/ToolContext.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace ImportCommand {

QString operands()
{
    return QStringLiteral("ALBUM.alb FOTO...");
}

QString help()
{
    return QStringLiteral(
        "          una nuova scheda per ogni foto, nell'ordine dato, e per ognuna una riga\n"
        "          con la posizione e il file; il titolo è il nome del file senza estensione,\n"
        "          data di scatto e fotocamera vengono dai dati EXIF della foto (una foto\n"
        "          senza data è importata con la data vuota, e la riga lo dice); la foto è\n"
        "          conservata byte per byte come foto della scheda (una Bitmap in JPEG); un\n"
        "          file che non è un'immagine è segnalato e saltato; l'album deve esistere ed\n"
        "          essere un file .alb, ed è bloccato solo mentre si scrivono una scheda e la\n"
        "          sua foto\n");
}

int run(ToolContext& tool, const QStringList& operands)
{
    return run(tool, operands, std::chrono::seconds(1));
}

int run(ToolContext& tool, const QStringList& arguments, std::chrono::milliseconds progressEvery)

{
    if (arguments.size() < 2)
        return tool.wrongUse(arguments.isEmpty()
                                 ? QStringLiteral("manca l'album")
                                 : QStringLiteral("manca almeno una foto da importare"));
    const QString& albumPath = arguments[0];
    const QStringList photos = arguments.mid(1);
    if (const auto refusal = AlbumCheck::writeRefusal(albumPath, QLatin1StringView("import")))
        return tool.fail(*refusal, Failed);
    const QFileInfo albumFile(albumPath);
    const QString programFolder = albumFile.absolutePath() + u'/';
    const QString albumName = AlbumNaming::albumNameOf(albumFile.fileName());

    qint64 first = 0;
    qint64 last = 0;
    qsizetype skipped = 0;
    const auto imported = [&] {
        return first == 0 ? QStringLiteral("nessuna foto importata")
                          : QStringLiteral("foto importate nelle posizioni dalla %1 alla %2")
                                .arg(first)
                                .arg(last);
    };
    PhotoImport import(programFolder, albumPath, albumName);
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    try {
        for (qsizetype done = 0; done < photos.size(); ++done) {
            const QString& path = photos[done];
            const PhotoImport::Step step = import.add(path);
            if (step.position > 0) {
                first = first == 0 ? step.position : first;
                last = step.position;
                tool.output().write(
                    (QString::number(step.position) + u'\t' + path +
                     (step.dated ? QString() : QStringLiteral("\tsenza data di scatto")) + u'\n')
                        .toUtf8());
                tool.output().finish(); // each line as soon as its card is made
            } else {
                ++skipped;
                tool.report(QStringLiteral("%1 %2: saltato").arg(path, step.skipped));
            }
            if (std::chrono::milliseconds(sinceProgress.elapsed()) >= progressEvery &&
                done + 1 < photos.size()) {
                tool.report(
                    QStringLiteral("importazione: %1 di %2 file").arg(done + 1).arg(photos.size()));
                sinceProgress.restart();
            }
        }
    } catch (const IoError& error) {
        tool.report(QStringLiteral("%1; importazione interrotta, %2")
                        .arg(QString::fromUtf8(error.what()), imported()));
        return Failed;
    }
    if (skipped > 0) {
        tool.report(QStringLiteral("%1 file saltati; %2").arg(skipped).arg(imported()));
        return Failed;
    }
    return Done;
}

} // namespace ImportCommand
