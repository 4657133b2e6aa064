#include "kit/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDrop::FileDrop(QObject* parent, Accepts accepts, Dropped dropped)
    : QObject(parent), m_accepts(std::move(accepts)), m_dropped(std::move(dropped))
{
}

void FileDrop::watch(QWidget& target)
{
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

QString FileDrop::acceptedFile(const QMimeData& data) const
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString path = urls.front().toLocalFile();
    return QFileInfo(path).isFile() && m_accepts(path) ? path : QString();
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);

    auto& drop = static_cast<QDropEvent&>(*event);
    const QString path = drop.possibleActions().testFlag(Qt::CopyAction) && drop.mimeData()
                             ? acceptedFile(*drop.mimeData())
                             : QString();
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
            this, [this, path] { m_dropped(path); }, Qt::QueuedConnection);
    }
    return true;
}
