#pragma once

#include "outputs/ui/CardOutputDialog.h"

// The card on screen in the print preview, as it will be printed.
class TfrmAnteprimaAlbum : public CardOutputDialog
{
    Q_OBJECT

public:
    TfrmAnteprimaAlbum(QWidget* owner, AppContext& context, const QString& albumName,
                       const CardTexts& texts, const Photo& photo);

private:
    void output(const Report& sheet) override;
};
