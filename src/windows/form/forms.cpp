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

namespace
{
std::vector<Form *> &loadedForms()
{
    return Program::current().windows().loaded;
}
// The window references are program-wide objects of other files, destroyed
// at exit in no set order: their list must outlive every one of them.
std::vector<FormRefBase *> &references()
{
    static auto *list = new std::vector<FormRefBase *>;
    return *list;
}
} // namespace

Form::Form(QWidget *parent) : QWidget(parent)
{
    // Windows are destroyed by unloading, never by Qt's own closing rules.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() = default;

namespace
{
std::optional<QMargins> &titledFrame()
{
    return Program::current().windows().titledFrame;
}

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
    return titledFrame().value_or(QMargins());
}

void Form::learnFrame()
{
    if (!hasTitleBar(this) || titledFrame() || !framedBySystem(this).isNull() || isVisible())
        return;
    if (const std::optional<QMargins> announced = WindowFrame::announced(this))
        titledFrame() = announced;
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
    titledFrame() = drawn;
    if (drawn == m_sizedFor)
        return;
    // Framed otherwise than foreseen: once, the outer size and place the
    // program gave the window are given again for the real frame.
    m_sizedFor = drawn;
    QSize inside = size();
    if (m_outer.width() >= 0)
        inside.setWidth(std::max(0, m_outer.width() - drawn.left() - drawn.right()));
    if (m_outer.height() >= 0)
        inside.setHeight(std::max(0, m_outer.height() - drawn.top() - drawn.bottom()));
    if (inside != size())
        resize(inside);
    if (m_placement == Placement::Centred)
        centreOnScreen();
    else if (m_placement == Placement::At)
        placeFrameAt(m_frameAt);
}

void Form::setVisible(bool visible)
{
    if (visible != isVisible())
        notify(this, visible ? "show" : "hide");
    QWidget::setVisible(visible);
}

void Form::notify(const QWidget *window, const char *event)
{
    qCDebug(lcProgram).noquote() << "window" << window->objectName() << event;
    if (!Program::exists())
        return;
    if (const Program::WindowObserver &observer = Program::current().windows().observer)
        observer(window->objectName(), QString::fromLatin1(event));
}

void Form::showInFront()
{
    show();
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
    if (m_unloader)
        m_unloader();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window goes away through its reference, which destroys it later.
    event->ignore();
    if (m_closable)
        Program::run([this] { Unload(); });
}

int FormRefBase::loadedCount()
{
    return int(loadedForms().size());
}

void FormRefBase::destroyAll()
{
    for (FormRefBase *ref : references())
        ref->forget();
    std::vector<Form *> forms;
    forms.swap(loadedForms());
    for (Form *form : forms) {
        for (QTimer *timer : form->findChildren<QTimer *>())
            timer->stop();
        form->hide();
        form->deleteLater();
    }
}

FormRefBase::FormRefBase()
{
    references().push_back(this);
}

FormRefBase::~FormRefBase()
{
    std::vector<FormRefBase *> &list = references();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void FormRefBase::attach(Form *form)
{
    loadedForms().push_back(form);
}

void FormRefBase::detach(Form *form)
{
    std::vector<Form *> &loaded = loadedForms();
    loaded.erase(std::remove(loaded.begin(), loaded.end(), form), loaded.end());
    // Stop its timers now: a tick must not reach a window already unloaded.
    for (QTimer *timer : form->findChildren<QTimer *>())
        timer->stop();
    form->setUnloader({});
    form->hide();
    form->deleteLater();
    if (loaded.empty())
        Program::current().lastWindowUnloaded();
}
