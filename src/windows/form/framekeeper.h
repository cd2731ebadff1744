#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QPoint>
#include <QSize>

#include <memory>
#include <optional>

class Program;
class QTimer;
class QWidget;
namespace WindowFrame
{
class Watcher;
}

// Keeps a window's outer box (frame included) where the program put it,
// whatever frame the window manager draws. Before the first show it asks
// the window manager for the frame and holds the show until the answer, a
// short while at most, so that the window appears where it stays; a frame
// drawn otherwise than foreseen fits the window again once it is seen.
// Windows without a title bar are taken as the window system frames them.
class FrameKeeper
{
public:
    FrameKeeper(QWidget &window, Program &program);
    ~FrameKeeper();
    FrameKeeper(const FrameKeeper &) = delete;
    FrameKeeper &operator=(const FrameKeeper &) = delete;

    // The frame in pixels: the one drawn once the window is framed; before
    // that the one announced for this window, or the one an earlier window
    // with a title bar got.
    QMargins frame() const;

    // The outer size and place, in pixels.
    void setOuterWidth(int pixels);
    void setOuterHeight(int pixels);
    void placeAt(QPoint topLeft);
    void centreOnScreen();

    // A title bar without buttons, which the hints must say at every show.
    void setWithoutButtons() { m_withoutButtons = true; }
    bool withoutButtons() const { return m_withoutButtons; }

    // The window is about to be shown or hidden: true when the keeper holds
    // the show (or drops a held one) and the window must do nothing now.
    bool holds(bool visible);
    // A held show brings the window to the front and gives it the keyboard.
    // True when a show is held.
    bool holdInFront();
    // The window moved, was resized or shown.
    void windowChanged();

private:
    void learnFrame();
    void frameChanged();
    void frameNotAnnounced();
    void fitTo(const QMargins &frame);
    void showHeld();
    bool hasTitleBar() const;
    bool awaitingFrame() const
    {
        return m_question == Question::Asked || m_question == Question::AskedAgain;
    }

    QWidget &m_window;
    Program &m_program;
    // The outer size the program set (negative: not set), the frame it was
    // set with, and where the program placed the frame.
    QSize m_outer{-1, -1};
    QMargins m_sizedFor;
    enum class Placement { None, At, Centred } m_placement = Placement::None;
    QPoint m_frameAt;
    std::optional<QMargins> m_announced;
    bool m_withoutButtons = false;
    // The frame asked of the window manager, once, before the first show:
    // NotAsked, then Asked (a show meanwhile is held), AskedAgain half way
    // through the wait, Settled once it answers or the wait is over. A
    // question the window system cannot send settles it at once.
    enum class Question { NotAsked, Asked, AskedAgain, Settled } m_question = Question::NotAsked;
    enum class Held { No, Shown, InFront } m_held = Held::No;
    bool m_heldWithoutActivating = false;
    QElapsedTimer m_askedAt;
    std::unique_ptr<QTimer> m_frameWait;
    std::unique_ptr<WindowFrame::Watcher> m_frameWatcher;
};
