#include "errors.h"
#include "form/forms.h"
#include "form/program.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace
{

int loads = 0;
bool unloadInLoad = false;
bool failInLoad = false;

class TestForm : public Form
{
public:
    void Form_Load() override
    {
        ++loads;
        if (failInLoad)
            Errors::fail(Errors::FileNotFound, QStringLiteral("Sylve.tnx"));
        if (unloadInLoad)
            Unload();
    }
};

class OtherForm : public Form
{
};

FormRef<TestForm> Test;
FormRef<OtherForm> Other;

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void loadingTwiceRunsTheHandlerOnce();
    void unloadedWindowLoadsAfresh();
    void windowMayUnloadItselfWhileLoading();
    void referringLoads();
    void hiddenWindowKeepsTheProgramAlive();
    void endStopsEverythingAtOnce();
    void failureIsReportedAndEnds();
    void noHandlerRunsWhileAFailureIsReported();

private:
    std::optional<Program> m_program;
    QStringList m_messages;
};

void TestLifecycle::init()
{
    loads = 0;
    unloadInLoad = false;
    failInLoad = false;
    m_messages.clear();
    m_program.emplace();
    m_program->setMessageSink(
        [this](Program::MessageKind, const QString &text) { m_messages << text; });
}

void TestLifecycle::cleanup()
{
    FormRefBase::destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_program.reset();
}

void TestLifecycle::loadingTwiceRunsTheHandlerOnce()
{
    Test.Load();
    TestForm *first = Test.loaded();
    Test.Load();
    QCOMPARE(loads, 1);
    QCOMPARE(Test.loaded(), first);
}

void TestLifecycle::unloadedWindowLoadsAfresh()
{
    Test.Load();
    QPointer<TestForm> first = Test.loaded();
    Other.Load(); // keeps the program alive
    Test.Unload();
    QVERIFY(!Test.isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    Test.Load();
    QCOMPARE(loads, 2);
    QVERIFY(Test.loaded() != nullptr);
    QVERIFY(!Program::current().hasEnded());
}

void TestLifecycle::windowMayUnloadItselfWhileLoading()
{
    Other.Load();
    unloadInLoad = true;
    Test.Load();
    QCOMPARE(loads, 1);
    QVERIFY(!Test.isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(FormRefBase::loadedCount(), 1);
}

void TestLifecycle::referringLoads()
{
    QVERIFY(!Test.isLoaded());
    Test->setVisible(false);
    QVERIFY(Test.isLoaded());
    QCOMPARE(loads, 1);
}

void TestLifecycle::hiddenWindowKeepsTheProgramAlive()
{
    Test.Load();
    Other.Load();
    Other->setVisible(false);
    Test.Unload();
    QVERIFY2(!Program::current().hasEnded(),
             "a hidden loaded window must keep the program running");
    Other.Unload();
    QVERIFY(Program::current().hasEnded());
    QCOMPARE(Program::current().exitCode(), 0);
}

void TestLifecycle::endStopsEverythingAtOnce()
{
    Test.Load();
    Other.Load();
    bool after = false;
    Program::run([&] {
        Program::End();
        after = true;
    });
    QVERIFY(!after);
    QVERIFY(Program::current().hasEnded());
    QCOMPARE(Program::current().exitCode(), 0);
    QVERIFY(!Test.isLoaded());
    QVERIFY(!Other.isLoaded());
    QCOMPARE(FormRefBase::loadedCount(), 0);
    // Nothing runs once the program has ended.
    Program::run([&] { after = true; });
    QVERIFY(!after);
}

void TestLifecycle::failureIsReportedAndEnds()
{
    failInLoad = true;
    Program::run([] { Test.Load(); });
    QVERIFY(Program::current().hasEnded());
    QCOMPARE(Program::current().exitCode(), 1);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(QLatin1String("53")) && m_messages[0].contains("Sylve.tnx"),
             qPrintable(m_messages[0]));
}

void TestLifecycle::noHandlerRunsWhileAFailureIsReported()
{
    // The real message box runs an event loop: timers and clicks keep coming
    // while the user reads it, and must find the program ending.
    bool ranDuringReport = false;
    m_program->setMessageSink([&](Program::MessageKind, const QString &text) {
        m_messages << text;
        Program::run([&] { ranDuringReport = true; });
    });
    failInLoad = true;
    Program::run([] { Test.Load(); });
    QVERIFY(Program::current().hasEnded());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!ranDuringReport);
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
