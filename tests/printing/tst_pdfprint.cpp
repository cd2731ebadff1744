/*
 * Exercises PDF printing from end to end. A ScratchFolder holds the program's working files, and
 * writeText lays down Texte.txt. A PrintJob reads that text and prints it through whatever
 * PrinterSurface the test's factory lambda builds. The resulting PDF is read back with pdftotext,
 * pdffonts or pdftoppm, and a case skips when its tool is absent. init builds a fresh folder and
 * Program for every case and collects the program's messages in m_messages, while TemporaryHome
 * swaps HOME and XDG_CONFIG_HOME for the cases that decide where a document lands when no printer
 * exists.
 */
#include "datesearch.h"
#include "envsetting.h"
#include "fulldisk.h"
#include "scratchfolder.h"
#include "speaking.h"
#include "testfiles.h"

#include "donnee.h"
#include "errors.h"
#include "form/launcher.h"
#include "form/program.h"
#include "pdfplace.h"
#include "print/qprintersurface.h"
#include "printjob.h"
#include "workingfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Characters are 132 twips wide: 6.6 points. pdftotext then puts every
// character of the page in its own column.
const QStringList PdfToTextArgs{QStringLiteral("-fixed"), QStringLiteral("6.6")};

// Returns the path only when it names an executable file, so callers test isEmpty() to decide
// whether to skip; an empty path passed to run fails to start and comes back as empty output.
QString tool(const char *path)
{
    const QString p = QString::fromLocal8Bit(path);
    return QFileInfo(p).isExecutable() ? p : QString();
}

// Waits up to sixty seconds. A failed start, a timeout or a non-zero exit code all give an empty
// array, so a failed tool shows up later as missing pages or text rather than as an error here.
// Only standard output is kept.
QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

// The non-empty lines of each page.
QList<QStringList> pagesOf(const QString &pdf)
{
    // The fixed-pitch arguments, then the file and "-", send the layout text to standard output,
    // which is read as UTF-8.
    const QString text = QString::fromUtf8(
        run(tool(PDFTOTEXT), PdfToTextArgs + QStringList{pdf, QStringLiteral("-")}));
    QList<QStringList> pages;
    // Blank lines are dropped, so each page's list holds printed pieces only, which is what the
    // per-page counts in printsPages rely on.
    for (const QString &page : text.split(u'\f')) {
        QStringList lines;
        for (const QString &line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(line);
        }
        pages.append(lines);
    }
    // The text ends with a form feed: nothing follows the last page.
    if (!pages.isEmpty() && pages.last().isEmpty())
        pages.removeLast();
    // When the tool failed, the empty text splits into one empty page that is then removed, so the
    // result is an empty list and value(0) gives an empty string list.
    return pages;
}

// Counts spaces only, not tabs. In pdftotext's fixed layout each column is one 6.6-point
// character, so the count is the distance from the page edge in columns.
qsizetype leadingBlanks(const QString &line)
{
    qsizetype n = 0;
    while (n < line.size() && line.at(n) == u' ')
        ++n;
    return n;
}

// A missing or unreadable file reads as an empty array, which then fails any comparison with
// expected contents.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A home folder of its own, its documents folder as user-dirs.dirs names
// it, for as long as the object lives.
class TemporaryHome
{
public:
    // The previous values are read in the member initialisers, before the body overwrites both
    // variables, so that the destructor can put them back.
    TemporaryHome() : m_previousHome(qgetenv("HOME")), m_previousConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // Pointing XDG_CONFIG_HOME inside the temporary home makes the user-dirs.dirs written by
        // nameDocuments the one that is read, not the real user's file.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(filePath(QStringLiteral(".config"))));
        // The .config folder must exist before nameDocuments can create a file in it.
        QDir(m_home.path()).mkpath(QStringLiteral(".config"));
    }
    // Restores both variables in the body; m_home, and with it the temporary folder, is destroyed
    // only after the body has run.
    ~TemporaryHome()
    {
        qputenv("HOME", m_previousHome);
        qputenv("XDG_CONFIG_HOME", m_previousConfig);
    }
    // Copying is deleted so that exactly one object restores the environment.
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    // Tests call this with an empty name to get the home folder as a base for their own paths.
    QString filePath(const QString &name) const { return m_home.filePath(name); }
    // "$HOME/..." as user-dirs.dirs spells it.
    bool nameDocuments(const QString &documents) const
    {
        QFile dirs(filePath(QStringLiteral(".config/user-dirs.dirs")));
        // Truncates any earlier file, and fails when the file cannot be opened or nothing is
        // written. The value is written verbatim inside double quotes, so "$HOME/Mes documents"
        // leaves the variable for the reader to expand.
        return dirs.open(QIODevice::WriteOnly) &&
               dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n") > 0;
    }

private:
    QTemporaryDir m_home;
    QByteArray m_previousHome;
    QByteArray m_previousConfig;
};

} // namespace

// Each private slot is a Qt Test case. A _data slot feeds rows to the slot of the same name, which
// runs once per row with init before it and cleanup after it.
class TestPdfPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void measuresAsTheWholeText();
    void tabIsOneCharacter();
    void printsPages();
    void printsDarkBlueBoldItalic();
    void unwritableFile();
    void pdfReplacedOnlyWhenComplete();
    void jobsStageApart();
    void noPrinterSavesPdf_data();
    void noPrinterSavesPdf();
    void noFontTold();
    void noPrinterPdfPlace_data();
    void noPrinterPdfPlace();
    void noHomeVariable_data();
    void noHomeVariable();
    void documentsNotUtf8_data();
    void documentsNotUtf8();
    void documentName_data();
    void documentName();
    void installedNeverReplaces_data();
    void installedNeverReplaces();
    void killedPrintsCleared_data();
    void killedPrintsCleared();
    void stagedFileSwappedForLink_data();
    void stagedFileSwappedForLink();

