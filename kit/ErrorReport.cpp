/*
 * Runs a handler and turns a std::exception escaping it into an error box with its text;
 * exceptions of other types pass through.
 */
#include "kit/ErrorReport.h"

#include "kit/Dialogs.h"

#include <QString>
#include <exception>

namespace ErrorReport {

void guarded(Dialogs& dialogs, QWidget* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        dialogs.error(owner, QString::fromUtf8(e.what()));
    }
}

} // namespace ErrorReport
