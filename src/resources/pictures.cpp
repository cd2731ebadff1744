#include "pictures.h"

#include <QSize>

#include <array>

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
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/icon/orbelune-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace Pictures
