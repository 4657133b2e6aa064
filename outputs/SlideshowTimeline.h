#pragma once

#include <QString>
#include <chrono>
#include <optional>

// What the window does after one tick of the slideshow.
struct SlideshowStep
{
    enum class Action
    {
        None,        // the picture on show stays
        ShowPhoto,   // show the photo of the card at position, or the placeholder without one
        EmptyAlbum,  // the show has stopped: an information box with message, then close
        AccessError, // an error box with message; the show goes on once it is dismissed
    };
    Action action = Action::None;
    qint64 position = 0;
    QString message;
};

// The slideshow's course over the album, one step per timer tick: the placeholder until the
// first tick, then cards 1 to N, the last one for two ticks, then card 1 again, without end.
// It reads the album only through the Album it is given, so it is driven by hand in tests.
class SlideshowTimeline
{
public:
    static constexpr std::chrono::milliseconds Interval{6000};

    // The album file as one step sees it: opened (created empty when missing) and closed
    // within the step. Both raise IoError on failure.
    class Album
    {
    public:
        virtual ~Album() = default;
        virtual qint64 count() = 0;
        virtual void read(qint64 index) = 0; // the record's content is not used
    };

    SlideshowStep tick(Album& album);

    // While the error box of a failed step is open, ticks that fall due are skipped, so that
    // boxes never pile up; the window calls this when the box is dismissed.
    void errorBoxClosed();

    // False once the album proved empty: the window stops its timer.
    bool running() const { return m_running; }

    // The card on show as decimal text: empty before the first step and after an empty
    // album, "0" after the last card's second tick, else its position.
    QString positionLabel() const;

private:
    std::optional<qint64> m_position;
    bool m_running = true;
    bool m_errorBoxOpen = false;
};
