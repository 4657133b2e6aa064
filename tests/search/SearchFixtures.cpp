/*
 * Builds cards and albums for the search tests. card sets each given field through TScheda's text
 * setter. store writes a raw length byte, then the given bytes right after it, at the field's
 * offset. album joins card bytes in list order.
 */
#include "SearchFixtures.h"

#include <algorithm>

namespace SearchFixtures {

TScheda card(const Fields& fields)
{
    TScheda record;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        record.setText(field.key(), field.value());
    return record;
}

void store(TScheda& card, SchedaField field, quint8 length, const QByteArray& text)
{
    const int offset = TScheda::layoutOf(field).offset;
    card.data()[offset] = char(length);
    std::copy(text.begin(), text.end(), card.data() + offset + 1);
}

QByteArray album(const QList<TScheda>& cards)
{
    QByteArray bytes;
    for (const TScheda& card : cards)
        bytes += card.bytes();
    return bytes;
}

} // namespace SearchFixtures
