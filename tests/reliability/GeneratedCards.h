#pragma once

#include "storage/TScheda.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <optional>

// Cards that say who wrote them: every field of the card numbered n by writer w is made from
// w and n, so a card that mixes the bytes of two cards, or of a card and anything else,
// is told from a whole one.
namespace GeneratedCards {

struct Origin
{
    QChar writer;
    qint64 number;
    bool operator==(const Origin&) const = default;
};

inline size_t qHash(const Origin& origin, size_t seed = 0)
{
    return qHashMulti(seed, origin.writer, origin.number);
}

TScheda card(Origin origin);
// The same card as one line of pellicora-tool's input.
QByteArray jsonLine(Origin origin);

// Who wrote the card, when it is byte for byte one of the generated cards.
std::optional<Origin> originOf(const TScheda& card);
// The same for the eighteen texts of a dump line (whose "position" is not looked at).
std::optional<Origin> originOfDumpLine(const QByteArray& line);

} // namespace GeneratedCards