private:
    // Paths in the scratch folder, where Texte.txt, its log Texte2.txt and the default Texte.pdf
    // live.
    QString at(const QString &name) const { return m_dir->filePath(name); }
    // A print stages its PDF in a file ending in .part beside the target; the cases expect none to
    // outlive a finished or failed job, apart from those they made themselves.
    QStringList parts() const
    {
        return QDir(m_dir->path()).entryList({QStringLiteral("*.part")}, QDir::Files);
    }
    // The program's folders, run in place in the scratch folder or
    // installed with both its folders there.
    WorkingFolders folders(bool installed) const
    {
        // Installed, both the program folder and the data folder are the scratch folder, so both
        // kinds of file share one place.
        const QByteArray here = QFile::encodeName(m_dir->path());
        return installed ? WorkingFolders::installed(here, here) : m_dir->folders();
    }
    // A new job for each call, reading Texte.txt from the scratch folder.
    Printing::PrintJob printJob() { return Printing::PrintJob(m_dir->folder()); }
    void writeText(const QStringList &lines);

    // Optional members let init build them and cleanup destroy them around every row, rather than
    // once for the whole object.
    std::optional<ScratchFolder> m_dir;
    std::optional<Program> m_program;
    // Every message the program shows, in order, as appended by the sink set in init.
    QList<QPair<Program::MessageKind, QString>> m_messages;
};

void TestPdfPrint::init()
{
    // A new scratch folder each time, which Speaking::copyInto fills before the Program is built
    // on it.
    m_dir.emplace();
    Speaking::copyInto(m_dir->path());
    m_messages.clear();
    // The Program is handed the folder's paths, so it is made only after the folder and its files
    // exist.
    m_program.emplace(m_dir->folders());
    m_program->setMessageSink([this](Program::MessageKind kind, const QString &text) {
        m_messages.append({kind, text});
    });
}

void TestPdfPrint::cleanup()
{
    // Reset in the reverse order of creation, so the Program never outlives the folder it was
    // built on.
    m_program.reset();
    m_dir.reset();
}

