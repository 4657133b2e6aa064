#include "shell/ui/TfrmInfo.h"

#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/LinkLabel.h"
#include "kit/Picture.h"
#include "kit/ShellOpen.h"
#include "kit/WindowPlacement.h"
#include "shell/Maker.h"
#include "shell/ui/DialogFrame.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// One label of the product block: its text, its font and a CSS colour.
struct Line
{
    QString text;
    QFont font;
    QString colour;
};

// Name, version and a few words about the product, in the middle of the window.
void addProductBlock(QWidget* parent)
{
    const QString verdana = QStringLiteral("Verdana");
    const QList<Line> lines{
        {Maker::productName(), QFont(QStringLiteral("Arial"), 22, QFont::Bold),
         QStringLiteral("#DC143C")},
        {QStringLiteral("Catalogo di album fotografici personalizzati"),
         QFont(verdana, 10, QFont::Bold), QStringLiteral("#1F4E79")},
        {QStringLiteral("Pellicora raccoglie le foto in album tematici. Ogni foto ha la sua "
                        "scheda, con titolo, descrizione, data, luogo, autore, note e fino a tre "
                        "documenti allegati; le schede si possono cercare, stampare, esportare in "
                        "Microsoft Excel e mostrare in sequenza con lo Slide Show."),
         QFont(verdana, 10), QStringLiteral("#303030")},
        {QStringLiteral("Tutti i dati restano nella cartella del programma, che può essere "
                        "copiata su una chiavetta USB e usata da lì."),
         QFont(verdana, 10), QStringLiteral("#303030")},
        {QStringLiteral("Per informazioni e assistenza basta un clic sull'indirizzo di posta "
                        "elettronica qui sotto."),
         QFont(verdana, 10, QFont::Normal, true), QStringLiteral("#1F4E79")},
        {QStringLiteral("© Pellicora"), QFont(verdana, 9), QStringLiteral("#606060")},
    };

    // Spans 20 to 453 across, like the logo box above it, and 112 to 488 down, ending above the
    // link row at 524.
    QWidget* box = DesignedForm::whiteBox(parent, {20, 112, 433, 376}, QColor(0xC0, 0xC0, 0xC0));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    for (const Line& line : lines) {
        auto* label = new QLabel(line.text, box);
        label->setFont(line.font);
        // The colour goes into a style sheet: "#DC143C" gives "color: #DC143C;".
        label->setStyleSheet(QStringLiteral("color: %1;").arg(line.colour));
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->insertStretch(layout->count() - 1);
}

} // namespace

TfrmInfo::TfrmInfo(QWidget* owner, AppContext& context) : QDialog(owner), m_context(context)
{
    setObjectName(QStringLiteral("TfrmInfo"));
    QWidget* background =
        DialogFrame::setUp(*this, QStringLiteral(" Informazioni su ") + Maker::productName(),
                           {473, 579}, Qt::black, Qt::white);
    WindowPlacement::centre(*this, context.screen);

    QWidget* logoBox = DesignedForm::whiteBox(background, {20, 18, 433, 74});
    auto* imgLogo = new Picture(QStringLiteral(":/shell/art/infoLogo.svg"), {392, 54}, logoBox);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->move(20, 10);

    addProductBlock(background);

    connect(DialogFrame::link(background, QStringLiteral("imgEmail"), {23, 16}, {20, 524},
                              Maker::emailAddress()),
            &LinkLabel::clicked, this, &TfrmInfo::lnkWebClick);

    // Its right edge, 292 + 161 = 453, lines up with the boxes above.
    DialogFrame::closeButton(*this, background, {292, 512, 161, 41});
}

void TfrmInfo::lnkWebClick()
{
    m_context.shell.open(Maker::mailLink());
}
