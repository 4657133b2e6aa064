/*
 * Builds the user guide as HTML in one QTextDocument and prints it to a PDF. The constructor sets
 * the styles and builds the title page. Each addChapter appends a numbered h1, its text and its
 * figures to m_chapters, and records the heading for the table of contents. Images become document
 * resources under generated names. writePdf puts the title page, the contents and the chapters
 * together, so every chapter must be added before it is called.
 */
#include "tools/guide/GuideBook.h"

#include "shell/Maker.h"
#include "tools/guide/WindowPictures.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QUrl>

namespace {
// Width of the text column of an A4 page inside the 2 cm margins that printing adds, in the
// document's pixels.
constexpr int columnWidth = 640;

const QString guideTitle = QStringLiteral("Guida all'utilizzo del software");
} // namespace

GuideBook::GuideBook(const QImage& logo)
{
    m_document.setDefaultFont(QFont(QStringLiteral("Verdana"), 10));
    m_document.setDefaultStyleSheet(QStringLiteral(
        "h1 { color: #1F4E79; font-family: Arial; font-size: 20pt; margin-bottom: 6px; }"
        "h2 { color: #DC143C; font-family: Arial; font-size: 13pt; margin-top: 10px; }"
        "p { margin-bottom: 8px; }"
        "p.didascalia { color: #505050; font-size: 8pt; font-style: italic; }"));
    // The first block's top margin is not laid out, hence the empty paragraph.
    m_titlePage =
        QStringLiteral(
            "<p>&nbsp;</p>"
            "<p align=\"center\" style=\"margin-top: 110px;\">"
            "<img src=\"%1\" width=\"220\" height=\"220\"></p>"
            "<p align=\"center\" style=\"font-family: Arial; font-size: 30pt; font-weight: bold; "
            "color: #DC143C; margin-top: 30px;\">%2</p>"
            "<p align=\"center\" style=\"font-family: Arial; font-size: 18pt; color: #1F4E79;\">"
            "%3</p>"
            "<p align=\"center\" style=\"font-size: 9pt; color: #505050; margin-top: 330px;\">"
            "%4</p>")
            .arg(imageResource(logo), Maker::productName().toHtmlEscaped(),
                 guideTitle.toHtmlEscaped(), Maker::notice().toHtmlEscaped());
}

void GuideBook::addChapter(const QString& heading, HelpTopic topic, const QList<Figure>& figures)
{
    addHeading(heading);
    addFigures(figures);
    // In a help-topic chapter the figures come before the topic's title and text; in the other
    // overload they follow the paragraphs.
    m_chapters += QStringLiteral("<h2>%1</h2>").arg(HelpTexts::title(topic).toHtmlEscaped());
    addParagraphs(HelpTexts::paragraphs(topic));
}

void GuideBook::addChapter(const QString& heading, const QStringList& paragraphs,
                           const QList<Figure>& figures)
{
    addHeading(heading);
    addParagraphs(paragraphs);
    addFigures(figures);
}

void GuideBook::addHeading(const QString& heading)
{
    m_contents << heading;
    // The number is the count taken after appending, so the first heading reads "1." and the third
    // "3.". The page break starts each chapter on a new page.
    m_chapters += QStringLiteral("<h1 style=\"page-break-before: always;\">%1. %2</h1>")
                      .arg(m_contents.size())
                      .arg(heading.toHtmlEscaped());
}

void GuideBook::addFigures(const QList<Figure>& figures)
{
    for (const Figure& figure : figures) {
        // Every window at one scale, the one that fits a full window to the column.
        const int width =
            figure.image.width() * columnWidth / WindowPictures::designedClient.width();
        // The height follows from the width, so the picture keeps its own aspect ratio.
        const int height = figure.image.height() * width / figure.image.width();
        m_chapters += QStringLiteral("<p align=\"center\" style=\"margin-top: 8px; margin-bottom: "
                                     "0px;\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                          .arg(imageResource(figure.image))
                          .arg(width)
                          .arg(height);
        m_chapters += QStringLiteral("<p class=\"didascalia\" align=\"center\">%1</p>")
                          .arg(figure.caption.toHtmlEscaped());
    }
}

void GuideBook::addParagraphs(const QStringList& paragraphs)
{
    for (const QString& paragraph : paragraphs)
        m_chapters += QStringLiteral("<p align=\"justify\">%1</p>").arg(paragraph.toHtmlEscaped());
}

QString GuideBook::imageResource(const QImage& image)
{
    // The counter is incremented first, so the logo becomes immagine1 and every later image gets a
    // name of its own. The resource is registered in the same document that later lays out the
    // HTML.
    const QString name = QStringLiteral("guida://immagine%1.png").arg(++m_images);
    m_document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

bool GuideBook::writePdf(const QString& path)
{
    // The contents are built here because only now are all the headings known.
    QString contents = QStringLiteral("<h1 style=\"page-break-before: always;\">Indice</h1>");
    for (qsizetype i = 0; i < m_contents.size(); ++i)
        contents += QStringLiteral("<p style=\"font-size: 12pt;\">%1. %2</p>")
                        .arg(i + 1)
                        .arg(m_contents.at(i).toHtmlEscaped());
    m_document.setHtml(QStringLiteral("<html><body>") + m_titlePage + contents + m_chapters +
                       QStringLiteral("</body></html>"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(Maker::productName() + QStringLiteral(" — ") + guideTitle);
    writer.setCreator(Maker::productName());
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_document.print(&writer);
    // Closing flushes the file, so an error from its last writes also shows in file.error().
    file.close();
    return file.error() == QFileDevice::NoError;
}
