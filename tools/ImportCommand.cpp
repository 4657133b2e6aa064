#include "tools/ImportCommand.h"

#include "catalogue/AlbumNaming.h"
#include "editor/CardForm.h"
#include "editor/PhotoFacts.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/PhotoExif.h"
#include "storage/PhotoStore.h"
#include "tools/AlbumTarget.h"
#include "tools/ExitCode.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

struct NewCard
{
    TScheda record;
    Photo photo;
    bool dated = false;
};

// The card a photo file makes; nothing when the file is not a picture.
std::optional<NewCard> cardFrom(const QString& path)
{
    const Photo photo = Photo::fromFile(path);
    // A JPEG whose header reads while its picture does not decode would only ever show the
    // placeholder.
    if (photo.isNull() || photo.render({64, 64}).isNull())
        return std::nullopt;
    CardTexts texts;
    CardFields::at(texts, SchedaField::Titolo) = QFileInfo(path).completeBaseName();
    PhotoFacts::fillEmpty(texts, PhotoExif::read(photo.jpegBytes()));
    NewCard card{{}, photo, !CardFields::at(texts, SchedaField::Data).isEmpty()};
    CardFields::fill(card.record, texts);
    return card;
}

} // namespace

ImportCommand::ImportCommand(ToolOutput& output, QIODevice& errors,
                             std::chrono::milliseconds progressEvery)
    : m_output(output), m_errors(errors), m_progressEvery(progressEvery)
{
}

QString ImportCommand::synopsis()
{
    return QStringLiteral("uso: pellicora-tool import ALBUM.alb FOTO...");
}

QString ImportCommand::help()
{
    return QStringLiteral(
        "  import  ALBUM.alb FOTO...: una nuova scheda per ogni foto, nell'ordine dato, e per\n"
        "          ognuna una riga con la posizione e il file; il titolo è il nome del file\n"
        "          senza estensione, data di scatto e fotocamera vengono dai dati EXIF della "
        "foto\n"
        "          (una foto senza data è importata con la data vuota, e la riga lo dice);\n"
        "          la foto è conservata byte per byte come foto della scheda (una Bitmap in "
        "JPEG);\n"
        "          un file che non è un'immagine è segnalato e saltato; l'album deve esistere "
        "ed\n"
        "          essere un file .alb, e resta bloccato per tutta l'importazione\n");
}

void ImportCommand::report(const QString& message)
{
    m_errors.write(QStringLiteral("pellicora-tool: %1\n").arg(message).toUtf8());
}

int ImportCommand::run(const QStringList& arguments)
{
    if (arguments.size() < 2) {
        report(arguments.isEmpty() ? QStringLiteral("manca l'album")
                                   : QStringLiteral("manca almeno una foto da importare"));
        m_errors.write((synopsis() + u'\n').toUtf8());
        return WrongUse;
    }
    const QString& albumPath = arguments[0];
    const QStringList photos = arguments.mid(1);
    if (const auto refusal = AlbumTarget::writeRefusal(albumPath, QLatin1StringView("import"))) {
        report(*refusal);
        return Failed;
    }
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
            if (const std::optional<NewCard> card = cardFrom(path)) {
                // The photo goes first, so that no card is ever without its photo.
                const qint64 position = album.count() + 1;
                const QString photoPath = PhotoStore::photoPath(programFolder, albumName, position);
                if (!PhotoStore::writePhoto(card->photo, programFolder, albumName, position))
                    throw IoError(QStringLiteral("impossibile scrivere la foto %1").arg(photoPath));
                try {
                    album.append(card->record);
                } catch (const IoError&) {
                    QFile::remove(photoPath); // it belongs to no card
                    throw;
                }
                first = first == 0 ? position : first;
                last = position;
                m_output.write(
                    (QString::number(position) + u'\t' + path +
                     (card->dated ? QString() : QStringLiteral("\tsenza data di scatto")) + u'\n')
                        .toUtf8());
            } else {
                ++skipped;
                report(QFileInfo::exists(path)
                           ? QStringLiteral("%1 non è un'immagine: saltato").arg(path)
                           : QStringLiteral("%1 non esiste: saltato").arg(path));
            }
            if (std::chrono::milliseconds(sinceProgress.elapsed()) >= m_progressEvery &&
                done + 1 < photos.size()) {
                report(
                    QStringLiteral("importazione: %1 di %2 file").arg(done + 1).arg(photos.size()));
                sinceProgress.restart();
            }
        }
        m_output.finish();
    } catch (const IoError& error) {
        report(QStringLiteral("%1; importazione interrotta, %2")
                   .arg(QString::fromUtf8(error.what()), imported()));
        return Failed;
    }
    if (skipped > 0) {
        report(QStringLiteral("%1 file saltati; %2").arg(skipped).arg(imported()));
        return Failed;
    }
    return Done;
}
