/*
 * Builds the help dialog: a gradient background, a centred panel with a logo box, a red title
 * label, a read-only wrapped text area, a link to the PDF guide and a close button. setTopic
 * replaces the placeholder title and text after construction and keeps the text area's accessible
 * name equal to the title.
 */
#include "shell/ui/TfrmGuida.h"

#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/LinkLabel.h"
#include "kit/Picture.h"
#include "kit/ShellOpen.h"
#include "kit/WindowPlacement.h"
#include "shell/ui/DialogFrame.h"

#include <QLabel>
#include <QPlainTextEdit>

TfrmGuida::TfrmGuida(QWidget* owner, AppContext& context) : QDialog(owner), m_context(context)
{
    setObjectName(QStringLiteral("TfrmGuida"));
    QWidget* background =
        DialogFrame::setUp(*this, QStringLiteral(" Guida all'utilizzo del software"), {670, 572},
                           Qt::white, QColor(0xBF, 0xD8, 0xEF));
    // Centred after setUp has fixed the client size, so the centring uses the final size.
    WindowPlacement::centre(*this, context.screen);

    QWidget* panel = DesignedForm::centredPanel(*background, {642, 540});

    QWidget* logoBox = DesignedForm::whiteBox(panel, {0, 0, 642, 85}, QColor(0xFF, 0xE4, 0xC4));
    auto* imgLogo = new Picture(QStringLiteral(":/shell/art/guidaLogo.svg"), {587, 69}, logoBox);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->move(27, 8);

    m_lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), panel);
    m_lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    m_lblTitolo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    m_lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    m_lblTitolo->setGeometry(8, 94, 625, 32);

    m_txtGuida = new QPlainTextEdit(panel);
    m_txtGuida->setObjectName(QStringLiteral("txtGuida"));
    m_txtGuida->setReadOnly(true);
    m_txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtGuida->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    m_txtGuida->setGeometry(8, 132, 625, 350);
    // Named by the title above it; not the title's buddy, which would read & as a mnemonic.
    m_txtGuida->setAccessibleName(m_lblTitolo->text());

    connect(DialogFrame::link(panel, QStringLiteral("imgPDF"), {27, 27}, {8, 497},
                              QStringLiteral("Visualizza guida in formato PDF")),
            &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);

    // Its right edge, 473 + 161 = 634, leaves 8 pixels of the panel's 642, the same margin as on
    // the left.
    DialogFrame::closeButton(*this, panel, {473, 490, 161, 41});
}

void TfrmGuida::setTopic(const QString& title, const QString& text)
{
    m_lblTitolo->setText(title);
    // Renamed along with the title, so the constructor's placeholder name does not stay.
    m_txtGuida->setAccessibleName(title);
    m_txtGuida->setPlainText(text);
}

// Opens Guida.pdf from the context's data folder with the system's opener.
void TfrmGuida::lnkWebClick()
{
    // Quoted, so that a program folder with blanks in its path opens the right file.
    m_context.shell.open(QLatin1Char('"') + m_context.dataPath(QStringLiteral("Guida.pdf")) +
                         QLatin1Char('"'));
}
