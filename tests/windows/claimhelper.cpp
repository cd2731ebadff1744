// Another process for the tests of the lock and the address, run in the
// folder under test, as this user or another one:
//   claimhelper claim           starts as the program does up to its claim;
//                               prints "status N" or "claimed", then each
//                               message; a program that claimed serves its
//                               address until its standard input closes
//   claimhelper peer PATH HOW   listens at PATH and answers every visitor
//                               HOW: done, slow (a byte a second), flood,
//                               other (an answer that is not the one)
//   claimhelper visit PATH      asks the program at PATH to come to the
//                               front; prints "reply " and what came back

#include "form/program.h"
#include "singleinstance.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

int claim(int argc, char **argv)
{
    QApplication app(argc, argv);
    Program program(WorkingFolders::inPlace(Folder::current()));
    program.setMessageSink([](Program::MessageKind, const QString &text) {
        std::printf("message %s\n", qPrintable(text));
        std::fflush(stdout);
    });
    SingleInstance::Claim claim(program);
    if (const std::optional<int> status = claim.claim()) {
        std::printf("status %d\n", *status);
        return *status;
    }
    std::printf("claimed\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            QCoreApplication::quit();
    });
    return app.exec();
}

void answer(int fd, const char *how)
{
    char request[16];
    (void)::recv(fd, request, sizeof request, MSG_DONTWAIT);
    if (std::strcmp(how, "done") == 0) {
        (void)::send(fd, "done\n", 5, MSG_NOSIGNAL);
    } else if (std::strcmp(how, "other") == 0) {
        (void)::send(fd, "nope\n", 5, MSG_NOSIGNAL);
    } else if (std::strcmp(how, "slow") == 0) {
        for (const char *b = "done\n"; *b && ::send(fd, b, 1, MSG_NOSIGNAL) == 1; ++b)
            ::sleep(1);
    } else {
        static char flood[65536];
        std::memset(flood, 'x', sizeof flood);
        while (::send(fd, flood, sizeof flood, MSG_NOSIGNAL) > 0) {
        }
    }
}

int peer(const char *path, const char *how)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::strncpy(at.sun_path, path, sizeof at.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0 || ::listen(fd, 8) != 0) {
        std::perror(path);
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        const int visitor = ::accept(fd, nullptr, nullptr);
        if (visitor >= 0) {
            answer(visitor, how);
            ::close(visitor);
        }
    }
}

int visit(const char *path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::strncpy(at.sun_path, path, sizeof at.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0) {
        std::perror(path);
        return 2;
    }
    const timeval limit{3, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    (void)::send(fd, "front\n", 6, MSG_NOSIGNAL);
    char reply[64];
    const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
    std::printf("reply %.*s\n", int(n > 0 ? n : 0), reply);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "claim") == 0)
        return claim(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "visit") == 0)
        return visit(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "peer") == 0)
        return peer(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: claimhelper claim | peer PATH done|slow|flood|other | visit PATH\n");
    return 2;
}
