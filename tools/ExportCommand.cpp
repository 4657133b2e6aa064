/*
 * Runs the export command. It checks the album for reading and the sheet path as an output, fills
 * an ExportTable from the album, then saves the table as an Excel sheet. Every failure, from the
 * operand count to the save, ends with NothingWritten. Each message says that no file was exported
 * or that the sheet was left unchanged.
 */
#include "tools/ExportCommand.h"

#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/OutputTarget.h"
#include "tools/AlbumCheck.h"
#include "tools/ExitCode.h"
#include "tools/ToolContext.h"

namespace ExportCommand {

QString operands()
{
    return QStringLiteral("ALBUM.alb FILE.xls");
}

QString help()
{
    return QStringLiteral(
        "          scrive in FILE.xls il foglio di Excel dell'album, come la finestra di\n"
        "          esportazione; un file già presente è sostituito solo a scrittura riuscita;\n"
        "          Excel e LibreOffice rileggono ogni cella come il suo testo: un testo che\n"
        "          prenderebbero per un valore (=1+1, 0012, 1e5, una data) ha il formato testo,\n"
        "          spazi in fila e a capo restano; una tabulazione si rilegge come uno spazio,\n"
        "          gli altri caratteri di controllo sono tolti\n");
}

int run(ToolContext& tool, const QStringList& operands)
{
    if (operands.size() != 2) {
        // wrongUse's own return value is set aside, so every failure of this command returns
        // NothingWritten.
        tool.wrongUse({});
        return NothingWritten;
    }
    const QString& albumPath = operands[0];
    const QString& sheetPath = operands[1];
    // Unlike the window, the tool never creates the album it is asked to export.
    if (const auto refusal = AlbumCheck::readRefusal(albumPath))
        return tool.fail(*refusal + QStringLiteral("; nessun file esportato"), NothingWritten);
    if (const auto refusal = OutputTarget::refusal(sheetPath))
        return tool.fail(*refusal + QStringLiteral("; nessun file esportato"), NothingWritten);
    // The whole table is read before the sheet is saved, so a read failure ends the command before
    // the output file is touched.
    ExportTable table;
    try {
        AlbumFile album = AlbumFile::openForReading(albumPath);
        table.fill(album);
    } catch (const IoError& error) {
        return tool.fail(
            QStringLiteral("%1; nessun file esportato").arg(QString::fromStdString(error.what())),
            NothingWritten);
    }
    try {
        ExcelSheet::save(table, sheetPath);
    } catch (const IoError& error) {
        return tool.fail(QStringLiteral("esportazione non riuscita, %1; %2 non è stato modificato")
                             .arg(QString::fromStdString(error.what()), sheetPath),
                         NothingWritten);
    }
    return Done;
}

} // namespace ExportCommand
