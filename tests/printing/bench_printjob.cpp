// Times one long print job into a PDF file with the real printer surface:
//   bench_printjob [pages] [output.pdf]
// Runs in a scratch folder (the job reads Texte.txt and writes Texte2.txt
// there).

#include "donnee.h"
#include "folders.h"
#include "print/qprintersurface.h"
#include "printjob.h"
#include "workingfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// 28 lines of text a page: a title, then body lines that each break into a
// justified piece and a short one ending a sentence; 56 pieces a page.
QString text(int pages)
{
    const QString body = QStringLiteral(
        "Les druides lisaient le caractere de chacun dans l'arbre de sa naissance, et "
        "le gui.");
    QStringList lines{QStringLiteral("LE CALENDRIER DES ARBRES")};
    for (int i = 0; i < pages * 28 - 1; ++i)
        lines.append(body);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int pages = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    QTemporaryDir dir;
    const QString pdf = argc > 2 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath()
                                 : dir.filePath(QStringLiteral("bench.pdf"));
    const Folder folder(QFile::encodeName(dir.path()));
    WorkingFiles::rewrite(folder, WorkingFiles::TexteFile, text(pages));
    QFile log(dir.filePath(QStringLiteral("Texte2.txt")));
    if (!log.open(QIODevice::WriteOnly))
        return 2;
    log.close();

    Printing::PrintJob job(folder);
    QElapsedTimer timer;
    timer.start();
    const Printing::JobReport report = job.run([&] { return QPrinterSurface::forPdfFile(pdf); });
    const double ms = timer.nsecsElapsed() / 1e6;

    std::printf("%d pages (%lld text lines, %d failures): %.0f ms, %.3f ms a page\n", pages,
                static_cast<long long>(job.lines().size()), report.failures, ms, ms / pages);
    std::printf("log %lld bytes, pdf %lld bytes\n", static_cast<long long>(log.size()),
                static_cast<long long>(QFileInfo(pdf).size()));
    return report.failures == 0 ? 0 : 1;
}
