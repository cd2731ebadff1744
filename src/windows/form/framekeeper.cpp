#include "framekeeper.h"

#include "form/program.h"
#include "form/widgetcontrols.h"
#include "form/windowframe.h"
#include "logging.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace
{
QMargins framedBySystem(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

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

FrameKeeper::FrameKeeper(QWidget &window, Program &program) : m_window(window), m_program(program)
{
}

FrameKeeper::~FrameKeeper() = default;

bool FrameKeeper::hasTitleBar() const
{
    return !(m_window.windowFlags() & Qt::FramelessWindowHint);
}

QMargins FrameKeeper::frame() const
{
    const QMargins drawn = framedBySystem(m_window);
    if (!hasTitleBar() || !drawn.isNull())
        return drawn;
    if (m_announced)
        return *m_announced;
    return m_program.titledFrame().value_or(QMargins());
}

void FrameKeeper::learnFrame()
{
    if (!hasTitleBar() || m_question != Question::NotAsked || m_window.isVisible())
        return;
    m_question = Question::Settled;
    // The window manager announces the frame for the hints it finds.
    if (m_withoutButtons)
        WindowFrame::withoutWindowButtons(&m_window);
    // Watching from before the question, the answer cannot pass unseen; Qt
    // reads the frame after the event, so it is looked at after Qt.
    m_frameWatcher = std::make_unique<WindowFrame::Watcher>(&m_window, [this] {
        QMetaObject::invokeMethod(
            &m_window, [this] { frameChanged(); }, Qt::QueuedConnection);
    });
    if (!WindowFrame::request(&m_window))
        return;
    m_question = Question::Asked;
    m_askedAt.start();
    if (!m_frameWait) {
        // Not a child: the windows' own timers are found among their children.
        m_frameWait = std::make_unique<QTimer>();
        m_frameWait->setSingleShot(true);
        m_frameWait->setInterval(FrameWaitMs / 2);
        m_program.connect(m_frameWait.get(), &QTimer::timeout, &m_window,
                          [this] { frameNotAnnounced(); });
    }
    m_frameWait->start();
    qCDebug(lcProgram).noquote() << "window" << m_window.objectName() << "frame asked";
}

void FrameKeeper::frameChanged()
{
    if (m_window.isVisible()) {
        windowChanged();
        return;
    }
    const std::optional<QMargins> announced = WindowFrame::extents(&m_window);
    if (!announced || announced == m_announced)
        return;
    m_announced = announced;
    m_program.setTitledFrame(*announced);
    qCDebug(lcProgram).noquote() << "window" << m_window.objectName() << "frame announced"
                                 << marginsText(*announced) << "after"
                                 << (m_askedAt.isValid() ? m_askedAt.elapsed() : 0) << "ms";
    fitTo(*announced);
    if (awaitingFrame()) {
        m_question = Question::Settled;
        m_frameWait->stop();
        showHeld();
    }
}

void FrameKeeper::frameNotAnnounced()
{
    if (m_question == Question::Asked) {
        m_question = Question::AskedAgain;
        WindowFrame::request(&m_window);
        m_frameWait->start();
        return;
    }
    if (m_question != Question::AskedAgain)
        return;
    m_question = Question::Settled;
    qCDebug(lcProgram).noquote() << "window" << m_window.objectName() << "frame not announced in"
                                 << FrameWaitMs << "ms";
    showHeld();
}

void FrameKeeper::showHeld()
{
    const Held held = std::exchange(m_held, Held::No);
    if (held == Held::No)
        return;
    const bool without = m_window.testAttribute(Qt::WA_ShowWithoutActivating);
    m_window.setAttribute(Qt::WA_ShowWithoutActivating,
                          held == Held::Shown && m_heldWithoutActivating);
    m_window.setVisible(true);
    m_window.setAttribute(Qt::WA_ShowWithoutActivating, without);
    if (held == Held::InFront) {
        m_window.raise();
        m_window.activateWindow();
    }
}

bool FrameKeeper::holds(bool visible)
{
    if (visible && !m_window.isVisible())
        learnFrame();
    if (visible && awaitingFrame()) {
        // Shown once the frame is known, where it stays; Qt's hints, written
        // again by a change of flags meanwhile, give way to these.
        if (m_withoutButtons)
            WindowFrame::withoutWindowButtons(&m_window);
        if (m_held == Held::No) {
            m_held = Held::Shown;
            m_heldWithoutActivating = m_window.testAttribute(Qt::WA_ShowWithoutActivating);
        }
        return true;
    }
    return !visible && std::exchange(m_held, Held::No) != Held::No;
}

bool FrameKeeper::holdInFront()
{
    if (m_held == Held::No)
        return false;
    m_held = Held::InFront;
    return true;
}

// The outer size is the program's: the window manager's frame comes out of
// it, not on top of it.
void FrameKeeper::setOuterHeight(int pixels)
{
    learnFrame();
    m_sizedFor = frame();
    m_outer.setHeight(pixels);
    m_window.resize(m_window.width(), std::max(0, pixels - m_sizedFor.top() - m_sizedFor.bottom()));
}

void FrameKeeper::setOuterWidth(int pixels)
{
    learnFrame();
    m_sizedFor = frame();
    m_outer.setWidth(pixels);
    m_window.resize(std::max(0, pixels - m_sizedFor.left() - m_sizedFor.right()),
                    m_window.height());
}

void FrameKeeper::placeAt(QPoint topLeft)
{
    learnFrame();
    m_sizedFor = frame();
    if (m_placement != Placement::Centred)
        m_placement = Placement::At;
    m_frameAt = topLeft;
    // Created now, the native window keeps its place when its flags change
    // later (to keep it above others); re-created, it would be moved by the
    // frame a second time.
    m_window.winId();
    // The window system places the inside of the window where it is told.
    m_window.setGeometry(
        QRect(topLeft + QPoint(m_sizedFor.left(), m_sizedFor.top()), m_window.size()));
}

void FrameKeeper::centreOnScreen()
{
    learnFrame();
    m_placement = Placement::Centred;
    const QScreen *screen = Twips::screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = m_window.size().grownBy(frame());
    placeAt(QPoint(area.x() + (area.width() - outer.width()) / 2,
                   area.y() + (area.height() - outer.height()) / 2));
}

void FrameKeeper::windowChanged()
{
    if (!hasTitleBar() || !m_window.isVisible())
        return;
    const QMargins drawn = framedBySystem(m_window);
    if (drawn.isNull())
        return;
    m_program.setTitledFrame(drawn);
    if (drawn == m_sizedFor)
        return;
    // Framed otherwise than foreseen: the window moves once it is seen.
    qCDebug(lcProgram).noquote() << "window" << m_window.objectName() << "framed"
                                 << marginsText(drawn) << "when shown, not"
                                 << marginsText(m_sizedFor) << ": fitted again";
    fitTo(drawn);
}

void FrameKeeper::fitTo(const QMargins &frame)
{
    if (frame == m_sizedFor)
        return;
    // The outer size and place the program gave the window are given again
    // for that frame.
    m_sizedFor = frame;
    QSize inside = m_window.size();
    if (m_outer.width() >= 0)
        inside.setWidth(std::max(0, m_outer.width() - frame.left() - frame.right()));
    if (m_outer.height() >= 0)
        inside.setHeight(std::max(0, m_outer.height() - frame.top() - frame.bottom()));
    if (inside != m_window.size())
        m_window.resize(inside);
    if (m_placement == Placement::Centred)
        centreOnScreen();
    else if (m_placement == Placement::At)
        placeAt(m_frameAt);
}
