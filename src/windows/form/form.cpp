#include "form.h"

#include "form/keptinside.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "form/windowframe.h"
#include "formzoomed.h"

#include <QCloseEvent>

Form::Form(Program &program, Window which)
    : m_frameKeeper(*this, program), m_program(program), m_which(which)
{
    // What tests, the window observer and screen readers' tools know it by.
    setObjectName(windowName(which));
    // Windows are destroyed by unloading, never by Qt's own closing rules.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() = default;

double Form::outerHeightTwips() const
{
    const QMargins f = frame();
    return (height() + f.top() + f.bottom()) * Twips::perPixelY();
}

double Form::outerWidthTwips() const
{
    const QMargins f = frame();
    return (width() + f.left() + f.right()) * Twips::perPixelX();
}

void Form::setOuterHeightTwips(double twips)
{
    m_frameKeeper.setOuterHeight(Twips::toPixelsY(twips));
}

void Form::setOuterWidthTwips(double twips)
{
    m_frameKeeper.setOuterWidth(Twips::toPixelsX(twips));
}

bool Form::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show)
        m_frameKeeper.windowChanged();
    return handled;
}

void Form::keepInside(QWidget *area, std::initializer_list<QWidget *> controls)
{
    m_keptInside = std::make_unique<KeptInside>(area, controls);
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Some window managers draw the buttons whatever the hints say (openbox
    // on purpose): minimised, the window would leave nothing to click.
    if (m_frameKeeper.withoutButtons() && event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        QMetaObject::invokeMethod(this, &Form::comeBack, Qt::QueuedConnection);
}

void Form::comeBack()
{
    if (!isVisible() && !isMinimized())
        return;
    setWindowState(Qt::WindowNoState);
    showInFront();
}

void Form::setVisible(bool visible)
{
    if (m_frameKeeper.holds(visible))
        return;
    if (visible != isVisible())
        m_program.notify(this, visible ? "show" : "hide");
    // After Qt's own hints, which it writes again with every change of flags.
    if (visible && m_frameKeeper.withoutButtons())
        WindowFrame::withoutWindowButtons(this);
    QWidget::setVisible(visible);
    // After Qt's own states, which it writes as the window is mapped.
    if (visible && m_outOfTaskbar)
        WindowFrame::outOfTaskbar(this);
}

void Form::showInFront()
{
    show();
    if (m_frameKeeper.holdInFront())
        return;
    raise();
    // Shown windows take the keyboard; X11 leaves it nowhere otherwise.
    activateWindow();
}

const std::vector<std::unique_ptr<ScalableControl>> &Form::Controls()
{
    if (!m_controlsBuilt) {
        m_controlsBuilt = true;
        createControlCollection(m_controls);
    }
    return m_controls;
}

void Form::createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &) {}

void Form::Unload()
{
    m_program.unload(m_which);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window goes away through its program, which destroys it later.
    event->ignore();
    if (m_closable)
        m_program.run([this] { Unload(); });
}
