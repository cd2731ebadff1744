#include "forms.h"

#include "form/program.h"
#include "form/widgetcontrols.h"
#include "formzoomed.h"
#include "logging.h"

#include <QCloseEvent>
#include <QTimer>

#include <algorithm>

namespace
{
std::vector<Form *> loadedForms;
// The window references are program-wide objects of other files, destroyed
// at exit in no set order: their list must outlive every one of them.
std::vector<FormRefBase *> &references()
{
    static auto *list = new std::vector<FormRefBase *>;
    return *list;
}
Form::Observer observer;
} // namespace

Form::Form(QWidget *parent) : QWidget(parent)
{
    // Windows are destroyed by unloading, never by Qt's own closing rules.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() = default;

double Form::Height() const
{
    return frameGeometry().height() * Twips::perPixelY();
}

double Form::Width() const
{
    return frameGeometry().width() * Twips::perPixelX();
}

void Form::setHeight(double twips)
{
    const int frame = frameGeometry().height() - height();
    resize(width(), std::max(0, Twips::toPixelsY(twips) - frame));
}

void Form::setWidth(double twips)
{
    const int frame = frameGeometry().width() - width();
    resize(std::max(0, Twips::toPixelsX(twips) - frame), height());
}

void Form::setVisible(bool visible)
{
    if (visible != isVisible())
        notify(this, visible ? "show" : "hide");
    QWidget::setVisible(visible);
}

void Form::setObserver(Observer o)
{
    observer = std::move(o);
}

void Form::notify(const QWidget *window, const char *event)
{
    qCDebug(lcProgram).noquote() << "window" << window->objectName() << event;
    if (observer)
        observer(window->objectName(), QString::fromLatin1(event));
}

void Form::Show()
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
    return int(loadedForms.size());
}

void FormRefBase::destroyAll()
{
    for (FormRefBase *ref : references())
        ref->forget();
    std::vector<Form *> forms;
    forms.swap(loadedForms);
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
    loadedForms.push_back(form);
}

void FormRefBase::detach(Form *form)
{
    loadedForms.erase(std::remove(loadedForms.begin(), loadedForms.end(), form), loadedForms.end());
    // Stop its timers now: a tick must not reach a window already unloaded.
    for (QTimer *timer : form->findChildren<QTimer *>())
        timer->stop();
    form->setUnloader({});
    form->hide();
    form->deleteLater();
    if (loadedForms.empty())
        Program::lastWindowUnloaded();
}
