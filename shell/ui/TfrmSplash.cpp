/*
 * Builds the maker's banner dialog: a gradient from white to dark brown, a centred panel with a
 * large logo, a white box holding the web-site link, and a close button. Clicking the link opens
 * the maker's site through the context's shell opener.
 */
#include "shell/ui/TfrmSplash.h"

#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/LinkLabel.h"
#include "kit/Picture.h"
#include "kit/ShellOpen.h"
#include "shell/Maker.h"
#include "shell/ui/DialogFrame.h"

TfrmSplash::TfrmSplash(QWidget* owner, AppContext& context) : QDialog(owner), m_context(context)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    // Opens centred over its owner.
    QWidget* background = DialogFrame::setUp(
        *this, QLatin1Char(' ') + Maker::productName() + QStringLiteral(" - ") + Maker::notice(),
        {661, 467}, Qt::white, QColor(0x35, 0x25, 0x25));

    QWidget* panel = DesignedForm::centredPanel(*background, {642, 448});

    auto* imgLogo = new Picture(QStringLiteral(":/shell/art/splashLogo.svg"), {625, 380}, panel);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->move(8, 4);

    // The dark foot of the gradient would swallow the dark-blue link: it lies on white.
    QWidget* linkBox = DesignedForm::whiteBox(panel, {8, 396, 260, 42}, QColor(0xC0, 0xC0, 0xC0));
    // Placed in the white box's own coordinates, so the icon at 6,3 sits inside the box at 8,396.
    connect(DialogFrame::link(linkBox, QStringLiteral("imgWeb"), {39, 36}, {6, 3},
                              Maker::webSiteLabel()),
            &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);

    DialogFrame::closeButton(*this, panel, {409, 399, 225, 36});
}

void TfrmSplash::lnkWebClick()
{
    m_context.shell.open(Maker::webSite());
}
