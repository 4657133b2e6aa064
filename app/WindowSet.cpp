#include "app/WindowSet.h"

#include "kit/AppContext.h"
#include "catalogue/TfrmApriAlbum.h"
#include "catalogue/TfrmCreaAlbum.h"
#include "editor/TfrmAlbum.h"
#include "security/TfrmCambiaPassword.h"
#include "security/TfrmPassword.h"
#include "shell/TfrmAvvio.h"

WindowSet::WindowSet(AppContext& context) : m_context(context)
{
    m_password = std::make_unique<TfrmPassword>(*this);
    m_avvio = std::make_unique<TfrmAvvio>(*this);
    m_cambiaPassword = std::make_unique<TfrmCambiaPassword>(*this);
    m_creaAlbum = std::make_unique<TfrmCreaAlbum>(*this);
    m_apriAlbum = std::make_unique<TfrmApriAlbum>(*this);
    m_album = std::make_unique<TfrmAlbum>(*this);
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

void WindowSet::start()
{
    m_password->present();
}

void WindowSet::endApplication()
{
    emit applicationEnded();
}
