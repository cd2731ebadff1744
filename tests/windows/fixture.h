#pragma once

// A working directory for window tests: small texts databases, introduction
// texts and a language file, in a scratch folder made current, and a fresh
// program to run the windows, with the test's hooks.

#include "scratchfolder.h"
#include "testfiles.h"
#include "textsfixture.h"

#include "form/forms.h"
#include "form/program.h"

#include <QCoreApplication>

namespace Fixture
{

using TestFiles::readBytes;
using TestFiles::writeBytes;

// Intro texts in Windows-1252 with CR LF, and one database per language.
class WorkingDir
{
public:
    explicit WorkingDir(Program::Hooks hooks = {}, const QByteArray &langue = QByteArray("Fran\xE7"
                                                                                         "ais\r\n"))
        : m_program(std::move(hooks))
    {
        if (!langue.isNull())
            writeBytes(QStringLiteral("Langue.dat"), langue);
        writeBytes(QStringLiteral("Sylve.tnx"),
                   "Bienvenue\r\nPremi\xE8re ligne\r\nDerni\xE8re ligne");
        writeBytes(QStringLiteral("SylveEng.tnx"), "Welcome\r\nFirst line\r\nLast line");
        // The compiled help as far as the program looks at it: a file.
        writeBytes(QStringLiteral("Sylve.Chm"), "ITSF");
        writeBytes(QStringLiteral("SylveEng.Chm"), "ITSF");
        TextsFixture::write(QStringLiteral("Orbe.mdq"),
                            {{"05", "12", "Peuplier\r\nN\u00e9 le 12 mai\r\nTroisi\u00e8me"},
                             {"01", "01", "Pommier\r\n"},
                             {"02", "02", ""}});
        TextsFixture::write(
            QStringLiteral("OrbeEng.mdq"),
            {{"05", "12", "Poplar\r\nBorn on 12 May\r\nThird"}, {"01", "01", "Apple"}});
    }
    ~WorkingDir()
    {
        FormRefBase::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString path() const { return m_folder.path(); }
    Program &program() { return m_program; }

private:
    ScratchFolder m_folder;
    // Destroyed before the folder: it holds the database open.
    Program m_program;
};

} // namespace Fixture
