#pragma once

#include "kit/PersistentWindow.h"

class QLineEdit;

// Creates a new, empty album under a name the user types.
class TfrmCreaAlbum : public PersistentWindow
{
    Q_OBJECT

public:
    explicit TfrmCreaAlbum(AppContext& context);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnApplicaClick();
    // Shows the warning and returns the focus to the name field.
    void refuse(const QString& warning);

    QLineEdit* m_txtFile;
};
