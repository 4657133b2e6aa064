/*
 * Writes the printed summary of a search into a PDF from the command line. The operands are the
 * album, the output and then criteria as SearchOptions parses them. Operands and criteria are
 * checked first, then the album and the output. The search runs through AlbumSearch::run on the
 * opened album, and its summary lines go to SummaryReport::renderPdf. Every failure writes a
 * message and returns NothingWritten.
 */
#include "tools/SummaryCommand.h"

#include "report/SummaryReport.h"
#include "search/AlbumSearch.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/OutputTarget.h"
#include "tools/AlbumCheck.h"
#include "tools/ExitCode.h"
#include "tools/SearchOptions.h"
#include "tools/ToolContext.h"

namespace SummaryCommand {

QString operands()
{
    return QStringLiteral("ALBUM.alb USCITA.pdf") + SearchOptions::synopsis();
}

QString help()
{
    return QStringLiteral(
        "          il riepilogo delle schede trovate con i criteri di search, come lo stampa\n"
        "          la finestra di ricerca, in USCITA.pdf (A4 orizzontale); un file già\n"
        "          presente è sostituito solo a scrittura riuscita\n");
}

int run(ToolContext& tool, const QStringList& operands)
{
    // Criteria may be left out entirely, so two operands are enough.
    if (operands.size() < 2) {
        tool.wrongUse({});
        return NothingWritten;
    }
    const QString& albumPath = operands[0];
    const QString& output = operands[1];
    QString problem;
    const std::optional<SearchCriteria::Texts> criteria =
        SearchOptions::parse(operands.mid(2), problem);
    if (!criteria) {
        tool.wrongUse(problem);
        return NothingWritten;
    }

    // Both checks come before the album is opened, so no search runs when the output would be
    // refused.
    if (const auto refusal = AlbumCheck::readRefusal(albumPath))
        return tool.fail(*refusal, NothingWritten);
    if (const auto refusal = OutputTarget::refusal(output))
        return tool.fail(*refusal, NothingWritten);
    AlbumSearch::Result result;
    try {
        AlbumFile album = AlbumFile::openForReading(albumPath);
        result = AlbumSearch::run(album, *criteria);
    } catch (const IoError& error) {
        return tool.fail(QStringLiteral("%1; nessun riepilogo scritto")
                             .arg(QString::fromStdString(error.what())),
                         NothingWritten);
    }
    try {
        // Only the result's lines are drawn; the count line is not passed to the report.
        SummaryReport::renderPdf(result.lines, output);
    } catch (const IoError& error) {
        return tool.fail(QString::fromStdString(error.what()), NothingWritten);
    }
    return Done;
}

} // namespace SummaryCommand
