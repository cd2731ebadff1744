#pragma once

#include "form/program.h"
#include "formzoomed.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QPointer>
#include <QWidget>

class QTimer;
namespace WindowFrame
{
class Watcher;
}

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A window of the program, made by the program's load() with the program it
// belongs to; unloading destroys it; the program ends when no window is
// loaded.
class Form : public QWidget, public ScalableWindow
{
    Q_OBJECT
public:
    Form(Program &program, Window which);
    ~Form() override;

    Window which() const { return m_which; }
    Program &program() const { return m_program; }

    // The load handler, run once by each load.
    virtual void Form_Load() {}
    // The program's language changed while the window is loaded.
    virtual void languageChanged() {}

    // Outer size in twips, frame included where the window system draws one.
    double outerHeightTwips() const override;
    double outerWidthTwips() const override;
    void setOuterHeightTwips(double twips) override;
    void setOuterWidthTwips(double twips) override;

    // Makes the window visible, brings it to the front and gives it the
    // keyboard, without waiting; a window whose frame is still awaited does
    // all that once the frame is known.
    void showInFront();

    // The window's controls in creation order, as the screen fitting sees them.
    const std::vector<std::unique_ptr<ScalableControl>> &Controls() override;

    // Unloads this window through its program.
    void Unload();

    void setVisible(bool visible) override;

    // The frame the window system puts around the window, in pixels: the one
    // it drew once the window is framed; before that the one it announced
    // for this window, or the one an earlier window with a title bar got.
    QMargins frame() const;

protected:
    // Builds the control collection; called once, on first use.
    virtual void createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &controls);
    // The close box unloads a window that has one; the others cannot be
    // closed from their frame, whatever the window manager offers.
    void closeEvent(QCloseEvent *event) override;
    void setClosable(bool closable) { m_closable = closable; }
    // A title bar without any button, and nothing in the window manager's
    // menus to minimise or maximise the window.
    void setWithoutWindowButtons() { m_withoutButtons = true; }
    // Out of the taskbar: a window that is no task of its own.
    void setOutOfTaskbar() { m_outOfTaskbar = true; }
    // Places the window by its outer box, frame included: its top-left
    // corner at a point of the screen, or in the middle of the screen's
    // available area.
    void placeFrameAt(QPoint topLeft);
    void centreOnScreen();
    bool event(QEvent *event) override;
    // Keeps the controls within the area they are laid out in: a control
    // that would reach past it is shortened to end at its edge, from the
    // geometry it has now (what the rules gave), again each time the area
    // changes size (a frame known only once shown takes from the inside).
    void keepInside(QWidget *area, std::initializer_list<QWidget *> controls);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void shortenToArea();
    // Asks the window manager, once, for the frame it will draw, and
    // watches the window's frame from then on.
    void learnFrame();
    // The window manager wrote the window's frame extents or framed it:
    // an answer before the first show, the real frame after.
    void frameChanged();
    void frameNotAnnounced();
    // Sizes and places the window again for that frame, when it differs
    // from the one the window was sized for.
    void fitTo(const QMargins &frame);
    void fitToFrame();
    // Shows the window held back while its frame was awaited.
    void showHeld();
    // Undoes a minimise or maximise of a window without window buttons.
    void comeBack();

    // The outer size the program set, in pixels (negative: not set), the
    // frame it was set with, and where the program placed the frame.
    QSize m_outer{-1, -1};
    QMargins m_sizedFor;
    enum class Placement { None, At, Centred } m_placement = Placement::None;
    QPoint m_frameAt;
    // The frame the window manager announced before the first show; while
    // it is awaited (for a short while at most), a show waits too, so that
    // the window appears where it stays.
    std::optional<QMargins> m_announced;
    bool m_frameAsked = false;
    bool m_awaitingFrame = false;
    bool m_askedAgain = false;
    enum class Held { No, Shown, InFront } m_held = Held::No;
    bool m_heldWithoutActivating = false;
    QElapsedTimer m_askedAt;
    std::unique_ptr<QTimer> m_frameWait;
    std::unique_ptr<WindowFrame::Watcher> m_frameWatcher;
    QPointer<QWidget> m_area;
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_wanted;
    std::vector<std::unique_ptr<ScalableControl>> m_controls;
    bool m_controlsBuilt = false;
    bool m_closable = false;
    bool m_withoutButtons = false;
    bool m_outOfTaskbar = false;
    Program &m_program;
    Window m_which;
};
