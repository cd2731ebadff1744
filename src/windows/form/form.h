#pragma once

#include "form/program.h"
#include "formzoomed.h"

#include "form/framekeeper.h"

#include <QMargins>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

class KeptInside;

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

    // The frame the window system puts around the window, in pixels.
    QMargins frame() const { return m_frameKeeper.frame(); }

protected:
    // Builds the control collection; called once, on first use.
    virtual void createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &controls);
    // The close box unloads a window that has one; the others cannot be
    // closed from their frame, whatever the window manager offers.
    void closeEvent(QCloseEvent *event) override;
    void setClosable(bool closable) { m_closable = closable; }
    // A title bar without any button, and nothing in the window manager's
    // menus to minimise or maximise the window.
    void setWithoutWindowButtons() { m_frameKeeper.setWithoutButtons(); }
    // Out of the taskbar: a window that is no task of its own.
    void setOutOfTaskbar() { m_outOfTaskbar = true; }
    // Places the window by its outer box, frame included: its top-left
    // corner at a point of the screen, or in the middle of the screen's
    // available area.
    void placeFrameAt(QPoint topLeft) { m_frameKeeper.placeAt(topLeft); }
    void centreOnScreen() { m_frameKeeper.centreOnScreen(); }
    bool event(QEvent *event) override;
    // Keeps the controls within the area they are laid out in (see
    // keptinside.h), from the geometry they have now.
    void keepInside(QWidget *area, std::initializer_list<QWidget *> controls);
    void changeEvent(QEvent *event) override;

private:
    // Undoes a minimise or maximise of a window without window buttons.
    void comeBack();

    FrameKeeper m_frameKeeper;
    std::unique_ptr<KeptInside> m_keptInside;
    std::vector<std::unique_ptr<ScalableControl>> m_controls;
    bool m_controlsBuilt = false;
    bool m_closable = false;
    bool m_outOfTaskbar = false;
    Program &m_program;
    Window m_which;
};
