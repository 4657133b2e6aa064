#pragma once

#include "search/SearchCriteria.h"

#include <QString>
#include <QStringList>
#include <optional>

// The criteria of a search on the command line: "--Titolo TESTO" and so on, one option per
// card field the find window searches, each at most once, its text taken as typed.
namespace SearchOptions {

// " [--Titolo TESTO] [--Descrizione TESTO] ...", for a command's synopsis.
QString synopsis();

// The criteria of the options; nothing, with the problem in words, when they are wrong.
std::optional<SearchCriteria::Texts> parse(const QStringList& options, QString& problem);

} // namespace SearchOptions
