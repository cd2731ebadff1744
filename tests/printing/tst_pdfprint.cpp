#include "fulldisk.h"

#include "donnee.h"
#include "errors.h"
#include "form/program.h"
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
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

// Characters are 132 twips wide: 6.6 points. pdftotext then puts every
// character of the page in its own column.
const QStringList PdfToTextArgs{QStringLiteral("-fixed"), QStringLiteral("6.6")};

QString tool(const char *path)
{
    const QString p = QString::fromLocal8Bit(path);
    return QFileInfo(p).isExecutable() ? p : QString();
}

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
    const QString text = QString::fromUtf8(
        run(tool(PDFTOTEXT), PdfToTextArgs + QStringList{pdf, QStringLiteral("-")}));
    QList<QStringList> pages;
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
    return pages;
}

qsizetype leadingBlanks(const QString &line)
{
    qsizetype n = 0;
    while (n < line.size() && line.at(n) == u' ')
        ++n;
    return n;
}

void writeText(const QStringList &lines)
{
    QFile f(QStringLiteral("Texte.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

} // namespace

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
    void noPrinterSavesPdf_data();
    void noPrinterSavesPdf();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    QList<QPair<Program::MessageKind, QString>> m_messages;
};

void TestPdfPrint::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    Donnee::reset();
    m_messages.clear();
    Program::setMessageSink([this](Program::MessageKind kind, const QString &text) {
        m_messages.append({kind, text});
    });
    Printing::setSurfaceFactory({});
}

void TestPdfPrint::cleanup()
{
    Printing::setSurfaceFactory({});
    Program::setMessageSink({});
    WorkingFiles::closeAll();
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestPdfPrint::measuresAsTheWholeText()
{
    auto surface = QPrinterSurface::forPdfFile(m_dir->filePath(QStringLiteral("m.pdf")));
    surface->setFontBold(true);
    surface->setFontName(QStringLiteral("Courier New"));
    surface->setFontSize(11);
    surface->setFontItalic(true);
    // Liberation Mono stands in for Courier New, with its metrics.
    QVERIFY(qAbs(surface->textWidth(QStringLiteral("x")) - 132) < 0.1);

    // Every character of the code page, and the two whose width depends on
    // their place in the line: the tab and the soft hyphen.
    QString repertoire;
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b != 0x7F)
            repertoire += QString::fromLatin1(QByteArray(1, char(b)));
    }
    repertoire += QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\t");
    const QFontMetricsF whole(surface->font(), surface->device());
    // A tab is one character of the font wide, not a jump to Qt's tab stops:
    // the text between tabs measures as a whole.
    const double tab = whole.horizontalAdvance(QChar(u'\t'));
    QCOMPARE(tab, whole.horizontalAdvance(QChar(u'x')));
    QRandomGenerator random(1440);
    for (int n = 0; n < 3000; ++n) {
        QString text;
        const int length = 1 + random.bounded(90);
        for (int i = 0; i < length; ++i)
            text += repertoire.at(random.bounded(int(repertoire.size())));
        const QStringList runs = text.split(u'\t');
        double expected = tab * double(runs.size() - 1);
        for (const QString &run : runs)
            expected += whole.horizontalAdvance(run);
        QVERIFY(qAbs(surface->textWidth(text) - expected) < 1e-6);
    }
    QCOMPARE(surface->textWidth(QStringLiteral("Le gui\tet le houx")),
             17 * surface->textWidth(QStringLiteral("x")));
}

