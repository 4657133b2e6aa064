/*
 * Looks up an object on a prepared page, returning the first match.
 */
#include "report/PreparedPage.h"

const ReportObject* PreparedPage::find(QAnyStringView name) const
{
    for (const ReportObject& object : objects) {
        if (object.name() == name)
            return &object;
    }
    return nullptr;
}
