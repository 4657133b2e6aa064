#pragma once

#include "kit/PersistentWindow.h"

class QLabel;
class QListWidget;

// Lists the albums of the program folder to open or delete one.
class TfrmApriAlbum : public PersistentWindow
{
    Q_OBJECT

public:
    explicit TfrmApriAlbum(AppContext& context);

signals:
    // "Apri archivio" accepted a choice: the album file's full path and the album's name.
    void albumChosen(const QString& filePath, const QString& albumName);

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

    QListWidget* m_lstFiles;
    QLabel* m_lblCreati;
    // The album file name "Apri archivio" accepted; empty while closing leads back to start.
    QString m_chosenFile;
};
