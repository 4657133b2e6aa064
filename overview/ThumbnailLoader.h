#pragma once

#include "overview/Thumbnail.h"
#include "overview/ThumbnailCache.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <memory>

// Makes thumbnails away from the user-interface thread, on a thread pool of its own with
// one thread a core. Requests are served in the order they come; those no longer wanted are
// dropped before they start. The cache is written when no cell waits, or when what waits to
// be written would take too much memory.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    ThumbnailLoader(const ThumbnailCache& cache, QSize box, QObject* parent = nullptr);
    // Drops what has not started and waits for what has, cache writes included.
    ~ThumbnailLoader() override;

    QSize box() const { return m_box; }
    int threads() const { return m_pool.maxThreadCount(); }

    // Queues the thumbnail of the photo at path; loaded() brings it, tagged with key.
    void request(qint64 key, const QString& photoPath);
    // Drops the queued requests whose key lies outside [first, last]; returns their keys.
    QList<qint64> keepOnly(qint64 first, qint64 last);

signals:
    void loaded(qint64 key, const Thumbnail& thumbnail);

private:
    struct Queue;
    void work();

    QSize m_box;
    std::unique_ptr<Queue> m_queue;
    QThreadPool m_pool;
};
