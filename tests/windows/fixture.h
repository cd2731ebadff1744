#pragma once

// A working directory for window tests: small texts databases, introduction
// texts and a language file, in a scratch folder made current.

#include "scratchfolder.h"
#include "testfiles.h"
#include "textsfixture.h"

#include "donnee.h"
#include "form/forms.h"
#include "form/program.h"
#include "formzoomed.h"

#include <QCoreApplication>

namespace Fixture
{

using TestFiles::readBytes;
using TestFiles::writeBytes;

// Intro texts in Windows-1252 with CR LF, and one database per language.
class WorkingDir
{
public:
    explicit WorkingDir(const QByteArray &langue = QByteArray("Fran\xE7"
                                                              "ais\r\n"))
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
        Donnee::reset();
        Program::resetForTesting();
        FormZoomed::resetForTesting();
    }
    ~WorkingDir()
    {
        FormRefBase::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Donnee::reset();
        Program::resetForTesting();
    }
    QString path() const { return m_folder.path(); }

private:
    ScratchFolder m_folder;
};

} // namespace Fixture
