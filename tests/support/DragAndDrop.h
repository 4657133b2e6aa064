#pragma once

#include <QStringList>
#include <Qt>

class QMimeData;
class QWidget;

// Drags from outside the program, as a file manager makes them, delivered to the window as
// the platform delivers them: the window finds the control that takes drops at the point.
namespace DragAndDrop {

struct Outcome
{
    bool entered = false; // the drag was accepted as it entered
    bool dropped = false; // the drop was accepted, as a copy
};

// The file manager's drag of the given local files.
QMimeData* files(const QStringList& paths);

// Enters the window over the centre of the control and moves there; when the drag is
// accepted, drops it, else leaves again, as the platform does. Then lets the work that
// follows the drop run.
Outcome drop(const QWidget& control, const QMimeData& data,
             Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);

} // namespace DragAndDrop
