/*
 * A filter on the target decides on every drag enter, move and drop. Several local items, or one
 * folder, go to the many handler when one is set. Otherwise the first area under the pointer takes
 * a single local file that accepts approves. Accepted drags become copies, and their handler runs
 * later from the event loop.
 */
#include "kit/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDrop::FileDrop(QWidget& target, Accepts accepts)
    : QObject(&target), m_accepts(std::move(accepts))
{
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

void FileDrop::onDrop(Dropped dropped, const QRect& area)
{
    m_areas.append({area, std::move(dropped)});
}

void FileDrop::onDropMany(DroppedMany dropped)
{
    m_droppedMany = std::move(dropped);
}

QStringList FileDrop::acceptedMany(const QMimeData& data) const
{
    const QList<QUrl> urls = data.urls();
    if (!m_droppedMany || urls.isEmpty())
        return {};
    QStringList paths;
    for (const QUrl& url : urls) {
        const QFileInfo item(url.toLocalFile());
        // One item that is neither a local file nor a folder refuses the whole drag.
        if (!url.isLocalFile() || !(item.isFile() || item.isDir()))
            return {};
        paths << item.filePath();
    }
    // A single file is left to the areas; only a single folder counts as many.
    if (paths.size() == 1 && !QFileInfo(paths.front()).isDir())
        return {};
    return paths;
}

QString FileDrop::acceptedFile(const QMimeData& data) const
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString path = urls.front().toLocalFile();
    return QFileInfo(path).isFile() && m_accepts(path) ? path : QString();
}

const FileDrop::Area* FileDrop::areaAt(QPoint position) const
{
    // Areas are tried in the order they were added, so a null rect matches everywhere and hides
    // any area added after it.
    for (const Area& area : m_areas)
        if (area.rect.isNull() || area.rect.contains(position))
            return &area;
    return nullptr;
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);

    auto& drop = static_cast<QDropEvent&>(*event);
    // If the drag does not offer a copy, nothing is accepted, since every accepted drop is turned
    // into a copy.
    const bool copies = drop.possibleActions().testFlag(Qt::CopyAction) && drop.mimeData();
    if (const QStringList many = copies ? acceptedMany(*drop.mimeData()) : QStringList();
        !many.isEmpty()) {
        drop.setDropAction(Qt::CopyAction);
        drop.accept();
        // The handler and the paths are captured by value, since the queued call runs after this
        // event has returned.
        if (type == QEvent::Drop)
            QMetaObject::invokeMethod(
                this, [dropped = m_droppedMany, many] { dropped(many); }, Qt::QueuedConnection);
        return true;
    }
    const Area* area = areaAt(drop.position().toPoint());
    const QString path = area && copies ? acceptedFile(*drop.mimeData()) : QString();
    if (path.isEmpty()) {
        drop.ignore();
        return true;
    }
    // A move would let the file manager delete the user's file once it is dropped.
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    if (type == QEvent::Drop) {
        // The file manager waits for the drop to end: a question must not hold it up.
        QMetaObject::invokeMethod(
            this, [dropped = area->dropped, path] { dropped(path); }, Qt::QueuedConnection);
    }
    return true;
}
