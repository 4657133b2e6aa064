#pragma once

#include "outputs/ui/CardOutputDialog.h"

// The card printed on one A4 sheet, after the printer dialog.
class TfrmStampaAlbum : public CardOutputDialog
{
    Q_OBJECT

public:
    TfrmStampaAlbum(QWidget* owner, AppContext& context, const QString& albumName,
                    const CardTexts& texts, const Photo& photo);

private:
    void output(const Report& sheet) override;
};
