/*
 * Turns "--FIELD TEXT" pairs into search criteria and writes the matching synopsis. Both walk
 * SearchCriteria::Fields, so an option's name, its entry in the synopsis and its slot in Texts all
 * share one index.
 */
#include "tools/SearchOptions.h"

namespace SearchOptions {

namespace {

// "--Titolo" and so on: the criterion of that card field, or -1.
int criterionOf(const QString& option)
{
    // A linear scan over the searchable fields; the index found is the slot the text goes into.
    for (int i = 0; i < SearchCriteria::Count; ++i) {
        const char* name = TScheda::layoutOf(SearchCriteria::Fields[std::size_t(i)]).name;
        if (option == QLatin1String("--") + QLatin1String(name))
            return i;
    }
    return -1;
}

} // namespace

QString synopsis()
{
    QString text;
    for (const SchedaField field : SearchCriteria::Fields)
        text += QStringLiteral(" [--%1 TESTO]").arg(QLatin1String(TScheda::layoutOf(field).name));
    return text;
}

std::optional<SearchCriteria::Texts> parse(const QStringList& options, QString& problem)
{
    SearchCriteria::Texts criteria;
    std::array<bool, SearchCriteria::Count> given{};
    // Options are read two at a time, option then text. The checks come in order: unknown,
    // repeated, missing text. So ["--Titolo", "mare", "--Titolo"] is refused as a repeat, not as a
    // missing text.
    for (qsizetype at = 0; at < options.size(); at += 2) {
        const QString& option = options[at];
        const int criterion = criterionOf(option);
        if (criterion < 0) {
            problem = QStringLiteral("opzione sconosciuta \"%1\"").arg(option);
            return std::nullopt;
        }
        if (given[std::size_t(criterion)]) {
            problem = QStringLiteral("l'opzione %1 è data due volte").arg(option);
            return std::nullopt;
        }
        if (at + 1 >= options.size()) {
            problem = QStringLiteral("manca il testo dell'opzione %1").arg(option);
            return std::nullopt;
        }
        given[std::size_t(criterion)] = true;
        // Taken as typed: blanks at either end take part in the search.
        criteria[std::size_t(criterion)] = options[at + 1];
    }
    // A field with no option keeps its default-constructed text.
    return criteria;
}

} // namespace SearchOptions
