#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

#include <future>
#include <mutex>

// The program's pictures, drawn at build time and embedded under :/pictures.
namespace Pictures
{

// The picture of the background window, a 1024 x 1024 baseline JPEG.
QString background();

// The splash window's logo, 159 x 150.
QString logo();

// The main window's toolbar picture of that name, which a command's row
// gives (drawn by tools/drawpictures as toolbar/NAME.png): 16 x 16, with a
// 32 x 32 version for dense screens. Null for a name without a picture.
QIcon toolbarIcon(const char *name);

// The windows' icon, at 16, 32, 48, 64 and 128 pixels.
QIcon programIcon();

// A picture decoding on a thread of its own, so that start-up goes on
// meanwhile. Its owner keeps it until the picture is taken or the program
// ends; a decode still running then is waited for, since the image plugins
// must not go before it.
class Prefetch
{
public:
    Prefetch() = default;
    ~Prefetch();
    Prefetch(const Prefetch &) = delete;
    Prefetch &operator=(const Prefetch &) = delete;

    // Starts decoding picture `fileName` at `size` pixels; once only.
    void start(const QString &fileName, QSize size);
    // Picture `fileName`: the one started (waited for if still decoding),
    // whatever its size, or else decoded now at `size` pixels.
    QImage take(const QString &fileName, QSize size);

private:
    std::mutex m_lock;
    QString m_fileName;
    std::future<QImage> m_image;
};

} // namespace Pictures
