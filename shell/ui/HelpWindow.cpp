/*
 * Builds a help dialog on the stack for one topic, fills its title and text from HelpTexts, and
 * runs it through the context's dialogs.
 */
#include "shell/ui/HelpWindow.h"

#include "kit/AppContext.h"
#include "kit/Dialogs.h"
#include "shell/ui/TfrmGuida.h"

namespace HelpWindow {

void open(QWidget& owner, AppContext& context, HelpTopic topic)
{
    TfrmGuida guida(&owner, context);
    guida.setTopic(HelpTexts::title(topic), HelpTexts::text(topic));
    context.dialogs.runModal(guida);
}

QString buttonFunction()
{
    return QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
}

} // namespace HelpWindow
