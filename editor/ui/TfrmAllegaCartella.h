#pragma once

#include "editor/CardForm.h"
#include "kit/Opener.h"

#include <QDialog>
#include <array>
#include <optional>

struct AppContext;
class FileDrop;
class QLineEdit;
class QPushButton;

// The three documents attached to the card on screen: each is copied into the attachment
// folder when chosen, and can be opened from there.
class TfrmAllegaCartella : public QDialog
{
    Q_OBJECT

public:
    TfrmAllegaCartella(QWidget* owner, AppContext& context, Opener opener,
                       const CardForm::Attachments& attachments);

    // Shows the window modally. The slots, trimmed, when "Applica e chiudi" closed it for the
    // card editor; nothing when it was cancelled.
    std::optional<CardForm::Attachments> run();

private:
    struct Slot
    {
        QLineEdit* txtFile = nullptr;
        QLineEdit* txtDesc = nullptr;
        QPushButton* btnApri = nullptr;
    };
    // Files dropped onto the slot's block go to the slot.
    Slot buildSlot(QWidget* panel, int number, FileDrop& drop);

    void btnSfogliaClick(const Slot& slot);
    // Copies the file into the attachment folder, asking before it replaces one there, and
    // names it in the slot.
    void attach(const Slot& slot, const QString& path);
    void btnApriClick(const Slot& slot);
    void btnApplicaClick();

    AppContext& m_context;
    Opener m_opener;
    std::array<Slot, 3> m_slots;
    std::optional<CardForm::Attachments> m_result;
};
