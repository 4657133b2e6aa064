/*
 * Turns a std::exception thrown while an event is delivered into an error box, so the event loop
 * keeps running.
 */
#include "app/PellicoraApplication.h"

#include "kit/Dialogs.h"

#include <exception>

PellicoraApplication::PellicoraApplication(int& argc, char** argv, Dialogs& dialogs)
    : QApplication(argc, argv), m_dialogs(dialogs)
{
}

// Only exceptions derived from std::exception are caught; the box is owned by the active window,
// and the event then counts as unhandled.
bool PellicoraApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        m_dialogs.error(activeWindow(), QString::fromUtf8(e.what()));
    }
    return false;
}
