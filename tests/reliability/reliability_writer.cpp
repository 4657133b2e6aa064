// Writes one file over and over until it is killed, printing each write it has finished:
//   reliability_writer album ALBUM.alb FIRST      cards FIRST, FIRST+1, ... in batches of 1 to 8,
//                                                 one line "number position" per card
//   reliability_writer store FOLDER/ FIRST        password store versions FIRST, FIRST+1, ...
//   reliability_writer photo FOLDER/ FIRST PICTURES/   photo versions (pictures 0.jpg 1.jpg 2.jpg)
//   reliability_writer export FOLDER/ FIRST ALBUM.alb  export versions of the album's table
// A line is printed only once its write has returned, so every printed write is on disk.

#include "FileVersions.h"
#include "GeneratedCards.h"
#include "outputs/ExportTable.h"
#include "storage/AlbumFile.h"
#include "support/FileBytes.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

void appendCards(const QString& album, qint64 first)
{
    for (qint64 next = first;;) {
        QList<TScheda> cards;
        const int batch = int(QRandomGenerator::global()->bounded(1, 9));
        for (int i = 0; i < batch; ++i)
            cards << GeneratedCards::card({u'K', next + i});
        const qint64 position = AlbumFile::openExisting(album).append(cards);
        QByteArray lines;
        for (int i = 0; i < batch; ++i)
            lines += QByteArray::number(next + i) + ' ' + QByteArray::number(position + i) + '\n';
        say(lines);
        next += batch;
    }
}

void replaceVersions(qint64 first, const std::function<void(qint64)>& write)
{
    for (qint64 n = first;; ++n) {
        write(n);
        say(QByteArray::number(n) + '\n');
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4)
        return 2;
    const QString& kind = arguments[1];
    const QString& target = arguments[2];
    const qint64 first = arguments[3].toLongLong();
    if (kind == u"album") {
        appendCards(target, first);
    } else if (kind == u"store") {
        replaceVersions(first, [&](qint64 n) { FileVersions::writeStore(target, n); });
    } else if (kind == u"photo" && arguments.size() == 5) {
        QList<QByteArray> pictures;
        for (int i = 0; i < 3; ++i)
            pictures << FileBytes::read(arguments[4] + QStringLiteral("/%1.jpg").arg(i));
        replaceVersions(first, [&](qint64 n) {
            if (!FileVersions::writePhoto(target, pictures, n))
                std::exit(1);
        });
    } else if (kind == u"export" && arguments.size() == 5) {
        ExportTable table;
        if (!table.fill(arguments[4]))
            return 1;
        replaceVersions(first, [&](qint64 n) { FileVersions::writeExport(table, target, n); });
    }
    return 2;
}
