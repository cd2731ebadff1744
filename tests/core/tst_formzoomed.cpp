#include "errors.h"
#include "formzoomed.h"

#include <QTest>

#include <map>

namespace
{

// A control holding just the properties it is given.
class FakeControl : public ScalableControl
{
public:
    explicit FakeControl(std::map<QString, double> properties) : values(std::move(properties)) {}
    double get(const QString &property) const override
    {
        const auto it = values.find(property);
        if (it == values.end())
            Errors::fail(Errors::PropertyNotSupported, property);
        return it->second;
    }
    void set(const QString &property, double value) override
    {
        if (!values.count(property))
            Errors::fail(Errors::PropertyNotSupported, property);
        values[property] = value;
    }
    std::map<QString, double> values;
};

class FakeWindow : public ScalableWindow
{
public:
    double Height() const override { return height; }
    double Width() const override { return width; }
    void setHeight(double twips) override { height = twips; }
    void setWidth(double twips) override { width = twips; }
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
    w.controls.push_back(std::make_unique<FakeControl>(std::map<QString, double>{
        {"Top", 990}, {"Left", 1200}, {"Height", 7449}, {"Width", 11778}, {"FontSize", fontSize}}));
    w.controls.push_back(std::make_unique<FakeControl>(
        std::map<QString, double>{{"Y1", 100}, {"X1", 200}, {"Y2", 300}, {"X2", 400}}));
    w.controls.push_back(std::make_unique<FakeControl>(
        std::map<QString, double>{{"Top", 0}, {"Left", 0}, {"Height", 15360}, {"Width", 15360}}));
    w.controls.push_back(std::make_unique<FakeControl>(std::map<QString, double>{}));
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
    void screenFailureReachesCaller();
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
    // Too wide: the width keeps its design value, the controls follow the height.
    QTest::newRow("1920 x 1080") << QSizeF(28800, 16200) << 12000.0 << 16200 * 90.0 / 93
                                 << 16200 / 9300.0;
    // Too high as well: everything keeps its design geometry.
    QTest::newRow("1920 x 1200") << QSizeF(28800, 18000) << 12000.0 << 9000.0 << 1.0;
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
    const auto &box = w.at(0).values;
    QCOMPARE(box.at("Left"), 1200 * scale);
    QCOMPARE(box.at("Top"), 990 * scale);
    QCOMPARE(box.at("Width"), 11778 * scale);
    QCOMPARE(box.at("Height"), 7449 * scale);
    QCOMPARE(box.at("FontSize"), 8 * scale);
    const auto &line = w.at(1).values;
    QCOMPARE(line.at("Y1"), 100 * scale);
    QCOMPARE(line.at("X1"), 200 * scale);
    QCOMPARE(line.at("Y2"), 300 * scale);
    QCOMPARE(line.at("X2"), 400 * scale);
    const auto &image = w.at(2).values;
    QCOMPARE(image.at("Width"), 15360 * scale);
    QVERIFY(!image.count("FontSize"));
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
    QFETCH(double, fontSize);
    QFETCH(int, recorded);
    FormZoomed zoom;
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
    // Recording shrinks the tables to one entry at the first control, then
    // grows them with zeros: only index 0 can keep a value from an earlier
    // window, when its control cannot fill it.
    FormZoomed zoom;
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
    small.controls.push_back(std::make_unique<FakeControl>(std::map<QString, double>{{"Top", 5}}));
    zoom.RetientPositions(small);
    QCOMPARE(zoom.record().top.size(), size_t(1));
    QCOMPARE(zoom.record().top[0], 5);
}

void TestFormZoomed::screenFailureReachesCaller()
{
    FormZoomed zoom([]() -> QSizeF { Errors::fail(Errors::ObjectNotSet, "screen"); });
    FakeWindow w = designWindow();
    zoom.RetientPositions(w);
    QVERIFY_THROWS_EXCEPTION(VbError, zoom.AjusteFenetre(w));
}

QTEST_APPLESS_MAIN(TestFormZoomed)
#include "tst_formzoomed.moc"
