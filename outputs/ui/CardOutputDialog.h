#pragma once

#include "storage/CardTexts.h"
#include "storage/Photo.h"

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QString>

class Report;
struct AppContext;

// The card print and print-preview windows are twins: the same sheet, filled in the same
// steps from the card as the editor shows it, unsaved edits included, and one warning when
// it cannot be put out. They differ in their looks and in the last step.
class CardOutputDialog : public QDialog
{
    Q_OBJECT

public:
    // What tells the two windows apart. Artwork files are in outputs/art.
    struct Look
    {
        QString name; // objectName
        QString caption;
        QString information; // icoInf01
        QRect informationArea;
        QRect separatorArea; // shpSepara, a gradient
        QColor separatorTop;
        QColor separatorBottom;
        QString section; // imgSezione04
        QRect sectionArea;
        QString instructions; // icoInf02
        QRect instructionsArea;
        QString command; // btnStampa
        QString failure; // the warning when the sheet cannot be put out
    };

protected:
    // Centred on owner, the card editor; the card as it shows it.
    CardOutputDialog(QWidget* owner, AppContext& context, const Look& look,
                     const QString& albumName, const CardTexts& texts, const Photo& photo);

    AppContext& context() const { return m_context; }

    void showEvent(QShowEvent* event) override;

    // Shows or prints the prepared sheet.
    virtual void output(const Report& sheet) = 0;

private:
    void btnStampaClick();

    AppContext& m_context;
    QString m_failure;
    QString m_albumName;
    CardTexts m_texts;
    Photo m_editorPhoto; // as the editor showed it
    Photo m_imgLogo;     // the copy that goes on the sheet
    Photo m_imgTemp;     // stands in when the editor's picture cannot be copied
};
