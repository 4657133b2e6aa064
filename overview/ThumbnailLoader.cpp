/*
 * Builds cell thumbnails on the loader's own thread pool while the caller goes on. request()
 * queues a (key, path) pair under the mutex and starts one more pool task only while fewer tasks
 * run than the pool has threads. Each task loops in work(), taking waiting cells first and pending
 * cache writes after them, and ends once both queues are empty. Finished thumbnails return through
 * a queued call that emits loaded(). keepOnly() prunes cells still waiting, and the destructor
 * empties that queue before it waits. The queue lives behind a unique_ptr so that Queue stays
 * declared only in this file.
 */
#include "overview/ThumbnailLoader.h"

#include "overview/ThumbnailMaker.h"

#include <QMutex>
#include <QThread>

#include <deque>

namespace {
// Large thumbnails waiting for the cache at most, about 10 MB: past them the cache is written
// before the next cell is served, so that a long scroll does not pile them up.
constexpr std::size_t MaxCacheWrites = 64;
} // namespace

struct ThumbnailLoader::Queue
{
    struct Request
    {
        qint64 key;
        QString photoPath;
    };

    explicit Queue(const ThumbnailCache& cache) : cache(cache) {}

    const ThumbnailCache cache;
    QMutex mutex;
    std::deque<Request> requests;                       // cells waiting, first come first
    std::deque<ThumbnailMaker::CacheEntry> cacheWrites; // after every waiting cell
    // How many pool tasks are inside work(). It is changed only under the mutex, together with the
    // queues, so a request pushed just after a task decided to stop sees the lowered count and
    // starts a fresh task.
    int workers = 0;
};

ThumbnailLoader::ThumbnailLoader(const ThumbnailCache& cache, QSize box, QObject* parent)
    : QObject(parent), m_box(box), m_queue(std::make_unique<Queue>(cache))
{
    qRegisterMetaType<Thumbnail>();
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
}

ThumbnailLoader::~ThumbnailLoader()
{
    {
        QMutexLocker lock(&m_queue->mutex);
        m_queue->requests.clear();
    }
    m_pool.waitForDone();
}

void ThumbnailLoader::request(qint64 key, const QString& photoPath)
{
    bool start = false;
    {
        QMutexLocker lock(&m_queue->mutex);
        m_queue->requests.push_back({key, photoPath});
        // When every thread already runs a task, none is started, because a running task only
        // returns after finding both queues empty under this same lock, and by then it would have
        // taken this request.
        if (m_queue->workers < m_pool.maxThreadCount()) {
            ++m_queue->workers;
            start = true;
        }
    }
    if (start)
        m_pool.start([this] { work(); });
}

QList<qint64> ThumbnailLoader::keepOnly(qint64 first, qint64 last)
{
    QList<qint64> dropped;
    QMutexLocker lock(&m_queue->mutex);
    // Keeps the queue order of the kept requests, and returns the dropped keys in that same order
    // so the caller can forget them.
    std::erase_if(m_queue->requests, [&](const Queue::Request& request) {
        const bool outside = request.key < first || request.key > last;
        if (outside)
            dropped << request.key;
        return outside;
    });
    return dropped;
}

void ThumbnailLoader::work()
{
    for (;;) {
        std::optional<Queue::Request> request;
        std::optional<ThumbnailMaker::CacheEntry> write;
        {
            QMutexLocker lock(&m_queue->mutex);
            // Once 64 writes wait, each turn of a task writes one entry, which brings the count to
            // 63 and lets the next cell through, so cells and writes alternate until the pile
            // shrinks.
            const bool writesPiledUp = m_queue->cacheWrites.size() >= MaxCacheWrites;
            if (!m_queue->requests.empty() && !writesPiledUp) {
                request = std::move(m_queue->requests.front());
                m_queue->requests.pop_front();
            } else if (!m_queue->cacheWrites.empty()) {
                write = std::move(m_queue->cacheWrites.front());
                m_queue->cacheWrites.pop_front();
            } else {
                --m_queue->workers;
                return;
            }
        }
        if (write) {
            write->writeTo(m_queue->cache);
            continue;
        }
        // The photo is read and decoded outside the lock, so other tasks can take requests
        // meanwhile.
        ThumbnailMaker::Made made = ThumbnailMaker::make(request->photoPath, m_queue->cache, m_box);
        // Delivered on the loader's thread; dropped if the loader is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, key = request->key, thumbnail = std::move(made.thumbnail)] {
                emit loaded(key, thumbnail);
            },
            Qt::QueuedConnection);
        // The cache entry is queued only after the thumbnail is sent, so the cell is shown before
        // anything is written to disk.
        if (made.toCache) {
            QMutexLocker lock(&m_queue->mutex);
            m_queue->cacheWrites.push_back(std::move(*made.toCache));
        }
    }
}
