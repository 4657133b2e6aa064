/*
 * Imitates a file manager's drag onto a widget by sending enter, move and then drop or leave
 * events to the widget's top-level window, recording which of them were accepted.
 */
#include "DragAndDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace DragAndDrop {

QMimeData* files(const QStringList& paths)
{
    // The QMimeData is allocated without a parent and returned; it is not freed here.
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

Outcome drop(const QWidget& control, const QMimeData& data, Qt::DropActions actions)
{
    QWindow* window = control.window()->windowHandle();
    // The control's centre in window coordinates, since the events go to the window, not the
    // control.
    const QPoint at = control.mapTo(control.window(), control.rect().center());
    Outcome outcome;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    outcome.entered = enter.isAccepted();
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    // The move starts accepted when the enter was, as the platform sends it; the window's handlers
    // may still reject it.
    if (outcome.entered)
        move.accept();
    QApplication::sendEvent(window, &move);
    if (move.isAccepted()) {
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        // It counts as dropped only when accepted as a copy; a move or link drop does not count.
        outcome.dropped = drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(window, &leave);
    }
    // Runs queued work set off by the drop before the caller checks its effects.
    QApplication::processEvents();
    return outcome;
}

} // namespace DragAndDrop
