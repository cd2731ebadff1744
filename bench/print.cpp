// Printing: one job of every portrait, through the print command and the
// real printer surface into a PDF file, against two other ways of printing
// the same text to PDF: Qt's own text document, and enscript through ps2pdf.

#include "childreport.h"
#include "measure.h"

#include "cp1252.h"
#include "form/program.h"
#include "main/liresylve.h"
#include "print/qprintersurface.h"
#include "workingfiles.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPrinter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextDocument>
#include <QVariant>

#include <cstdio>

namespace Bench
{

namespace
{

// Every portrait, French then English, one after the other.
QStringList portraitLines()
{
    QStringList lines;
    for (const char *file : {"Orbe.mdq", "OrbeEng.mdq"}) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench-print");
            db.setDatabaseName(QString::fromLatin1(file));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(QStringLiteral("SELECT Texte FROM Mots ORDER BY Mois, Jours"), db);
                while (q.next())
                    lines += q.value(0).toString().split(QStringLiteral("\r\n"));
            }
        }
        QSqlDatabase::removeDatabase("bench-print");
    }
    return lines;
}

// The current text as the main window leaves it: one value, then CR LF.
void writeCurrentText(const Folder &folder, const QStringList &lines)
{
    WorkingFiles::rewrite(folder, WorkingFiles::TexteFile, lines.join(QStringLiteral("\r\n")));
}

int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(120000))
        return -1;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The print command of the main window, as its menu runs it.
double printWithOrbelune(Program &program, const QString &pdf)
{
    program.setPrinter([pdf](const QString &) { return QPrinterSurface::forPdfFile(pdf); });
    const long long t0 = monotonicNs();
    program.run([&] { program.loaded<LireSylveForm>()->Imprime_Click(); });
    const long long t1 = monotonicNs();
    program.setPrinter({});
    return program.hasEnded() ? -1 : (t1 - t0) / 1e6;
}

// Qt's own way: the same file read, laid out and printed by QTextDocument,
// in the same font.
double printWithTextDocument(const QString &pdf)
{
    const long long t0 = monotonicNs();
    QFile file(QStringLiteral("Texte.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QTextDocument document;
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(11);
    font.setBold(true);
    font.setItalic(true);
    document.setDefaultFont(font);
    document.setPlainText(Cp1252::decode(file.readAll()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    document.print(&printer);
    const long long t1 = monotonicNs();
    return (t1 - t0) / 1e6;
}

double printWithEnscript(const QString &pdf, const QString &workDir)
{
    const QString pipeline =
        QStringLiteral("enscript -q -B -M A4 -X latin1 -f Courier-BoldOblique11 --word-wrap "
                       "-p - Texte.txt | ps2pdf -sPAPERSIZE=a4 - '%1'")
            .arg(pdf);
    const ChildRun run =
        runChild({QStringLiteral("/bin/sh"), QStringLiteral("-c"), pipeline}, workDir);
    return run.ok ? (run.endNs - run.startNs) / 1e6 : -1;
}

bool haveEnscript()
{
    return !QStandardPaths::findExecutable(QStringLiteral("enscript")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ps2pdf")).isEmpty();
}

} // namespace

QList<Row> measurePrint(const Options &options, Program &program)
{
    QStringList messages;
    program.setMessageSink([&](Program::MessageKind, const QString &t) { messages << t; });
    // Printing is a command of the main window, which the search may have
    // left loaded; its start rewrites the current text, so it comes first.
    if (!program.loaded(Window::LireSylve))
        program.run([&] { program.load(Window::LireSylve); });
    const QStringList lines = portraitLines();
    if (lines.isEmpty() || program.hasEnded())
        return {};
    writeCurrentText(program.folders().user(), lines);
    const QDir dir(options.workDir);
    const QString ourPdf = dir.filePath(QStringLiteral("orbelune.pdf"));
    const QString documentPdf = dir.filePath(QStringLiteral("qtextdocument.pdf"));
    const QString enscriptPdf = dir.filePath(QStringLiteral("enscript.pdf"));
    const bool enscript = haveEnscript();

    Samples ours, document, piped;
    // One warm-up each, then the runs, the three sides in turn.
    for (int run = -1; run < options.runs; ++run) {
        const double a = printWithOrbelune(program, ourPdf);
        const double b = printWithTextDocument(documentPdf);
        const double c = enscript ? printWithEnscript(enscriptPdf, options.workDir) : -1;
        if (run < 0)
            continue;
        if (a >= 0)
            ours.add(a);
        if (b >= 0)
            document.add(b);
        if (c >= 0)
            piped.add(c);
    }
    const int pages = pdfPages(ourPdf);
    const int documentPages = pdfPages(documentPdf);
    const int pipedPages = enscript ? pdfPages(enscriptPdf) : -1;

    QList<Row> rows;
    const QString job = QStringLiteral("Print %1 portraits (%2 text lines) to PDF, %3 pages (ms)")
                            .arg(366 * 2)
                            .arg(lines.size())
                            .arg(pages);
    const double documentRatio = ours.median() / document.median();
    rows.append(
        {job, cell(ours, 0),
         cell(document, 0) + QStringLiteral(" QTextDocument::print, %1 pages").arg(documentPages),
         number(documentRatio, 2), QStringLiteral("≤ 1.0"), verdict(documentRatio <= 1.0)});
    if (enscript && !piped.isEmpty()) {
        const double pipedRatio = ours.median() / piped.median();
        rows.append(
            {job, cell(ours, 0),
             cell(piped, 0) + QStringLiteral(" enscript \\| ps2pdf, %1 pages").arg(pipedPages),
             number(pipedRatio, 2), QStringLiteral("≤ 1.0"), verdict(pipedRatio <= 1.0)});
    } else {
        rows.append({job, cell(ours, 0), QStringLiteral("enscript or ps2pdf not installed"),
                     QStringLiteral("–"), QStringLiteral("≤ 1.0"), QStringLiteral("not run")});
    }

    // Cost a page as the job grows: the text cut or repeated to about N
    // pages. Linear cost keeps it flat; compared with the 100-page job.
    if (pages > 0) {
        const double linesPerPage = double(lines.size()) / pages;
        QList<std::pair<int, Samples>> perPage;
        for (int target : {10, 100, 1000}) {
            QStringList part;
            const qsizetype wanted = qsizetype(target * linesPerPage + 0.5);
            for (qsizetype i = 0; i < wanted; ++i)
                part.append(lines.at(i % lines.size()));
            writeCurrentText(program.folders().user(), part);
            Samples s;
            int printed = 0;
            for (int run = -1; run < options.runs; ++run) {
                const double ms = printWithOrbelune(program, ourPdf);
                if (run == -1)
                    printed = pdfPages(ourPdf);
                else if (ms >= 0 && printed > 0)
                    s.add(ms / printed);
            }
            perPage.append({printed, s});
        }
        const double reference = perPage.at(1).second.median();
        for (const auto &[printed, s] : perPage) {
            const double ratio = s.median() / reference;
            rows.append({QStringLiteral("Print, time a page at %1 pages (ms)").arg(printed),
                         cell(s, 3), QStringLiteral("–"),
                         number(ratio, 2) + QStringLiteral(" of the 100-page figure"),
                         QStringLiteral("flat: 0.8–1.25"), verdict(ratio >= 0.8 && ratio <= 1.25)});
        }
        writeCurrentText(program.folders().user(), lines);
    }
    if (!messages.isEmpty())
        std::fprintf(stderr, "print: %s\n", qPrintable(messages.join(QLatin1Char('\n'))));
    return rows;
}

} // namespace Bench
