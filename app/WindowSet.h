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

// The six windows that live for the whole run, created in their fixed order, and the
// hand-overs between them: each window says what happened, and the set shows the next one.
class WindowSet : public QObject
{
    Q_OBJECT

public:
    explicit WindowSet(AppContext& context);
    ~WindowSet() override;

    TfrmPassword& password() const { return *m_password; }
    TfrmAvvio& avvio() const { return *m_avvio; }
    TfrmCambiaPassword& cambiaPassword() const { return *m_cambiaPassword; }
    TfrmCreaAlbum& creaAlbum() const { return *m_creaAlbum; }
    TfrmApriAlbum& apriAlbum() const { return *m_apriAlbum; }
    TfrmAlbum& album() const { return *m_album; }

    // Shows the login window, centred on the screen; every other window stays hidden.
    void start();

signals:
    // Nothing is saved or asked.
    void applicationEnded();

private:
    void wireHandOvers();

    std::unique_ptr<TfrmPassword> m_password;
    std::unique_ptr<TfrmAvvio> m_avvio;
    std::unique_ptr<TfrmCambiaPassword> m_cambiaPassword;
    std::unique_ptr<TfrmCreaAlbum> m_creaAlbum;
    std::unique_ptr<TfrmApriAlbum> m_apriAlbum;
    std::unique_ptr<TfrmAlbum> m_album;
};
