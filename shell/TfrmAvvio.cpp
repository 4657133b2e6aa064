#include "shell/TfrmAvvio.h"

#include "app/AppContext.h"
#include "app/Artwork.h"
#include "app/Dialogs.h"
#include "app/FormLook.h"
#include "app/FormatSettings.h"
#include "app/GradientWidget.h"
#include "app/ShellOpen.h"
#include "app/WindowPlacement.h"
#include "app/WindowSet.h"
#include "catalogue/TfrmApriAlbum.h"
#include "catalogue/TfrmCreaAlbum.h"
#include "shell/HelpWindow.h"
#include "shell/Maker.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmSplash.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {
// Resource path of panel art by name; for example, "imgCrea" becomes ":/shell/art/imgCrea.svg".
QString art(const QString& name)
{
    return QStringLiteral(":/shell/art/") + name + QStringLiteral(".svg");
}

// A clickable picture of the panel: hand cursor, named after its control.
QAbstractButton* addButton(QWidget* panel, const QString& name, QSize size, QPoint position,
                           const QString& resource = QString())
{
    // An empty resource selects the art named after the control, and imgGuida passes its own path
    // instead. The panel is the parent, so it deletes the button.
    auto* button = new PictureButton(resource.isEmpty() ? art(name) : resource, size, panel);
    button->setObjectName(name);
    button->move(position);
    return button;
}
} // namespace

// Only a reference is kept, so the WindowSet must outlive this window.
TfrmAvvio::TfrmAvvio(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
    setWindowTitle(QLatin1Char(' ') + Maker::productName());
    FormatSettings::apply();

    auto* layout = new QVBoxLayout(this);
    // Zero margins let the gradient fill the whole client area.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(QColor(0x67, 0x92, 0xB7), Qt::white, this);
    layout->addWidget(background);

    // Laid out for a client area of 1016 x 713; larger screens keep it centred.
    const QSize panelSize(995, 692);
    QWidget* panel = FormLook::centredPanel(*background, panelSize);
    // A white-to-white gradient makes a plain white sheet covering the panel. It is created before
    // the other controls so it stacks beneath them.
    auto* shape = new GradientWidget(Qt::white, Qt::white, panel);
    shape->setObjectName(QStringLiteral("shpSfondo"));
    shape->setGeometry(QRect(QPoint(0, 0), panelSize));

    auto* icoTitolo01 = new Picture(art(QStringLiteral("icoTitolo01")), {590, 66}, panel);
    icoTitolo01->setObjectName(QStringLiteral("icoTitolo01"));
    icoTitolo01->move(202, 10);
    auto* imgSottotitolo = new Picture(art(QStringLiteral("imgSottotitolo")), {961, 22}, panel);
    imgSottotitolo->setObjectName(QStringLiteral("imgSottotitolo"));
    imgSottotitolo->move(17, 88);

    connect(addButton(panel, QStringLiteral("imgInfo"), {30, 30}, {8, 8}),
            &QAbstractButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(addButton(panel, QStringLiteral("imgGuida"), {29, 28}, {958, 8},
                      QStringLiteral(":/app/art/guida.svg")),
            &QAbstractButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    // The picture and the button below both call creaClick, so either starts the same action;
    // imgApri and btnApri pair the same way.
    connect(addButton(panel, QStringLiteral("imgCrea"), {368, 368}, {64, 128}),
            &QAbstractButton::clicked, this, &TfrmAvvio::creaClick);
    connect(addButton(panel, QStringLiteral("btnCrea"), {442, 79}, {27, 508}),
            &QAbstractButton::clicked, this, &TfrmAvvio::creaClick);
    connect(addButton(panel, QStringLiteral("imgApri"), {368, 368}, {563, 128}),
            &QAbstractButton::clicked, this, &TfrmAvvio::apriClick);
    connect(addButton(panel, QStringLiteral("btnApri"), {442, 79}, {526, 508}),
            &QAbstractButton::clicked, this, &TfrmAvvio::apriClick);
    connect(addButton(panel, QStringLiteral("imgSito"), {961, 22}, {17, 614}),
            &QAbstractButton::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(addButton(panel, QStringLiteral("imgCopyright"), {23, 22}, {8, 662}),
            &QAbstractButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    // Exit goes straight to WindowSet::endApplication, the same path closeEvent takes.
    connect(addButton(panel, QStringLiteral("imgEsci"), {17, 18}, {970, 666}),
            &QAbstractButton::clicked, &m_windows, &WindowSet::endApplication);
}

void TfrmAvvio::present()
{
    WindowPlacement::showMaximised(*this);
}

void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    // The close is accepted and then the whole application is ended, not just this window.
    event->accept();
    m_windows.endApplication();
}

void TfrmAvvio::creaClick()
{
    // The window is hidden rather than closed, because closeEvent would end the application.
    m_windows.creaAlbum().present();
    hide();
}

void TfrmAvvio::apriClick()
{
    m_windows.apriAlbum().present();
    hide();
}

void TfrmAvvio::imgInfoClick()
{
    // The dialog lives on the stack until runModal returns, with this window as its owner.
    TfrmInfo info(this, m_windows.context());
    m_windows.context().dialogs.runModal(info);
}

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash splash(this, m_windows.context());
    m_windows.context().dialogs.runModal(splash);
}

void TfrmAvvio::imgGuidaClick()
{
    HelpWindow::open(*this, m_windows.context(), HelpTopic::Avvio);
}

void TfrmAvvio::imgSitoClick()
{
    // The shell receives the full address, with its scheme, from Maker::webSite.
    m_windows.context().shell.open(Maker::webSite());
}
