#include "tools/SummaryCommand.h"

#include "report/SummaryReport.h"
#include "search/AlbumSearch.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/ExitCode.h"
#include "tools/SearchOptions.h"

#include <QFileInfo>

QString SummaryCommand::synopsis()
{
    return QStringLiteral("uso: pellicora-tool summary ALBUM.alb USCITA.pdf") +
           SearchOptions::synopsis();
}

QString SummaryCommand::help()
{
    return QStringLiteral(
        "  summary ALBUM.alb USCITA.pdf [criteri come per search]: il riepilogo delle schede\n"
        "          trovate, come lo stampa la finestra di ricerca, in USCITA.pdf (A4\n"
        "          orizzontale); un file già presente è sostituito solo a scrittura riuscita\n");
}

int SummaryCommand::refuse(const QString& message)
{
    m_errors.write(QStringLiteral("pellicora-tool: %1\n").arg(message).toUtf8());
    return NothingWritten;
}

int SummaryCommand::run(const QStringList& arguments)
{
    if (arguments.size() < 2) {
        m_errors.write((synopsis() + u'\n').toUtf8());
        return NothingWritten;
    }
    const QString& albumPath = arguments[0];
    const QString& output = arguments[1];
    QString problem;
    const std::optional<SearchCriteria::Texts> criteria =
        SearchOptions::parse(arguments.mid(2), problem);
    if (!criteria) {
        m_errors.write(
            QStringLiteral("pellicora-tool: %1\n%2\n").arg(problem, synopsis()).toUtf8());
        return NothingWritten;
    }

    if (!QFileInfo::exists(albumPath))
        return refuse(
            QStringLiteral("l'album %1 non esiste; summary non crea album").arg(albumPath));
    AlbumSearch::Result result;
    try {
        AlbumFile album = AlbumFile::openForReading(albumPath);
        result = AlbumSearch::run(album, *criteria);
    } catch (const IoError& error) {
        return refuse(QStringLiteral("%1; nessun riepilogo scritto")
                          .arg(QString::fromStdString(error.what())));
    }
    if (!SummaryReport::renderPdf(result.lines, output))
        return refuse(QStringLiteral("impossibile scrivere il file %1").arg(output));
    return Done;
}
