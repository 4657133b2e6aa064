#pragma once

#include <functional>

class Dialogs;
class QWidget;

// The general error report: an error that a handler does not catch itself becomes an error
// box with its text, and the window that raised it stays as it was.
namespace ErrorReport {

void guarded(Dialogs& dialogs, QWidget* owner, const std::function<void()>& handler);

} // namespace ErrorReport
