/*
 * Sets up a table view for the export window and applies the designed column widths whenever a
 * model is set. It can also push a cell edit still in progress into the model.
 */
#include "outputs/ui/ExportGrid.h"

#include "outputs/ExportColumns.h"

#include <QHeaderView>

ExportGrid::ExportGrid(QWidget* parent) : QTableView(parent)
{
    setAlternatingRowColors(true);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setWordWrap(false);
    // The N. column numbers the rows; fixed sizes keep an album of any length quick to lay out.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(ExportColumns::GridRowHeight);
    verticalHeader()->setDefaultSectionSize(ExportColumns::GridRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
}

void ExportGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    // Runs after the base call, so the header already has the model's sections to size.
    for (const ExportColumnInfo& column : ExportColumns::all())
        setColumnWidth(column.column, column.gridWidth);
}

void ExportGrid::commitOpenEditor()
{
    // Nothing happens when no editor is open on the current cell.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
