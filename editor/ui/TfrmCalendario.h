#pragma once

#include "kit/Opener.h"

#include <QDate>
#include <QDialog>
#include <optional>

class Dialogs;
class QCalendarWidget;

// A month calendar to pick the date a photo was taken.
class TfrmCalendario : public QDialog
{
    Q_OBJECT

public:
    // The calendar starts on today; the window appears centred over its owner.
    TfrmCalendario(QWidget* owner, Dialogs& dialogs, Opener opener, QDate today);

    // Shows the window modally. The chosen day when "Importa" closed it for the editor's date
    // field; nothing when it was cancelled.
    std::optional<QDate> run();

private:
    void btnImportaDataClick();

    Dialogs& m_dialogs;
    Opener m_opener;
    QCalendarWidget* m_calAppuntamenti = nullptr;
    std::optional<QDate> m_result;
};
