#pragma once

#include <QWidget>

struct AppContext;

// One of the windows that live for the whole run: shown and hidden as the user moves on,
// never destroyed. It knows none of the others; it says through its signals what happened
// and start-up shows the next window.
class PersistentWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Placement
    {
        Centred, // fixed size, in the middle of the screen
        Maximised,
    };

    PersistentWindow(AppContext& context, Placement placement);

    // Shows the window in its designed form; its show handler runs.
    void present();

signals:
    // The window was closed, by a command of its own or its title-bar button; start-up
    // decides what comes next.
    void closed();

protected:
    AppContext& context() const { return m_context; }
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_context;
    Placement m_placement;
};
