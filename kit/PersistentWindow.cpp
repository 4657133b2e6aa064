/*
 * Shows a long-lived window in its placement and reports each close through closed(), leaving the
 * next step to start-up.
 */
#include "kit/PersistentWindow.h"

#include "kit/AppContext.h"
#include "kit/WindowPlacement.h"

#include <QCloseEvent>

PersistentWindow::PersistentWindow(AppContext& context, Placement placement)
    : m_context(context), m_placement(placement)
{
}

void PersistentWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

void PersistentWindow::present()
{
    if (m_placement == Placement::Maximised) {
        showMaximized();
        return;
    }
    // Centring works from the window's current size, so it must already be sized.
    WindowPlacement::centre(*this, m_context.screen);
    show();
}
