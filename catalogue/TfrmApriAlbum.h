#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class WindowSet;

class TfrmApriAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmApriAlbum(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void btnApriClick();
    void btnEliminaClick();
    void fillList();
    // Warns and returns false when the list is empty or nothing is selected.
    bool hasChoice(const QString& noSelectionWarning);
    // The file name the selected item shows, exactly as on disk.
    QString selectedFileName() const;

    WindowSet& m_windows;
    QListWidget* m_lstFiles;
    QLabel* m_lblCreati;
    QLabel* m_lblMemory;
    QLabel* m_lblFile;
};
