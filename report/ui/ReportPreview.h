#pragma once

#include "report/Report.h"

#include <QDialog>

class PreviewPages;
class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;
struct AppContext;

// The prepared pages of a report on screen, at 100 % to begin with, with a toolbar to
// print them, zoom, fill the screen and close. Shown modally; the pages cannot be edited.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    ReportPreview(QWidget* owner, AppContext& context, const Report& report);

    const QList<PreparedPage>& pages() const { return m_report.preparedPages(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolBar* toolBar();
    QScrollArea* desk(); // the pages on grey, scrolling
    void print();
    void zoomStep(int direction);
    void applyZoom();
    void showPageNumber();

    AppContext& m_context;
    Report m_report;
    QScrollArea* m_scroll = nullptr;
    PreviewPages* m_pages = nullptr;
    QComboBox* m_zoom = nullptr;
    QLabel* m_pageNumber = nullptr;
};
