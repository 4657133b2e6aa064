/*
 * Writes an album's contact sheet into a PDF from the command line. run first checks that there
 * are exactly two operands and that AlbumCheck lets the album be read. ContactSheetCards::read
 * then reads every card, given the folder holding the album and two pictures made by standIn, and
 * ContactSheet::renderPdf draws those cards into the output. An IoError from either step ends the
 * run with a message and NothingWritten.
 */
#include "tools/ProviniCommand.h"

#include "catalogue/AlbumNaming.h"
#include "overview/ContactSheetCards.h"
#include "storage/IoError.h"
#include "tools/AlbumCheck.h"
#include "tools/ExitCode.h"
#include "tools/ToolContext.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace ProviniCommand {

namespace {

// A picture of the overview's own, on white, at the pixels a printed cell takes.
Photo standIn(const QString& resource)
{
    // The picture is square, its side the smaller of the cell's two sides: a cell of 300 by 200
    // pixels gives a picture of 200 by 200.
    const QSize pixels = ContactSheet::picturePixels();
    const int side = std::min(pixels.width(), pixels.height());
    QImage image(side, side, QImage::Format_RGB32);
    // A new QImage's pixels are not initialised, so this fill is what gives the SVG its white
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter);
    // Painting is ended before the image is handed to Photo.
    painter.end();
    return Photo::fromImage(image);
}

} // namespace

QString operands()
{
    return QStringLiteral("ALBUM.alb USCITA.pdf");
}

QString help()
{
    return QStringLiteral(
        "          i provini di tutte le schede dell'album in USCITA.pdf, come li stampa la\n"
        "          finestra dei provini: fogli A4 di 20 foto con numero e titolo, le foto\n"
        "          dalla cartella Album_Fotografico accanto all'album; un file già presente\n"
        "          è sostituito solo a scrittura riuscita\n");
}

int run(ToolContext& tool, const QStringList& operands)
{
    if (operands.size() != 2) {
        tool.wrongUse({});
        return NothingWritten;
    }
    const QString& albumPath = operands[0];
    const QString& output = operands[1];
    if (const auto refusal = AlbumCheck::readRefusal(albumPath))
        return tool.fail(*refusal + QStringLiteral("; nessun PDF scritto"), NothingWritten);

    const QFileInfo album(albumPath);
    const QString albumName = AlbumNaming::albumNameOf(album.fileName());
    QList<ContactSheet::Card> cards;
    try {
        // The photos are looked up from the album's own folder, given with a trailing slash, and
        // the album name comes from its file name.
        cards = ContactSheetCards::read(albumPath, album.absolutePath() + u'/', albumName,
                                        {standIn(QStringLiteral(":/tool/imgSegnaposto.svg")),
                                         standIn(QStringLiteral(":/tool/imgFotoRovinata.svg"))});
    } catch (const IoError& error) {
        // Only a failure while reading gets the "nessun PDF scritto" suffix; a failure while
        // rendering reports the error's own text.
        return tool.fail(
            QStringLiteral("%1; nessun PDF scritto").arg(QString::fromStdString(error.what())),
            NothingWritten);
    }
    try {
        ContactSheet::renderPdf(albumName, cards, output);
    } catch (const IoError& error) {
        return tool.fail(QString::fromStdString(error.what()), NothingWritten);
    }
    return Done;
}

} // namespace ProviniCommand
