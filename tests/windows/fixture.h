#pragma once

// A working directory for window tests: small texts databases, introduction
// texts and a language file, in a scratch folder, and a fresh program run in
// place there, with the test's hooks.

#include "scratchfolder.h"
#include "speaking.h"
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

class WorkingDir;

// The program of the case that runs now, held by the test object: the hooks
// a test sets up once reach the case's program through it. Each case's
// working directory puts its program there, and takes it away at its end.
class Live
{
public:
    Program &program() const
    {
        Q_ASSERT(m_program);
        return *m_program;
    }
    // A window of the case's program if it is loaded, else null.
    template <class F> F *window() const { return program().loaded<F>(); }

private:
    friend class WorkingDir;
    Program *m_program = nullptr;
};

using TestFiles::readBytes;
using TestFiles::writeBytes;

// What the folder holds for one language: French its own, every other
// language English's, as a new language's placeholders are.
struct LanguageTexts {
    QByteArray intro;
    QList<TextsFixture::Row> rows;
};
inline LanguageTexts textsOf(const Languages::Language &language)
{
    if (qstrcmp(language.code, "fr") == 0)
        return {"Bienvenue\r\nPremi\xE8re ligne\r\nDerni\xE8re ligne",
                {{"05", "12", "Peuplier\r\nN\u00e9 le 12 mai\r\nTroisi\u00e8me"},
                 {"01", "01", "Pommier\r\n"},
                 {"02", "02", ""}}};
    return {"Welcome\r\nFirst line\r\nLast line",
            {{"05", "12", "Poplar\r\nBorn on 12 May\r\nThird"}, {"01", "01", "Apple"}}};
}

// For every language: its introduction in Windows-1252 with CR LF, its
// database, its compiled help and its catalogue; and a language file.
class WorkingDir
{
public:
    explicit WorkingDir(Program::Hooks hooks = {}, const QByteArray &langue = QByteArray("Fran\xE7"
                                                                                         "ais\r\n"))
        : m_program(m_folder.folders(), std::move(hooks))
    {
        if (!langue.isNull())
            writeBytes(filePath(QStringLiteral("Langue.dat")), langue);
        for (const Languages::Language &language : Languages::all()) {
            const LanguageTexts texts = textsOf(language);
            writeBytes(filePath(QString::fromUtf8(language.introduction)), texts.intro);
            // The compiled help as far as the program looks at it: a file.
            writeBytes(filePath(QString::fromUtf8(language.help)), "ITSF");
            TextsFixture::write(filePath(QString::fromUtf8(language.database)), texts.rows);
        }
        Speaking::copyInto(path());
    }
    // The same, its program the live one until the end of the case (or of
    // this directory, when a case makes a second).
    WorkingDir(Live &live, Program::Hooks hooks = {},
               const QByteArray &langue = QByteArray("Fran\xE7"
                                                     "ais\r\n"))
        : WorkingDir(std::move(hooks), langue)
    {
        m_live = &live;
        m_before = live.m_program;
        live.m_program = &m_program;
    }
    ~WorkingDir()
    {
        if (m_live)
            m_live->m_program = m_before;
    }
    WorkingDir(const WorkingDir &) = delete;
    WorkingDir &operator=(const WorkingDir &) = delete;
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    const Folder &folder() const { return m_folder.folder(); }
    Program &program() { return m_program; }

private:
    ScratchFolder m_folder;
    // Destroyed before the folder: it holds the database open.
    Program m_program;
    Live *m_live = nullptr;
    Program *m_before = nullptr;
};

} // namespace Fixture
