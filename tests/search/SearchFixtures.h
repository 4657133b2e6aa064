#pragma once

#include "storage/TScheda.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Cards and albums for the search tests, written as the program writes them.
namespace SearchFixtures {

using Fields = QMap<SchedaField, QString>;

TScheda card(const Fields& fields);
// A field's stored bytes set as given, past the encoding (blanks at the ends, any length byte).
void store(TScheda& card, SchedaField field, quint8 length, const QByteArray& text);
QByteArray album(const QList<TScheda>& cards);

} // namespace SearchFixtures
