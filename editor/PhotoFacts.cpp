/*
 * Fills a card's still-empty date and camera fields from a photo's EXIF block, and turns the list
 * of fields filled into a status-line sentence. fillEmpty decides and writes; describe only words
 * its result, so a caller passes one's return straight to the other.
 */
#include "editor/PhotoFacts.h"

#include "common/FormatSettings.h"
#include "common/TextRules.h"
#include "storage/PhotoExif.h"

#include <QStringList>

namespace PhotoFacts {

namespace {

bool isEmpty(const CardTexts& texts, SchedaField field)
{
    return TextRules::trimmed(CardFields::at(texts, field)).isEmpty();
}

QString caption(SchedaField field)
{
    return field == SchedaField::Data ? QStringLiteral("Data scatto")
                                      : QStringLiteral("Fotocamera");
}

} // namespace

QList<SchedaField> fillEmpty(CardTexts& texts, const PhotoExif& exif)
{
    const QDate date = exif.date();
    // A date string that is present but names no real day returns before anything is written, so
    // not even the camera is filled. A missing date string is not suspect and lets the camera
    // through.
    if (!exif.dateTaken.isEmpty() && !date.isValid())
        return {};
    QList<SchedaField> filled;
    if (date.isValid() && isEmpty(texts, SchedaField::Data)) {
        CardFields::at(texts, SchedaField::Data) = FormatSettings::shortDate(date);
        filled << SchedaField::Data;
    }
    const QString camera = exif.camera();
    if (!camera.isEmpty() && isEmpty(texts, SchedaField::Fotocamera)) {
        // left counts characters, so the field's byte width is applied here as a character count.
        CardFields::at(texts, SchedaField::Fotocamera) =
            camera.left(TScheda::layoutOf(SchedaField::Fotocamera).maxBytes);
        filled << SchedaField::Fotocamera;
    }
    return filled;
}

QString describe(const QList<SchedaField>& filled)
{
    if (filled.isEmpty())
        return {};
    QStringList names;
    for (SchedaField field : filled)
        names << caption(field);
    // With both fields filled the text is "Dalla foto: Data scatto e Fotocamera."; names follow
    // the order of filled, which fillEmpty builds date first.
    return QStringLiteral("Dalla foto: ") + names.join(QStringLiteral(" e ")) + u'.';
}

} // namespace PhotoFacts