void TestPdfPrint::tabIsOneCharacter()
{
    if (tool(PDFTOTEXT).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");

    // 104 characters, two of them tabs: 71 fit the A4 line, so it breaks
    // after "et le", where it would break far sooner if a tab ran to a stop.
    writeText({QStringLiteral("TABS"),
               QStringLiteral("Le gui\tet le houx, le if et le buis ont ici un an de plus, et le "
                              "bouleau\taussi, au premier jour de l'an.")});
    const QString pdf = m_dir->filePath(QStringLiteral("tabs.pdf"));
    QStringList List1;
    const Printing::JobReport report =
        Printing::PrintJob(List1, [&] { return QPrinterSurface::forPdfFile(pdf); });
    QCOMPARE(report.failures, 0);

    QFile log(QStringLiteral("Texte2.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(),
             QByteArray(40, ' ') + "TABS\r\n" + QByteArray(10, ' ') +
                 "Le gui\tet le houx, le if et le buis ont ici un an de plus, et le \r\n" +
                 QByteArray(10, ' ') + "bouleau\taussi, au premier jour de l'an.\r\n");

    // Printed, the tab takes one column; the justified piece doubles blanks
    // only, never the tab.
    const QList<QStringList> pages = pagesOf(pdf);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.at(0).size(), 3);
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
    Printing::setSurfaceFactory([&]() -> std::unique_ptr<PrinterSurface> {
        auto surface = QPrinterSurface::forPdfFile(pdf);
        pageWidth = surface->pageWidth();
        const auto *printer = static_cast<const QPrinter *>(surface->device());
        leftMarginTwips = printer->pageLayout().paintRect(QPageLayout::Point).left() * 20;
        return surface;
    });
    QStringList List1;
    const Printing::JobReport report = Printing::PrintJob(List1, Printing::openSurface);
    QVERIFY(report.textRead);
    QCOMPARE(report.failures, 0);
    QCOMPARE(pageWidth, 11500.0);

    // 1 + 20 x 6 = 121 pieces: 56, 56 and 9 a page.
    const QList<QStringList> pages = pagesOf(pdf);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages.at(0).size(), 56);
    QCOMPARE(pages.at(1).size(), 56);
    QCOMPARE(pages.at(2).size(), 9);

    // Body pieces start 1000 twips into the printable area.
    const qsizetype margin = leadingBlanks(pages.at(0).at(1));
    QVERIFY(qAbs(margin - (leftMarginTwips + 1000) / 132) < 1);
    // The title: X = (75 - 24) / 2 x 100 = 2550, printed at 3050, that is
    // 2050 twips or 15.5 columns right of the body.
    const QString titleLine = pages.at(0).at(0);
    QVERIFY2(qAbs(leadingBlanks(titleLine) - margin - 15.5) <= 0.5, qPrintable(titleLine));
    QCOMPARE(titleLine.trimmed(), title);

    QStringList body;
    for (const QStringList &page : pages)
        body += page;
    body.removeFirst();
    QCOMPARE(body.size(), expected.size());
    int justified = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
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
    if (tool(PDFFONTS).isEmpty() || tool(PDFTOPPM).isEmpty())
        QSKIP("pdffonts or pdftoppm (poppler-utils) is not installed");

    QStringList text;
    for (int i = 0; i < 60; ++i)
        text.append(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    writeText(text);
    const QString pdf = m_dir->filePath(QStringLiteral("colour.pdf"));
    QStringList List1;
    Printing::PrintJob(List1, [&] { return QPrinterSurface::forPdfFile(pdf); });

    const QString fonts = QString::fromUtf8(run(tool(PDFFONTS), {pdf}));
    QVERIFY2(fonts.contains(QStringLiteral("LiberationMono-BoldItalic")), qPrintable(fonts));

    // Both pages, the second to see that the colour holds across pages:
    // every inked pixel is dark blue blended with white.
    for (int page = 1; page <= 2; ++page) {
        const QString prefix = m_dir->filePath(QStringLiteral("page"));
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
                if (c == Qt::white)
                    continue;
                ++inked;
                QVERIFY2(qAbs(c.red() - c.green()) <= 2 && c.blue() >= c.red(),
                         qPrintable(c.name()));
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
    const QString pdf = m_dir->filePath(QStringLiteral("no/such/folder/x.pdf"));
    auto surface = QPrinterSurface::forPdfFile(pdf);
    try {
        surface->printLine(QString());
        QFAIL("printing into an unwritable file went through");
    } catch (const VbError &e) {
        QCOMPARE(e.number(), int(Errors::PrinterError));
        QVERIFY2(e.detail().contains(pdf), qPrintable(e.detail()));
        // A French user reads the program's own words in French.
        QCOMPARE(e.detail(true),
                 QStringLiteral("le document n'a pas pu être commencé (fichier \"%1\")").arg(pdf));
    }

    // The job goes on past every failing step and still ends.
    QStringList List1;
    const Printing::JobReport report =
        Printing::PrintJob(List1, [&] { return QPrinterSurface::forPdfFile(pdf); });
    QVERIFY(report.textRead);
    // The two empty lines and the two lines of the text.
    QCOMPARE(report.failures, 4);
    QVERIFY(report.firstFailure.contains(pdf));
}

void TestPdfPrint::pdfReplacedOnlyWhenComplete()
{
    Donnee::Langue = QStringLiteral("English");
    writeText({QStringLiteral("Le gui"), QStringLiteral("Le houx")});
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("Texte.pdf"));
    const QByteArray old("the previous document");
    {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const auto bytesOf = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto job = [&] {
        QStringList List1;
        return Printing::PrintJob(List1, [&] { return QPrinterSurface::forPdfFile(pdf); });
    };

    // A disk that fills up after 2000 bytes: a few lines of log but not the
    // document with its font.
    Printing::JobReport full;
    {
        const FullDisk disk(2000);
        QVERIFY(disk.isSet());
        full = job();
    }
    QVERIFY(full.failures > 0);
    QVERIFY2(full.firstFailure.contains(QStringLiteral("could not be written whole")),
             qPrintable(full.firstFailure));
    QCOMPARE(bytesOf(pdf), old);
    QVERIFY(!QFile::exists(pdf + QStringLiteral(".part")));

    // A document abandoned half way.
    {
        auto surface = QPrinterSurface::forPdfFile(pdf);
        surface->printLine(QStringLiteral("Le gui"));
    }
    QCOMPARE(bytesOf(pdf), old);
    QVERIFY(!QFile::exists(pdf + QStringLiteral(".part")));

    // A complete one takes its place.
    QCOMPARE(job().failures, 0);
    QVERIFY(bytesOf(pdf).startsWith("%PDF-"));
    QVERIFY(bytesOf(pdf).endsWith("%%EOF\n"));
    QVERIFY(!QFile::exists(pdf + QStringLiteral(".part")));
}

void TestPdfPrint::noPrinterSavesPdf_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("message");

    QTest::newRow("French") << QStringLiteral("Français")
                            << QStringLiteral("Aucune imprimante n'est installée : le document a "
                                              "été enregistré dans %1");
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringLiteral("No printer is installed: the document was saved "
                                               "as %1");
}

void TestPdfPrint::noPrinterSavesPdf()
{
    QFETCH(QString, langue);
    QFETCH(QString, message);

    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this system has a default printer");
    Donnee::Langue = langue;
    writeText({QStringLiteral("Le gui")});

    QStringList List1;
    const Printing::JobReport report = Printing::PrintJob(List1, Printing::openSurface);
    QCOMPARE(report.failures, 0);
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("Texte.pdf"));
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).first, Program::MessageKind::Information);
    QCOMPARE(m_messages.at(0).second, message.arg(path));
}

QTEST_MAIN(TestPdfPrint)
#include "tst_pdfprint.moc"
