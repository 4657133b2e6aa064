#include "tools/SearchCommand.h"

#include "search/AlbumSearch.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/AlbumCheck.h"
#include "tools/ExitCode.h"
#include "tools/SearchOptions.h"
#include "tools/ToolContext.h"

#include <algorithm>

namespace SearchCommand {

namespace {

// A card's line breaks would split its hit over several lines, and a note could forge the
// count line: every control character (C0, DEL, C1) is written as a blank.
bool isControl(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

QByteArray oneLine(QString line)
{
    // Most lines hold none and are not copied.
    if (std::any_of(line.cbegin(), line.cend(), isControl))
        std::replace_if(line.begin(), line.end(), isControl, QChar(u' '));
    return line.toUtf8();
}

} // namespace

QString operands()
{
    return QStringLiteral("ALBUM.alb") + SearchOptions::synopsis();
}

QString help()
{
    return QStringLiteral("          le righe di riepilogo delle schede trovate, in ordine, e il "
                          "conteggio;\n"
                          "          ogni scheda su una sola riga: a capo, tabulazioni e gli altri "
                          "caratteri\n"
                          "          di controllo dei campi sono scritti come spazi;\n"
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
            tool.output().write(oneLine(line));
            tool.output().write("\n");
        }
        return Done;
    } catch (const IoError& error) {
        return tool.fail(QString::fromStdString(error.what()), Failed);
    }
}

} // namespace SearchCommand
