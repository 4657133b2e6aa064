#include "storage/PhotoReader.h"

#include "storage/SystemError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = PhotoReader::Outcome;
using Result = PhotoReader::Result;

// The largest reduction libjpeg decodes at.
constexpr int LargestReduction = 8;

Result refused(Outcome outcome, const QString& reason)
{
    return {Photo(), outcome, reason};
}

std::optional<Result> sizeRefusal(QSize size)
{
    if (size.isEmpty())
        return refused(Outcome::NotAPicture, QStringLiteral("non è un'immagine"));
    if (qint64(size.width()) * size.height() > PhotoReader::MaxPixels)
        return refused(Outcome::TooLarge,
                       QStringLiteral("è un'immagine troppo grande: %1 × %2 pixel, più di %3 "
                                      "milioni")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(PhotoReader::MaxPixels / 1'000'000));
    return std::nullopt;
}

Result undecodable()
{
    return refused(Outcome::Undecodable, QStringLiteral("è un'immagine che non si decodifica"));
}

Result missingOr(int error, const QString& path)
{
    if (error == ENOENT && SystemError::isUndecodableName(path))
        return refused(Outcome::InvalidName, SystemError::invalidName());
    if (error == ENOENT)
        return refused(Outcome::Missing, QStringLiteral("non esiste"));
    return refused(Outcome::Unreadable,
                   QStringLiteral("non si può leggere: %1").arg(SystemError::text(error)));
}

Result notRegular()
{
    return refused(Outcome::NotARegularFile, QStringLiteral("non è un file regolare"));
}

// Only a regular file is opened: opening a device may set it going, and a FIFO without a
// writer would hang an ordinary open. Non-blocking and checked again once open, in case
// something else took the name in between.
Result openRegular(const QString& path, QFile& file)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        return missingOr(errno, path);
    if (!S_ISREG(status.st_mode))
        return notRegular();
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return missingOr(errno, path);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return notRegular();
    }
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return {Photo(), Outcome::Read, {}};
}

} // namespace

Result PhotoReader::read(const QString& path)
{
    QFile file;
    if (Result opened = openRegular(path, file); opened.outcome != Outcome::Read)
        return opened;
    // Told apart by content, whatever the name says.
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (reader.format().isEmpty())
        return refused(Outcome::NotAPicture, QStringLiteral("non è un'immagine"));
    if (const auto refusal = sizeRefusal(reader.size()))
        return *refusal;
    if (reader.format() == "jpeg") {
        if (!file.seek(0))
            return refused(Outcome::Unreadable,
                           QStringLiteral("non si può leggere: %1").arg(file.errorString()));
        const QByteArray jpeg = file.read(MaxJpegBytes + 1);
        if (jpeg.size() > MaxJpegBytes)
            return refused(Outcome::TooLarge,
                           QStringLiteral("è un file JPEG troppo grande: più di %1 MB")
                               .arg(MaxJpegBytes >> 20));
        return readJpeg(jpeg);
    }
    // Other formats are decoded straight from the file: a camera-sized Bitmap is not first
    // copied whole into memory.
    reader.setAutoTransform(true);
    const Photo photo = Photo::fromImage(reader.read());
    if (photo.isNull())
        return undecodable();
    return {photo, Outcome::Read, {}};
}

Result PhotoReader::readJpeg(const QByteArray& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() != "jpeg")
        return refused(Outcome::NotAPicture, QStringLiteral("non è un'immagine JPEG"));
    const QSize stored = reader.size();
    if (const auto refusal = sizeRefusal(stored))
        return *refusal;
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // The reduction the decoder does by itself, so that no more than a thumbnail's worth of
    // pixels is made; the reader scales before it turns the picture upright.
    reader.setAutoTransform(true);
    reader.setQuality(Photo::ReadQuality);
    reader.setScaledSize(
        QSize(stored.width() / LargestReduction, stored.height() / LargestReduction)
            .expandedTo({1, 1}));
    const QImage reduced = reader.read();
    if (reduced.isNull())
        return undecodable();
    return {Photo::fromCheckedJpeg(jpeg, turned ? stored.transposed() : stored, turned, reduced),
            Outcome::Read,
            {}};
}

QByteArray PhotoReader::format(const QString& path)
{
    QFile file;
    if (openRegular(path, file).outcome != Outcome::Read)
        return {};
    return QImageReader::imageFormat(&file);
}
