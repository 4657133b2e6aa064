#include "tools/ImportCommand.h"

#include "catalogue/AlbumNaming.h"
#include "editor/CardForm.h"
#include "editor/PhotoFacts.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/PhotoExif.h"
#include "storage/PhotoReader.h"
#include "storage/PhotoStore.h"
#include "tools/AlbumCheck.h"
#include "tools/ExitCode.h"
#include "tools/ToolContext.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace ImportCommand {

namespace {

struct NewCard
{
    TScheda record;
    Photo photo;
    bool dated = false;
};

// The card a photo file makes.
NewCard cardFrom(const QString& path, const Photo& photo)
{
    CardTexts texts;
    CardFields::at(texts, SchedaField::Titolo) = QFileInfo(path).completeBaseName();
    PhotoFacts::fillEmpty(texts, PhotoExif::read(photo.jpegBytes()));
    NewCard card{{}, photo, !CardFields::at(texts, SchedaField::Data).isEmpty()};
    CardFields::fill(card.record, texts);
    return card;
}

} // namespace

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
        "          ed essere un file .alb, e resta bloccato per tutta l'importazione\n");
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
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    try {
        AlbumFile album = AlbumFile::openExisting(albumPath, AlbumFile::Links::Refuse);
        // Nobody else's card can take a position between our photo and our card.
        const AlbumFile::Lock lock = album.lockExclusive();
        for (qsizetype done = 0; done < photos.size(); ++done) {
            const QString& path = photos[done];
            const PhotoReader::Result read = PhotoReader::read(path);
            if (!read.photo.isNull()) {
                const NewCard card = cardFrom(path, read.photo);
                // The photo goes first, so that no card is ever without its photo.
                const qint64 position = album.count() + 1;
                const QString photoPath = PhotoStore::photoPath(programFolder, albumName, position);
                if (!PhotoStore::writePhoto(card.photo, programFolder, albumName, position))
                    throw IoError(QStringLiteral("impossibile scrivere la foto %1").arg(photoPath));
                try {
                    album.append(card.record);
                } catch (const IoError&) {
                    QFile::remove(photoPath); // it belongs to no card
                    throw;
                }
                first = first == 0 ? position : first;
                last = position;
                tool.output().write(
                    (QString::number(position) + u'\t' + path +
                     (card.dated ? QString() : QStringLiteral("\tsenza data di scatto")) + u'\n')
                        .toUtf8());
            } else {
                ++skipped;
                tool.report(QStringLiteral("%1 %2: saltato").arg(path, read.reason));
            }
            if (std::chrono::milliseconds(sinceProgress.elapsed()) >= progressEvery &&
                done + 1 < photos.size()) {
                tool.report(
                    QStringLiteral("importazione: %1 di %2 file").arg(done + 1).arg(photos.size()));
                sinceProgress.restart();
            }
        }
        tool.output().finish();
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
