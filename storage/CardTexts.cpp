/*
 * Copies a card's texts into a TScheda record and back, field by field; both directions walk
 * TScheda::layout(), so they cover the same fields.
 */
#include "storage/CardTexts.h"

namespace CardFields {

void fill(TScheda& record, const CardTexts& texts)
{
    for (const SchedaFieldLayout& field : TScheda::layout())
        record.setText(field.field, at(texts, field.field));
}

CardTexts texts(const TScheda& record)
{
    CardTexts result;
    for (const SchedaFieldLayout& field : TScheda::layout())
        at(result, field.field) = record.text(field.field);
    return result;
}

} // namespace CardFields
