// The icons of the desktop's theme, as drawpictures --icons draws them: each
// size asked for, and a scalable one that looks like the others.

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace
{

int draw(const QString &folder, const QStringList &sizes)
{
    QProcess tool;
    tool.start(DRAWPICTURES, QStringList{"--icons", folder} + sizes);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

// The mean difference of two pictures of one size, 0 to 255 per channel.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

class TestThemeIcons : public QObject
{
    Q_OBJECT

private slots:
    void everySize();
    void scalableMatchesPixels();
    void refusesBadSizes_data();
    void refusesBadSizes();
};

void TestThemeIcons::everySize()
{
    QTemporaryDir dir;
    QCOMPARE(draw(dir.path(), {"16", "24", "32", "48", "64", "128", "256", "512"}), 0);
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString path = dir.filePath(QStringLiteral("orbelune-%1.png").arg(size));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage icon = reader.read();
        QCOMPARE(icon.size(), QSize(size, size));
        // A round badge: see-through corners, an opaque centre.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
    QSvgRenderer svg(dir.filePath("orbelune.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 256, 256));
}

// The scalable icon is drawn by the same code as the pixel ones: rendered
// at 256 pixels it must look like the 256-pixel icon, give or take the glow.
void TestThemeIcons::scalableMatchesPixels()
{
    QTemporaryDir dir;
    QCOMPARE(draw(dir.path(), {"256"}), 0);
    const QImage pixels =
        QImage(dir.filePath("orbelune-256.png")).convertToFormat(QImage::Format_ARGB32);
    QImage rendered(256, 256, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    QSvgRenderer(dir.filePath("orbelune.svg")).render(&painter);
    painter.end();
    const double difference = meanDifference(pixels, rendered);
    QVERIFY2(difference < 1.5, qPrintable(QString::number(difference)));
    // And a blank picture is far from both.
    QImage blank(256, 256, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QVERIFY(meanDifference(pixels, blank) > 60);
}

void TestThemeIcons::refusesBadSizes_data()
{
    QTest::addColumn<QStringList>("sizes");
    QTest::newRow("too small") << QStringList{"32", "8"};
    QTest::newRow("not a number") << QStringList{"48", "large"};
    QTest::newRow("too large") << QStringList{"4096"};
}

void TestThemeIcons::refusesBadSizes()
{
    QFETCH(QStringList, sizes);
    QTemporaryDir dir;
    const QString out = dir.filePath("icons");
    QCOMPARE(draw(out, sizes), 2);
    QVERIFY(!QFileInfo::exists(out));
}

QTEST_MAIN(TestThemeIcons)
#include "tst_themeicons.moc"
