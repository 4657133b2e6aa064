/*
 * Runs the import command. After the album passes the write and photo checks, each photo goes in
 * order to PhotoImport, which gives either the new card's position or the reason the photo was
 * skipped. A stored card is printed at once as its position and path, separated by a tab; a
 * skipped one is reported. Progress goes to the error report at most once per interval. After the
 * loop, any skipped file makes the exit Failed. An IoError stops the loop. In both cases the
 * report sums up the positions imported.
 */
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
        "          file che non è un file regolare, non è un'immagine che si decodifica o\n"
        "          supera i 250 milioni di pixel è segnalato e saltato; l'album deve esistere\n"
        "          ed essere un file .alb, il cui nome non sia quello di un altro album a\n"
        "          parte spazi all'inizio o alla fine e maiuscole dell'estensione (le foto\n"
        "          si sovrascriverebbero); è bloccato solo mentre ogni scheda e la sua foto\n"
        "          vengono scritte, dopo che la foto è stata letta e controllata\n");
}

int run(ToolContext& tool, const QStringList& operands)
{
    // One second between progress lines; the other overload takes the interval.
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
    if (const auto refusal = AlbumCheck::photoRefusal(albumPath))
        return tool.fail(*refusal, Failed);
    const QFileInfo albumFile(albumPath);
    // The album's own folder, with a trailing slash, is the folder PhotoImport is given.
    const QString programFolder = albumFile.absolutePath() + u'/';
    const QString albumName = AlbumNaming::albumNameOf(albumFile.fileName());

    QList<qint64> positions; // of the cards imported, in order
    qsizetype skipped = 0;
    // Example: positions 5, 6 and 7 give 7-5+1 = 3, the list size, so a plain range. Positions 5,
    // 6 and 9 give 5, not 3, so the count and a note that other programs added cards in between.
    const auto imported = [&] {
        if (positions.isEmpty())
            return QStringLiteral("nessuna foto importata");
        const qint64 first = positions.first();
        const qint64 last = positions.last();
        if (last - first + 1 == positions.size())
            return QStringLiteral("foto importate nelle posizioni dalla %1 alla %2")
                .arg(first)
                .arg(last);
        return QStringLiteral("%1 foto importate nelle posizioni dalla %2 alla %3, tra schede "
                              "aggiunte intanto da altri programmi")
            .arg(positions.size())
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
                positions << step.position;
                // Each line as soon as its card is stored, so that whoever reads them knows
                // how far the import has come, even if it is stopped.
                tool.output().write(
                    (QString::number(step.position) + u'\t' + path +
                     (step.dated ? QString() : QStringLiteral("\tsenza data di scatto")) + u'\n')
                        .toUtf8());
                tool.output().finish();
                // The line is already written by now, so the reader sees the card whose photo
                // failed, and the loop stops there.
                if (!step.photoStored)
                    throw IoError(import.photoNotNamed(step.position));
            } else {
                ++skipped;
                tool.report(QStringLiteral("%1 %2: saltato").arg(path, step.skipped));
            }
            // There is no progress line after the last file; with an interval of zero, every file
            // but the last gets one.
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
    // Skipped files fail the command even when the others were imported.
    if (skipped > 0) {
        tool.report(QStringLiteral("%1 file saltati; %2").arg(skipped).arg(imported()));
        return Failed;
    }
    return Done;
}

} // namespace ImportCommand
