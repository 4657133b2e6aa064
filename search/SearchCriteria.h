#pragma once

#include "storage/TScheda.h"

#include <QString>
#include <array>

// The ten criteria of a search in the find window's tab order: the text typed for each,
// taken exactly as typed, and the card field it is looked for in.
namespace SearchCriteria {

constexpr int Count = 10;
using Texts = std::array<QString, Count>;

constexpr std::array<SchedaField, Count> Fields = {
    SchedaField::Titolo,    SchedaField::Descrizione, SchedaField::Data,  SchedaField::Location,
    SchedaField::Fotografo, SchedaField::Fotocamera,  SchedaField::Abiti, SchedaField::Trucco,
    SchedaField::Giudizio,  SchedaField::Note,
};

// How many criteria a card must match: those whose text, trimmed, is not empty.
int counted(const Texts& texts);

} // namespace SearchCriteria
