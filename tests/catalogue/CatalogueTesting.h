#pragma once

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>

// Small helpers shared by the album-catalogue tests.
namespace CatalogueTesting {

// Every entry of the folder, hidden ones included, sorted by name.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline QStringList visibleWindows()
{
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names << widget->objectName();
    return names;
}

inline void hideAllWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->hide();
}

} // namespace CatalogueTesting
