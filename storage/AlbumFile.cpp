#include "storage/AlbumFile.h"

#include "storage/IoError.h"
#include "storage/MappedReadGuard.h"
#include "storage/PosixIo.h"
#include "storage/SystemError.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

// Non-blocking so that a FIFO in the album's place cannot hang the open; for a regular file
// the flag changes nothing.
constexpr int OpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
constexpr std::chrono::milliseconds LockRetry{20};

bool sameBytes(const TScheda& a, const TScheda& b)
{
    return std::memcmp(a.data(), b.data(), TScheda::Size) == 0;
}

} // namespace

AlbumFile::Descriptor::~Descriptor()
{
    close();
}

void AlbumFile::Descriptor::close()
{
    if (value >= 0)
        ::close(value);
    value = -1;
}

AlbumFile::Lock::Lock(const AlbumFile& album, bool exclusive) : m_album(album)
{
    if (m_album.m_lock == LockState::None) {
        m_album.takeLock(exclusive);
        m_taken = true;
    } else if (exclusive && m_album.m_lock == LockState::Shared) {
        m_album.fail(QStringLiteral("impossibile scrivere l'archivio sotto il blocco di lettura"));
    }
}

AlbumFile::Lock::~Lock()
{
    if (m_taken)
        m_album.releaseLock();
}

AlbumFile::AlbumFile(const QString& path) : m_path(path)
{
    // Never truncates: an album that cannot be opened (locked, no rights) must not be
    // replaced by an empty file.
    const QByteArray name = QFile::encodeName(path);
    constexpr int Flags = OpenFlags | O_RDWR;
    int descriptor = ::open(name.constData(), Flags);
    bool created = false;
    if (descriptor < 0 && errno == ENOENT) {
        descriptor = ::open(name.constData(), Flags | O_CREAT | O_EXCL, 0666);
        created = descriptor >= 0;
        if (descriptor < 0 && errno == EEXIST)
            descriptor = ::open(name.constData(), Flags);
    }
    adopt(descriptor, QStringLiteral("aprire o creare"));
    if (created) {
        // A new album stays after a power cut, as its creator was told.
        int error = PosixIo::sync(m_descriptor.value);
        if (error == 0)
            error = PosixIo::syncFolderOf(path);
        if (error != 0)
            fail(QStringLiteral("impossibile salvare su disco il nuovo archivio: %1")
                     .arg(SystemError::text(error)));
    }
}

AlbumFile::AlbumFile(const QString& path, Mode mode, Links links)
    : m_path(path), m_readOnly(mode == Mode::ReadOnly)
{
    const int flags =
        OpenFlags | (m_readOnly ? O_RDONLY : O_RDWR) | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags);
    const bool link = descriptor < 0 && errno == ELOOP && links == Links::Refuse;
    adopt(descriptor, QStringLiteral("aprire"),
          link ? QStringLiteral("è un collegamento simbolico") : QString());
}

AlbumFile::~AlbumFile() = default;

AlbumFile AlbumFile::openForReading(const QString& path)
{
    return AlbumFile(path, Mode::ReadOnly, Links::Follow);
}

AlbumFile AlbumFile::openExisting(const QString& path, Links links)
{
    return AlbumFile(path, Mode::ReadWrite, links);
}

void AlbumFile::adopt(int descriptor, const QString& doing, const QString& cause)
{
    const auto failOpening = [&](const QString& why) {
        fail(QStringLiteral("impossibile %1 l'archivio: %2").arg(doing, why));
    };
    if (descriptor < 0) {
        const int error = errno;
        failOpening(!cause.isEmpty()  ? cause
                    : error == ENOENT ? QStringLiteral("l'archivio non esiste")
                                      : SystemError::text(error));
    }
    m_descriptor.value = descriptor;
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        failOpening(SystemError::text(errno));
    if (S_ISDIR(status.st_mode))
        failOpening(SystemError::text(EISDIR));
    if (!S_ISREG(status.st_mode))
        failOpening(QStringLiteral("non è un file regolare"));
}

void AlbumFile::fail(const QString& what) const
{
    throw IoError(QStringLiteral("%1 (%2)").arg(what, m_path));
}

void AlbumFile::failOnCard(const QString& doing, int error) const
{
    fail(QStringLiteral("impossibile %1 la scheda %2: %3")
             .arg(doing)
             .arg(m_cursor)
             .arg(SystemError::text(error)));
}

