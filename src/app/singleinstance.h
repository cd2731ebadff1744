#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class Folder;
class Program;

// One program per working folder: two would rewrite Texte.txt under each
// other.
//
// The claim is .orbelune.lock, an ordinary file of the working folder that
// the running program holds an flock() on for as long as it lives: the
// system lets go of it when the program ends, however it ends, so what the
// file holds (the holder's process number, for people) is never read. The
// running program listens on a Unix socket in a folder that is the user's
// own (mode 0700), where a second start asks it to come to the front.
namespace SingleInstance
{

// What a start finds in its working folder.
enum class Outcome {
    Claimed,            // this program holds the lock
    Unguarded,          // no lock can be taken here (a read-only folder): runs anyway
    NotALock,           // .orbelune.lock is a folder, a link, a pipe, another user's...
    Brought,            // the running program came to the front
    NoAnswer,           // the running program took the request but did not answer
    Unreachable,        // a running program holds the lock; its address is out of reach
    AddressTooLong,     // the address would not fit in a socket's name
    AddressFolderTaken, // the address's folder is not the user's alone
};

// The claim's file in the working folder.
const char *lockName();

// What a start says when something other than a lock stands at the lock's
// name in the folder user: how to move it aside, or, when it has gone
// since, to start again.
QString notALock(const Folder &user);

class HeldLock;
class Listener;

// This program's claim on its working folder, held from claim() until
// release() or the object's end.
class Claim
{
public:
    // program: the failure boundary the address's handlers run in, and
    // where a refused start's message goes.
    explicit Claim(Program &program);
    ~Claim();
    Claim(const Claim &) = delete;
    Claim &operator=(const Claim &) = delete;

    // Claims the working folder. When a program already runs there, asks it
    // to bring its visible window to the front and gives the status this
    // one should end with: 0 once it has, 1 after a message saying why it
    // cannot.
    std::optional<int> claim();
    // claim() without the message.
    Outcome tryClaim();
    // Lets go of the lock and the address.
    void release();

    // The socket path of the working folder's program; empty when the
    // folder it belongs in is not the user's own. tooLong is set when the
    // path would not fit in a socket's name, refused to the program's
    // folder in the temporary folder when that is not the user's alone.
    QByteArray address(bool *tooLong = nullptr, QByteArray *refused = nullptr) const;

private:
    Program &m_program;
    std::unique_ptr<HeldLock> m_held;
    std::unique_ptr<Listener> m_listener;
};

} // namespace SingleInstance
