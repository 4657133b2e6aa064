/*
 * Builds the about dialog on DialogFrame: a fixed 473 x 579 client area with a black-to-white
 * gradient, centred on the screen. It carries a logo box, a bordered box of product text, an
 * e-mail link with its icon, and a close button. Clicking either the address or its icon hands
 * Maker::mailLink to the shell.
 */
#include "shell/TfrmInfo.h"

#include "app/AppContext.h"
#include "app/Artwork.h"
#include "app/ShellOpen.h"
#include "shell/DialogFrame.h"
#include "shell/LinkLabel.h"
#include "shell/Maker.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* addLine(QVBoxLayout& lines, const QString& text, const QFont& font, const QString& style)
{
    // The label is created without a parent; addWidget reparents it to the widget that owns the
    // layout. Lines are centred and wrapped to the box width.
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    lines.addWidget(label);
    return label;
}

// Name, version and a few words about the product, in the middle of the window.
void addProductBlock(QWidget* parent)
{
    // A grey-bordered box at a fixed position. Its layout margins and spacing set where the text
    // lines fall inside it.
    QWidget* box = DialogFrame::whiteBox(parent, {20, 112, 433, 344}, QColor(0xC0, 0xC0, 0xC0));
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(24, 22, 24, 22);
    lines->setSpacing(14);
    addLine(*lines, Maker::productName(), QFont(QStringLiteral("Arial"), 22, QFont::Bold),
            QStringLiteral("color: #DC143C;"))
        ->setObjectName(QStringLiteral("lblProdotto"));
    addLine(*lines, QStringLiteral("Catalogo di album fotografici personalizzati"),
            QFont(QStringLiteral("Verdana"), 10, QFont::Bold), QStringLiteral("color: #1F4E79;"));
    addLine(
        *lines,
        QStringLiteral("Pellicora raccoglie le foto in album tematici: per ogni foto una scheda "
                       "con titolo, descrizione, data, luogo, autore e note, fino a tre "
                       "documenti allegati, ricerca, stampa, esportazione in Microsoft Excel e "
                       "Slide Show. Tutti i dati restano nella cartella del programma, che "
                       "può essere copiata su una chiavetta USB e usata da lì."),
        QFont(QStringLiteral("Verdana"), 9), QStringLiteral("color: #303030;"));
    lines->addStretch();
    addLine(*lines, QStringLiteral("© Pellicora"), QFont(QStringLiteral("Verdana"), 9),
            QStringLiteral("color: #606060;"));
}

} // namespace

TfrmInfo::TfrmInfo(QWidget* owner, AppContext& context) : QDialog(owner), m_context(context)
{
    setObjectName(QStringLiteral("TfrmInfo"));
    QWidget* background =
        DialogFrame::setUp(*this, QStringLiteral(" Informazioni su ") + Maker::productName(),
                           {473, 579}, Qt::black, Qt::white);
    DialogFrame::centreOnScreen(*this, context.screen);

    QWidget* logoBox = DialogFrame::whiteBox(background, {20, 18, 433, 74});
    auto* imgLogo = new Picture(QStringLiteral(":/shell/art/infoLogo.svg"), {392, 54}, logoBox);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->move(20, 10);

    addProductBlock(background);

    auto* imgEmail = new Picture(QStringLiteral(":/shell/art/imgEmail.svg"), {23, 16}, background);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    imgEmail->move(20, 525);
    auto* lnkWeb = new LinkLabel(Maker::emailAddress(), background);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    // Centres the label vertically on y 533, the middle of the 16-pixel icon placed at y 525. A
    // label 20 pixels high, for example, goes to y 523.
    lnkWeb->move(50, 533 - lnkWeb->height() / 2);
    // Clicking the icon also emits clicked, so both lead to lnkWebClick.
    lnkWeb->attachIcon(*imgEmail);
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmInfo::lnkWebClick);

    // The button accepts the dialog, which ends runModal.
    DialogFrame::closeButton(*this, background, {292, 512, 161, 41});
}

void TfrmInfo::lnkWebClick()
{
    m_context.shell.open(Maker::mailLink());
}
