#include "tools/ExportCommand.h"

#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/ExitCode.h"

#include <QFileInfo>

namespace {

const QString Synopsis = QStringLiteral("uso: pellicora-tool export ALBUM.alb FILE.xls");

} // namespace

ExportCommand::ExportCommand(QIODevice& errors) : m_errors(errors) {}

QString ExportCommand::help()
{
    return QStringLiteral(
        "  export  scrive in FILE.xls il foglio di Excel dell'album, come la finestra di\n"
        "          esportazione: pellicora-tool export ALBUM.alb FILE.xls; un file già\n"
        "          presente è sostituito solo a scrittura riuscita\n");
}

int ExportCommand::fail(const QString& message)
{
    m_errors.write(QStringLiteral("pellicora-tool: %1\n").arg(message).toUtf8());
    return NothingWritten;
}

int ExportCommand::run(const QStringList& arguments)
{
    if (arguments.size() != 2) {
        m_errors.write((Synopsis + u'\n').toUtf8());
        return NothingWritten;
    }
    const QString& albumPath = arguments[0];
    const QString& sheetPath = arguments[1];
    // Unlike the window, the tool never creates the album it is asked to export.
    const QFileInfo albumFile(albumPath);
    if (!albumFile.exists())
        return fail(QStringLiteral("l'album %1 non esiste; nessun file esportato").arg(albumPath));
    if (!albumFile.isFile())
        return fail(
            QStringLiteral("%1 non è un file di album; nessun file esportato").arg(albumPath));
    ExportTable table;
    try {
        AlbumFile album = AlbumFile::openForReading(albumPath);
        if (!table.fill(album))
            return fail(QStringLiteral("impossibile leggere tutte le schede dell'album %1; "
                                       "nessun file esportato")
                            .arg(albumPath));
    } catch (const IoError& error) {
        return fail(
            QStringLiteral("%1; nessun file esportato").arg(QString::fromStdString(error.what())));
    }
    try {
        ExcelSheet::save(table, sheetPath);
    } catch (const IoError& error) {
        return fail(QStringLiteral("esportazione non riuscita, %1; %2 non è stato modificato")
                        .arg(QString::fromStdString(error.what()), sheetPath));
    }
    return Done;
}