void TestPdfPrint::writeText(const QStringList &lines)
{
    QFile f(at(QStringLiteral("Texte.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Lines are joined with CRLF, and the last line ends with CRLF too. toLatin1 keeps one byte
    // per character, so the text must stay within Latin-1.
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

void TestPdfPrint::measuresAsTheWholeText()
{
    // Nothing is printed on this surface: only its font and its device are used for measuring.
    auto surface = QPrinterSurface::forPdfFile(m_dir->filePath(QStringLiteral("m.pdf")));
    surface->setFontBold(true);
    surface->setFontName(QStringLiteral("Courier New"));
    // 132 twips is 6.6 points, 0.6 of the 11-point size, which is both the width checked next and
    // the column width PdfToTextArgs gives pdftotext.
    surface->setFontSize(11);
    surface->setFontItalic(true);
    // Liberation Mono stands in for Courier New, with its metrics.
    QVERIFY(qAbs(surface->textWidth(QStringLiteral("x")) - 132) < 0.1);

    // Every character of the code page, and the two whose width depends on
    // their place in the line: the tab and the soft hyphen.
    QString repertoire;
    // Bytes 0x20 to 0xFF, less 0x7F, each read as Latin-1: 223 characters.
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b != 0x7F)
            repertoire += QString::fromLatin1(QByteArray(1, char(b)));
    }
    repertoire += QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\t");
    // Metrics of the surface's own font on its own device, so that the expected widths use the
    // same resolution as textWidth.
    const QFontMetricsF whole(surface->font(), surface->device());
    // A tab is one character of the font wide, not a jump to Qt's tab stops:
    // the text between tabs measures as a whole.
    const double tab = whole.horizontalAdvance(QChar(u'\t'));
    // The expectation below rests on this: Qt measures a lone tab as wide as one x.
    QCOMPARE(tab, whole.horizontalAdvance(QChar(u'x')));
    // A fixed seed, so every run draws the same 3000 strings.
    QRandomGenerator random(1440);
    for (int n = 0; n < 3000; ++n) {
        QString text;
        // Lengths run from 1 to 90, since bounded(90) gives 0 to 89.
        const int length = 1 + random.bounded(90);
        for (int i = 0; i < length; ++i)
            text += repertoire.at(random.bounded(int(repertoire.size())));
        // Each run between tabs is measured as a whole, and one tab width is added per separator:
        // for "a\tb" the expected width is width("a") + tab + width("b").
        const QStringList runs = text.split(u'\t');
        double expected = tab * double(runs.size() - 1);
        for (const QString &run : runs)
            expected += whole.horizontalAdvance(run);
        QVERIFY(qAbs(surface->textWidth(text) - expected) < 1e-6);
    }
    // "Le gui" is 6 characters, the tab is 1 and "et le houx" is 10, so 17 widths of x.
    QCOMPARE(surface->textWidth(QStringLiteral("Le gui\tet le houx")),
             17 * surface->textWidth(QStringLiteral("x")));
}

void TestPdfPrint::tabIsOneCharacter()
{
    // Without pdftotext the printed layout cannot be read back, so the case skips instead of
    // failing.
    if (tool(PDFTOTEXT).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");

    // 104 characters, two of them tabs: 71 fit the A4 line, so it breaks
    // after "et le", where it would break far sooner if a tab ran to a stop.
    writeText({QStringLiteral("TABS"),
               QStringLiteral("Le gui\tet le houx, le if et le buis ont ici un an de plus, et le "
                              "bouleau\taussi, au premier jour de l'an.")});
    const QString pdf = m_dir->filePath(QStringLiteral("tabs.pdf"));
    // The lambda is the job's surface factory. The job reads Texte.txt, prints on the surface it
    // returns, and writes the log Texte2.txt beside it.
    const Printing::JobReport report =
        printJob().run([&] { return QPrinterSurface::forPdfFile(pdf); });
    QCOMPARE(report.failures, 0);

    QFile log(at(QStringLiteral("Texte2.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log keeps the tab as a tab, indents the title by 40 blanks and each body piece by 10,
    // and keeps the trailing blank of the first piece at the break, each piece ending in CRLF.
    QCOMPARE(log.readAll(),
             QByteArray(40, ' ') + "TABS\r\n" + QByteArray(10, ' ') +
                 "Le gui\tet le houx, le if et le buis ont ici un an de plus, et le \r\n" +
                 QByteArray(10, ' ') + "bouleau\taussi, au premier jour de l'an.\r\n");

    // Printed, the tab takes one column; the justified piece doubles blanks
    // only, never the tab.
    const QList<QStringList> pages = pagesOf(pdf);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.at(0).size(), 3);
    // The margin is taken from the first body line, so the comparisons that follow are of text
    // only, whatever the offset of the printable area.
    const qsizetype margin = leadingBlanks(pages.at(0).at(1));
    QCOMPARE(pages.at(0).at(1).mid(margin),
             QStringLiteral(
                 "Le  gui et  le  houx,  le  if  et  le  buis  ont  ici  un an de plus, et le"));
    QCOMPARE(pages.at(0).at(2).mid(margin),
             QStringLiteral("bouleau aussi, au premier jour de l'an."));
}

void TestPdfPrint::printsPages()
{
    if (tool(PDFTOTEXT).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");

    const QString title = QStringLiteral("LE CALENDRIER DES ARBRES");
    const QStringList source{
        QStringLiteral("Le gui et le houx, le if et le buis ont ici un an de plus: o"),
        QStringLiteral("Le bouleau est l'arbre du premier jour de l'an et du renouveau."),
        QStringLiteral("Un arbre, un jour: le gui, le if, le houx et le buis y ont un sens pour "
                       "qui sait le lire."),
        QStringLiteral(
            "Les druides lisaient le caractere de chacun dans l'arbre de sa naissance, et "
            "le gui."),
    };
    // What each line becomes: 71 characters fit the A4 line (9500 twips).
    const QList<QStringList> printedOf{
        {QStringLiteral(
            "Le  gui  et  le  houx,  le  if  et  le  buis  ont  ici  un  an  de  plus: o")},
        {QStringLiteral("Le bouleau est l'arbre du premier jour de l'an et du renouveau.")},
        {QStringLiteral(
             "Un  arbre,  un  jour:  le gui, le if, le houx et le buis y ont un sens pour"),
         QStringLiteral("qui sait le lire.")},
        {QStringLiteral("Les  druides  lisaient  le  caractere  de  chacun  dans  l'arbre  de  sa"),
         QStringLiteral("naissance, et le gui.")},
    };
    // The title once, then the four source lines twenty times. Two of the four break in two, so
    // each round gives six pieces: 120 body pieces in all.
    QStringList text{title};
    QStringList expected;
    for (int i = 0; i < 20; ++i) {
        text += source;
        for (const QStringList &p : printedOf)
            expected += p;
    }
    writeText(text);

    const QString pdf = m_dir->filePath(QStringLiteral("pages.pdf"));
    double pageWidth = 0;
    double leftMarginTwips = 0;
    // The factory records the surface's page width and the printer's left paint edge, converted
    // from points to twips by times 20, so the margin check can use the real page layout.
    const Printing::JobReport report = printJob().run([&]() -> std::unique_ptr<PrinterSurface> {
        auto surface = QPrinterSurface::forPdfFile(pdf);
        pageWidth = surface->pageWidth();
        const auto *printer = static_cast<const QPagedPaintDevice *>(surface->device());
        leftMarginTwips = printer->pageLayout().paintRect(QPageLayout::Point).left() * 20;
        return surface;
    });
    QVERIFY(report.textRead);
    QCOMPARE(report.failures, 0);
    // With 132-twip characters, 71 characters fill 9372 twips of the 9500-twip line, while 72
    // would need 9504.
    QCOMPARE(pageWidth, 11500.0);

    // 1 + 20 x 6 = 121 pieces: 56, 56 and 9 a page.
    const QList<QStringList> pages = pagesOf(pdf);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages.at(0).size(), 56);
    QCOMPARE(pages.at(1).size(), 56);
    QCOMPARE(pages.at(2).size(), 9);

    // Body pieces start 1000 twips into the printable area.
    const qsizetype margin = leadingBlanks(pages.at(0).at(1));
    // Columns are 132 twips, so the expected margin is the left paint edge plus 1000 twips,
    // divided by 132, within one column either way.
    QVERIFY(qAbs(margin - (leftMarginTwips + 1000) / 132) < 1);
    // The title: X = (75 - 24) / 2 x 100 = 2550, printed at 3050, that is
    // 2050 twips or 15.5 columns right of the body.
    const QString titleLine = pages.at(0).at(0);
    // 2050 / 132 is about 15.53 columns, so up to half a column either side is accepted.
    QVERIFY2(qAbs(leadingBlanks(titleLine) - margin - 15.5) <= 0.5, qPrintable(titleLine));
    QCOMPARE(titleLine.trimmed(), title);

    QStringList body;
    for (const QStringList &page : pages)
        body += page;
    // Drops the title, so the remaining pieces line up one to one with expected.
    body.removeFirst();
    QCOMPARE(body.size(), expected.size());
    // In each round, the first and the third expected pieces are 75 columns long: 2 x 20 = 40.
    int justified = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // Every body piece starts in the same column as the first one.
        QCOMPARE(leadingBlanks(body.at(i)), margin);
        const QString line = body.at(i).mid(margin);
        QCOMPARE(line, expected.at(i));
        if (line.size() == 75)
            ++justified;
    }
    // The lines built to be justified to the full width all are.
    QCOMPARE(justified, 40);
}

void TestPdfPrint::printsDarkBlueBoldItalic()
{
    // Both tools are needed: pdffonts for the font name and pdftoppm for the pixels.
    if (tool(PDFFONTS).isEmpty() || tool(PDFTOPPM).isEmpty())
        QSKIP("pdffonts or pdftoppm (poppler-utils) is not installed");

    QStringList text;
    // Sixty lines are more than the 56 pieces a page holds in printsPages, so there is a second
    // page on which to check the colour.
    for (int i = 0; i < 60; ++i)
        text.append(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    writeText(text);
    const QString pdf = m_dir->filePath(QStringLiteral("colour.pdf"));
    // The report is not checked here: the file's fonts and pixels decide the case.
    printJob().run([&] { return QPrinterSurface::forPdfFile(pdf); });

    const QString fonts = QString::fromUtf8(run(tool(PDFFONTS), {pdf}));
    QVERIFY2(fonts.contains(QStringLiteral("LiberationMono-BoldItalic")), qPrintable(fonts));

    // Both pages, the second to see that the colour holds across pages:
    // every inked pixel is dark blue blended with white.
    for (int page = 1; page <= 2; ++page) {
        const QString prefix = m_dir->filePath(QStringLiteral("page"));
        // With -singlefile and the same first and last page, only prefix.png is written, and the
        // second pass overwrites it. 100 dpi keeps the image small.
        run(tool(PDFTOPPM), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                             QString::number(page), QStringLiteral("-l"), QString::number(page),
                             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
        const QImage image(prefix + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        int inked = 0;
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Pure white is paper and is not counted.
                if (c == Qt::white)
                    continue;
                ++inked;
                // A blend of dark blue with white keeps red and green equal, within 2 for
                // rounding, and keeps blue at least as high as red. Any other hue fails and prints
                // the pixel's colour name.
                QVERIFY2(qAbs(c.red() - c.green()) <= 2 && c.blue() >= c.red(),
                         qPrintable(c.name()));
                // The lowest red seen; only a pixel close to the fully inked colour brings it down
                // to 8 or less.
                darkest = qMin(darkest, c.red());
            }
        }
        QVERIFY(inked > 0);
        // Fully inked pixels: red 0, green 0, blue 128.
        QVERIFY(darkest <= 8);
    }
}

void TestPdfPrint::unwritableFile()
{
    writeText({QStringLiteral("Le gui"), QStringLiteral("Le houx")});
    // A folder chain that does not exist inside the scratch folder, so the file cannot be created.
    const QString pdf = m_dir->filePath(QStringLiteral("no/such/folder/x.pdf"));
    auto surface = QPrinterSurface::forPdfFile(pdf);
    try {
        // The failure appears when a line is printed, not when the surface is made.
        surface->printLine(QString());
        QFAIL("printing into an unwritable file went through");
    } catch (const VbError &e) {
        // The number is Errors::PathFileAccess, and the detail is the path followed by the
        // system's text in parentheses.
        QCOMPARE(e.number(), int(Errors::PathFileAccess));
        QCOMPARE(e.detail(), QStringLiteral("%1 (No such file or directory)").arg(pdf));
    }
    {
        // A French user reads the system's report in French too.
        const Speaking::InLanguage french("fr");
        // The second member of what failureOf returns is compared with the system text in French,
        // while InLanguage is in force.
        QCOMPARE(
            TestFiles::failureOf([&] { QPrinterSurface::forPdfFile(pdf)->printLine({}); }).second,
            QStringLiteral("%1 (Aucun fichier ou dossier de ce type)").arg(pdf));
    }

    // The job goes on past every failing step and still ends.
    const Printing::JobReport report =
        printJob().run([&] { return QPrinterSurface::forPdfFile(pdf); });
    // The text was still read, even though none of its lines could be printed.
    QVERIFY(report.textRead);
    // The two empty lines and the two lines of the text.
    QCOMPARE(report.failures, 4);
    // The first failure names the file that could not be opened.
    QVERIFY(report.firstFailure.contains(pdf));
}

void TestPdfPrint::pdfReplacedOnlyWhenComplete()
{
    // English, so the failure text below can be matched.
    m_program->setLangue(QStringLiteral("English"));
    writeText({QStringLiteral("Le gui"), QStringLiteral("Le houx")});
    const QString pdf = at(QStringLiteral("Texte.pdf"));
    // The previous document is written first, so that any partial replacement would show up as a
    // change to these bytes.
    const QByteArray old("the previous document");
    {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const auto job = [&] {
        return printJob().run([&] { return QPrinterSurface::forPdfFile(pdf); });
    };

    // A disk that fills up after 2000 bytes: a few lines of log but not the
    // document with its font.
    Printing::JobReport full;
    {
        // The limit holds only within this block, and the job runs under it.
        const FullDisk disk(2000);
        QVERIFY(disk.isSet());
        full = job();
    }
    QVERIFY(full.failures > 0);
    QVERIFY2(full.firstFailure.contains(QStringLiteral("could not be written in full")),
             qPrintable(full.firstFailure));
    // After the failed write the old document is intact, and no staging file is left behind.
    QCOMPARE(bytesOf(pdf), old);
    QVERIFY(parts().isEmpty());

    // A document abandoned half way.
    {
        // The surface is destroyed without endDoc, like a document abandoned half way.
        auto surface = QPrinterSurface::forPdfFile(pdf);
        surface->printLine(QStringLiteral("Le gui"));
    }
    QCOMPARE(bytesOf(pdf), old);
    QVERIFY(parts().isEmpty());

    // A complete one takes its place.
    QCOMPARE(job().failures, 0);
    QVERIFY(bytesOf(pdf).startsWith("%PDF-"));
    QVERIFY(bytesOf(pdf).endsWith("%%EOF\n"));
    QVERIFY(parts().isEmpty());
}

void TestPdfPrint::jobsStageApart()
{
    if (tool(PDFTOTEXT).isEmpty())
        QSKIP("pdftotext is not installed");
    const QString pdf = at(QStringLiteral("Texte.pdf"));
    // Left by a print whose program was killed, and by one still running.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    QCOMPARE(waitpid(gone, nullptr, 0), gone);
    // A staging name is the target's name, then the process id, a tag and .part.
    const QString leftover = QStringLiteral("Texte.pdf.%1.abc123.part").arg(gone);
    // The parent process is alive, so this name belongs to a print that is still running.
    const QString running = QStringLiteral("Texte.pdf.%1.abc123.part").arg(getppid());
    for (const QString &name : {leftover, running}) {
        QFile f(at(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 half");
    }

    // Two documents at once into one file: each is written apart and
    // each takes the place whole, the last one staying.
    auto first = QPrinterSurface::forPdfFile(pdf);
    auto second = QPrinterSurface::forPdfFile(pdf);
    first->printLine(QStringLiteral("Le gui"));
    second->printLine(QStringLiteral("Le houx"));
    first->printLine(QStringLiteral("de la lune"));
    first->endDoc();
    // The first endDoc puts the first document in place whole, with none of the second one's lines
    // in it.
    QCOMPARE(pagesOf(pdf).value(0).join(u' ').simplified(), QStringLiteral("Le gui de la lune"));
    second->endDoc();
    // The second endDoc then replaces it whole.
    QCOMPARE(pagesOf(pdf).value(0).join(u' ').simplified(), QStringLiteral("Le houx"));

    // The killed print's staging file is removed and the live one's is kept; neither surface
    // leaves a staging file of its own.
    QCOMPARE(parts(), QStringList{running});
}

void TestPdfPrint::noPrinterSavesPdf_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("message");

    // U+00A0 is the no-break space that French puts before a colon.
    QTest::newRow("French") << QStringLiteral("Français")
                            << QStringLiteral(
                                   "Aucune imprimante n’est installée\u00A0: le document a "
                                   "été enregistré sous %1");
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringLiteral("No printer is installed: the document was saved "
                                               "as %1");
}

void TestPdfPrint::noPrinterSavesPdf()
{
    QFETCH(QString, langue);
    QFETCH(QString, message);

    // The case needs a system with no default printer, which is when print saves a PDF instead.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this system has a default printer");
    m_program->setLangue(langue);
    writeText({QStringLiteral("Le gui")});
    // Filled in by the sink below, to be run later.
    Program::MessageAction action;
    m_program->setActionMessageSink(
        [&](Program::MessageKind kind, const QString &text, const Program::MessageAction &a) {
            m_messages.append({kind, text});
            action = a;
        });
    QStringList started;
    // The starter records what would be launched and reports success, without starting anything.
    m_program->launcher().setStarter(
        [&](const QString &program, const QStringList &args, Launcher::EarlyFailure) {
            started << program + u' ' + args.join(u' ');
            return true;
        });

    // The print command: the job saves the file, the window tells the user.
    m_program->print(DayMonth());
    // Run in place, beside the program's other files.
    const QString path = at(QStringLiteral("Texte.pdf"));
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).first, Program::MessageKind::Information);
    QCOMPARE(m_messages.at(0).second, message.arg(path));
    // The message's own button opens the file.
    QCOMPARE(action.label, langue == QStringLiteral("Français") ? QStringLiteral("&Ouvrir")
                                                                : QStringLiteral("&Open"));
    // Nothing is launched until the message's action is run.
    QVERIFY(started.isEmpty());
    action.run();
    // The action opens the saved path with xdg-open.
    QCOMPARE(started, QStringList{QStringLiteral("xdg-open ") + path});
}

void TestPdfPrint::noPrinterPdfPlace_data()
{
    QTest::addColumn<bool>("installed");
    // The user's documents folder as user-dirs.dirs names it; none without.
    QTest::addColumn<QString>("documents");
    QTest::addColumn<bool>("documentsExist");
    // Relative to the home folder, or "<work>" for the working folder.
    QTest::addColumn<QString>("expected");

    // Installed, the document goes to the named or default documents folder when that folder
    // exists, and to the home folder itself otherwise.
    QTest::newRow("installed") << true << "$HOME/Mes documents" << true
                               << "Mes documents/Orbelune - Peuplier - 12-05.pdf";
    QTest::newRow("installed, no such folder")
        << true << "$HOME/Mes documents" << false << "Orbelune - Peuplier - 12-05.pdf";
    QTest::newRow("installed, default documents")
        << true << QString() << true << "Documents/Orbelune - Peuplier - 12-05.pdf";
    QTest::newRow("installed, no documents")
        << true << QString() << false << "Orbelune - Peuplier - 12-05.pdf";
    // Run in place, the place is Texte.pdf in the working folder, whatever the home folder holds.
    QTest::newRow("in place") << false << "$HOME/Mes documents" << true << "<work>";
}

void TestPdfPrint::noPrinterPdfPlace()
{
    QFETCH(bool, installed);
    QFETCH(QString, documents);
    QFETCH(bool, documentsExist);
    QFETCH(QString, expected);

    QString place;
    QString home;
    {
        const TemporaryHome temporary;
        home = temporary.filePath(QString());
        if (!documents.isEmpty())
            QVERIFY(temporary.nameDocuments(documents));
        if (documentsExist) {
            // The folder to create is Documents when none is named, and otherwise the name after
            // "$HOME/", for example "Mes documents".
            const QString folder = documents.isEmpty()
                                       ? QStringLiteral("Documents")
                                       : documents.mid(QStringLiteral("$HOME/").size());
            QVERIFY(QDir(home).mkpath(folder));
        }
        // Computed while the temporary home is in force; only the path shown to the user is kept.
        place = Printing::noPrinterPdfPlace(folders(installed),
                                            QStringLiteral("Orbelune - Peuplier - 12-05"))
                    .shown;
    }

    if (expected == QLatin1String("<work>"))
        QCOMPARE(place, at(QStringLiteral("Texte.pdf")));
    else
        QCOMPARE(place, QDir(home).filePath(expected));
    // numberedPath puts " (2)" before the four-character ".pdf" suffix, so "a.pdf" becomes "a
    // (2).pdf".
    QCOMPARE(Printing::numberedPath(place, 2),
             place.left(place.size() - 4) + QStringLiteral(" (2).pdf"));
}

void TestPdfPrint::noHomeVariable_data()
{
    QTest::addColumn<bool>("unset");
    QTest::newRow("HOME unset") << true;
    QTest::newRow("HOME empty") << false;
}

void TestPdfPrint::noHomeVariable()
{
    QFETCH(bool, unset);
    // The place must come from the user database's home folder when HOME is missing or empty.
    const passwd *user = ::getpwuid(::geteuid());
    if (!user)
        QSKIP("no entry for this user in the user database");
    const QDir home(QFile::decodeName(user->pw_dir));
    QString place;
    {
        const TemporaryHome temporary;
        // Changed inside the TemporaryHome block, so its destructor puts HOME back afterwards.
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", "");
        place = Printing::noPrinterPdfPlace(folders(true),
                                            QStringLiteral("Orbelune - Peuplier - 12-05"))
                    .shown;
    }
    // In the documents folder there, when there is one: never in "/".
    const QString folder =
        home.exists(QStringLiteral("Documents")) ? home.filePath("Documents") : home.path();
    QCOMPARE(place, QDir(folder).filePath(QStringLiteral("Orbelune - Peuplier - 12-05.pdf")));
}

void TestPdfPrint::documentsNotUtf8_data()
{
    // The home folder and the documents folder user-dirs.dirs names in it,
    // as the system holds their names.
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("documents");
    // Each row puts a byte that is not valid UTF-8 into one of the two names.
    QTest::newRow("HOME not UTF-8") << QByteArray("u\xff") << QByteArray("Documents");
    QTest::newRow("documents folder not UTF-8") << QByteArray("u") << QByteArray("Docs\xe9");
}

// Beside each a look-alike, the name read as text (U+FFFD for the odd
// byte), open to all: the PDF goes to the user's folder, never there.
void TestPdfPrint::documentsNotUtf8()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, documents);
    writeText({QStringLiteral("Peuplier"), QStringLiteral("Le peuplier")});
    const TemporaryHome temporary;
    const QByteArray base = QFile::encodeName(temporary.filePath(QString()));
    // The native bytes of the user's real documents folder.
    const QByteArray mine = base + home + '/' + documents;
    // Decoding turns the odd byte into U+FFFD, and encoding that gives other bytes: a path that
    // looks like mine but is not it.
    const QByteArray lookAlike = QFile::encodeName(QFile::decodeName(mine));
    QCOMPARE_NE(lookAlike, mine);
    // Both trees are removed by their native names on every exit, including a failed check.
    const auto tidy = qScopeGuard([&] {
        TestFiles::removeTree(base + home);
        TestFiles::removeTree(lookAlike.left(lookAlike.lastIndexOf('/')));
    });
    for (const QByteArray &folder : {mine, lookAlike}) {
        // The parent is made first. EEXIST is accepted because both paths share a parent when only
        // the documents name is odd, as in the second row.
        QVERIFY(::mkdir(folder.left(folder.lastIndexOf('/')).constData(), 0777) == 0 ||
                errno == EEXIST);
        // The folder itself must be newly made.
        QVERIFY(::mkdir(folder.constData(), 0777) == 0);
    }
    // HOME holds raw bytes for the rest of the case, while user-dirs.dirs is still read from the
    // temporary home's .config.
    const EnvSetting homeSetting("HOME", base + home);
    // The entry is written as raw bytes, so the odd byte survives in it.
    TestFiles::writeBytes(temporary.filePath(QStringLiteral(".config/user-dirs.dirs")),
                          "XDG_DOCUMENTS_DIR=\"$HOME/" + documents + "\"\n");

    const Printing::JobReport report = printJob().run([&] {
        return QPrinterSurface::forNoPrinter(folders(true),
                                             QStringLiteral("Orbelune - Peuplier - 12-05"));
    });
    QCOMPARE(report.failures, 0);
    // Its folder's name is no text: the document is named alone.
    QCOMPARE(report.savedInstead, QStringLiteral("Orbelune - Peuplier - 12-05.pdf"));
    QCOMPARE(TestFiles::nativeEntries(mine), QList<QByteArray>{"Orbelune - Peuplier - 12-05.pdf"});
    QFile pdf;
    // Opened with open on the native bytes, since a QString path would turn the odd byte into the
    // look-alike.
    const int fd = ::open((mine + "/Orbelune - Peuplier - 12-05.pdf").constData(), O_RDONLY);
    QVERIFY(fd >= 0 && pdf.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    // Nothing was written into the look-alike folder.
    QCOMPARE(TestFiles::nativeEntries(lookAlike), QList<QByteArray>{});
}

void TestPdfPrint::documentName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("expected");

    QTest::newRow("portrait") << "Peuplier"
                              << "12"
                              << "05"
                              << "Orbelune - Peuplier - 12-05";
    QTest::newRow("English portrait") << "Poplar"
                                      << "05"
                                      << "02"
                                      << "Orbelune - Poplar - 05-02";
    // This row has no day or month, and its name carries no title text.
    QTest::newRow("introduction") << "Bienvenue dans Orbelune" << QString() << QString()
                                  << "Orbelune - Introduction";
    QTest::newRow("accented") << "Châtaignier"
                              << "15"
                              << "03"
                              << "Orbelune - Châtaignier - 15-03";
    // What a path, a shell or another file system would read, and what no
    // one can see, become one blank.
    QTest::newRow("separators and controls")
        << QStringLiteral("../Peu/pli\u0001er:\t*?\"<>|\\\u202Ex") << "12"
        << "05"
        << "Orbelune - .. Peu pli er x - 12-05";
    // 300 letters are cut to 40 in the name.
    QTest::newRow("long title") << QString(300, u'A') << "12"
                                << "05"
                                << "Orbelune - " + QString(40, u'A') + " - 12-05";
    // A title of blanks only drops the title part.
    QTest::newRow("no title") << " \t "
                              << "12"
                              << "05"
                              << "Orbelune - 12-05";
    // A day that is not two digits drops the date part and keeps the title.
    QTest::newRow("no day") << "Peuplier"
                            << "1/"
                            << "05"
                            << "Orbelune - Peuplier";
    // An empty title and an unusable date leave the bare prefix.
    QTest::newRow("nothing") << QString() << "ab"
                             << "c"
                             << "Orbelune";
}

void TestPdfPrint::documentName()
{
    QFETCH(QString, title);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, expected);
    QCOMPARE(Printing::documentName(title, day, month), expected);
}

void TestPdfPrint::installedNeverReplaces_data()
{
    // Names in the documents folder before the print: a file of the user's
    // (its name holds its contents), or "->" a link to nothing.
    QTest::addColumn<QStringList>("before");
    // Made the instant the document starts to be written.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("expected");

    const QString first = QStringLiteral("Orbelune - Peuplier - 12-05");
    // A Texte.pdf in the documents folder does not change the installed name.
    QTest::newRow("a Texte.pdf of the user's")
        << QStringList{"Texte.pdf"} << QString() << first + ".pdf";
    QTest::newRow("name taken twice")
        << QStringList{first + ".pdf", first + " (2).pdf"} << QString() << first + " (3).pdf";
    // A link to nothing still counts as taken, so the next number is used.
    QTest::newRow("name taken by a link to nothing")
        << QStringList{"->" + first + ".pdf"} << QString() << first + " (2).pdf";
    // The hook creates the name while the document is being written, so the document must move to
    // (2).
    QTest::newRow("name taken while writing")
        << QStringList{} << first + ".pdf" << first + " (2).pdf";
}

void TestPdfPrint::installedNeverReplaces()
{
    QFETCH(QStringList, before);
    QFETCH(QString, meanwhile);
    QFETCH(QString, expected);

    m_program->setLangue(QStringLiteral("English"));
    writeText({QStringLiteral("Peuplier"), QStringLiteral("Le peuplier")});
    const TemporaryHome home;
    const QDir documents(home.filePath(QStringLiteral("Documents")));
    QVERIFY(documents.mkpath(QStringLiteral(".")));
    const QString nowhere = home.filePath(QStringLiteral("nowhere"));
    for (const QString &name : before) {
        if (name.startsWith(QLatin1String("->"))) {
            QVERIFY(QFile::link(nowhere, documents.filePath(name.mid(2))));
        } else {
            QFile f(documents.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name.toUtf8());
        }
    }
    // Called through the hook given to forNoPrinter; the argument is ignored. NewOnly makes the
    // check fail if the name already exists.
    const auto takeTheName = [&](const QString &) {
        if (meanwhile.isEmpty())
            return;
        QFile f(documents.filePath(meanwhile));
        QVERIFY(f.open(QIODevice::NewOnly));
        f.write(meanwhile.toUtf8());
    };

    const Printing::JobReport report = printJob().run([&] {
        return QPrinterSurface::forNoPrinter(
            folders(true), QStringLiteral("Orbelune - Peuplier - 12-05"), takeTheName);
    });
    QCOMPARE(report.failures, 0);
    QCOMPARE(report.savedInstead, documents.filePath(expected));
    QVERIFY(bytesOf(report.savedInstead).startsWith("%PDF-"));
    // Every file that was there is as it was, and no link was followed.
    for (QString name : before + QStringList{meanwhile}) {
        if (name.isEmpty())
            continue;
        if (name.startsWith(QLatin1String("->"))) {
            name = name.mid(2);
            // The link still points at nowhere, and nowhere was never created, so nothing was
            // written through the link.
            QCOMPARE(QFileInfo(documents.filePath(name)).symLinkTarget(), nowhere);
            QVERIFY(!QFileInfo::exists(nowhere));
        } else {
            QCOMPARE(bytesOf(documents.filePath(name)), name.toUtf8());
        }
    }
    // QDir::System also lists broken links, so a staging name left behind as a link would be
    // caught too.
    QVERIFY(documents.entryList({QStringLiteral("*.part")}, QDir::Files | QDir::System).isEmpty());
}

void TestPdfPrint::killedPrintsCleared_data()
{
    // A staging file in the documents folder: the document it was for,
    // whether its program still runs, whether the next print removes it.
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("cleared");
    // Staging files of killed prints are cleared whatever the date, the number or the introduction
    // name, as long as the name has the program's prefix.
    QTest::newRow("another date's, killed") << "Orbelune - Charme - 05-12.pdf" << false << true;
    QTest::newRow("a numbered name's, killed")
        << "Orbelune - Peuplier - 12-05 (2).pdf" << false << true;
    QTest::newRow("the introduction's, killed") << "Orbelune - Introduction.pdf" << false << true;
    QTest::newRow("another date's, running") << "Orbelune - Charme - 05-12.pdf" << true << false;
    // A staging file for another name is left alone, even when its process is gone.
    QTest::newRow("not the program's name") << "Notes.pdf" << false << false;
}

void TestPdfPrint::killedPrintsCleared()
{
    QFETCH(QString, document);
    QFETCH(bool, running);
    QFETCH(bool, cleared);

    writeText({QStringLiteral("Peuplier"), QStringLiteral("Le peuplier")});
    const TemporaryHome home;
    const QDir documents(home.filePath(QStringLiteral("Documents")));
    QVERIFY(documents.mkpath(QStringLiteral(".")));
    // By default the parent process, which is alive.
    pid_t pid = ::getppid();
    if (!running) {
        // A child that exits and is reaped gives the id of a process that no longer runs.
        pid = ::fork();
        if (pid == 0)
            ::_exit(0);
        QCOMPARE(::waitpid(pid, nullptr, 0), pid);
    }
    // The first arg fills %1 with the document's name and the second fills %2 with the process id.
    const QString part =
        documents.filePath(QStringLiteral("%1.%2.k3x9qa.part").arg(document).arg(pid));
    {
        QFile f(part);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 half");
    }

    const Printing::JobReport report = printJob().run([&] {
        return QPrinterSurface::forNoPrinter(folders(true),
                                             QStringLiteral("Orbelune - Peuplier - 12-05"));
    });
    QCOMPARE(report.failures, 0);
    QCOMPARE(report.savedInstead, documents.filePath("Orbelune - Peuplier - 12-05.pdf"));
    // The file still exists exactly when it was not to be cleared.
    QCOMPARE(QFileInfo::exists(part), !cleared);
}

void TestPdfPrint::stagedFileSwappedForLink_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("in place") << false;
    QTest::newRow("installed") << true;
}

// Another program swaps the staging file for a link to a file of the
// user's the instant it is made: the document is written through the file
// the program created, so the link's target is never written.
void TestPdfPrint::stagedFileSwappedForLink()
{
    QFETCH(bool, installed);

    m_program->setLangue(QStringLiteral("English"));
    writeText({QStringLiteral("Peuplier"), QStringLiteral("Le peuplier")});
    const TemporaryHome home;
    // Documents must exist for the installed row to place the file there.
    QVERIFY(QDir(home.filePath(QStringLiteral("Documents"))).mkpath(QStringLiteral(".")));
    const QString victim = home.filePath(QStringLiteral("thesis.odt"));
    const QByteArray thesis("four years of work");
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(thesis);
    }
    QString staged;
    // Called with the staging path once it is made: deletes that file and puts a link to the
    // user's file under the same name.
    const auto swapForLink = [&](const QString &path) {
        staged = path;
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(victim, path));
    };

    const Printing::JobReport report = printJob().run([&] {
        return QPrinterSurface::forNoPrinter(
            folders(installed), QStringLiteral("Orbelune - Introduction"), swapForLink);
    });
    // The hook did run and was given the staging path.
    QVERIFY(!staged.isEmpty());
    // The user's file still holds its original bytes.
    QCOMPARE(bytesOf(victim), thesis);
    // The swapped name is not taken for the document either.
    QVERIFY(report.failures > 0);
    QVERIFY2(report.firstFailure.contains(QStringLiteral("its temporary file was replaced")),
             qPrintable(report.firstFailure));
    // No document is reported as saved, and the final name was not created.
    QVERIFY(report.savedInstead.isEmpty());
    QVERIFY(!QFileInfo::exists(
        Printing::noPrinterPdfPlace(folders(installed), "Orbelune - Introduction").shown));
    // The staging name no longer holds a link when the job ends.
    QVERIFY(!QFileInfo(staged).isSymLink());
}

// Run alone with an empty font configuration (tst_pdfprint_nofont): no
// font has the letters, and Qt would print boxes into a document that
// looks complete.
void TestPdfPrint::noFontTold()
{
    // When a font matching Courier New covers 'A', the case cannot arise, so it skips.
    const QFontMetricsF metrics(QFont(QStringLiteral("Courier New")));
    if (metrics.inFont(u'A'))
        QSKIP("this system has a font for the print");
    writeText({QStringLiteral("Le gui")});
    const QString pdf = at(QStringLiteral("Texte.pdf"));
    const Printing::JobReport report =
        printJob().run([&] { return QPrinterSurface::forPdfFile(pdf); });
    // The job reports the missing font as a failure.
    QVERIFY(report.failures > 0);
    QVERIFY2(report.firstFailure.contains(QStringLiteral("the package fonts-liberation")),
             qPrintable(report.firstFailure));
    // No document, and nothing left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList({"Texte*"}, QDir::Files),
             (QStringList{"Texte.txt", "Texte2.txt"}));
}

// QTEST_MAIN provides main, and the included moc output supplies the slot tables for this file's
// Q_OBJECT class.
QTEST_MAIN(TestPdfPrint)
#include "tst_pdfprint.moc"
