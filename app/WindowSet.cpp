/*
 * Creates the program's six windows in a fixed order, keeps them alive for the whole run, and
 * connects each window's signals to the window that follows it. The destructor destroys them in
 * the reverse order. The login window is the only one start() shows; every other window appears
 * only through a hand-over.
 */
#include "app/WindowSet.h"

#include "catalogue/ui/TfrmApriAlbum.h"
#include "catalogue/ui/TfrmCreaAlbum.h"
#include "editor/ui/TfrmAlbum.h"
#include "security/ui/TfrmCambiaPassword.h"
#include "security/ui/TfrmPassword.h"
#include "shell/ui/TfrmAvvio.h"

WindowSet::WindowSet(AppContext& context)
{
    // Each window gets the same context.
    m_password = std::make_unique<TfrmPassword>(context);
    m_avvio = std::make_unique<TfrmAvvio>(context);
    m_cambiaPassword = std::make_unique<TfrmCambiaPassword>(context);
    m_creaAlbum = std::make_unique<TfrmCreaAlbum>(context);
    m_apriAlbum = std::make_unique<TfrmApriAlbum>(context);
    m_album = std::make_unique<TfrmAlbum>(context);
    // Called only after all six windows exist, because connect needs every sender and receiver.
    wireHandOvers();
}

// Destroyed in the reverse order of creation; the login window, the main one, goes last.
WindowSet::~WindowSet()
{
    m_album.reset();
    m_apriAlbum.reset();
    m_creaAlbum.reset();
    m_cambiaPassword.reset();
    m_avvio.reset();
    m_password.reset();
}

// Each window shows the next one before it hides itself, so one is always on screen.
void WindowSet::wireHandOvers()
{
    TfrmPassword* login = m_password.get();
    TfrmAvvio* start = m_avvio.get();
    TfrmApriAlbum* open = m_apriAlbum.get();
    TfrmAlbum* editor = m_album.get();

    connect(login, &TfrmPassword::loginAccepted, start, &TfrmAvvio::present);
    connect(login, &TfrmPassword::changePasswordRequested, m_cambiaPassword.get(),
            &TfrmCambiaPassword::present);
    // Closing either the login window or the start window ends the application.
    connect(login, &TfrmPassword::closed, this, &WindowSet::applicationEnded);

    // The login window is reset before it is shown again, so it does not reappear with its earlier
    // state.
    connect(m_cambiaPassword.get(), &TfrmCambiaPassword::closed, login, [login] {
        login->resetForRetry();
        login->present();
    });

    connect(start, &TfrmAvvio::createRequested, m_creaAlbum.get(), &TfrmCreaAlbum::present);
    connect(start, &TfrmAvvio::openRequested, open, &TfrmApriAlbum::present);
    connect(start, &TfrmAvvio::closed, this, &WindowSet::applicationEnded);

    connect(m_creaAlbum.get(), &TfrmCreaAlbum::closed, start, &TfrmAvvio::present);

    connect(open, &TfrmApriAlbum::closed, start, &TfrmAvvio::present);
    // The album is set before the editor is shown, so the editor never appears without an album.
    connect(open, &TfrmApriAlbum::albumChosen, editor,
            [editor](const QString& filePath, const QString& albumName) {
                editor->setAlbum(filePath, albumName);
                editor->present();
            });

    connect(editor, &TfrmAlbum::closed, start, &TfrmAvvio::present);
}

void WindowSet::start()
{
    // No other window is shown here; each one is reached through the connections above.
    m_password->present();
}
