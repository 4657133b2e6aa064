#pragma once

#include "editor/CardForm.h"

#include <QList>

struct PhotoExif;

// What a photo's EXIF block gives a card: the date taken and the camera, written only into
// fields that are still empty, so that nothing the user typed is ever replaced.
namespace PhotoFacts {

// Puts the date taken (dd/mm/yyyy) into an empty date field and the camera, cut to the
// field's width, into an empty camera field. A date that names no real day makes the whole
// block suspect: then nothing is filled. Returns the fields filled, in record order.
QList<SchedaField> fillEmpty(CardTexts& texts, const PhotoExif& exif);

// "Dalla foto: Data scatto e Fotocamera." for the status line; empty when none were filled.
QString describe(const QList<SchedaField>& filled);

} // namespace PhotoFacts
