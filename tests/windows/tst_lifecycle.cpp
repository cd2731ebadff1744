#include "errors.h"
#include "form/form.h"
#include "form/program.h"
#include "scratchfolder.h"
#include "speaking.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <optional>

namespace
{

// What the test window does in its load handler, and how often it ran.
struct Behaviour {
    int loads = 0;
    bool unloadInLoad = false;
    bool failInLoad = false;
};

// Stands for the splash: counts its loads, may unload itself or fail.
class TestForm : public Form
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::Copyright;
    TestForm(Program &program, Behaviour &behaviour) : Form(program, Id), m_behaviour(behaviour) {}
    void Form_Load() override
    {
        ++m_behaviour.loads;
        if (m_behaviour.failInLoad)
            Errors::fail(Errors::FileNotFound, QStringLiteral("Sylve.tnx"));
        if (m_behaviour.unloadInLoad)
            Unload();
    }

private:
    Behaviour &m_behaviour;
};

// Stands for any other window: does nothing.
class OtherForm : public Form
{
public:
    OtherForm(Program &program, Window which) : Form(program, which) {}
};

constexpr Window Test = Window::Copyright;
constexpr Window Other = Window::Fond;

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
    void lookingDoesNotLoad();
    void hiddenWindowKeepsTheProgramAlive();
    void endStopsEverythingAtOnce();
    void splashHandsOverToTheMainWindow();
    void failureIsReportedAndEnds();
    void noHandlerRunsWhileAFailureIsReported();
    void nestedFailureEndsTheOutermostHandler();

private:
    Program &program() { return *m_program; }
    Behaviour m_behaviour;
    // Stand-in windows read no file; the program has a folder all the same,
    // with the catalogues its windows take their texts from.
    std::optional<ScratchFolder> m_folder;
    std::optional<Program> m_program;
    QStringList m_messages;
};

void TestLifecycle::init()
{
    m_behaviour = {};
    m_messages.clear();
    Program::Hooks hooks;
    hooks.messageSink = [this](Program::MessageKind, const QString &text) { m_messages << text; };
    hooks.windowMaker = [this](Window which, Program &program) -> std::unique_ptr<Form> {
        if (which == Test)
            return std::make_unique<TestForm>(program, m_behaviour);
        return std::make_unique<OtherForm>(program, which);
    };
    m_folder.emplace();
    Speaking::copyInto(m_folder->path());
    m_program.emplace(m_folder->folders(), std::move(hooks));
}

void TestLifecycle::cleanup()
{
    m_program.reset();
    m_folder.reset();
}

void TestLifecycle::loadingTwiceRunsTheHandlerOnce()
{
    program().load(Test);
    Form *first = program().loaded(Test);
    program().load(Test);
    QCOMPARE(m_behaviour.loads, 1);
    QCOMPARE(program().loaded(Test), first);
}

void TestLifecycle::unloadedWindowLoadsAfresh()
{
    program().load(Test);
    QPointer<Form> first = program().loaded(Test);
    program().load(Other); // keeps the program alive
    program().unload(Test);
    QVERIFY(!program().loaded(Test));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    program().load(Test);
    QCOMPARE(m_behaviour.loads, 2);
    QVERIFY(program().loaded(Test) != nullptr);
    QVERIFY(!program().hasEnded());
}

void TestLifecycle::windowMayUnloadItselfWhileLoading()
{
    program().load(Other);
    m_behaviour.unloadInLoad = true;
    program().load(Test);
    QCOMPARE(m_behaviour.loads, 1);
    QVERIFY(!program().loaded(Test));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(program().loadedCount(), 1);
}

void TestLifecycle::lookingDoesNotLoad()
{
    // Only load() makes a window: asking for one that is not there gives
    // nothing and runs nothing.
    QVERIFY(!program().loaded(Test));
    QVERIFY(!program().loaded<TestForm>());
    QCOMPARE(m_behaviour.loads, 0);
    QCOMPARE(program().loadedCount(), 0);
}

