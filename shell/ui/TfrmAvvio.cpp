/*
 * Builds the start window as a maximised panel of pictures and picture buttons, with each click
 * routed to a private slot. Create and open emit a signal and hide the window, leaving the work to
 * the listener. Info, banner and help run a modal dialog owned by this window, the site link goes
 * to the shell opener, and exit closes the window. The command table in the constructor pairs each
 * button's art, size, position, slot and spoken function.
 */
#include "shell/ui/TfrmAvvio.h"

#include "common/FormatSettings.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/GradientWidget.h"
#include "kit/Picture.h"
#include "kit/PictureButton.h"
#include "kit/ShellOpen.h"
#include "shell/Maker.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/TfrmInfo.h"
#include "shell/ui/TfrmSplash.h"

#include <QCloseEvent>

using DesignedForm::place;

namespace {
// Finds a picture in the shell's art by control name: "imgCrea" gives "imgCrea.svg".
QString art(const QString& name)
{
    return DesignedForm::art(u"shell", name + QStringLiteral(".svg"));
}
} // namespace

TfrmAvvio::TfrmAvvio(AppContext& context) : PersistentWindow(context, Placement::Maximised)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
    setWindowTitle(QLatin1Char(' ') + Maker::productName());
    FormatSettings::apply();

    // Laid out for a client area of 1016 x 713; larger screens keep it centred.
    const QSize panelSize(995, 692);
    QWidget* panel = DesignedForm::maximisedPanel(*this, QColor(0x67, 0x92, 0xB7), panelSize);
    // Created before every picture and button, so as their earlier sibling it lies beneath them.
    auto* shape = new GradientWidget(Qt::white, Qt::white, panel);
    shape->setObjectName(QStringLiteral("shpSfondo"));
    shape->setGeometry(QRect(QPoint(0, 0), panelSize));

    place(new Picture(art(QStringLiteral("icoTitolo01")), {590, 66}, panel),
          QStringLiteral("icoTitolo01"), {202, 10});
    place(new Picture(art(QStringLiteral("imgSottotitolo")), {961, 22}, panel),
          QStringLiteral("imgSottotitolo"), {17, 88});

    struct Command
    {
        const char* name;
        QSize size;
        QPoint position;
        void (TfrmAvvio::*click)();
        QString function;               // what it does, for screen readers
        const char* resource = nullptr; // when not the start window's own picture of that name
    };
    const QString crea = QStringLiteral("Crea nuovo album fotografico");
    const QString apri = QStringLiteral("Apri album fotografico esistente");
    // Each picture and button of a pair share their slot and function text, so both do the same
    // thing.
    const Command commands[] = {
        {"imgInfo",
         {30, 30},
         {8, 8},
         &TfrmAvvio::imgInfoClick,
         QStringLiteral("Informazioni su ") + Maker::productName()},
        // The question mark every window's help button shows.
        {"imgGuida",
         {29, 28},
         {958, 8},
         &TfrmAvvio::imgGuidaClick,
         HelpWindow::buttonFunction(),
         ":/kit/art/guida.svg"},
        {"imgCrea", {368, 368}, {64, 128}, &TfrmAvvio::creaClick, crea},
        {"btnCrea", {442, 79}, {27, 508}, &TfrmAvvio::creaClick, crea},
        {"imgApri", {368, 368}, {563, 128}, &TfrmAvvio::apriClick, apri},
        {"btnApri", {442, 79}, {526, 508}, &TfrmAvvio::apriClick, apri},
        {"imgSito",
         {961, 22},
         {17, 614},
         &TfrmAvvio::imgSitoClick,
         QStringLiteral("Visita il sito ") + Maker::webSiteLabel()},
        {"imgCopyright",
         {23, 22},
         {8, 662},
         &TfrmAvvio::imgCopyrightClick,
         QStringLiteral("Mostra il banner del produttore")},
        {"imgEsci",
         {17, 18},
         {970, 666},
         &TfrmAvvio::imgEsciClick,
         QStringLiteral("Esci dal programma")},
    };
    for (const Command& command : commands) {
        const QString name = QLatin1String(command.name);
        // A row's own resource wins; otherwise the art named after the control is used.
        const QString resource =
            command.resource ? QString::fromLatin1(command.resource) : art(name);
        auto* button = new PictureButton(resource, command.size, command.function, panel);
        place(button, name, command.position);
        // With this window as receiver, the connection ends when either the window or the button
        // is destroyed.
        connect(button, &QAbstractButton::clicked, this, command.click);
    }
}

void TfrmAvvio::creaClick()
{
    emit createRequested();
    // Hidden, not closed, because closing this window ends the application.
    hide();
}

void TfrmAvvio::apriClick()
{
    emit openRequested();
    hide();
}

void TfrmAvvio::imgInfoClick()
{
    // Built on the stack with this window as owner, so it is destroyed when the slot returns.
    TfrmInfo info(this, context());
    context().dialogs.runModal(info);
}

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash splash(this, context());
    context().dialogs.runModal(splash);
}

void TfrmAvvio::imgGuidaClick()
{
    HelpWindow::open(*this, context(), HelpTopic::Avvio);
}

void TfrmAvvio::imgEsciClick()
{
    // Goes through the same close handling as any other way of closing the window.
    close();
}

void TfrmAvvio::imgSitoClick()
{
    context().shell.open(Maker::webSite());
}
