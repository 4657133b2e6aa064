#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

// Lets the user drop one file from the file manager onto a control, or onto one of several
// areas of it; where the control takes them, several files or a folder too. A drag that carries
// anything else, or that is over no area, is refused as soon as it gets there, so the pointer shows
// at once that it cannot be dropped. The file is always copied, never moved away from its folder.
class FileDrop : public QObject
{
public:
    using Accepts = std::function<bool(const QString& path)>;
    using Dropped = std::function<void(const QString& path)>;
    using DroppedMany = std::function<void(const QStringList& paths)>;

    // accepts decides on the local file that the drag carries. Controls lying on the target
    // must not accept drops themselves, so that the drags over them reach it.
    FileDrop(QWidget& target, Accepts accepts);

    // What a file dropped on the area (the target's coordinates; null: the whole target)
    // does. It runs once the drop is over, so that it may ask the user questions.
    void onDrop(Dropped dropped, const QRect& area = {});
    // What several local files, or folders, dropped anywhere on the target do.
    void onDropMany(DroppedMany dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Area
    {
        QRect rect;
        Dropped dropped;
    };
    // The path of the one local file the drag carries, when it is one this target takes.
    QString acceptedFile(const QMimeData& data) const;
    // The local files and folders of a drag that carries several, or one folder, when the
    // target takes them.
    QStringList acceptedMany(const QMimeData& data) const;
    const Area* areaAt(QPoint position) const;

    Accepts m_accepts;
    QList<Area> m_areas;
    DroppedMany m_droppedMany;
};
