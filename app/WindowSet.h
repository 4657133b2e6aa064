#pragma once

#include <QObject>
#include <memory>

struct AppContext;
class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmCreaAlbum;
class TfrmApriAlbum;
class TfrmAlbum;

// The six windows that live for the whole run, created in their fixed order. Windows reach
// each other through it to hand over: show the next window, then hide themselves.
class WindowSet : public QObject
{
    Q_OBJECT

public:
    explicit WindowSet(AppContext& context);
    ~WindowSet() override;

    AppContext& context() const { return m_context; }

    TfrmPassword& password() const { return *m_password; }
    TfrmAvvio& avvio() const { return *m_avvio; }
    TfrmCambiaPassword& cambiaPassword() const { return *m_cambiaPassword; }
    TfrmCreaAlbum& creaAlbum() const { return *m_creaAlbum; }
    TfrmApriAlbum& apriAlbum() const { return *m_apriAlbum; }
    TfrmAlbum& album() const { return *m_album; }

    // Shows the login window, centred on the screen; every other window stays hidden.
    void start();
    // Ends the run: nothing is saved or asked.
    void endApplication();

signals:
    void applicationEnded();

private:
    AppContext& m_context;
    std::unique_ptr<TfrmPassword> m_password;
    std::unique_ptr<TfrmAvvio> m_avvio;
    std::unique_ptr<TfrmCambiaPassword> m_cambiaPassword;
    std::unique_ptr<TfrmCreaAlbum> m_creaAlbum;
    std::unique_ptr<TfrmApriAlbum> m_apriAlbum;
    std::unique_ptr<TfrmAlbum> m_album;
};