void TestLifecycle::hiddenWindowKeepsTheProgramAlive()
{
    program().load(Test);
    program().load(Other);
    program().loaded(Other)->setVisible(false);
    program().unload(Test);
    QVERIFY2(!program().hasEnded(), "a hidden loaded window must keep the program running");
    program().unload(Other);
    QVERIFY(program().hasEnded());
    QCOMPARE(program().exitCode(), 0);
}

void TestLifecycle::endStopsEverythingAtOnce()
{
    program().load(Test);
    program().load(Other);
    bool goneAtOnce = false;
    program().run([&] {
        program().end();
        // The handler that asked goes on to its end, with the windows gone.
        goneAtOnce = program().loadedCount() == 0 && !program().loaded(Test);
    });
    QVERIFY(goneAtOnce);
    QVERIFY(program().hasEnded());
    QCOMPARE(program().exitCode(), 0);
    // Nothing runs once the program has ended, nothing loads either.
    bool after = false;
    program().run([&] { after = true; });
    QVERIFY(!after);
    program().load(Test);
    QCOMPARE(m_behaviour.loads, 1);
    QVERIFY(!program().loaded(Test));
}

void TestLifecycle::splashHandsOverToTheMainWindow()
{
    // The main window normally waits hidden; taken away meanwhile, it is
    // loaded before the splash and the background go, which would
    // otherwise end the program with them.
    program().load(Test);
    program().load(Other);
    program().run([this] { program().sequence().splashFinished(*program().loaded(Test)); });
    QVERIFY(!program().hasEnded());
    QVERIFY(!program().loaded(Test) && !program().loaded(Other));
    Form *main = program().loaded(Window::LireSylve);
    QVERIFY(main && main->isVisible());
}

void TestLifecycle::failureIsReportedAndEnds()
{
    m_behaviour.failInLoad = true;
    program().run([this] { program().load(Test); });
    QVERIFY(program().hasEnded());
    QCOMPARE(program().exitCode(), 1);
    QCOMPARE(m_messages.size(), 1);
    // The report first, then what the user can do about a missing file.
    QVERIFY2(m_messages[0].startsWith("Run-time error 53: File not found: Sylve.tnx\n\n") &&
                 m_messages[0].contains("reinstall Orbelune"),
             qPrintable(m_messages[0]));
    QCOMPARE(program().loadedCount(), 0);
}

void TestLifecycle::noHandlerRunsWhileAFailureIsReported()
{
    // The real message box runs an event loop: timers and clicks keep coming
    // while the user reads it, and must find the program ending.
    bool ranDuringReport = false;
    m_program->setMessageSink([&](Program::MessageKind, const QString &text) {
        m_messages << text;
        program().run([&] { ranDuringReport = true; });
    });
    m_behaviour.failInLoad = true;
    program().run([this] { program().load(Test); });
    QVERIFY(program().hasEnded());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!ranDuringReport);
}

void TestLifecycle::nestedFailureEndsTheOutermostHandler()
{
    // A signal emitted inside a handler runs its own handlers inside it, as
    // a model's signals do in the main window.
    QObject sender;
    QStringList ran;
    program().connect(&sender, &QObject::objectNameChanged, &sender, [&] {
        ran << "failing";
        Errors::fail(Errors::FileNotFound, QStringLiteral("Sylve.tnx"));
    });
    program().connect(&sender, &QObject::objectNameChanged, &sender, [&] { ran << "next"; });
    program().load(Other);
    program().run([&] {
        ran << "outer";
        sender.setObjectName(QStringLiteral("changed"));
        ran << "outer after";
    });
    QCOMPARE(ran, QStringList({"outer", "failing"}));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith("Run-time error 53: File not found: Sylve.tnx"),
             qPrintable(m_messages[0]));
    QVERIFY(program().hasEnded());
    QCOMPARE(program().exitCode(), 1);
    QCOMPARE(program().loadedCount(), 0);
    // Ended: the next event runs nothing.
    sender.setObjectName(QStringLiteral("again"));
    QCOMPARE(ran.size(), 2);
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
