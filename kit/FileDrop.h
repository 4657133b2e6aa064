#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

// Lets the user drop one file from the file manager onto a group of controls. A drag that
// carries anything else is refused as soon as it enters, so the pointer shows at once that
// it cannot be dropped there. The file is always copied, never moved away from its folder.
class FileDrop : public QObject
{
public:
    using Accepts = std::function<bool(const QString& path)>;
    using Dropped = std::function<void(const QString& path)>;

    // accepts decides on the local file that the drag carries; dropped receives it once the
    // drop is over, so that it may ask the user questions.
    FileDrop(QObject* parent, Accepts accepts, Dropped dropped);

    void watch(QWidget& target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The path of the one local file the drag carries, when it is one this target takes.
    QString acceptedFile(const QMimeData& data) const;

    Accepts m_accepts;
    Dropped m_dropped;
};
