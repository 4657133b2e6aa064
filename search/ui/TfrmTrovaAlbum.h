#pragma once

#include "kit/Opener.h"
#include "search/HitLookup.h"
#include "search/SearchCriteria.h"

#include <QDialog>
#include <array>
#include <optional>

struct AppContext;
class HitListModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The find window: searches the album by ten of the card's fields, lists the hits as
// summary lines, finds text within the list, prints it, and hands the card behind a
// double-clicked line back to the editor.
class TfrmTrovaAlbum : public QDialog
{
    Q_OBJECT

public:
    TfrmTrovaAlbum(QWidget* owner, AppContext& context, const QString& albumPath, Opener opener);

    // Shows the window modally. The last card of the album behind the double-clicked line,
    // with its position, when the window was opened for the editor's card; nothing when it
    // was closed otherwise or the card could not be read.
    std::optional<HitLookup::Card> run();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCriteriaPanel(QWidget* panel);
    void buildResultsPanel(QWidget* panel);

    void btnCercaClick();
    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();
    int selectedRow() const;

    AppContext& m_context;
    QString m_albumPath;
    Opener m_opener;
    std::optional<HitLookup::Card> m_result;

    QWidget* m_panAvvio = nullptr;
    QWidget* m_panContainer = nullptr;
    std::array<QLineEdit*, SearchCriteria::Count> m_criteria{}; // in tab order
    QLabel* m_lblAttendere = nullptr;
    QLineEdit* m_txtTrova = nullptr;
    QPushButton* m_btnTrova = nullptr;
    HitListModel* m_hits = nullptr;
    QListView* m_lstRecords = nullptr;
    QLabel* m_lblTrovate = nullptr;
};
