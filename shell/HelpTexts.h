#pragma once

#include <QString>
#include <QStringList>

// The context help of the windows that carry a help button.
enum class HelpTopic
{
    Avvio,         // start window
    CreaAlbum,     // create-album window
    GestioneAlbum, // open-album window and card editor
    Esportazione,  // export window
    Provini,       // album overview
};

namespace HelpTexts {
QString title(HelpTopic topic);
QStringList paragraphs(HelpTopic topic);
QString text(HelpTopic topic); // paragraphs joined by "\r\n\r\n"
} // namespace HelpTexts
