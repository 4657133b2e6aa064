#pragma once

#include <QStringList>

class QFileDialog;

// The filters of a file dialog, captioned as the windows write them. A "(*.*)" filter
// matches every file, as it does where those captions come from: Qt's own pattern would
// hide every name without a dot, README among them.
namespace FileDialogFilters {

void offer(QFileDialog& dialog, const QStringList& filters);

} // namespace FileDialogFilters
