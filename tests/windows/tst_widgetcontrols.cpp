/*
 * Checks the adapters between widgets and the screen fitting at 15 twips a pixel. WidgetControl
 * reads and writes a box, and a font size when asked to. TopAlignedControl pins its widget to the
 * top left at the window's width. PlacelessControl has no geometry at all. Each test starts from a
 * 600 by 400 window holding a child at (10, 20), 100 by 50 pixels, in a 10-point font.
 */
#include "errors.h"
#include "form/widgetcontrols.h"
#include "testfiles.h"

#include <QTest>

// The adapters between widgets and the screen fitting, at 15 twips a pixel.
class TestWidgetControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void givesItsBoxInTwips();
    void writesEachPartAlone_data();
    void writesEachPartAlone();
    void topAlignedSpansItsWindow();
    void refusesOtherKinds();

private:
    QWidget *m_window = nullptr;
    QWidget *m_child = nullptr;
};

// QtTest runs this before each test, so every test starts from the same geometry and font,
// whatever the previous test wrote.
void TestWidgetControls::init()
{
    m_window = new QWidget;
    m_window->resize(600, 400);
    m_child = new QWidget(m_window);
    m_child->setGeometry(10, 20, 100, 50);
    QFont font = m_child->font();
    font.setPointSizeF(10);
    m_child->setFont(font);
}

void TestWidgetControls::cleanup()
{
    // Deleting the window also deletes the child, which it owns as its parent.
    delete m_window;
}

void TestWidgetControls::givesItsBoxInTwips()
{
    // 20 pixels down gives 300 twips, 10 across gives 150, 50 high gives 750 and 100 wide gives
    // 1500; with false as the second argument the box carries no font size.
    const BoxGeometry box = WidgetControl(m_child).box();
    QCOMPARE(box.top, 300.0);
    QCOMPARE(box.left, 150.0);
    QCOMPARE(box.height, 750.0);
    QCOMPARE(box.width, 1500.0);
    QCOMPARE(box.fontSize.value(), 10.0);
    QVERIFY(!WidgetControl(m_child, false).box().fontSize);
}

void TestWidgetControls::writesEachPartAlone_data()
{
    QTest::addColumn<bool>("hasFont");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("pointSize");
    // Every row writes top 450 and left 300, which become y 30 and x 20; a height of 600 and a
    // width of 1800 become 40 and 120 pixels.
    QTest::newRow("all parts") << true << 600.0 << 1800.0 << 12.5 << QRect(20, 30, 120, 40) << 12.5;
    // A refused part stays as it was; the parts after it are still written.
    QTest::newRow("negative height")
        << true << -15.0 << 1800.0 << 12.5 << QRect(20, 30, 120, 50) << 12.5;
    QTest::newRow("negative width")
        << true << 600.0 << -15.0 << 12.5 << QRect(20, 30, 100, 40) << 12.5;
    QTest::newRow("font size zero")
        << true << 600.0 << 1800.0 << 0.0 << QRect(20, 30, 120, 40) << 10.0;
    // A font sized in pixels was recorded as -1 point.
    QTest::newRow("pixel-sized font")
        << true << 600.0 << 1800.0 << -1.0 << QRect(20, 30, 120, 40) << 10.0;
    // Without a font, the size column is ignored and the point size stays at the 10 that init set.
    QTest::newRow("no font") << false << 600.0 << 1800.0 << 12.5 << QRect(20, 30, 120, 40) << 10.0;
}

void TestWidgetControls::writesEachPartAlone()
{
    QFETCH(bool, hasFont);
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(double, fontSize);
    QFETCH(QRect, rect);
    QFETCH(double, pointSize);
    WidgetControl control(m_child, hasFont);
    control.setGeometry(BoxGeometry{450, 300, height, width, fontSize});
    QCOMPARE(m_child->geometry(), rect);
    QCOMPARE(m_child->font().pointSizeF(), pointSize);
}

void TestWidgetControls::topAlignedSpansItsWindow()
{
    TopAlignedControl control(m_child, false);
    // The top and left are ignored: the child goes to (0, 0) at the window's 600-pixel width,
    // while 600 twips of height still give 40 pixels.
    control.setGeometry(BoxGeometry{450, 300, 600, 1800, {}});
    QCOMPARE(m_child->geometry(), QRect(0, 0, 600, 40));
    // Written alone, a size is checked all the same.
    QCOMPARE(TestFiles::errorOf([&] { control.setHeight(-1); }), int(Errors::InvalidCall));
    QCOMPARE(TestFiles::errorOf([&] { WidgetControl(m_child).setWidth(-1); }),
             int(Errors::InvalidCall));
}

void TestWidgetControls::refusesOtherKinds()
{
    // The last check in this test confirms that none of the refused calls moved the child from
    // where init put it.
    QCOMPARE(TestFiles::errorOf([&] { WidgetControl(m_child).setGeometry(LineGeometry{}); }),
             int(Errors::PropertyNotSupported));
    PlacelessControl menuItem;
    QVERIFY(std::holds_alternative<std::monostate>(menuItem.geometry()));
    QCOMPARE(TestFiles::errorOf([&] { menuItem.setGeometry(BoxGeometry{}); }),
             int(Errors::PropertyNotSupported));
    QCOMPARE(m_child->geometry(), QRect(10, 20, 100, 50));
}

QTEST_MAIN(TestWidgetControls)
#include "tst_widgetcontrols.moc"
