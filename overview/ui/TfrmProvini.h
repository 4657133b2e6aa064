#pragma once

#include <QDialog>
#include <optional>

struct AppContext;
class ProviniModel;
class QListView;
class QModelIndex;

// The album overview: every card of the album as a cell of a grid, in position order, its
// photo made small in the background. A card opened from it goes back to the editor; the
// album can also be printed from it as a contact sheet.
class TfrmProvini : public QDialog
{
    Q_OBJECT

public:
    // The overview of the album at albumPath, named albumName, whose photos lie in the
    // program folder; current, the card the editor shows, is selected when it opens.
    TfrmProvini(QWidget* owner, AppContext& context, const QString& albumPath,
                const QString& albumName, std::optional<qint64> current);

    // Shows the window modally. The position of the card opened with Enter or a
    // double-click; nothing when the window was closed otherwise. For an album without
    // cards it says so instead, over its owner.
    std::optional<qint64> run();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Head
    {
        QWidget* shpTestata;
        QWidget* cmdStampa;
        QWidget* cmdGuida;
        QWidget* cmdEsci;
    };
    Head buildHead(QWidget* parent);
    void lstProviniOpen(const QModelIndex& cell);
    void cmdStampaClick();
    // Tells the model which cells are on screen, so that the others' thumbnails wait.
    void followVisibleCells();

    AppContext& m_context;
    QString m_albumPath;
    QString m_albumName;
    std::optional<qint64> m_current;
    std::optional<qint64> m_result;
    ProviniModel* m_model = nullptr;
    QListView* m_lstProvini = nullptr;
};
