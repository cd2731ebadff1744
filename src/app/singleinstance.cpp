#include "singleinstance.h"

#include "donnee.h"
#include "errors.h"
#include "form/program.h"
#include "logging.h"
#include "messages.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace SingleInstance
{

namespace
{

const QByteArray request = QByteArrayLiteral("front\n");
const QByteArray answer = QByteArrayLiteral("done\n");

// The folder's own address, private to the user.
QString serverName()
{
    const QByteArray folder = QDir::current().canonicalPath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex();
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QStringLiteral("/orbelune-") + QString::fromLatin1(hash.left(16));
}

// The background first, message boxes last: the last one raised takes the
// keyboard.
int stackingRank(const QWidget *w)
{
    const QString name = w->objectName();
    if (name == QLatin1String("Fond"))
        return 0;
    if (name == QLatin1String("LireSylve"))
        return 1;
    if (name == QLatin1String("Copyright"))
        return 2;
    if (name == QLatin1String("Language"))
        return 3;
    return 4;
}

void bringToFront()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            shown.append(w);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const QWidget *a, const QWidget *b) {
        return stackingRank(a) < stackingRank(b);
    });
    for (QWidget *w : shown) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
    }
    if (!shown.isEmpty())
        shown.last()->activateWindow();
    qCDebug(lcProgram) << "brought" << shown.size() << "window(s) to the front";
}

void listen()
{
    auto *server = new QLocalServer(qApp);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName();
    // The lock is ours: an address left behind is a dead program's.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        qCWarning(lcProgram) << "a second start cannot reach this one:" << server->errorString();
        return;
    }
    Program::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            Program::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (socket->readAll().contains(request)) {
                    bringToFront();
                    socket->write(answer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

// True once the running program has brought its windows to the front.
bool askRunningProgram()
{
    QLocalSocket socket;
    // The running program may still be between its lock and its address.
    for (int attempt = 0; attempt < 20; ++attempt) {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(500))
            break;
        QThread::msleep(100);
    }
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    socket.write(request);
    socket.waitForBytesWritten(1000);
    QByteArray reply;
    while (!reply.contains(answer) && socket.waitForReadyRead(3000))
        reply += socket.readAll();
    return reply.contains(answer);
}

// Hung, or another user's: says why nothing comes up.
void reportNoAnswer()
{
    QString langue;
    try {
        langue = Donnee::readLangueFile();
    } catch (const VbError &) {
        // No language stored: the message in English.
    }
    const QString text = Messages::alreadyRunning(Languages::of(langue))
                             .arg(QDir::toNativeSeparators(QDir::currentPath()));
    qCWarning(lcProgram).noquote() << text;
    Program::message(Program::MessageKind::Critical, text);
}

} // namespace

const char *lockName()
{
    return ".orbelune.lock";
}

std::optional<int> claim()
{
    static std::unique_ptr<QLockFile> lock;
    lock = std::make_unique<QLockFile>(QDir::current().absoluteFilePath(QLatin1String(lockName())));
    // Held for the whole run, however long: only a dead holder's lock is stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        listen();
        return std::nullopt;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qCInfo(lcProgram) << "Orbelune already runs in" << QDir::currentPath();
        if (askRunningProgram())
            return 0;
        reportNoAnswer();
        return 1;
    }
    // A folder where no lock can be made (read-only, say): run unguarded and
    // let the working files report what fails.
    qCWarning(lcProgram) << "no lock in" << QDir::currentPath() << "- error" << lock->error();
    lock.reset();
    return std::nullopt;
}

} // namespace SingleInstance
