#include "outputs/ExportFile.h"

#include "storage/IoError.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A rename is only durable once the folder that holds both names is synced.
bool syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

ExportFile::ExportFile(const QString& path)
    : m_path(path), m_file(QFileInfo(path).absoluteFilePath() + QStringLiteral(".XXXXXX"))
{
    if (!m_file.open())
        fail(QStringLiteral("impossibile creare il file temporaneo"), m_file.errorString());
    // The temporary file is private; the finished file is as readable as any other.
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

ExportFile::~ExportFile() = default;

void ExportFile::fail(const QString& what, const QString& reason) const
{
    throw IoError(QStringLiteral("%1: %2 (%3)").arg(what, reason, m_path));
}

void ExportFile::write(QByteArrayView bytes)
{
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        fail(QStringLiteral("impossibile scrivere il file"), m_file.errorString());
}

void ExportFile::commit()
{
    // A failed final flush (a full disk) must stop here, before the short file is renamed.
    if (!m_file.flush())
        fail(QStringLiteral("impossibile scrivere il file"), m_file.errorString());
    if (::fsync(m_file.handle()) != 0)
        fail(QStringLiteral("impossibile salvare su disco il file"), systemError());
    m_file.close();
    if (::rename(QFile::encodeName(m_file.fileName()).constData(),
                 QFile::encodeName(m_path).constData()) != 0)
        fail(QStringLiteral("impossibile sostituire il file"), systemError());
    m_file.setAutoRemove(false);
    if (!syncFolder(QFileInfo(m_path).absolutePath()))
        fail(QStringLiteral("impossibile salvare su disco la cartella del file"), systemError());
}
