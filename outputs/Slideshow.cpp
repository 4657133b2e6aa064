/*
 * Runs one album's slideshow step by step. Each tick builds a throwaway album wrapper that opens
 * the file lazily at its first use, lets the timeline read through it, and drops it when the step
 * returns. Photos are fetched separately, by position, from the photo store.
 */
#include "outputs/Slideshow.h"

#include "common/TextRules.h"
#include "storage/AlbumFile.h"
#include "storage/PhotoStore.h"

#include <optional>

namespace {

// Opened at the step's first question and closed when the step is over.
class AlbumOfOneStep : public SlideshowTimeline::Album
{
public:
    explicit AlbumOfOneStep(const QString& path) : m_path(path) {}

    qint64 count() override { return opened().count(); }
    void read(qint64 index) override
    {
        AlbumFile& album = opened();
        // The timeline's positions count from 0, but the file is sought one further on. The record
        // read is thrown away: only whether the read succeeds matters.
        album.seek(index + 1);
        TScheda record;
        album.read(record);
    }

private:
    AlbumFile& opened()
    {
        if (!m_file)
            m_file.emplace(m_path);
        return *m_file;
    }

    QString m_path;
    std::optional<AlbumFile> m_file;
};

} // namespace

Slideshow::Slideshow(const QString& programFolder, const QString& albumName,
                     const QString& albumPath)
    : m_programFolder(programFolder), m_albumName(TextRules::trimmed(albumName)),
      m_albumPath(TextRules::trimmed(albumPath))
{
}

SlideshowStep Slideshow::tick()
{
    AlbumOfOneStep album(m_albumPath);
    return m_timeline.tick(album);
}

Photo Slideshow::photo(qint64 position) const
{
    return PhotoStore::readPhoto(m_programFolder, m_albumName, position);
}
