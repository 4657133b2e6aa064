#include "storage/AlbumFile.h"

#include "storage/IoError.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

// Writes are not buffered, so another process that takes the lock sees them at once.
constexpr QIODevice::OpenMode ReadWrite = QIODevice::ReadWrite | QIODevice::Unbuffered;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Holds the exclusive lock on the open file for one append or overwrite, so that two
// programs adding cards at the same time never both write at the same position.
class ExclusiveLock
{
public:
    explicit ExclusiveLock(const QFile& file) : m_descriptor(file.handle())
    {
        int result;
        do {
            result = ::flock(m_descriptor, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        if (result != 0)
            throw IoError(QStringLiteral("impossibile bloccare l'archivio: %1 (%2)")
                              .arg(systemError(), file.fileName()));
    }
    ~ExclusiveLock() { ::flock(m_descriptor, LOCK_UN); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

private:
    int m_descriptor;
};

} // namespace

AlbumFile::AlbumFile(const QString& path) : m_file(path)
{
    // Open mode creates a missing file and never truncates an existing one: an album that
    // cannot be opened (locked, no rights) must not be replaced by an empty file.
    if (!m_file.open(ReadWrite))
        fail(
            QStringLiteral("impossibile aprire o creare l'archivio: %1").arg(m_file.errorString()));
}

AlbumFile::AlbumFile(const QString& path, QIODevice::OpenMode mode) : m_file(path)
{
    if (!QFileInfo::exists(path))
        fail(QStringLiteral("l'archivio non esiste"));
    if (!m_file.open(mode | QIODevice::ExistingOnly))
        fail(QStringLiteral("impossibile aprire l'archivio: %1").arg(m_file.errorString()));
}

AlbumFile::~AlbumFile() = default;

AlbumFile AlbumFile::openForReading(const QString& path)
{
    return AlbumFile(path, QIODevice::ReadOnly | QIODevice::Unbuffered);
}

AlbumFile AlbumFile::openExisting(const QString& path)
{
    return AlbumFile(path, ReadWrite);
}

void AlbumFile::fail(const QString& what) const
{
    throw IoError(QStringLiteral("%1 (%2)").arg(what, m_file.fileName()));
}

qint64 AlbumFile::size() const
{
    // Asked of the system each time: another program may have appended meanwhile.
    struct stat status;
    if (!m_file.isOpen() || ::fstat(m_file.handle(), &status) != 0)
        fail(QStringLiteral("impossibile leggere la dimensione dell'archivio"));
    return status.st_size;
}

int AlbumFile::count() const
{
    return int(size() / TScheda::Size);
}

bool AlbumFile::hasPartialRecord() const
{
    return size() % TScheda::Size != 0;
}

void AlbumFile::seek(int index)
{
    if (index < 0)
        fail(QStringLiteral("posizione %1 non valida").arg(qint64(index) + 1));
    m_index = index;
}

void AlbumFile::failOnCard(const QString& doing) const
{
    fail(QStringLiteral("impossibile %1 la scheda %2: %3")
             .arg(doing)
             .arg(m_index + 1)
             .arg(m_file.errorString()));
}

void AlbumFile::seekToCurrent()
{
    if (!m_file.seek(qint64(m_index) * TScheda::Size))
        failOnCard(QStringLiteral("raggiungere"));
}

void AlbumFile::read(TScheda& buffer)
{
    if (m_index >= count())
        fail(QStringLiteral("nessuna scheda completa in posizione %1").arg(m_index + 1));
    seekToCurrent();
    if (m_file.read(buffer.data(), TScheda::Size) != TScheda::Size)
        failOnCard(QStringLiteral("leggere"));
    ++m_index;
}

void AlbumFile::write(const TScheda& buffer)
{
    // Writing past the end would leave a gap of cards nobody wrote.
    if (m_index > count())
        fail(QStringLiteral("impossibile scrivere la scheda %1 oltre la fine dell'archivio")
                 .arg(m_index + 1));
    seekToCurrent();
    if (m_file.write(buffer.data(), TScheda::Size) != TScheda::Size)
        failOnCard(QStringLiteral("scrivere"));
    ++m_index;
}

int AlbumFile::position() const
{
    return m_index;
}

void AlbumFile::scan(const std::function<void(int position, const TScheda& card)>& visit)
{
    // A card is its 3548 bytes and nothing else, so a block of the file is an array of cards.
    static_assert(sizeof(TScheda) == TScheda::Size && alignof(TScheda) == 1 &&
                  std::is_trivially_copyable_v<TScheda> && std::is_standard_layout_v<TScheda>);
    // 1024 records are 887 pages of 4096 bytes: every block starts on a page boundary.
    constexpr int BlockCards = 1024;
    std::vector<TScheda> copied; // only where the file cannot be mapped
    m_index = 0;
    while (m_index < count()) {
        const int cards = std::min(BlockCards, count() - m_index);
        const qint64 offset = qint64(m_index) * TScheda::Size;
        const qint64 bytes = qint64(cards) * TScheda::Size;
        // Mapping spares copying every byte when the search looks at a few fields of each
        // card. Cards are only ever appended or overwritten in place, never cut off, so the
        // mapped records stay in the file while they are read.
        uchar* mapped = m_file.map(offset, bytes, QFileDevice::MapPrivateOption);
        const auto unmap = qScopeGuard([&] {
            if (mapped)
                m_file.unmap(mapped);
        });
        const TScheda* block = reinterpret_cast<const TScheda*>(mapped);
        if (!block) {
            copied.resize(std::size_t(cards));
            seekToCurrent();
            if (m_file.read(reinterpret_cast<char*>(copied.data()), bytes) != bytes)
                failOnCard(QStringLiteral("leggere"));
            block = copied.data();
        }
        for (int i = 0; i < cards; ++i)
            visit(++m_index, block[i]);
    }
}

void AlbumFile::close()
{
    m_file.close();
}

int AlbumFile::append(std::span<const TScheda> cards)
{
    const ExclusiveLock lock(m_file);
    // A trailing partial record is not a card: the new ones go at the whole-record
    // boundary and overwrite it, so that the first one's position is the count plus one.
    m_index = count();
    const int first = m_index + 1;
    for (const TScheda& card : cards)
        write(card);
    flushToDisk();
    return first;
}

void AlbumFile::overwrite(int position, const TScheda& buffer)
{
    const ExclusiveLock lock(m_file);
    if (position < 1 || position > count())
        fail(QStringLiteral("nessuna scheda in posizione %1").arg(position));
    m_index = position - 1;
    write(buffer);
    flushToDisk();
}

void AlbumFile::flushToDisk()
{
    if (::fsync(m_file.handle()) != 0)
        fail(QStringLiteral("impossibile salvare su disco l'archivio: %1").arg(systemError()));
}
