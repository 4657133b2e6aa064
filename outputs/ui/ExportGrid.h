#pragma once

#include <QTableView>

// The export window's grid: the columns of ExportColumns at their widths, rows of fixed
// height with alternating background, typing into the editable cells.
class ExportGrid : public QTableView
{
public:
    explicit ExportGrid(QWidget* parent = nullptr);

    // The model's columns take the designed widths.
    void setModel(QAbstractItemModel* model) override;
    // Hands the text of a cell still being typed to the model, so an export sees it.
    void commitOpenEditor();
};
