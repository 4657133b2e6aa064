/*
 * Builds the window shared by card print and preview from a Look. On the command it fills a new
 * card sheet with the album name, the texts and a picture, then hands the sheet to the subclass's
 * output. The picture is chosen each time the program shows the window: the editor's photo when it
 * renders at the hidden picture's size, else the placeholder rendered once in the constructor. Any
 * exception while designing, filling, preparing or putting out the sheet becomes one warning with
 * the Look's failure text, and the window closes in either case.
 */
#include "outputs/ui/CardOutputDialog.h"

#include "common/FormatSettings.h"
#include "common/Logging.h"
#include "kit/AppContext.h"
#include "kit/Artwork.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/GradientWidget.h"
#include "kit/Picture.h"
#include "kit/WindowPlacement.h"
#include "report/CardSheet.h"

#include <QPushButton>
#include <QShowEvent>

namespace {

// The hidden pictures imgLogo and imgTemp of the design.
constexpr QSize HiddenPicture(297, 184);
// The window's own placeholder, drawn at four times that size so that it prints sharp.
constexpr QSize PlaceholderPixels = HiddenPicture * 4;

QString art(const QString& file)
{
    return DesignedForm::art(u"outputs", file);
}

Picture* picture(QWidget* parent, const QString& name, const QString& file, const QRect& area)
{
    return DesignedForm::place(new Picture(art(file), area.size(), parent), name, area);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& area)
{
    auto* result = DesignedForm::place(new QPushButton(text, parent), name, area);
    result->setFont(QFont(QStringLiteral("Verdana"), 9));
    result->setCursor(Qt::PointingHandCursor);
    return result;
}

// A picture that cannot be drawn at the size of imgLogo cannot be copied there.
bool copies(const Photo& photo)
{
    // Both checks are needed: a photo that is not null can still fail to render at 297 by 184, and
    // then the placeholder is used instead.
    return !photo.isNull() && !photo.render(HiddenPicture).isNull();
}

} // namespace

CardOutputDialog::CardOutputDialog(QWidget* owner, AppContext& context, const Look& look,
                                   const QString& albumName, const CardTexts& texts,
                                   const Photo& photo)
    : QDialog(owner), m_context(context), m_failure(look.failure), m_albumName(albumName),
      m_texts(texts), m_editorPhoto(photo),
      m_imgTemp(
          Photo::fromImage(Artwork::render(art(QStringLiteral("imgTemp.svg")), PlaceholderPixels)))
{
    FormatSettings::apply();
    setObjectName(look.name);
    QWidget* background = DesignedForm::fixedBackground(*this, look.caption, {364, 287},
                                                        QColor(0x42, 0x7A, 0xA8), Qt::white);
    // owner is dereferenced here, so it must not be null.
    WindowPlacement::centreOver(*this, *owner);

    DesignedForm::whiteBox(background, {18, 18, 326, 215})
        ->setObjectName(QStringLiteral("shpSfondo"));
    picture(background, QStringLiteral("icoInf01"), look.information, look.informationArea);
    picture(background, QStringLiteral("imgLogo01"), QStringLiteral("imgLogo01.svg"),
            {280, 31, 51, 81});
    DesignedForm::shape(background, QStringLiteral("shpSepara"), look.separatorArea,
                        look.separatorTop, look.separatorBottom);
    picture(background, QStringLiteral("imgSezione04"), look.section, look.sectionArea);
    picture(background, QStringLiteral("icoInf02"), look.instructions, look.instructionsArea);

    connect(button(background, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                   {18, 243, 145, 28}),
            &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* btnStampa =
        button(background, QStringLiteral("btnStampa"), look.command, {200, 243, 145, 28});
    // As the default button it also answers Enter, not just a click.
    btnStampa->setDefault(true);
    connect(btnStampa, &QPushButton::clicked, this, &CardOutputDialog::btnStampaClick);
}

void CardOutputDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // only the program's own show picks the picture again.
    if (!event->spontaneous())
        m_imgLogo = copies(m_editorPhoto) ? m_editorPhoto : m_imgTemp;
}

void CardOutputDialog::btnStampaClick()
{
    try {
        Report sheet = CardSheet::design();
        CardSheet::fill(sheet, m_albumName, m_texts, m_imgLogo);
        sheet.prepare();
        output(sheet);
    } catch (const std::exception& error) {
        qCInfo(lcOutputs) << "card output:" << error.what();
        m_context.dialogs.warning(this, m_failure);
    }
    // accept runs after success and after the warning alike, so the window never stays open after
    // an attempt.
    accept();
}
