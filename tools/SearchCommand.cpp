#include "tools/SearchCommand.h"

#include "search/AlbumSearch.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/ExitCode.h"
#include "tools/SearchOptions.h"

#include <QFileInfo>

SearchCommand::SearchCommand(ToolOutput& output, QIODevice& errors)
    : m_output(output), m_errors(errors)
{
}

QString SearchCommand::synopsis()
{
    return QStringLiteral("uso: pellicora-tool search ALBUM.alb") + SearchOptions::synopsis();
}

int SearchCommand::wrongUse(const QString& problem)
{
    m_errors.write(QStringLiteral("pellicora-tool: %1\n%2\n").arg(problem, synopsis()).toUtf8());
    return WrongUse;
}

int SearchCommand::run(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return wrongUse(QStringLiteral("manca l'album da cercare"));
    const QString& path = arguments[0];

    QString problem;
    const std::optional<SearchCriteria::Texts> criteria =
        SearchOptions::parse(arguments.mid(1), problem);
    if (!criteria)
        return wrongUse(problem);

    if (!QFileInfo::exists(path)) {
        m_errors.write(QStringLiteral("pellicora-tool: l'album %1 non esiste; search non crea "
                                      "album\n")
                           .arg(path)
                           .toUtf8());
        return WrongUse;
    }
    try {
        AlbumFile album = AlbumFile::openForReading(path);
        const AlbumSearch::Result result = AlbumSearch::run(album, *criteria);
        m_output.write(
            ((result.lines + QStringList{result.countLine}).join(u'\n') + u'\n').toUtf8());
        return Done;
    } catch (const IoError& error) {
        m_errors.write(QStringLiteral("pellicora-tool: %1\n")
                           .arg(QString::fromStdString(error.what()))
                           .toUtf8());
        return Failed;
    }
}
