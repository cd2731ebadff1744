#include "forms.h"

#include "form/program.h"
#include "form/widgetcontrols.h"
#include "form/windowframe.h"
#include "formzoomed.h"
#include "logging.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

Form::Form(Program &program, Window which) : m_program(program), m_which(which)
{
    // What tests, the window observer and screen readers' tools know it by.
    setObjectName(Program::name(which));
    // Windows are destroyed by unloading, never by Qt's own closing rules.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() = default;

namespace
{
bool hasTitleBar(const QWidget *window)
{
    return !(window->windowFlags() & Qt::FramelessWindowHint);
}

QMargins framedBySystem(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}
} // namespace

QMargins Form::frame() const
{
    if (!hasTitleBar(this))
        return framedBySystem(this);
    const QMargins drawn = framedBySystem(this);
    if (!drawn.isNull())
        return drawn;
    if (m_announced)
        return *m_announced;
    return m_program.titledFrame().value_or(QMargins());
}

namespace
{
QString marginsText(const QMargins &m)
{
    return QStringLiteral("%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

// How long a first show waits for the window manager to announce the
// frame: a few milliseconds as a rule, more on a busy machine; one that
// answers nothing (fluxbox, KWin before its decoration) frames the window
// when shown, and it is fitted then. Half way, the question is asked again:
// mutter sometimes answers only the second one.
constexpr int FrameWaitMs = 500;
} // namespace

void Form::learnFrame()
{
    if (!hasTitleBar(this) || m_frameAsked || isVisible())
        return;
    m_frameAsked = true;
    // The window manager announces the frame for the hints it finds.
    if (m_withoutButtons)
        WindowFrame::withoutWindowButtons(this);
    // Watching from before the question, the answer cannot pass unseen; Qt
    // reads the frame after the event, so it is looked at after Qt.
    m_frameWatcher = std::make_unique<WindowFrame::Watcher>(this, [this] {
        QMetaObject::invokeMethod(this, &Form::frameChanged, Qt::QueuedConnection);
    });
    if (!WindowFrame::request(this))
        return;
    m_awaitingFrame = true;
    m_askedAt.start();
    if (!m_frameWait) {
        // Not a child: the windows' own timers are found among their children.
        m_frameWait = std::make_unique<QTimer>();
        m_frameWait->setSingleShot(true);
        m_frameWait->setInterval(FrameWaitMs / 2);
        m_program.connect(m_frameWait.get(), &QTimer::timeout, this,
                          [this] { frameNotAnnounced(); });
    }
    m_frameWait->start();
    qCDebug(lcProgram).noquote() << "window" << objectName() << "frame asked";
}

void Form::frameChanged()
{
    if (isVisible()) {
        fitToFrame();
        return;
    }
    const std::optional<QMargins> announced = WindowFrame::extents(this);
    if (!announced || announced == m_announced)
        return;
    m_announced = announced;
    m_program.setTitledFrame(*announced);
    qCDebug(lcProgram).noquote() << "window" << objectName() << "frame announced"
                                 << marginsText(*announced) << "after"
                                 << (m_askedAt.isValid() ? m_askedAt.elapsed() : 0) << "ms";
    fitTo(*announced);
    if (m_awaitingFrame) {
        m_awaitingFrame = false;
        m_frameWait->stop();
        showHeld();
    }
}

void Form::frameNotAnnounced()
{
    if (!m_awaitingFrame)
        return;
    if (!m_askedAgain) {
        m_askedAgain = true;
        WindowFrame::request(this);
        m_frameWait->start();
        return;
    }
    m_awaitingFrame = false;
    qCDebug(lcProgram).noquote() << "window" << objectName() << "frame not announced in"
                                 << FrameWaitMs << "ms";
    showHeld();
}

void Form::showHeld()
{
    const Held held = std::exchange(m_held, Held::No);
    if (held == Held::No)
        return;
    const bool without = testAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_ShowWithoutActivating, held == Held::Shown && m_heldWithoutActivating);
    setVisible(true);
    setAttribute(Qt::WA_ShowWithoutActivating, without);
    if (held == Held::InFront) {
        raise();
        activateWindow();
    }
}

// The outer size is the program's: the window manager's frame comes out of
// it, not on top of it.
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
    learnFrame();
    m_sizedFor = frame();
    m_outer.setHeight(Twips::toPixelsY(twips));
    resize(width(), std::max(0, m_outer.height() - m_sizedFor.top() - m_sizedFor.bottom()));
}

void Form::setOuterWidthTwips(double twips)
{
    learnFrame();
    m_sizedFor = frame();
    m_outer.setWidth(Twips::toPixelsX(twips));
    resize(std::max(0, m_outer.width() - m_sizedFor.left() - m_sizedFor.right()), height());
}

void Form::placeFrameAt(QPoint topLeft)
{
    learnFrame();
    m_sizedFor = frame();
    if (m_placement != Placement::Centred)
        m_placement = Placement::At;
    m_frameAt = topLeft;
    // Created now, the native window keeps its place when its flags change
    // later (to keep it above others); re-created, it would be moved by the
    // frame a second time.
    winId();
    // The window system places the inside of the window where it is told.
    setGeometry(QRect(topLeft + QPoint(m_sizedFor.left(), m_sizedFor.top()), size()));
}

void Form::centreOnScreen()
{
    learnFrame();
    m_placement = Placement::Centred;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size().grownBy(frame());
    placeFrameAt(QPoint(area.x() + (area.width() - outer.width()) / 2,
                        area.y() + (area.height() - outer.height()) / 2));
}

bool Form::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show)
        fitToFrame();
    return handled;
}

