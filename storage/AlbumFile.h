#pragma once

#include "storage/TScheda.h"

#include <QFile>
#include <QString>
#include <functional>
#include <span>

// An album file: a headerless sequence of 3548-byte TScheda records, positions from 1.
// Opened for one operation and closed again (the destructor closes it). Every failure
// raises IoError.
class AlbumFile
{
public:
    // open-or-create: opens the file for reading and writing, creating it empty if needed.
    explicit AlbumFile(const QString& path);
    ~AlbumFile();
    AlbumFile(const AlbumFile&) = delete;
    AlbumFile& operator=(const AlbumFile&) = delete;

    // Opens an existing album for reading only; never creates or changes a file.
    static AlbumFile openForReading(const QString& path);
    // Opens an existing album for reading and writing; never creates a file.
    static AlbumFile openExisting(const QString& path);

    qint64 size() const;
    int count() const; // whole records only
    bool hasPartialRecord() const;

    void seek(int index);       // index counted from 0
    void read(TScheda& buffer); // IoError when no whole record is there
    void write(const TScheda& buffer);
    int position() const; // the current index
    void close();

    // Reads every whole record from the first to the end of the file, in blocks of 1024
    // mapped records, and hands each card to visit with its position (from 1); the current
    // index follows.
    void scan(const std::function<void(int position, const TScheda& card)>& visit);

    // Under an exclusive lock held for the whole operation: count, write the cards one after
    // another at the end, flush. Returns the position of the first (count + 1); the others
    // follow it in order.
    int append(std::span<const TScheda> cards);
    int append(const TScheda& buffer) { return append(std::span(&buffer, 1)); }
    // Under the same lock: write the record at the position (from 1) and flush.
    void overwrite(int position, const TScheda& buffer);

private:
    AlbumFile(const QString& path, QIODevice::OpenMode mode);
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void failOnCard(const QString& doing) const;
    void seekToCurrent();
    void flushToDisk();

    QFile m_file;
    int m_index = 0;
};
