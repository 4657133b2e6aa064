/*
 * Prints one stored card as a one-page PDF from the command line. run refuses a wrong operand
 * count, an album it may not read and an output OutputTarget rejects. It then opens the album,
 * checks the position against the card count and reads that card's texts. The photo comes from
 * PhotoStore's path beside the album, with placeholder as the fallback, and CardSheet::renderPdf
 * writes the page. Every refusal goes through refuse and returns NothingWritten.
 */
#include "tools/SheetCommand.h"

#include "catalogue/AlbumNaming.h"
#include "editor/CardForm.h"
#include "report/CardSheet.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/OutputTarget.h"
#include "storage/PhotoStore.h"
#include "tools/AlbumCheck.h"
#include "tools/ExitCode.h"
#include "tools/ToolContext.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace SheetCommand {

namespace {

// What the card editor shows for a card without a photo, at the editor's size.
Photo placeholder()
{
    QImage image(614, 410, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/tool/placeholder.svg")).render(&painter);
    painter.end();
    return Photo::fromImage(image);
}

} // namespace

QString operands()
{
    return QStringLiteral("ALBUM.alb POSIZIONE USCITA.pdf");
}

QString help()
{
    return QStringLiteral(
        "          la scheda alla POSIZIONE (dalla 1) stampata in USCITA.pdf su un foglio A4,\n"
        "          con la sua foto dalla cartella Album_Fotografico accanto all'album\n");
}

int run(ToolContext& tool, const QStringList& operands)
{
    if (operands.size() != 3) {
        tool.wrongUse({});
        return NothingWritten;
    }
    const QString& albumPath = operands[0];
    const QString& positionText = operands[1];
    const QString& output = operands[2];
    // Every refusal of this command shares one exit code.
    const auto refuse = [&tool](const QString& message) {
        return tool.fail(message, NothingWritten);
    };

    // Both checks come before the album is opened, so nothing is read on a run whose output would
    // be refused.
    if (const auto refusal = AlbumCheck::readRefusal(albumPath))
        return refuse(*refusal);
    if (const auto refusal = OutputTarget::refusal(output))
        return refuse(*refusal);
    const QFileInfo album(albumPath);

    CardTexts texts;
    qint64 position = 0;
    try {
        AlbumFile file = AlbumFile::openForReading(albumPath);
        // The count is read first so that the message for a bad position can state the valid
        // range.
        const qint64 count = file.count();
        bool number = false;
        position = positionText.toLongLong(&number);
        // The text must also be the plain spelling of the number it parses to. "07" parses as 7,
        // but QString::number gives "7", so it is refused, as are "+7" and " 7". With 5 cards, "0"
        // and "6" fail the range check.
        if (!number || position < 1 || position > count ||
            positionText != QString::number(position)) {
            // An empty album gets its own message, since a range "from 1 to 0" would make no
            // sense.
            return refuse(count == 0
                              ? QStringLiteral("posizione \"%1\" non valida: l'album %2 non ha "
                                               "schede")
                                    .arg(positionText, albumPath)
                              : QStringLiteral("posizione \"%1\" non valida: l'album %2 ha "
                                               "le schede dalla 1 alla %3")
                                    .arg(positionText, albumPath)
                                    .arg(count));
        }
        TScheda card;
        // The position checked above is also the one used below for the photo's path, which is why
        // it lives outside the try.
        file.seek(position);
        file.read(card);
        texts = CardFields::texts(card);
    } catch (const IoError& error) {
        return refuse(QString::fromStdString(error.what()));
    }

    const QString programFolder = album.absolutePath() + u'/';
    const QString albumName = AlbumNaming::albumNameOf(album.fileName());
    // Read where the photo is, without creating the photo folder for a command that only reads.
    Photo photo = Photo::fromFile(PhotoStore::photoPath(programFolder, albumName, position));
    // A null photo, such as one with no file at that path, is replaced by the editor's
    // placeholder.
    if (photo.isNull())
        photo = placeholder();

    try {
        CardSheet::renderPdf(albumName, texts, photo, output);
    } catch (const IoError& error) {
        return refuse(QString::fromStdString(error.what()));
    }
    return Done;
}

} // namespace SheetCommand
