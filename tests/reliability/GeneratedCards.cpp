/*
 * Makes a card whose every field is computed from a writer character and a number. It also
 * recognises such a card again, either as a stored record or as a dump line. Recognition reads
 * writer and number back from the title, regenerates the card with card(), and compares. A stored
 * record is compared byte for byte, and a JSON line text by text. Both checks depend on card(), so
 * any change to what it fills changes what counts as a whole card.
 */
#include "GeneratedCards.h"

#include "tools/CardJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>

namespace GeneratedCards {

namespace {

QString title(Origin origin)
{
    // Gives a title like "A 17": one character, a blank, then the number. parseTitle depends on
    // the blank being at index 1.
    return QStringLiteral("%1 %2").arg(origin.writer).arg(origin.number);
}

// Long fields are filled near their end so that a card cut short shows.
QString repeated(const QString& piece, int length)
{
    QString text;
    // Only whole pieces are appended. A 9-character piece with length 250 gives 27 pieces, 243
    // characters. A piece longer than length gives an empty text.
    while (text.size() + piece.size() <= length)
        text += piece;
    return text;
}

std::optional<Origin> parseTitle(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    // Rejects a title with no blank (-1) or a writer longer than one UTF-16 unit.
    if (blank != 1)
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.mid(2).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return Origin{text[0], number};
}

} // namespace

TScheda card(Origin origin)
{
    const QString name = title(origin);
    TScheda card;
    card.setText(SchedaField::Titolo, name);
    // The date is derived from the number: 17 gives 18/06/1917.
    card.setText(SchedaField::Descrizione, repeated(QStringLiteral("Scheda %1; ").arg(name), 250));
    card.setText(SchedaField::Data, QStringLiteral("%1/%2/%3")
                                        .arg(origin.number % 28 + 1, 2, 10, QLatin1Char('0'))
                                        .arg(origin.number % 12 + 1, 2, 10, QLatin1Char('0'))
                                        .arg(1900 + origin.number % 200));
    card.setText(SchedaField::Location, QStringLiteral("Città %1").arg(name));
    card.setText(SchedaField::Fotografo, QStringLiteral("Fotografo %1").arg(origin.writer));
    // The euro sign and accented letter are non-ASCII. They must survive storage and JSON
    // unchanged for originOf and originOfDumpLine to recognise the card.
    card.setText(SchedaField::Note, repeated(QStringLiteral("€ è %1 ").arg(name), 250));
    card.setText(SchedaField::File01, QStringLiteral("allegato_%1.pdf").arg(origin.number));
    card.setText(SchedaField::Desc03, repeated(name, 250));
    return card;
}

QByteArray jsonLine(Origin origin)
{
    // The position is ignored on input; the line is the one dump writes.
    return CardJson::toLine(0, card(origin));
}

std::optional<Origin> originOf(const TScheda& stored)
{
    const std::optional<Origin> origin = parseTitle(stored.text(SchedaField::Titolo));
    // memcmp over all TScheda::Size bytes means one stray byte anywhere, even outside the decoded
    // texts, rejects the card.
    if (!origin || std::memcmp(card(*origin).data(), stored.data(), TScheda::Size) != 0)
        return std::nullopt;
    return origin;
}

std::optional<Origin> originOfDumpLine(const QByteArray& line)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    const std::optional<Origin> origin = parseTitle(object.value(u"Titolo").toString());
    // The one key beyond the fields is the position. An exact count rejects lines with missing or
    // extra keys.
    if (!origin || object.size() != TScheda::FieldCount + 1)
        return std::nullopt;
    const TScheda expected = card(*origin);
    for (const SchedaFieldLayout& field : TScheda::layout()) {
        // Compares decoded texts rather than bytes. A missing key reads as an empty string and
        // fails unless the expected text is empty too.
        if (object.value(QLatin1String(field.name)).toString() != expected.text(field.field))
            return std::nullopt;
    }
    return origin;
}

} // namespace GeneratedCards
