/*
 * Runs the album slide show in a maximized window. The constructor builds the photo view, a hidden
 * placeholder view and a hidden position label, and routes each timeout of the injected timer to
 * TimerTimer through ErrorReport::guarded. The first show the program asks for renders the
 * placeholder at the view's size and starts the timer. Each tick then asks the Slideshow for its
 * next step and acts on it. Finishing the dialog by any path stops the timer.
 */
#include "outputs/ui/TfrmSlideshow_Album.h"

#include "common/FormatSettings.h"
#include "kit/AppContext.h"
#include "kit/Artwork.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/ErrorReport.h"
#include "kit/PhotoView.h"
#include "kit/ScreenPhoto.h"

#include <QLabel>
#include <QShowEvent>

namespace {
// The placeholder art's design size; showEvent scales it to the photo view, keeping its aspect
// ratio.
constexpr QSize placeholderSize(689, 529);
} // namespace

TfrmSlideshow_Album::TfrmSlideshow_Album(QWidget* owner, AppContext& context,
                                         const QString& albumName, const QString& albumPath,
                                         std::unique_ptr<SlideTimer> timer)
    : QDialog(owner), m_context(context), m_show(context.programFolder, albumName, albumPath),
      m_timer(std::move(timer))
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmSlideshow_Album"));
    setWindowTitle(QStringLiteral(" Slide Show Album Fotografico"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    m_imgFoto = ScreenPhoto::build(*this, context.screen);
    QWidget* panel = m_imgFoto->parentWidget();
    m_imgBianco = DesignedForm::place(new PhotoView(panel), QStringLiteral("imgBianco"),
                                      QRect({0, 0}, placeholderSize));
    m_imgBianco->hide();
    m_lblPosizione =
        DesignedForm::place(new QLabel(panel), QStringLiteral("lblPosizione"), QPoint(0, 0));
    m_lblPosizione->hide();

    m_timer->onTimeout(
        [this] { ErrorReport::guarded(m_context.dialogs, this, [this] { TimerTimer(); }); });
    // Closing ends the show, whichever way the window closes.
    connect(this, &QDialog::finished, this, [this] { m_timer->stop(); });
}

void TfrmSlideshow_Album::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, so only a show the program asks for
    // renders the placeholder and starts the timer.
    if (!event->spontaneous()) {
        // Drawn at the size it is shown, so the placeholder stays sharp on any screen.
        const QSize shown =
            placeholderSize.scaled(m_imgFoto->size(), Qt::KeepAspectRatio) * devicePixelRatioF();
        m_imgBianco->setPhoto(Photo::fromImage(
            Artwork::render(DesignedForm::art(u"outputs", u"imgBianco.svg"), shown)));
        // The photo view holds the placeholder until the first tick brings a photo.
        m_imgFoto->setPhoto(m_imgBianco->photo());
        m_timer->start(SlideshowTimeline::Interval);
    }
    QDialog::showEvent(event);
}

void TfrmSlideshow_Album::TimerTimer()
{
    const SlideshowStep step = m_show.tick();
    // The label follows every tick, whatever step comes after.
    m_lblPosizione->setText(m_show.positionLabel());
    switch (step.action) {
    case SlideshowStep::Action::None:
        break;
    case SlideshowStep::Action::ShowPhoto:
        // The card's photo is read and decoded only now, at the size it is shown.
        m_imgFoto->setPhotoOr(m_show.photo(step.position), m_imgBianco->photo());
        break;
    case SlideshowStep::Action::EmptyAlbum:
        // The timer stops before the box opens, so no tick runs behind it; accept then ends the
        // dialog, and finished stops the timer once more.
        m_timer->stop();
        m_context.dialogs.information(this, step.message);
        accept();
        break;
    case SlideshowStep::Action::AccessError:
        // Ticks that fall due while the box is open are skipped.
        m_context.dialogs.error(this, step.message);
        // Unlike EmptyAlbum, the timer keeps running here; the show is told once the box has been
        // closed.
        m_show.errorBoxClosed();
        break;
    }
}
