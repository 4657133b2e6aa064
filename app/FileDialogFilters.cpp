#include "app/FileDialogFilters.h"

#include <QComboBox>
#include <QFileDialog>

namespace FileDialogFilters {

void offer(QFileDialog& dialog, const QStringList& filters)
{
    const QLatin1StringView everyName("(*.*)");
    QStringList matching;
    for (const QString& filter : filters)
        matching << (filter.endsWith(everyName)
                         ? filter.chopped(everyName.size()) + QStringLiteral("(*)")
                         : filter);
    dialog.setNameFilters(matching);
    if (!matching.isEmpty())
        dialog.selectNameFilter(matching.first());
    // The dialog filters by the stored filters and only shows the list's texts, so the
    // captions can stay as written. A native dialog has no such list and shows "(*)".
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int index = 0; index < filters.size() && index < types->count(); ++index)
            types->setItemText(index, filters[index]);
}

} // namespace FileDialogFilters
