#pragma once

#include "shell/HelpTexts.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTextDocument>

// The user guide: a title page, then one chapter per window with its picture and its help
// text, printed on A4 pages.
class GuideBook
{
public:
    struct Figure
    {
        QImage image;
        QString caption;
    };

    explicit GuideBook(const QImage& logo);

    // A chapter on a window: its pictures, the help topic's title and the topic's text.
    void addChapter(const QString& heading, HelpTopic topic, const QList<Figure>& figures);
    // A chapter with a text of the guide's own.
    void addChapter(const QString& heading, const QStringList& paragraphs,
                    const QList<Figure>& figures);

    // False when the file cannot be written.
    bool writePdf(const QString& path);

private:
    void addHeading(const QString& heading);
    void addFigures(const QList<Figure>& figures);
    void addParagraphs(const QStringList& paragraphs);
    QString imageResource(const QImage& image);

    QTextDocument m_document;
    QString m_titlePage;
    QString m_chapters;
    QStringList m_contents;
    int m_images = 0;
};
