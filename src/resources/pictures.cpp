#include "pictures.h"

#include <QCoreApplication>
#include <QImageReader>

#include <array>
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

QIcon toolbarIcon(int index)
{
    static constexpr std::array names = {"search",  "quit",  "readme",
                                         "website", "print", "language"};
    if (index < 1 || index > int(names.size()))
        return {};
    const QString base = QStringLiteral(":/pictures/toolbar/") + QLatin1String(names[index - 1]);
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

struct Prefetched {
    std::mutex lock;
    QString fileName;
    std::future<QImage> image;
};

Prefetched &prefetched()
{
    static Prefetched p;
    return p;
}

// A decode still running when the program ends must not outlive the
// application object: the image plugins go with it.
void dropPrefetched()
{
    Prefetched &p = prefetched();
    const std::lock_guard guard(p.lock);
    if (p.image.valid())
        p.image.wait();
    p.image = {};
}

} // namespace

void prefetch(const QString &fileName, QSize size)
{
    Prefetched &p = prefetched();
    const std::lock_guard guard(p.lock);
    if (p.image.valid() || size.isEmpty())
        return;
    static const bool dropRegistered = [] {
        qAddPostRoutine(dropPrefetched);
        return true;
    }();
    Q_UNUSED(dropRegistered);
    // The image plugin is loaded here, before the thread starts, so that
    // the thread only decodes: Qt's plugin loading must not run on two
    // threads at once.
    QImageReader(fileName).canRead();
    try {
        p.image = std::async(std::launch::async, decode, fileName, size);
        p.fileName = fileName;
    } catch (const std::system_error &) {
        // No thread to be had: the picture decodes when first shown.
    }
}

QImage decoded(const QString &fileName, QSize size)
{
    {
        Prefetched &p = prefetched();
        const std::lock_guard guard(p.lock);
        if (p.image.valid() && p.fileName == fileName) {
            QImage image = p.image.get();
            if (!image.isNull())
                return image;
        }
    }
    return decode(fileName, size);
}

} // namespace Pictures
