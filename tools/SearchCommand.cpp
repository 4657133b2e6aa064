#include "tools/SearchCommand.h"

#include "search/AlbumSearch.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/ExitCode.h"

#include <QFileInfo>

namespace {

// "--Titolo" and so on: the criterion of that card field, or -1.
int criterionOf(const QString& option)
{
    for (int i = 0; i < SearchCriteria::Count; ++i) {
        const char* name = TScheda::layoutOf(SearchCriteria::Fields[std::size_t(i)]).name;
        if (option == QLatin1String("--") + QLatin1String(name))
            return i;
    }
    return -1;
}

} // namespace

SearchCommand::SearchCommand(ToolOutput& output, QIODevice& errors)
    : m_output(output), m_errors(errors)
{
}

QString SearchCommand::synopsis()
{
    QString text = QStringLiteral("uso: pellicora-tool search ALBUM.alb");
    for (const SchedaField field : SearchCriteria::Fields)
        text += QStringLiteral(" [--%1 TESTO]").arg(QLatin1String(TScheda::layoutOf(field).name));
    return text;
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

    SearchCriteria::Texts criteria;
    std::array<bool, SearchCriteria::Count> given{};
    for (qsizetype at = 1; at < arguments.size(); at += 2) {
        const QString& option = arguments[at];
        const int criterion = criterionOf(option);
        if (criterion < 0)
            return wrongUse(QStringLiteral("opzione sconosciuta \"%1\"").arg(option));
        if (given[std::size_t(criterion)])
            return wrongUse(QStringLiteral("l'opzione %1 è data due volte").arg(option));
        if (at + 1 >= arguments.size())
            return wrongUse(QStringLiteral("manca il testo dell'opzione %1").arg(option));
        given[std::size_t(criterion)] = true;
        // Taken as typed: blanks at either end take part in the search.
        criteria[std::size_t(criterion)] = arguments[at + 1];
    }

    if (!QFileInfo::exists(path)) {
        m_errors.write(QStringLiteral("pellicora-tool: l'album %1 non esiste; search non crea "
                                      "album\n")
                           .arg(path)
                           .toUtf8());
        return WrongUse;
    }
    try {
        AlbumFile album = AlbumFile::openForReading(path);
        const AlbumSearch::Result result = AlbumSearch::run(album, criteria);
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
