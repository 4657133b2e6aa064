#pragma once

#include "storage/TScheda.h"

#include <QByteArray>
#include <QString>
#include <optional>

// One card as one line of JSON: "position" first, then the eighteen fields under their
// record names in record order, as the editor shows them. QJsonObject would sort the keys,
// so the line is written here.
namespace CardJson {

// The line for the card at the position, UTF-8, without a line end.
QByteArray toLine(qint64 position, const TScheda& card);

// A card encoded as the editor's save encodes it, from a line of the same keys: a missing
// key is an empty field, "position" is ignored, any other key is an error. The JSON must be
// strict: a raw control character inside a string or an unknown escape such as \q is an
// error, as is anything the parser refuses. On failure the reason is put in error.
std::optional<TScheda> fromLine(const QByteArray& line, QString& error);

} // namespace CardJson
