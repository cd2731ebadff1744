#include "errors.h"
#include "formzoomed.h"

#include <QTest>

namespace
{

// A control holding just the geometry it is given.
class FakeControl : public ScalableControl
{
public:
    explicit FakeControl(ControlGeometry g) : geometryHeld(g) {}
    ControlGeometry geometry() const override { return geometryHeld; }
    void setGeometry(const ControlGeometry &g) override
    {
        if (g.index() != geometryHeld.index())
            Errors::fail(Errors::PropertyNotSupported);
        geometryHeld = g;
    }
    const BoxGeometry &box() const { return std::get<BoxGeometry>(geometryHeld); }
    const LineGeometry &line() const { return std::get<LineGeometry>(geometryHeld); }
    ControlGeometry geometryHeld;
};

class FakeWindow : public ScalableWindow
{
public:
    double outerHeightTwips() const override { return height; }
    double outerWidthTwips() const override { return width; }
    void setOuterHeightTwips(double twips) override { height = twips; }
    void setOuterWidthTwips(double twips) override { width = twips; }
    const std::vector<std::unique_ptr<ScalableControl>> &Controls() override { return controls; }

    FakeControl &at(int i) { return static_cast<FakeControl &>(*controls[i]); }

    double height = 9000;
    double width = 12000;
    std::vector<std::unique_ptr<ScalableControl>> controls;
};

// A box with a font, a line, an image without a font, and a menu item.
FakeWindow designWindow(double fontSize = 8)
{
    FakeWindow w;
    w.controls.push_back(
        std::make_unique<FakeControl>(BoxGeometry{990, 1200, 7449, 11778, fontSize}));
    w.controls.push_back(std::make_unique<FakeControl>(LineGeometry{200, 100, 400, 300}));
    w.controls.push_back(std::make_unique<FakeControl>(BoxGeometry{0, 0, 15360, 15360, {}}));
    w.controls.push_back(std::make_unique<FakeControl>(std::monostate{}));
    return w;
}

} // namespace

class TestFormZoomed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fitsScreens_data();
    void fitsScreens();
    void recordsRoundedValues_data();
    void recordsRoundedValues();
    void tablesKeepEntriesOfEarlierWindows();
    void valueOutOfRangeKeepsItsEntry();
    void screenFailureReachesCaller();
    void shortensToTheInside_data();
    void shortensToTheInside();
    void centresOverTheBackground_data();
    void centresOverTheBackground();
};

void TestFormZoomed::fitsScreens_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<double>("windowWidth");
    QTest::addColumn<double>("windowHeight");
    QTest::addColumn<double>("scale");
    // 800 x 600: 9000 / 93 = 96.774...; the window is 90/93 of the screen high.
    QTest::newRow("design screen")
        << QSizeF(12000, 9000) << 12000.0 << 9000 * 90.0 / 93 << 9000 / 9300.0;
    QTest::newRow("1024 x 768") << QSizeF(15360, 11520) << 15360.0 << 11520 * 90.0 / 93
                                << 11520 / 9300.0;
    // Wider than the range: the full width all the same, or the controls,
    // scaled from the height, would run past the design width's 12000.
    QTest::newRow("1920 x 1080") << QSizeF(28800, 16200) << 28800.0 << 16200 * 90.0 / 93
                                 << 16200 / 9300.0;
    QTest::newRow("upper ends") << QSizeF(21000, 17000) << 21000.0 << 17000 * 90.0 / 93
                                << 17000 / 9300.0;
    // At twice the scale, Qt's 1920 x 1080 logical pixels.
    QTest::newRow("3840 x 2160 at scale 2")
        << QSizeF(28800, 16200) << 28800.0 << 16200 * 90.0 / 93 << 16200 / 9300.0;
    // Too high: the height and the controls keep their design geometry, and
    // so does the width beyond the range: a full width would squeeze the
    // window to a band and stretch the background picture with it.
    QTest::newRow("1920 x 1200") << QSizeF(28800, 18000) << 12000.0 << 9000.0 << 1.0;
    QTest::newRow("2560 x 1440") << QSizeF(38400, 21600) << 12000.0 << 9000.0 << 1.0;
    QTest::newRow("3840 x 2160") << QSizeF(57600, 32400) << 12000.0 << 9000.0 << 1.0;
    // Too high but a width within the range: the width follows the screen.
    QTest::newRow("1280 x 1200") << QSizeF(19200, 18000) << 19200.0 << 9000.0 << 1.0;
    QTest::newRow("640 x 480") << QSizeF(9600, 7200) << 12000.0 << 9000.0 << 1.0;
}

