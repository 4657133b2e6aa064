#include "storage/PhotoReader.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"
#include "support/HostileJpeg.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using Outcome = PhotoReader::Outcome;

namespace {

QByteArray bitmap(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return buffer.data();
}

// Gives a reader stuck on the FIFO an end of file: a writer that opens and closes it.
void releaseReaderOf(const QByteArray& fifo)
{
    for (int attempt = 0; attempt < 500; ++attempt) {
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
            return;
        }
        QThread::msleep(10);
    }
}

} // namespace

class TestPhotoReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QList<QByteArray> m_notUtf8; // names only their bytes can remove

    // Makes what kind names at path; returns the path as the program would be given it.
    QString make(const QString& kind, const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        if (kind == "missing")
            return path;
        if (kind == "device")
            return QStringLiteral("/dev/zero");
        if (kind == "folder")
            QDir().mkpath(path);
        else if (kind == "FIFO")
            ::mkfifo(name.constData(), 0600);
        else if (kind == "name not UTF-8") {
            // The file is there under bytes that are not UTF-8; the text of its name is not.
            const QByteArray bytes = name + "\xff.jpg";
            const QByteArray jpeg = ExifJpeg::jpeg({});
            const int file = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (file < 0 || ::write(file, jpeg.constData(), jpeg.size()) != jpeg.size())
                qFatal("cannot write the file");
            ::close(file);
            m_notUtf8 << bytes;
            return QFile::decodeName(bytes);
        }
        return path;
    }

private slots:
    void cleanupTestCase()
    {
        for (const QByteArray& name : m_notUtf8)
            ::unlink(name.constData());
    }

    // Every kind of file a photo path may name: what is read, and what is refused and why,
    // without decoding what no camera makes.
    void read_data()
    {
        QTest::addColumn<QString>("kind"); // what stands at the path; "file": the bytes
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QSize>("size");
        const QByteArray jpeg = ExifJpeg::jpeg({}, {64, 48});
        QTest::newRow("JPEG") << "file" << jpeg << Outcome::Read << "" << QSize(64, 48);
        QTest::newRow("Bitmap") << "file" << bitmap({30, 20}) << Outcome::Read << ""
                                << QSize(30, 20);
        QTest::newRow("missing") << "missing" << QByteArray() << Outcome::Missing << "non esiste"
                                 << QSize();
        QTest::newRow("name not UTF-8") << "name not UTF-8" << QByteArray() << Outcome::InvalidName
                                        << "nome di file non valido" << QSize();
        QTest::newRow("folder") << "folder" << QByteArray() << Outcome::NotARegularFile
                                << "non è un file regolare" << QSize();
        QTest::newRow("FIFO") << "FIFO" << QByteArray() << Outcome::NotARegularFile
                              << "non è un file regolare" << QSize();
        QTest::newRow("device") << "device" << QByteArray() << Outcome::NotARegularFile
                                << "non è un file regolare" << QSize();
        QTest::newRow("empty file")
            << "file" << QByteArray() << Outcome::NotAPicture << "non è un'immagine" << QSize();
        QTest::newRow("text") << "file" << QByteArray("una nota\n") << Outcome::NotAPicture
                              << "non è un'immagine" << QSize();
        QTest::newRow("JPEG start only") << "file" << QByteArray::fromHex("ffd8ffe0")
                                         << Outcome::NotAPicture << "non è un'immagine" << QSize();
        QTest::newRow("claims 40000 x 40000")
            << "file" << HostileJpeg::claimingSize({40000, 40000}) << Outcome::TooLarge
            << "40000 × 40000 pixel" << QSize();
        QTest::newRow("claims one row past the limit")
            << "file" << HostileJpeg::claimingSize({20000, 12501}) << Outcome::TooLarge
            << "più di 250 milioni" << QSize();
        QTest::newRow("claims the limit")
            << "file" << HostileJpeg::claimingSize({20000, 12500}, HostileJpeg::Scan::Baseline)
            << Outcome::Read << "" << QSize(20000, 12500);
        QTest::newRow("no quantisation tables")
            << "file" << HostileJpeg::withoutQuantisationTables(jpeg) << Outcome::Undecodable
            << "non si decodifica" << QSize();
    }
    void read()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        QFETCH(QString, reason);
        QFETCH(QSize, size);
        QString path = m_folder.filePath(QTest::currentDataTag());
        if (kind == "file")
            QVERIFY(FileBytes::write(path, bytes));
        else
            path = make(kind, path);

        // A reader that waits on the FIFO is let go again, so that the test fails instead.
        auto reading = std::async(std::launch::async, [path] { return PhotoReader::read(path); });
        if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            releaseReaderOf(QFile::encodeName(path));
            reading.wait();
            QFAIL("the read waits for the file");
        }
        const PhotoReader::Result result = reading.get();
        QCOMPARE(result.outcome, outcome);
        QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
        QCOMPARE(result.reason.isEmpty(), outcome == Outcome::Read);
        QCOMPARE(result.photo.isNull(), outcome != Outcome::Read);
        QCOMPARE(result.photo.size(), size);
        if (outcome == Outcome::Read && bytes.startsWith("\xFF\xD8"))
            QCOMPARE(result.photo.jpegBytes(), bytes);
        // What a caller without a use for the reason gets: a null photo where the reader
        // refuses, so that it shows the placeholder.
        QCOMPARE(Photo::fromFile(path).isNull(), outcome != Outcome::Read);
    }

    // The format a file's content says, asked before a drop is taken: only of a regular
    // file, and without waiting for one that is not.
    void format_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG") << "file" << ExifJpeg::jpeg({}) << QByteArray("jpeg");
        QTest::newRow("Bitmap") << "file" << bitmap({4, 4}) << QByteArray("bmp");
        QTest::newRow("text") << "file" << QByteArray("una nota") << QByteArray();
        QTest::newRow("missing") << "missing" << QByteArray() << QByteArray();
        QTest::newRow("folder") << "folder" << QByteArray() << QByteArray();
        QTest::newRow("FIFO") << "FIFO" << QByteArray() << QByteArray();
    }
    void format()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QString path = m_folder.filePath(QStringLiteral("formato ") + QTest::currentDataTag());
        if (kind == "file")
            QVERIFY(FileBytes::write(path, bytes));
        else
            path = make(kind, path);
        auto asking = std::async(std::launch::async, [path] { return PhotoReader::format(path); });
        if (asking.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            releaseReaderOf(QFile::encodeName(path));
            asking.wait();
            QFAIL("the question waits for the file");
        }
        QTEST(asking.get(), "format");
    }

    // JPEG bytes given straight, as the stored versions of a photo are, pass the same checks.
    void jpegBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("JPEG") << ExifJpeg::jpeg({}) << Outcome::Read;
        QTest::newRow("Bitmap") << bitmap({4, 4}) << Outcome::NotAPicture;
        QTest::newRow("claims 40000 x 40000")
            << HostileJpeg::claimingSize({40000, 40000}) << Outcome::TooLarge;
        QTest::newRow("no quantisation tables")
            << HostileJpeg::withoutQuantisationTables(ExifJpeg::jpeg({})) << Outcome::Undecodable;
    }
    void jpegBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        const PhotoReader::Result result = PhotoReader::readJpeg(bytes);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(Photo::fromJpegBytes(bytes).isNull(), outcome != Outcome::Read);
    }
};

QTEST_GUILESS_MAIN(TestPhotoReader)
#include "tst_PhotoReader.moc"
