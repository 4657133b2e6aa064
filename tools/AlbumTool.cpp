#include "tools/AlbumTool.h"

#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/CardJson.h"
#include "tools/ExitCode.h"
#include "tools/ExportCommand.h"
#include "tools/SearchCommand.h"
#include "tools/SheetCommand.h"

#include <QFileInfo>

namespace {

const QString Synopsis = QStringLiteral("uso: pellicora-tool info|dump|append|search ALBUM.alb");
const QString HowAlbumsAreMade =
    QStringLiteral("un album si crea nel programma con il pulsante Crea nuovo album fotografico");

QString usage()
{
    return Synopsis +
           QStringLiteral(
               "\n"
               "  info    numero di schede, dimensione in byte e presenza di un record "
               "parziale in coda\n"
               "  dump    una riga JSON per scheda, in ordine: \"position\" e i diciotto "
               "campi (Titolo ... Desc03)\n"
               "  append  aggiunge una scheda per ogni riga JSON dello standard input "
               "e ne scrive la posizione;\n"
               "          una chiave mancante è un campo vuoto, \"position\" è "
               "ignorata, una chiave sconosciuta è un errore;\n"
               "          le righe vuote sono saltate; se una riga è errata non si "
               "aggiunge nulla;\n"
               "          l'album deve esistere: ") +
           HowAlbumsAreMade +
           QStringLiteral("\n"
                          "  search  le righe di riepilogo delle schede trovate, in ordine, e "
                          "il conteggio;\n"
                          "          un testo per campo, preso come scritto; l'album deve "
                          "esistere:\n          ") +
           SearchCommand::synopsis() + u'\n' + ExportCommand::help() + SheetCommand::help();
}

} // namespace

AlbumTool::AlbumTool(QIODevice& input, QIODevice& output, QIODevice& errors)
    : m_input(input), m_output(output), m_errors(errors)
{
}

int AlbumTool::run(const QStringList& arguments)
{
    if (arguments.size() == 1 && (arguments[0] == u"--help" || arguments[0] == u"-h")) {
        m_output.write(usage().toUtf8());
        return Done;
    }
    if (!arguments.isEmpty() && arguments[0] == u"export")
        return ExportCommand(m_errors).run(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == u"sheet")
        return SheetCommand(m_errors).run(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == u"search")
        return SearchCommand(m_output, m_errors).run(arguments.mid(1));
    if (arguments.size() != 2) {
        m_errors.write((Synopsis + u'\n').toUtf8());
        return WrongUse;
    }
    const QString& command = arguments[0];
    const QString& path = arguments[1];
    try {
        if (command == u"info")
            return info(path);
        if (command == u"dump")
            return dump(path);
        if (command == u"append")
            return append(path);
    } catch (const IoError& error) {
        return fail(QString::fromStdString(error.what()));
    }
    m_errors.write(QStringLiteral("pellicora-tool: comando sconosciuto \"%1\"; %2\n")
                       .arg(command, Synopsis)
                       .toUtf8());
    return WrongUse;
}

void AlbumTool::report(const QString& message)
{
    m_errors.write(QStringLiteral("pellicora-tool: %1\n").arg(message).toUtf8());
}

int AlbumTool::fail(const QString& message)
{
    report(message);
    return Failed;
}

int AlbumTool::info(const QString& path)
{
    const AlbumFile album = AlbumFile::openForReading(path);
    const QString report =
        QStringLiteral("schede: %1\nbyte: %2\nrecord parziale: %3\n")
            .arg(album.count())
            .arg(album.size())
            .arg(album.hasPartialRecord() ? QStringLiteral("sì") : QStringLiteral("no"));
    m_output.write(report.toUtf8());
    return Done;
}

int AlbumTool::dump(const QString& path)
{
    AlbumFile album = AlbumFile::openForReading(path);
    const int count = album.count();
    TScheda card;
    for (int index = 0; index < count; ++index) {
        album.read(card);
        m_output.write(CardJson::toLine(album.position(), card) + '\n');
    }
    return Done;
}

int AlbumTool::append(const QString& path)
{
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("l'album %1 non esiste; append non crea album: %2")
                        .arg(path, HowAlbumsAreMade));
    AlbumFile album = AlbumFile::openExisting(path);

    // Every line is checked before the first card is written.
    const QList<QByteArray> lines = m_input.readAll().split('\n');
    QList<TScheda> cards;
    bool malformed = false;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        if (lines[number].trimmed().isEmpty())
            continue;
        QString error;
        if (const auto card = CardJson::fromLine(lines[number], error)) {
            cards.append(*card);
        } else {
            malformed = true;
            report(QStringLiteral("riga %1: %2").arg(number + 1).arg(error));
        }
    }
    if (malformed)
        return fail(QStringLiteral("nessuna scheda aggiunta"));

    // One lock for the whole input: another program's cards never land between ours.
    const int first = album.append(cards);
    for (qsizetype added = 0; added < cards.size(); ++added)
        m_output.write(QByteArray::number(first + added) + '\n');
    return Done;
}