AlbumFile::Lock AlbumFile::lockShared() const
{
    return Lock(*this, false);
}

AlbumFile::Lock AlbumFile::lockExclusive() const
{
    return Lock(*this, true);
}

void AlbumFile::takeLock(bool exclusive) const
{
    // Polled rather than waited for, so that a program that keeps the lock cannot hang us.
    const int operation = (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + m_lockWait;
    m_lockTaken = true;
    while (::flock(m_descriptor.value, operation) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error == ENOLCK || error == EOPNOTSUPP) {
            // The file system keeps no locks: there is nothing to wait for.
            m_lockTaken = false;
            break;
        }
        if (error != EWOULDBLOCK)
            fail(QStringLiteral("impossibile bloccare l'archivio: %1")
                     .arg(SystemError::text(error)));
        if (std::chrono::steady_clock::now() >= deadline)
            fail(QStringLiteral("l'archivio è in uso da parte di un altro programma; "
                                "riprovare più tardi"));
        std::this_thread::sleep_for(LockRetry);
    }
    m_lock = exclusive ? LockState::Exclusive : LockState::Shared;
}

void AlbumFile::releaseLock() const
{
    if (m_lockTaken)
        ::flock(m_descriptor.value, LOCK_UN);
    m_lock = LockState::None;
    m_lockTaken = false;
}

qint64 AlbumFile::size() const
{
    // Asked of the system each time: another program may have appended meanwhile.
    struct stat status;
    if (::fstat(m_descriptor.value, &status) != 0)
        fail(QStringLiteral("impossibile leggere la dimensione dell'archivio: %1")
                 .arg(SystemError::text(errno)));
    return status.st_size;
}

qint64 AlbumFile::count() const
{
    const Lock lock = lockShared();
    return size() / TScheda::Size;
}

bool AlbumFile::hasPartialRecord() const
{
    const Lock lock = lockShared();
    return size() % TScheda::Size != 0;
}

void AlbumFile::seek(qint64 position)
{
    if (position < 1)
        fail(QStringLiteral("posizione %1 non valida").arg(position));
    m_cursor = position;
}

void AlbumFile::readAt(qint64 position, TScheda& buffer)
{
    m_cursor = position;
    if (position > count())
        fail(QStringLiteral("nessuna scheda completa in posizione %1").arg(position));
    if (const int error = PosixIo::readAll(m_descriptor.value, buffer.data(), TScheda::Size,
                                           (position - 1) * TScheda::Size))
        failOnCard(QStringLiteral("leggere"), error);
}

void AlbumFile::read(TScheda& buffer)
{
    const Lock lock = lockShared();
    readAt(m_cursor, buffer);
    ++m_cursor;
}

void AlbumFile::write(const TScheda& buffer)
{
    const Lock lock = lockExclusive();
    if (m_readOnly)
        fail(QStringLiteral("l'archivio è aperto in sola lettura"));
    // Writing past the end would leave a gap of cards nobody wrote.
    if (m_cursor > count() + 1)
        fail(QStringLiteral("impossibile scrivere la scheda %1 oltre la fine dell'archivio")
                 .arg(m_cursor));
    if (const int error =
            PosixIo::writeAll(m_descriptor.value, QByteArrayView(buffer.data(), TScheda::Size),
                              (m_cursor - 1) * TScheda::Size))
        failOnCard(QStringLiteral("scrivere"), error);
    ++m_cursor;
}

qint64 AlbumFile::position() const
{
    return m_cursor;
}

