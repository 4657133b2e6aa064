#pragma once

#include "storage/TScheda.h"

#include <QString>
#include <optional>

// Finding the card behind a hit line again: the list keeps only the lines, so every card's
// summary line is rebuilt and compared.
namespace HitLookup {

struct Card
{
    qint64 position; // from 1
    TScheda record;
};

// The last card in the album whose summary line, trimmed, equals the line, trimmed; none
// when no card has it. Opens the album, creating it empty when it does not exist; reads it
// to the end. Failures raise IoError.
std::optional<Card> lastCardOf(const QString& albumPath, QStringView line);

} // namespace HitLookup
