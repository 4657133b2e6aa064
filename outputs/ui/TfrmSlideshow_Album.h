#pragma once

#include "outputs/SlideTimer.h"
#include "outputs/Slideshow.h"

#include <QDialog>
#include <memory>

struct AppContext;
class PhotoView;
class QLabel;

// The album's photos one after another at screen size, one at every tick of the timer,
// from the first card and again after the last, until a click on the picture closes it.
class TfrmSlideshow_Album : public QDialog
{
    Q_OBJECT

public:
    TfrmSlideshow_Album(QWidget* owner, AppContext& context, const QString& albumName,
                        const QString& albumPath, std::unique_ptr<SlideTimer> timer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TimerTimer();

    AppContext& m_context;
    Slideshow m_show;
    std::unique_ptr<SlideTimer> m_timer;
    PhotoView* m_imgFoto;
    PhotoView* m_imgBianco; // hidden; holds the placeholder
    QLabel* m_lblPosizione; // hidden; the card on show
};
