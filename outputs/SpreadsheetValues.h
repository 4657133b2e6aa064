#pragma once

#include <QByteArrayView>

// What Excel and LibreOffice make of a cell's text when they open a sheet: a text that looks
// like a value of their own becomes that value unless the cell is marked as text.
namespace SpreadsheetValues {

// Whether a spreadsheet would read the text, in the code page, as a value rather than as
// the text: a formula (or what Excel takes for one after a sign or "@"), an error value, a
// truth value in English or Italian, or digits with nothing but the words of a number or a
// date among them (a number, a date, a time, a percentage, a fraction, an amount).
// hasDigits says whether the text holds a digit, which its writer has looked for already.
bool readAsValue(QByteArrayView text, bool hasDigits);

} // namespace SpreadsheetValues
