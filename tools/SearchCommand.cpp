#include "tools/SearchCommand.h"

#include "search/AlbumSearch.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/AlbumCheck.h"
#include "tools/ExitCode.h"
#include "tools/SearchOptions.h"
#include "tools/ToolContext.h"

namespace SearchCommand {

QString operands()
{
    return QStringLiteral("ALBUM.alb") + SearchOptions::synopsis();
}

QString help()
{
    return QStringLiteral("          le righe di riepilogo delle schede trovate, in ordine, e il "
                          "conteggio;\n"
                          "          un testo per campo, preso come scritto\n");
}

int run(ToolContext& tool, const QStringList& operands)
{
    if (operands.isEmpty())
        return tool.wrongUse(QStringLiteral("manca l'album da cercare"));
    const QString& path = operands[0];

    QString problem;
    const std::optional<SearchCriteria::Texts> criteria =
        SearchOptions::parse(operands.mid(1), problem);
    if (!criteria)
        return tool.wrongUse(problem);

    if (const auto refusal = AlbumCheck::readRefusal(path))
        return tool.fail(*refusal, Failed);
    try {
        AlbumFile album = AlbumFile::openForReading(path);
        const AlbumSearch::Result result = AlbumSearch::run(album, *criteria);
        // Line by line: the hits of a large album are not copied whole once more.
        for (const QString& line : result.lines + QStringList{result.countLine}) {
            tool.output().write(line.toUtf8());
            tool.output().write("\n");
        }
        return Done;
    } catch (const IoError& error) {
        return tool.fail(QString::fromStdString(error.what()), Failed);
    }
}

} // namespace SearchCommand
