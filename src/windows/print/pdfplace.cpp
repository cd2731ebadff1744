/*
 * Decides where a PDF goes when the system has no printer. The program counts as installed when
 * "libexec" is among the last two parts of its folder. Installed, the file goes to the documents
 * folder, or to the home folder; otherwise it goes to the working folder.
 */
#include "pdfplace.h"

#include "workingfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace Printing
{

bool runsInstalled(const QString &programFolder)
{
    // <prefix>/libexec/orbelune/orbelune, or straight in <prefix>/libexec.
    const QStringList parts = QDir::cleanPath(programFolder).split(u'/', Qt::SkipEmptyParts);
    // For example, /usr/libexec/orbelune gives [libexec, orbelune], so true; /home/u/build/run
    // gives [build, run], so false.
    return parts.mid(std::max<qsizetype>(0, parts.size() - 2)).contains(QStringLiteral("libexec"));
}

bool runsInstalled()
{
    return runsInstalled(QCoreApplication::applicationDirPath());
}

QString noPrinterPdfPath(bool installed)
{
    const QString name = WorkingFiles::PdfFile;
    if (!installed)
        return WorkingFiles::pathOf(WorkingFiles::resolve(name));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Also covers a documents location that is not an existing folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).absoluteFilePath(name);
}

QString noPrinterPdfPath()
{
    return noPrinterPdfPath(runsInstalled());
}

} // namespace Printing
