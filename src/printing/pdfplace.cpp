#include "pdfplace.h"

#include "errors.h"
#include "workingfiles.h"

#include <QRegularExpression>

namespace Printing
{

namespace
{

// Long enough for any tree's name; with the rest, far below the 255 bytes
// a file name may take even in four-byte characters.
constexpr qsizetype TitleLimit = 40;

bool twoDigits(const QString &s)
{
    return s.size() == 2 && s.at(0).isDigit() && s.at(1).isDigit() && s.at(0).unicode() < 128 &&
           s.at(1).unicode() < 128;
}

QString cleanTitle(const QString &title)
{
    QString clean;
    for (const QChar c : title) {
        // Separators of paths here and elsewhere, and what a shell or a
        // desktop would read specially, become blanks.
        if (!c.isPrint() || QStringView(u"/\\:*?\"<>|").contains(c))
            clean += u' ';
        else
            clean += c;
    }
    clean = clean.simplified();
    if (clean.size() > TitleLimit) {
        qsizetype cut = TitleLimit;
        if (clean.at(cut - 1).isHighSurrogate())
            --cut;
        clean = clean.left(cut).trimmed();
    }
    return clean;
}

} // namespace

QString documentName(const QString &title, const QString &day, const QString &month)
{
    QStringList parts{QStringLiteral("Orbelune")};
    if (day.isEmpty() && month.isEmpty()) {
        parts << QStringLiteral("Introduction");
    } else {
        const QString tree = cleanTitle(title);
        if (!tree.isEmpty())
            parts << tree;
        if (twoDigits(day) && twoDigits(month))
            parts << day + u'-' + month;
    }
    return parts.join(QStringLiteral(" - "));
}

std::shared_ptr<const Folder> documentsFolder()
{
    return std::make_shared<const Folder>(Folders::documentsFolder());
}

void clearKilledPrints(const Folder &folder)
{
    // Each document has a name of its own: a print of one never meets the
    // staging file another left, so all the program's names are looked at.
    static const QRegularExpression ownName(QStringLiteral("^Orbelune - .+\\.pdf$"));
    WorkingFiles::clearLeftovers(
        folder.path(), [](const QString &name) { return ownName.match(name).hasMatch(); });
}

PdfPlace noPrinterPdfPlace(const WorkingFolders &folders, const QString &documentName)
{
    // Run in place the folder is the one the program started in.
    if (!folders.isInstalled())
        return {.folder = nullptr,
                .path = WorkingFiles::resolve(folders.user(), WorkingFiles::PdfFile),
                .shown = WorkingFiles::shownPath(folders.user(), WorkingFiles::PdfFile)};
    std::shared_ptr<const Folder> folder = documentsFolder();
    clearKilledPrints(*folder);
    const QString name = documentName + QStringLiteral(".pdf");
    return {.folder = folder, .path = folder->filePath(name), .shown = folder->shownPath(name)};
}

QString numberedPath(const QString &path, int n)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral(" (%1)").arg(n) + path.mid(dot);
}

} // namespace Printing
