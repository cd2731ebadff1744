/*
 * Records each control's geometry at construction as the wanted box. On every resize of the area
 * it converts that box and the area's size to twips and lets FormZoomed::ShortenedToFit cut the
 * box down. The control is then set back to its wanted top-left with the shortened size in pixels.
 */
#include "keptinside.h"

#include "form/widgetcontrols.h"
#include "formzoomed.h"
#include "logging.h"

#include <QEvent>

KeptInside::KeptInside(QWidget *area, std::initializer_list<QWidget *> controls) : m_area(area)
{
    for (QWidget *control : controls)
        m_wanted.emplace_back(control, control->geometry());
    area->installEventFilter(this);
    // Applied once now and again on each resize, always starting from the recorded geometry rather
    // than from the last shortened one.
    shorten();
}

bool KeptInside::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        shorten();
    return QObject::eventFilter(watched, event);
}

void KeptInside::shorten()
{
    // An area destroyed since reads null through QPointer and ends the work; a destroyed control
    // is skipped below.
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
        // Only the size changes; the position stays the wanted one.
        control->setGeometry(QRect(wanted.topLeft(), QSize(Twips::toPixelsX(fitted.width),
                                                           Twips::toPixelsY(fitted.height))));
        const QRect g = control->geometry();
        qCDebug(lcProgram).noquote()
            << "window" << m_area->window()->objectName() << "control" << control->objectName()
            << "at" << g.x() << g.y() << "size" << g.width() << g.height() << "within"
            << m_area->width() << m_area->height();
    }
}