void AlbumFile::scanBlocks(
    const std::function<void(qint64 firstPosition, std::span<const TScheda> cards)>& visit)
{
    // A card is its 3548 bytes and nothing else, so a block of the file is an array of cards.
    static_assert(sizeof(TScheda) == TScheda::Size && alignof(TScheda) == 1 &&
                  std::is_trivially_copyable_v<TScheda> && std::is_standard_layout_v<TScheda>);
    // 1024 records are 887 pages of 4096 bytes: every block starts on a page boundary.
    constexpr qint64 BlockCards = 1024;
    const Lock lock = lockShared();
    const qint64 total = count();
    std::vector<TScheda> copied; // only where the file cannot be mapped
    m_cursor = 1;
    while (m_cursor <= total) {
        const qint64 cards = std::min(BlockCards, total - m_cursor + 1);
        const qint64 offset = (m_cursor - 1) * TScheda::Size;
        const qint64 bytes = cards * TScheda::Size;
        // Mapping spares copying every byte when the search looks at a few fields of each
        // card. The shared lock keeps out the writers that take it; a program that shortens
        // the file without it faults the pages it took away, which the guard catches, and
        // leaves the last page short, which the size read afterwards shows.
        void* mapped =
            ::mmap(nullptr, std::size_t(bytes), PROT_READ, MAP_PRIVATE, m_descriptor.value, offset);
        const auto unmap = qScopeGuard([&] {
            if (mapped != MAP_FAILED)
                ::munmap(mapped, std::size_t(bytes));
        });
        const TScheda* block = static_cast<const TScheda*>(mapped);
        if (mapped == MAP_FAILED) {
            copied.resize(std::size_t(cards));
            if (const int error = PosixIo::readAll(
                    m_descriptor.value, reinterpret_cast<char*>(copied.data()), bytes, offset))
                failOnCard(QStringLiteral("leggere"), error);
            block = copied.data();
        }
        const MappedReadGuard guard(block, std::size_t(bytes));
        visit(m_cursor, std::span(block, std::size_t(cards)));
        if (guard.faulted() || size() < offset + bytes)
            fail(QStringLiteral("l'archivio è stato modificato da un altro programma durante la "
                                "lettura"));
        m_cursor += cards;
    }
}

void AlbumFile::scan(const std::function<void(qint64 position, const TScheda& card)>& visit)
{
    scanBlocks([&visit](qint64 position, std::span<const TScheda> cards) {
        for (const TScheda& card : cards)
            visit(position++, card);
    });
}

void AlbumFile::close()
{
    releaseLock();
    m_descriptor.close();
}

qint64 AlbumFile::append(std::span<const TScheda> cards)
{
    const Lock lock = lockExclusive();
    const qint64 original = size();
    // A trailing partial record is not a card: the new ones go at the whole-record
    // boundary and overwrite it, so that the first one's position is the count plus one.
    const qint64 boundary = original / TScheda::Size * TScheda::Size;
    QByteArray tail(original - boundary, '\0');
    if (const int error = PosixIo::readAll(m_descriptor.value, tail.data(), tail.size(), boundary))
        fail(QStringLiteral("impossibile leggere la fine dell'archivio: %1")
                 .arg(SystemError::text(error)));
    const qint64 first = boundary / TScheda::Size + 1;
    m_cursor = first;
    try {
        for (const TScheda& card : cards)
            write(card);
        flushToDisk();
    } catch (const IoError&) {
        // Cards written but not known to be on disk are taken away again: otherwise saving
        // once more would store the same card twice.
        PosixIo::writeAll(m_descriptor.value, tail, boundary);
        if (::ftruncate(m_descriptor.value, original) == 0)
            PosixIo::sync(m_descriptor.value);
        m_cursor = first;
        throw;
    }
    return first;
}

void AlbumFile::checkStored(qint64 position)
{
    if (position < 1 || position > count())
        fail(QStringLiteral("nessuna scheda in posizione %1").arg(position));
}

void AlbumFile::overwrite(qint64 position, const TScheda& buffer)
{
    const Lock lock = lockExclusive();
    checkStored(position);
    TScheda previous;
    readAt(position, previous);
    replaceRecord(position, previous, buffer);
}

AlbumFile::OverwriteOutcome
AlbumFile::overwriteIfUnchanged(qint64 position, const TScheda& expected, const TScheda& buffer)
{
    const Lock lock = lockExclusive();
    checkStored(position);
    TScheda stored;
    readAt(position, stored);
    if (!sameBytes(stored, expected)) {
        m_cursor = position + 1; // as after reading it
        return OverwriteOutcome::Changed;
    }
    replaceRecord(position, stored, buffer);
    return OverwriteOutcome::Overwritten;
}

void AlbumFile::replaceRecord(qint64 position, const TScheda& previous, const TScheda& buffer)
{
    m_cursor = position;
    try {
        write(buffer);
        flushToDisk();
    } catch (const IoError&) {
        PosixIo::writeAll(m_descriptor.value, QByteArrayView(previous.data(), TScheda::Size),
                          (position - 1) * TScheda::Size);
        PosixIo::sync(m_descriptor.value);
        m_cursor = position;
        throw;
    }
}

void AlbumFile::flushToDisk()
{
    if (const int error = PosixIo::sync(m_descriptor.value))
        fail(QStringLiteral("impossibile salvare su disco l'archivio: %1")
                 .arg(SystemError::text(error)));
}
