#include "tools/SheetCommand.h"

#include "catalogue/AlbumNaming.h"
#include "editor/CardForm.h"
#include "report/CardSheet.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"
#include "tools/ExitCode.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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

QString SheetCommand::synopsis()
{
    return QStringLiteral("uso: pellicora-tool sheet ALBUM.alb POSIZIONE USCITA.pdf");
}

QString SheetCommand::help()
{
    return QStringLiteral(
        "  sheet   ALBUM.alb POSIZIONE USCITA.pdf: la scheda alla POSIZIONE (dalla 1) stampata\n"
        "          in USCITA.pdf su un foglio A4, con la sua foto dalla cartella\n"
        "          Album_Fotografico accanto all'album\n");
}

int SheetCommand::refuse(const QString& message)
{
    m_errors.write(QStringLiteral("pellicora-tool: %1\n").arg(message).toUtf8());
    return NothingWritten;
}

int SheetCommand::run(const QStringList& arguments)
{
    if (arguments.size() != 3) {
        m_errors.write((synopsis() + u'\n').toUtf8());
        return NothingWritten;
    }
    const QString& albumPath = arguments[0];
    const QString& positionText = arguments[1];
    const QString& output = arguments[2];

    const QFileInfo album(albumPath);
    if (!album.isFile())
        return refuse(QStringLiteral("l'album %1 non esiste").arg(albumPath));
    if (!album.fileName().endsWith(QStringLiteral(".alb"), Qt::CaseInsensitive))
        return refuse(
            QStringLiteral("%1 non è un album: il nome deve finire in .alb").arg(albumPath));

    CardTexts texts;
    int position = 0;
    try {
        AlbumFile file = AlbumFile::openForReading(albumPath);
        const int count = file.count();
        bool number = false;
        position = positionText.toInt(&number);
        if (!number || position < 1 || position > count ||
            positionText != QString::number(position)) {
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
        file.seek(position - 1);
        file.read(card);
        texts = CardFields::texts(card);
    } catch (const IoError& error) {
        return refuse(QString::fromStdString(error.what()));
    }

    const QString programFolder = album.absolutePath() + u'/';
    const QString albumName = AlbumNaming::albumNameOf(album.fileName());
    // Read where the photo is, without creating the photo folder for a command that only reads.
    Photo photo = Photo::fromFile(PhotoStore::photoPath(programFolder, albumName, position));
    if (photo.isNull())
        photo = placeholder();

    if (!CardSheet::renderPdf(albumName, texts, photo, output))
        return refuse(QStringLiteral("impossibile scrivere il file %1").arg(output));
    return Done;
}