void TestFormZoomed::fitsScreens()
{
    QFETCH(QSizeF, screen);
    QFETCH(double, windowWidth);
    QFETCH(double, windowHeight);
    QFETCH(double, scale);
    FormZoomed zoom([screen] { return screen; });
    FakeWindow w = designWindow();
    zoom.RetientPositions(w);
    zoom.AjusteFenetre(w);

    QCOMPARE(w.width, windowWidth);
    QCOMPARE(w.height, windowHeight);
    const BoxGeometry &box = w.at(0).box();
    QCOMPARE(box.left, 1200 * scale);
    QCOMPARE(box.top, 990 * scale);
    QCOMPARE(box.width, 11778 * scale);
    QCOMPARE(box.height, 7449 * scale);
    QCOMPARE(box.fontSize.value(), 8 * scale);
    const LineGeometry &line = w.at(1).line();
    QCOMPARE(line.y1, 100 * scale);
    QCOMPARE(line.x1, 200 * scale);
    QCOMPARE(line.y2, 300 * scale);
    QCOMPARE(line.x2, 400 * scale);
    const BoxGeometry &image = w.at(2).box();
    QCOMPARE(image.width, 15360 * scale);
    QVERIFY(!image.fontSize);
    QVERIFY(std::holds_alternative<std::monostate>(w.at(3).geometry()));
}

void TestFormZoomed::recordsRoundedValues_data()
{
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<int>("recorded");
    QTest::newRow("8.25") << 8.25 << 8;
    QTest::newRow("9.75") << 9.75 << 10;
    QTest::newRow("8.5 to even") << 8.5 << 8;
    QTest::newRow("12.23") << 12.23 << 12;
}

void TestFormZoomed::recordsRoundedValues()
{
    FormZoomed zoom;
    QFETCH(double, fontSize);
    QFETCH(int, recorded);
    FakeWindow w = designWindow(fontSize);
    zoom.RetientPositions(w);
    const auto &r = zoom.record();
    QCOMPARE(r.fontSize.size(), size_t(4));
    QCOMPARE(r.fontSize[0], recorded);
    // The line's end points stand in the box tables.
    QCOMPARE(r.top[1], 100);
    QCOMPARE(r.width[1], 400);
}

void TestFormZoomed::tablesKeepEntriesOfEarlierWindows()
{
    FormZoomed zoom;
    // Recording shrinks the tables to one entry at the first control, then
    // grows them with zeros: only index 0 can keep a value from an earlier
    // window, when its control cannot fill it.
    FakeWindow first = designWindow(11);
    zoom.RetientPositions(first);
    FakeWindow second = designWindow();
    std::swap(second.controls[0], second.controls[2]); // the image first
    zoom.RetientPositions(second);
    const auto &r = zoom.record();
    QCOMPARE(r.fontSize[0], 11);
    QCOMPARE(r.fontSize[2], 8);
    QCOMPARE(r.fontSize[3], 0);

    FakeWindow small;
    small.controls.push_back(std::make_unique<FakeControl>(BoxGeometry{5, 0, 0, 0, {}}));
    zoom.RetientPositions(small);
    QCOMPARE(zoom.record().top.size(), size_t(1));
    QCOMPARE(zoom.record().top[0], 5);
}

void TestFormZoomed::valueOutOfRangeKeepsItsEntry()
{
    FormZoomed zoom([] { return QSizeF(12000, 9300); });
    FakeWindow first = designWindow();
    zoom.RetientPositions(first);
    // Past 32 bits: the top keeps the first window's 990, the rest is recorded.
    FakeWindow second;
    second.controls.push_back(std::make_unique<FakeControl>(BoxGeometry{3e9, 7, 8, 9, 10}));
    zoom.RetientPositions(second);
    QCOMPARE(zoom.record().top[0], 990);
    QCOMPARE(zoom.record().left[0], 7);
    zoom.AjusteFenetre(second);
    const BoxGeometry &box = second.at(0).box();
    QCOMPARE(box.top, 990.0);
    QCOMPARE(box.left, 7.0);
    QCOMPARE(box.fontSize.value(), 10.0);
}

