#include "pictures.h"

#include <QFile>
#include <QImageReader>

#include <future>
#include <mutex>
#include <system_error>

namespace Pictures
{

QString background()
{
    return QStringLiteral(":/pictures/background.jpg");
}

QString logo()
{
    return QStringLiteral(":/pictures/logo.png");
}

QIcon toolbarIcon(const char *name)
{
    const QString base = QStringLiteral(":/pictures/toolbar/") + QLatin1String(name);
    if (!QFile::exists(base + QStringLiteral(".png")))
        return {};
    QIcon icon;
    icon.addFile(base + QStringLiteral(".png"), QSize(16, 16));
    icon.addFile(base + QStringLiteral("@2x.png"), QSize(32, 32));
    return icon;
}

QIcon programIcon()
{
    QIcon icon;
    // Not 256: X11 hands every window's icon to the server at every size, and
    // that one alone is three quarters of the bytes (about 6 ms at start-up).
    // Launchers take the large icon from the installed icon theme.
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/pictures/icon/orbelune-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

namespace
{

QImage decode(const QString &fileName, QSize size)
{
    QImageReader reader(fileName);
    // JPEG decoding scales while it reads; the quality keeps it smooth.
    reader.setScaledSize(size);
    reader.setQuality(100);
    return reader.read();
}

} // namespace

Prefetch::~Prefetch()
{
    const std::lock_guard guard(m_lock);
    if (m_image.valid())
        m_image.wait();
}

void Prefetch::start(const QString &fileName, QSize size)
{
    const std::lock_guard guard(m_lock);
    if (m_image.valid() || size.isEmpty())
        return;
    // The image plugin is loaded here, before the thread starts, so that
    // the thread only decodes: Qt's plugin loading must not run on two
    // threads at once.
    QImageReader(fileName).canRead();
    try {
        m_image = std::async(std::launch::async, decode, fileName, size);
        m_fileName = fileName;
    } catch (const std::system_error &) {
        // No thread to be had: the picture decodes when first shown.
    }
}

QImage Prefetch::take(const QString &fileName, QSize size)
{
    {
        const std::lock_guard guard(m_lock);
        if (m_image.valid() && m_fileName == fileName) {
            QImage image = m_image.get();
            if (!image.isNull())
                return image;
        }
    }
    return decode(fileName, size);
}

} // namespace Pictures
