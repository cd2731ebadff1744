/*
 * Holds the loaded windows in a fixed array indexed by the Window value, with null marking a free
 * slot. add claims a slot, and take empties it and hands back the form. dismiss hides a form taken
 * out, stops its timers and defers its deletion; dismissAll does this for every slot.
 */
#include "loadedwindows.h"

#include "form/form.h"

#include <QTimer>

#include <algorithm>
#include <utility>

QString windowName(Window which)
{
    switch (which) {
    case Window::Copyright:
        return QStringLiteral("Copyright");
    case Window::Fond:
        return QStringLiteral("Fond");
    case Window::LireSylve:
        return QStringLiteral("LireSylve");
    case Window::Language:
        return QStringLiteral("Language");
    case Window::ImprimeR:
        return QStringLiteral("ImprimeR");
    }
    Q_UNREACHABLE();
}

Form *LoadedWindows::add(Window which, std::unique_ptr<Form> form)
{
    // The slot must be free, which Q_ASSERT checks in debug builds only.
    Q_ASSERT(!m_windows[slot(which)]);
    return m_windows[slot(which)] = form.release();
}

Form *LoadedWindows::take(Window which)
{
    return std::exchange(m_windows[slot(which)], nullptr);
}

void LoadedWindows::dismissAll()
{
    // Each slot is emptied before its form is dismissed, so find no longer returns that form.
    for (Form *&form : m_windows) {
        if (form)
            dismiss(std::exchange(form, nullptr));
    }
}

void LoadedWindows::dismiss(Form *form)
{
    // Stop its timers now: a tick must not reach a window already unloaded.
    for (QTimer *timer : form->findChildren<QTimer *>())
        timer->stop();
    form->hide();
    form->deleteLater();
}

int LoadedWindows::count() const
{
    return int(std::count_if(m_windows.begin(), m_windows.end(),
                             [](const Form *form) { return form != nullptr; }));
}

std::vector<Form *> LoadedWindows::stacked() const
{
    std::vector<Form *> forms;
    // ImprimeR is left out of the order.
    for (Window which : {Window::Fond, Window::LireSylve, Window::Copyright, Window::Language})
        if (Form *form = find(which))
            forms.push_back(form);
    return forms;
}
