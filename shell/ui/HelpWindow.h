#pragma once

#include "shell/HelpTexts.h"

class QWidget;
struct AppContext;

// What every help button does: a fresh help window owned by the caller, filled with the
// topic's title and text, shown modally and destroyed when it closes.
namespace HelpWindow {
void open(QWidget& owner, AppContext& context, HelpTopic topic);
// What a help button does, in the words of the status lines.
QString buttonFunction();
} // namespace HelpWindow