void Form::fitToFrame()
{
    if (!hasTitleBar(this) || !isVisible())
        return;
    const QMargins drawn = framedBySystem(this);
    if (drawn.isNull())
        return;
    m_program.setTitledFrame(drawn);
    if (drawn == m_sizedFor)
        return;
    // Framed otherwise than foreseen: the window moves once it is seen.
    qCDebug(lcProgram).noquote() << "window" << objectName() << "framed" << marginsText(drawn)
                                 << "when shown, not" << marginsText(m_sizedFor)
                                 << ": fitted again";
    fitTo(drawn);
}

void Form::fitTo(const QMargins &frame)
{
    if (frame == m_sizedFor)
        return;
    // The outer size and place the program gave the window are given again
    // for that frame.
    m_sizedFor = frame;
    QSize inside = size();
    if (m_outer.width() >= 0)
        inside.setWidth(std::max(0, m_outer.width() - frame.left() - frame.right()));
    if (m_outer.height() >= 0)
        inside.setHeight(std::max(0, m_outer.height() - frame.top() - frame.bottom()));
    if (inside != size())
        resize(inside);
    if (m_placement == Placement::Centred)
        centreOnScreen();
    else if (m_placement == Placement::At)
        placeFrameAt(m_frameAt);
}

void Form::keepInside(QWidget *area, std::initializer_list<QWidget *> controls)
{
    if (m_area)
        m_area->removeEventFilter(this);
    m_area = area;
    m_wanted.clear();
    for (QWidget *control : controls)
        m_wanted.emplace_back(control, control->geometry());
    area->installEventFilter(this);
    shortenToArea();
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        shortenToArea();
    return QWidget::eventFilter(watched, event);
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Some window managers draw the buttons whatever the hints say (openbox
    // on purpose): minimised, the window would leave nothing to click.
    if (m_withoutButtons && event->type() == QEvent::WindowStateChange &&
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

void Form::shortenToArea()
{
    if (!m_area)
        return;
    const double x = Twips::perPixelX();
    const double y = Twips::perPixelY();
    for (const auto &[control, wanted] : m_wanted) {
        if (!control)
            continue;
        const BoxGeometry box{
            wanted.y() * y, wanted.x() * x, wanted.height() * y, wanted.width() * x, {}};
        const BoxGeometry fitted =
            FormZoomed::ShortenedToFit(box, m_area->width() * x, m_area->height() * y);
        control->setGeometry(QRect(wanted.topLeft(), QSize(Twips::toPixelsX(fitted.width),
                                                           Twips::toPixelsY(fitted.height))));
        const QRect g = control->geometry();
        qCDebug(lcProgram).noquote()
            << "window" << objectName() << "control" << control->objectName() << "at" << g.x()
            << g.y() << "size" << g.width() << g.height() << "within" << m_area->width()
            << m_area->height();
    }
}

void Form::setVisible(bool visible)
{
    if (visible && !isVisible())
        learnFrame();
    if (visible && m_awaitingFrame) {
        // Shown once the frame is known, where it stays; Qt's hints, written
        // again by a change of flags meanwhile, give way to these.
        if (m_withoutButtons)
            WindowFrame::withoutWindowButtons(this);
        if (m_held == Held::No) {
            m_held = Held::Shown;
            m_heldWithoutActivating = testAttribute(Qt::WA_ShowWithoutActivating);
        }
        return;
    }
    if (!visible && std::exchange(m_held, Held::No) != Held::No)
        return;
    if (visible != isVisible())
        m_program.notify(this, visible ? "show" : "hide");
    // After Qt's own hints, which it writes again with every change of flags.
    if (visible && m_withoutButtons)
        WindowFrame::withoutWindowButtons(this);
    QWidget::setVisible(visible);
    // After Qt's own states, which it writes as the window is mapped.
    if (visible && m_outOfTaskbar)
        WindowFrame::outOfTaskbar(this);
}

void Form::showInFront()
{
    show();
    if (m_held != Held::No) {
        m_held = Held::InFront;
        return;
    }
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
