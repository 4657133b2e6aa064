#pragma once

#include "storage/TScheda.h"

#include <QString>
#include <chrono>
#include <functional>
#include <span>

// An album file: a headerless sequence of 3548-byte TScheda records. Every position in its
// interface counts the cards from 1, as the album's users do.
// Opened for one operation and closed again (the destructor closes it). Only a regular file
// is an album. Every failure raises IoError.
//
// Readers take the album's shared lock and writers its exclusive one, so that a reader never
// sees half a record or half of an append. A lock that another program keeps is waited for
// a few seconds (setLockWait), then the operation fails; where the file system has no
// locks the operations go on without.
class AlbumFile
{
public:
    // Holds the album's lock until destroyed. Operations called meanwhile work under it and
    // take no lock of their own, so that several of them, and work on other files such as
    // the card's photo, happen as one step for every other program.
    class [[nodiscard]] Lock
    {
    public:
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        friend class AlbumFile;
        Lock(const AlbumFile& album, bool exclusive);

        const AlbumFile& m_album;
        bool m_taken = false; // false when an outer lock already covers this one
    };

    enum class OverwriteOutcome
    {
        Overwritten,
        Changed // the stored card is not the expected one: nothing was written
    };

    static constexpr std::chrono::milliseconds DefaultLockWait{5000};

    // open-or-create: opens the file for reading and writing, creating it empty if needed;
    // a new file is synced to disk together with its folder.
    explicit AlbumFile(const QString& path);
    ~AlbumFile();
    AlbumFile(const AlbumFile&) = delete;
    AlbumFile& operator=(const AlbumFile&) = delete;

    enum class Links
    {
        Follow,
        Refuse // a symbolic link is not opened
    };
    // Opens an existing album for reading only; never creates or changes a file.
    static AlbumFile openForReading(const QString& path);
    // Opens an existing album for reading and writing; never creates a file.
    static AlbumFile openExisting(const QString& path, Links links = Links::Follow);

    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    Lock lockShared() const;
    // Fails when this album holds only the shared lock: that cannot be raised without a gap.
    Lock lockExclusive() const;

    qint64 size() const;
    qint64 count() const; // whole records only
    bool hasPartialRecord() const;

    // The cursor: the position of the card the next read or write takes. It is 1 when the
    // album is opened and moves to the next card after each read or write.
    void seek(qint64 position);
    void read(TScheda& buffer); // the card at the cursor; IoError when no whole record is there
    // Over the card at the cursor, or after the last one when the cursor is one past it.
    void write(const TScheda& buffer);
    qint64 position() const; // the cursor
    void close();

    // Under the shared lock, reads every whole record from the first to the end of the
    // file, in blocks of 1024 mapped records, and hands each block to visit with the
    // position (from 1) of its first card; the cursor follows. When another program shortens
    // the file meanwhile, IoError follows the visit of the block it cut short.
    void scanBlocks(
        const std::function<void(qint64 firstPosition, std::span<const TScheda> cards)>& visit);
    // The same, card by card.
    void scan(const std::function<void(qint64 position, const TScheda& card)>& visit);

    // Under the exclusive lock: count, write the cards one after another at the end, sync
    // to disk. Returns the position of the first (count + 1); the others follow it in order.
    // On any failure the file is put back as it was, so a card is either stored at its
    // position or not at all.
    qint64 append(std::span<const TScheda> cards);
    qint64 append(const TScheda& buffer) { return append(std::span(&buffer, 1)); }
    // Under the same lock: write the record at the position (from 1) and sync; on failure
    // the previous record is put back.
    void overwrite(qint64 position, const TScheda& buffer);
    // The same, but only while the stored record is still byte for byte the expected one,
    // the one the caller read: another program's save in between is reported, not lost.
    OverwriteOutcome overwriteIfUnchanged(qint64 position, const TScheda& expected,
                                          const TScheda& buffer);

private:
    enum class Mode
    {
        ReadOnly,
        ReadWrite
    };
    AlbumFile(const QString& path, Mode mode, Links links);
    void adopt(int descriptor, const QString& doing, const QString& cause = {});
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void failOnCard(const QString& doing, int error) const;
    void takeLock(bool exclusive) const;
    void releaseLock() const;
    void checkStored(qint64 position);
    void readAt(qint64 position, TScheda& buffer);
    void replaceRecord(qint64 position, const TScheda& previous, const TScheda& buffer);
    void flushToDisk();

    enum class LockState
    {
        None,
        Shared,
        Exclusive
    };

    // Closed with the album, also when opening fails half-way.
    struct Descriptor
    {
        int value = -1;
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
        void close();
    };

    QString m_path;
    Descriptor m_descriptor;
    bool m_readOnly = false;
    qint64 m_cursor = 1;
    // Which lock the album holds now: bookkeeping, not the album's content.
    mutable LockState m_lock = LockState::None;
    mutable bool m_lockTaken = false; // false while the file system offers no locks
    std::chrono::milliseconds m_lockWait = DefaultLockWait;
};
