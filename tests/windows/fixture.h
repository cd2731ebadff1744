#pragma once

// A working directory for window tests: small texts databases, introduction
// texts and a language file, in a scratch folder, and a fresh program run in
// place there, with the test's hooks.

#include "scratchfolder.h"
#include "testfiles.h"
#include "textsfixture.h"

#include "form/form.h"
#include "form/program.h"

#include "background/fond.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "print/imprimer.h"
#include "splash/copyright.h"

#include <QCoreApplication>

namespace Fixture
{

// The program of the case that runs now: the hooks a test program sets up
// once reach the case's program through it.
inline Program *&liveProgram()
{
    static Program *live = nullptr;
    return live;
}
inline Program &program()
{
    Q_ASSERT(liveProgram());
    return *liveProgram();
}
// A window of the case's program if it is loaded, else null.
template <class F> F *window()
{
    return program().loaded<F>();
}

using TestFiles::readBytes;
using TestFiles::writeBytes;

// Intro texts in Windows-1252 with CR LF, and one database per language.
class WorkingDir
{
public:
    explicit WorkingDir(Program::Hooks hooks = {}, const QByteArray &langue = QByteArray("Fran\xE7"
                                                                                         "ais\r\n"))
        : m_program(m_folder.folders(), std::move(hooks))
    {
        liveProgram() = &m_program;
        if (!langue.isNull())
            writeBytes(filePath(QStringLiteral("Langue.dat")), langue);
        writeBytes(filePath(QStringLiteral("Sylve.tnx")),
                   "Bienvenue\r\nPremi\xE8re ligne\r\nDerni\xE8re ligne");
        writeBytes(filePath(QStringLiteral("SylveEng.tnx")), "Welcome\r\nFirst line\r\nLast line");
        // The compiled help as far as the program looks at it: a file.
        writeBytes(filePath(QStringLiteral("Sylve.Chm")), "ITSF");
        writeBytes(filePath(QStringLiteral("SylveEng.Chm")), "ITSF");
        TextsFixture::write(filePath(QStringLiteral("Orbe.mdq")),
                            {{"05", "12", "Peuplier\r\nN\u00e9 le 12 mai\r\nTroisi\u00e8me"},
                             {"01", "01", "Pommier\r\n"},
                             {"02", "02", ""}});
        TextsFixture::write(
            filePath(QStringLiteral("OrbeEng.mdq")),
            {{"05", "12", "Poplar\r\nBorn on 12 May\r\nThird"}, {"01", "01", "Apple"}});
    }
    ~WorkingDir() { liveProgram() = nullptr; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    const Folder &folder() const { return m_folder.folder(); }
    Program &program() { return m_program; }

private:
    ScratchFolder m_folder;
    // Destroyed before the folder: it holds the database open.
    Program m_program;
};

} // namespace Fixture
