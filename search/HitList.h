#pragma once

#include <QString>
#include <QStringList>

// The order and the count line of the find window's hit list.
namespace HitList {

// Sorts the lines into list order: character by character, the letters a-z counting as A-Z
// and every other character by its code; a line that begins another comes first. Lines
// that compare equal keep the order they had.
void sort(QStringList& lines);

// "Il presente riepilogo contiene N schede."
QString countLine(qsizetype count);

} // namespace HitList
