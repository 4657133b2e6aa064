/*
 * Installs or removes the desktop entry and the hicolor icons for one program folder and data
 * home. files() gives the four target paths in writing order. install builds the four contents in
 * that same order and pairs them by index: the SVG from the resource, two PNGs rendered from it,
 * then the entry text. Each file is written only when it differs. remove walks the same list
 * backwards.
 */
#include "tools/DesktopIntegration.h"

#include "shell/Maker.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/SystemError.h"
#include "tools/DesktopEntry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cerrno>
#include <unistd.h>

namespace {

const QString IconResource = QStringLiteral(":/tool/pellicora.svg");
constexpr int IconSides[] = {48, 256};

// With size "48x48" this gives <dataHome>/icons/hicolor/48x48/apps/<id>.png. Only "scalable" takes
// the svg extension.
QString iconPath(const QString& dataHome, const QString& size)
{
    return QStringLiteral("%1/icons/hicolor/%2/apps/%3.%4")
        .arg(dataHome, size, Maker::applicationId(),
             size == u"scalable" ? QStringLiteral("svg") : QStringLiteral("png"));
}

QString sideName(int side)
{
    return QStringLiteral("%1x%1").arg(side);
}

QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("impossibile leggere l'icona %1").arg(path));
    return file.readAll();
}

QByteArray renderedPng(int side)
{
    // A transparent fill, then the SVG rendered with antialiasing over the whole square. The image
    // is converted to non-premultiplied ARGB32 before it is saved as PNG.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(IconResource).render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        throw IoError(QStringLiteral("impossibile disegnare l'icona di %1 pixel").arg(side));
    return png;
}

// False when the file already holds the content.
bool replace(const QString& path, const QByteArray& content)
{
    QFile existing(path);
    // A file that cannot be opened, a missing one for instance, counts as different and is
    // written.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw IoError(QStringLiteral("impossibile creare la cartella %1").arg(folder));
    AtomicFile::replace(path, content);
    return true;
}

} // namespace

// Cleaned, so that the paths built by joining with a slash have no doubled or trailing separators.
DesktopIntegration::DesktopIntegration(const QString& programFolder, const QString& dataHome)
    : m_programFolder(QDir::cleanPath(programFolder)), m_dataHome(QDir::cleanPath(dataHome))
{
}

QString DesktopIntegration::userDataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is ignored.
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString DesktopIntegration::program() const
{
    return m_programFolder + QStringLiteral("/pellicora");
}

QString DesktopIntegration::entryPath() const
{
    return QStringLiteral("%1/applications/%2.desktop").arg(m_dataHome, Maker::applicationId());
}

QStringList DesktopIntegration::files() const
{
    QStringList paths{iconPath(m_dataHome, QStringLiteral("scalable"))};
    for (const int side : IconSides)
        paths << iconPath(m_dataHome, sideName(side));
    return paths << entryPath();
}

QList<DesktopIntegration::Written> DesktopIntegration::install() const
{
    QList<QByteArray> contents{resource(IconResource)};
    for (const int side : IconSides)
        contents << renderedPng(side);
    contents << DesktopEntry::text(program());
    const QStringList paths = files();
    QList<Written> written;
    // contents[i] belongs to paths[i], so a new file must take the same place in both lists.
    for (qsizetype i = 0; i < paths.size(); ++i)
        written.append({paths[i], replace(paths[i], contents[i])});
    return written;
}

QStringList DesktopIntegration::remove() const
{
    QStringList removed;
    const QStringList paths = files();
    for (auto path = paths.crbegin(); path != paths.crend(); ++path) {
        // A file already gone (ENOENT) is passed over, so remove can run again. Any other failure
        // stops before the remaining files.
        if (::unlink(QFile::encodeName(*path).constData()) == 0)
            removed << *path;
        else if (errno != ENOENT)
            throw IoError(QStringLiteral("impossibile togliere il file %1: %2")
                              .arg(*path, SystemError::text(errno)));
    }
    return removed;
}
