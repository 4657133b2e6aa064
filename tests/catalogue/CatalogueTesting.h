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

} // namespace CatalogueTesting
