#pragma once

#include "folders.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A temporary folder, opened as the program opens its folders. Tests hand
// folder() or folders() to the code and reach the files by filePath(); the
// process's own folder is left alone.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
        // As the system names it, as a program started there finds it.
        m_path = QDir(m_dir.path()).canonicalPath();
        m_folder = std::make_shared<const Folder>(QFile::encodeName(m_path));
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    const Folder &folder() const { return *m_folder; }
    // A program run in place here, sharing this open folder.
    WorkingFolders folders() const { return WorkingFolders::inPlace(m_folder); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    // Closed before the folder is removed.
    std::shared_ptr<const Folder> m_folder;
};
