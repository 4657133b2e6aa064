#include "../editor/AlbumFixtures.h"
#include "overview/ProviniModel.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace AlbumFixtures;

namespace {
constexpr QSize Cell(160, 160);
}

class TestProviniModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString programFolder() const { return m_folder.path() + '/'; }
    QString albumPath() const { return m_folder.filePath("Viaggi.alb"); }
    ThumbnailCache cache() const { return ThumbnailCache(m_folder.filePath("thumbnails")); }
    std::unique_ptr<ProviniModel> model() const
    {
        return std::make_unique<ProviniModel>(albumPath(), programFolder(), "Viaggi", cache(),
                                              Cell);
    }
    void storePhoto(int position, const QByteArray& bytes) const
    {
        QVERIFY(QDir().mkpath(m_folder.filePath("Album_Fotografico")));
        QVERIFY(FileBytes::write(
            m_folder.filePath(QStringLiteral("Album_Fotografico/Viaggi_Foto_%1.jpg").arg(position)),
            bytes));
    }
    static Thumbnail thumbnailAt(const ProviniModel& model, int row)
    {
        return model.index(row).data(ProviniModel::ThumbnailRole).value<Thumbnail>();
    }

private slots:
    void cleanup()
    {
        QDir(m_folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder.path()));
    }

    // One row a whole record; a record cut short by a writer is no card yet.
    void countComesFromTheFileSize_data()
    {
        QTest::addColumn<QByteArray>("album");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("one") << albumOf(1) << 1;
        QTest::newRow("three and a tail") << albumOf(3) + QByteArray(100, 'x') << 3;
        QTest::newRow("one byte short of two") << albumOf(2).chopped(1) << 1;
    }
    void countComesFromTheFileSize()
    {
        QFETCH(QByteArray, album);
        QVERIFY(FileBytes::write(albumPath(), album));
        const auto cards = model();
        QTEST(cards->rowCount(), "rows");
        QCOMPARE(cards->titles().cardsRead(), 0);
    }

    void missingAlbumHasNoRows()
    {
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(!QFile::exists(albumPath()));
    }

    // Rows are positions less one; titles come from the file a block at a time, only for
    // the rows asked for.
    void titlesAreReadWhenAskedFor()
    {
        QVERIFY(FileBytes::write(albumPath(), albumOf(1000)));
        const auto cards = model();
        QCOMPARE(cards->rowCount(), 1000);
        QCOMPARE(cards->index(0).data(ProviniModel::PositionRole).toLongLong(), 1);
        QCOMPARE(cards->index(999).data(ProviniModel::PositionRole).toLongLong(), 1000);
        QCOMPARE(cards->titles().cardsRead(), 0);

        QCOMPARE(cards->index(499).data(Qt::DisplayRole).toString(), "Scheda 500");
        QCOMPARE(cards->titles().cardsRead(), CardTitles::BlockCards);
        // The rest of its block is already there.
        const int blockStart = 499 - 499 % CardTitles::BlockCards;
        QCOMPARE(cards->index(blockStart).data(ProviniModel::TitleRole).toString(),
                 QStringLiteral("Scheda %1").arg(blockStart + 1));
        QCOMPARE(cards->index(blockStart + CardTitles::BlockCards - 1)
                     .data(ProviniModel::TitleRole)
                     .toString(),
                 QStringLiteral("Scheda %1").arg(blockStart + CardTitles::BlockCards));
        QCOMPARE(cards->titles().cardsRead(), CardTitles::BlockCards);
        // The last block holds what is left.
        QCOMPARE(cards->index(999).data(ProviniModel::TitleRole).toString(), "Scheda 1000");
        QCOMPARE(cards->titles().cardsRead(),
                 CardTitles::BlockCards + 1000 % CardTitles::BlockCards);
        QCOMPARE(cards->index(0).data(ProviniModel::TitleRole).toString(), "Scheda 1");
        QCOMPARE(cards->index(1000).data(ProviniModel::TitleRole), QVariant());
    }

    // A card appended by another program shows at the next opening, not before.
    void cardsAppendedMeanwhileShowNextTime()
    {
        QVERIFY(FileBytes::write(albumPath(), albumOf(2)));
        const auto open = model();
        QVERIFY(FileBytes::write(albumPath(), albumOf(3)));
        QCOMPARE(open->rowCount(), 2);
        QCOMPARE(model()->rowCount(), 3);
        QCOMPARE(model()->index(2).data().toString(), "Scheda 3");
    }

    // Each cell shows the placeholder until its thumbnail comes from the background; bad
    // photos cost their own cell only.
    void thumbnailsComeFromTheBackground()
    {
        QVERIFY(FileBytes::write(albumPath(), albumOf(4)));
        storePhoto(1, ExifJpeg::jpeg({}, {640, 480}, Qt::red));
        storePhoto(3, "non una foto");
        storePhoto(4, ExifJpeg::jpeg({}, {300, 600}, Qt::blue));
        const auto cards = model();
        QSignalSpy changed(cards.get(), &QAbstractItemModel::dataChanged);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(thumbnailAt(*cards, row).kind, Thumbnail::Kind::Missing);
            QVERIFY(cards->index(row).data(ProviniModel::PendingRole).toBool());
        }
        QTRY_COMPARE(changed.size(), 4);
        for (int row = 0; row < 4; ++row)
            QVERIFY(!cards->index(row).data(ProviniModel::PendingRole).toBool());
        QCOMPARE(thumbnailAt(*cards, 0).kind, Thumbnail::Kind::Photo);
        QCOMPARE(thumbnailAt(*cards, 0).image.size(), QSize(160, 120));
        QCOMPARE(thumbnailAt(*cards, 1).kind, Thumbnail::Kind::Missing);
        QCOMPARE(thumbnailAt(*cards, 2).kind, Thumbnail::Kind::Broken);
        QCOMPARE(thumbnailAt(*cards, 3).kind, Thumbnail::Kind::Photo);
        QCOMPARE(thumbnailAt(*cards, 3).image.size(), QSize(80, 160));
        // Asked again, a cell is served from what the model keeps.
        QTest::qWait(50);
        QCOMPARE(changed.size(), 4);

        // The cache was filled in the background, and serves the next opening.
        QTRY_VERIFY(QFile::exists(
            cache().largePath(m_folder.filePath("Album_Fotografico/Viaggi_Foto_1.jpg"))));
    }

    // A cell scrolled away before its thumbnail was started is dropped, and served when it
    // comes back: every request is either served or dropped, never both.
    void requestsOfCellsScrolledAwayAreDropped()
    {
        constexpr int Cards = 60;
        QVERIFY(FileBytes::write(albumPath(), albumOf(Cards)));
        for (int position = 1; position <= Cards; ++position)
            storePhoto(position, ExifJpeg::jpeg({}, {1600, 1200}, Qt::green));
        const auto cards = model();
        QSet<qint64> served;
        connect(&cards->loader(), &ThumbnailLoader::loaded, this,
                [&served](qint64 row, const Thumbnail&) { served << row; });
        for (int row = 0; row < Cards; ++row)
            thumbnailAt(*cards, row);
        cards->setVisibleRows(0, 9);
        const auto settled = [&cards] {
            for (int row = 0; row < Cards; ++row)
                if (cards->index(row).data(ProviniModel::PendingRole).toBool())
                    return false;
            return true;
        };
        QTRY_VERIFY(settled());
        QList<int> dropped;
        for (int row = 0; row < Cards; ++row) {
            if (served.contains(row))
                QCOMPARE(thumbnailAt(*cards, row).kind, Thumbnail::Kind::Photo);
            else
                dropped << row;
        }
        QVERIFY(!dropped.isEmpty());
        QVERIFY(dropped.constFirst() > 9);

        // The dropped cell, asked for again, is served; the others are not asked again.
        const int back = dropped.constLast();
        QVERIFY(!cards->index(back).data(ProviniModel::PendingRole).toBool());
        thumbnailAt(*cards, back);
        QVERIFY(cards->index(back).data(ProviniModel::PendingRole).toBool());
        QTRY_VERIFY(served.contains(back));
        QCOMPARE(thumbnailAt(*cards, back).kind, Thumbnail::Kind::Photo);
        QCOMPARE(served.size(), Cards - dropped.size() + 1);
    }

    void loaderHasAThreadPerCore()
    {
        QCOMPARE(model()->loader().threads(), QThread::idealThreadCount());
    }
};

QTEST_GUILESS_MAIN(TestProviniModel)
#include "tst_ProviniModel.moc"
