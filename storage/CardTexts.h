#pragma once

#include "storage/TScheda.h"

#include <QString>
#include <array>

// A card as text: one string per record field, indexed by SchedaField.
using CardTexts = std::array<QString, TScheda::FieldCount>;

namespace CardFields {

inline QString& at(CardTexts& texts, SchedaField field)
{
    return texts[static_cast<int>(field)];
}
inline const QString& at(const CardTexts& texts, SchedaField field)
{
    return texts[static_cast<int>(field)];
}

// Encodes the texts into the record field by field, in record order. The bytes after each
// text keep what the buffer held before.
void fill(TScheda& record, const CardTexts& texts);
// The decoded, trimmed texts of the record.
CardTexts texts(const TScheda& record);

} // namespace CardFields
