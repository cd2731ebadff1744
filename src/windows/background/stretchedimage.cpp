#include "stretchedimage.h"

#include "pictures.h"

#include <QPainter>

StretchedImage::StretchedImage(Pictures::Prefetch &source, const QString &fileName, QWidget *parent)
    : QWidget(parent), m_source(source), m_fileName(fileName)
{
    // Every pixel is painted: nothing underneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StretchedImage::paintEvent(QPaintEvent *)
{
    const QSize wanted = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (wanted.isEmpty())
        return;
    if (m_image.isNull())
        m_image = m_source.take(m_fileName, wanted);
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // Drawn scaled on the fly when the sizes differ: no second copy to keep.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_image);
}
