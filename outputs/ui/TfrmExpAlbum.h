#pragma once

#include <QDialog>

struct AppContext;
class ExportGrid;
class ExportTable;

// The export window: every card of the album in a grid, written on request into the Excel
// sheet of the program folder. The album itself is never changed.
class TfrmExpAlbum : public QDialog
{
    Q_OBJECT

public:
    TfrmExpAlbum(QWidget* owner, AppContext& context, const QString& albumPath);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A grid of every card; an album of more cards than it can list is refused with a message.
    void fillGrid();
    void cmdEsportaClick();

    AppContext& m_context;
    QString m_albumPath;
    ExportTable* m_table;
    ExportGrid* m_grdRecords;
};