void TestFormZoomed::screenFailureReachesCaller()
{
    FormZoomed zoom([]() -> QSizeF { Errors::fail(Errors::ObjectNotSet, "screen"); });
    FakeWindow w = designWindow();
    zoom.RetientPositions(w);
    QVERIFY_THROWS_EXCEPTION(VbError, zoom.AjusteFenetre(w));
}

void TestFormZoomed::shortensToTheInside_data()
{
    QTest::addColumn<double>("insideWidth");
    QTest::addColumn<double>("insideHeight");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // The text box at 1024 x 768 (left 45, top 1226, 15405 x 9227 twips),
    // in insides of several frames.
    QTest::newRow("fits exactly") << 15450.0 << 10453.0 << 15405.0 << 9227.0;
    QTest::newRow("larger inside") << 20000.0 << 20000.0 << 15405.0 << 9227.0;
    QTest::newRow("7 px off the right") << 15345.0 << 10453.0 << 15300.0 << 9227.0;
    QTest::newRow("11 px off the bottom") << 15450.0 << 10288.0 << 15405.0 << 9062.0;
    QTest::newRow("both") << 15345.0 << 10288.0 << 15300.0 << 9062.0;
    QTest::newRow("placed past the inside") << 30.0 << 1000.0 << 0.0 << 0.0;
}

void TestFormZoomed::shortensToTheInside()
{
    QFETCH(double, insideWidth);
    QFETCH(double, insideHeight);
    QFETCH(double, width);
    QFETCH(double, height);
    const BoxGeometry texte{1226, 45, 9227, 15405, 15.15};
    const BoxGeometry fitted = FormZoomed::ShortenedToFit(texte, insideWidth, insideHeight);
    QCOMPARE(fitted.width, width);
    QCOMPARE(fitted.height, height);
    // Its place and font stay as the rules gave them.
    QCOMPARE(fitted.top, texte.top);
    QCOMPARE(fitted.left, texte.left);
    QCOMPARE(fitted.fontSize, texte.fontSize);
}

void TestFormZoomed::centresOverTheBackground_data()
{
    // In pixels: the splash, 592 x 310, over the background the fitting
    // gave each screen.
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QSizeF>("background");
    QTest::addColumn<QPointF>("expected");
    // The background covers the middle of the screen: the middle it is.
    QTest::newRow("1024 x 768") << QSizeF(1024, 768) << QSizeF(1024, 743) << QPointF(216, 229);
    QTest::newRow("1920 x 1080") << QSizeF(1920, 1080) << QSizeF(1920, 1045) << QPointF(664, 385);
    // The design's 800 x 600 in a corner: the middle of the picture.
    QTest::newRow("1920 x 1200") << QSizeF(1920, 1200) << QSizeF(800, 600) << QPointF(104, 145);
    QTest::newRow("2560 x 1440") << QSizeF(2560, 1440) << QSizeF(800, 600) << QPointF(104, 145);
    QTest::newRow("no background") << QSizeF(2560, 1440) << QSizeF() << QPointF(984, 565);
    // Larger than the picture: it cannot lie on it, the screen's middle.
    QTest::newRow("small background")
        << QSizeF(2560, 1440) << QSizeF(500, 300) << QPointF(984, 565);
}

void TestFormZoomed::centresOverTheBackground()
{
    QFETCH(QSizeF, screen);
    QFETCH(QSizeF, background);
    QFETCH(QPointF, expected);
    const QSizeF splash(592, 310);
    const QPointF at = FormZoomed::CentredOver(QRectF(QPointF(0, 0), screen),
                                               QRectF(QPointF(0, 0), background), splash);
    QCOMPARE(at, expected);
    if (!background.isEmpty() && splash.width() <= background.width())
        QVERIFY(QRectF(QPointF(0, 0), background).contains(QRectF(at, splash)));
}

QTEST_APPLESS_MAIN(TestFormZoomed)
#include "tst_formzoomed.moc"
