/*
 * Checks the program's bundled pictures by reading them through Qt's image readers. Each data row
 * names a resource path with its expected format, pixel size, corner transparency and a floor on
 * distinct colours, and picture() checks one row at a time. The background's bytes are also walked
 * to confirm that its JPEG frame header is baseline. icons() checks that each toolbar command of
 * the model has a picture at 16 and 32 pixels, and that the program icon offers its five sizes.
 */
#include "liresylvemodel.h"
#include "pictures.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace
{

// Counts distinct ARGB values by putting every pixel into a set, so a one-colour fill gives 1
// however large the image is.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// True if any of the four corner pixels has alpha 0; for a 16 by 16 icon r and b are both 15. It
// is called only after picture() has verified that the image is not null.
bool hasTransparentCorner(const QImage &image)
{
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        if (qAlpha(image.pixel(corner)) == 0)
            return true;
    return false;
}

// The start-of-frame fields the background test compares; the defaults, with marker 0, mean that
// no frame header was found.
struct FrameHeader {
    int marker = 0; // 0xC0 baseline, 0xC2 progressive, ...
    int height = 0, width = 0, components = 0;
};

// Walks the JPEG marker segments up to the start of the scan and returns the
// frame header; the scan's data may hold any bytes, so it is not searched.
FrameHeader jpegFrame(const QByteArray &data)
{
    // Reads past the end as 0, so a truncated file fails the 0xFF test and ends the walk instead
    // of indexing out of range.
    auto byte = [&](qsizetype i) { return i < data.size() ? quint8(data[i]) : 0; };
    // Starts after the two-byte start-of-image marker, which the caller checks.
    qsizetype at = 2;
    while (at + 4 <= data.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        // The segment length is big-endian and counts its own two length bytes but not the marker,
        // hence the step of 2 + length below; a length of 0 still advances by 2.
        const int length = byte(at + 2) << 8 | byte(at + 3);
        // In the JPEG standard the codes C4, C8 and CC in this range are not frame headers, so
        // they are skipped like any other segment.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the length comes one precision byte at at + 4, then height and width as big-endian
        // 16-bit values, then the component count.
        if (startOfFrame)
            return {marker, byte(at + 5) << 8 | byte(at + 6), byte(at + 7) << 8 | byte(at + 8),
                    byte(at + 9)};
        // Start of scan: entropy-coded data follows, so the walk stops here.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    // No frame header before the scan or the end: all fields are 0, which fails the marker
    // comparison.
    return {};
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picture_data();
    void picture();
    void backgroundIsBaselineJpeg();
    void icons();
};

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("minimumColours");

    // The background and the logo are opaque; the toolbar and program icons must have a
    // see-through corner.
    QTest::newRow("background") << Pictures::background() << QByteArray("jpeg") << QSize(1024, 1024)
                                << false << 20000;
    QTest::newRow("logo") << Pictures::logo() << QByteArray("png") << QSize(159, 150) << false
                          << 1000;
    // Each toolbar name yields two rows, the 16-pixel picture and its @2x 32-pixel twin, and the
    // colour floor doubles from 12 to 24 with the size.
    for (const char *name : {"search", "readme", "website", "print", "quit", "language"}) {
        const QString base = QStringLiteral(":/pictures/toolbar/") + name;
        QTest::addRow("%s", name) << base + ".png" << QByteArray("png") << QSize(16, 16) << true
                                  << 12;
        QTest::addRow("%s@2x", name)
            << base + "@2x.png" << QByteArray("png") << QSize(32, 32) << true << 24;
    }
    // Program icons from 16 to 256 pixels; below 64 the floor is 30 colours, and from 64 up it is
    // 500.
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("icon %d", size)
            << QStringLiteral(":/pictures/icon/orbelune-%1.png").arg(size) << QByteArray("png")
            << QSize(size, size) << true << (size < 64 ? 30 : 500);
}

void TestPictures::picture()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    QFETCH(int, minimumColours);

    // Compares the format the reader detects for the file with the expected one before decoding.
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    // On failure the message joins the path and the reader's own error text.
    QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
    QCOMPARE(image.size(), size);
    QCOMPARE(hasTransparentCorner(image), transparent);
    // A picture, not a flat fill or a plain gradient.
    const int colours = distinctColours(image);
    QVERIFY2(colours >= minimumColours, qPrintable(QString::number(colours) + " colours"));
}

void TestPictures::backgroundIsBaselineJpeg()
{
    // The same path that picture() decoded, now read as raw bytes.
    QFile file(Pictures::background());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The start-of-image marker must open the file, which is why jpegFrame begins at offset 2.
    QVERIFY(data.startsWith("\xFF\xD8"));
    const FrameHeader frame = jpegFrame(data);
    QCOMPARE(frame.marker, 0xC0); // not 0xC2, progressive
    QCOMPARE(frame.width, 1024);
    QCOMPARE(frame.height, 1024);
    // Three components: a colour picture, not greyscale.
    QCOMPARE(frame.components, 3);
}

void TestPictures::icons()
{
    // Every command's row names a picture drawn at both sizes.
    for (const LireSylveModel::CommandRow &row : LireSylveModel::commands()) {
        // A name with no picture yields no sizes and fails the check, and the failure message
        // names the picture.
        const QList<QSize> sizes = Pictures::toolbarIcon(row.picture).availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)), row.picture);
    }
    // Empty and unknown names give a null icon rather than a blank one.
    QVERIFY(Pictures::toolbarIcon("").isNull());
    QVERIFY(Pictures::toolbarIcon("nothing").isNull());
    QCOMPARE(Pictures::programIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    // 48 is one of the listed sizes, so the pixmap comes back at exactly that size.
    QCOMPARE(Pictures::programIcon().pixmap(QSize(48, 48)).size(), QSize(48, 48));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
