/*
 * Installs one language's translators into the application and takes them out again. apply() loads
 * the program's catalogue first, then swaps the old set for Qt's catalogues and that one, keeping
 * each installed translator alive in m_installed. removeAll(), used by apply() and by the
 * destructor, uninstalls them newest first and forgets the language.
 */
#include "catalogues.h"

#include "errors.h"
#include "logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{
// Widgets, dialogs and the print dialog all take their words from qtbase.
const char *const qtCatalogues[] = {"qtbase"};
} // namespace

Catalogues::Catalogues(QString programFolder, QString qtFolder)
    : m_programFolder(std::move(programFolder)), m_qtFolder(std::move(qtFolder))
{
}

Catalogues::~Catalogues()
{
    removeAll();
}

QString Catalogues::defaultQtFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList Catalogues::qtFiles(const Languages::Language &language, const QString &folder)
{
    // Each file is <catalogue>_<qtTexts>.qm in folder; for a suffix fr that is
    // folder/qtbase_fr.qm.
    const QString suffix = QString::fromUtf8(language.qtTexts);
    QStringList result;
    for (const char *catalogue : qtCatalogues)
        result << QDir(folder).filePath(QString::fromLatin1(catalogue) + u'_' + suffix +
                                        QStringLiteral(".qm"));
    return result;
}

QStringList Catalogues::apply(const Languages::Language &language)
{
    // Compares by address, as Language's operator== does: applying the same row again reinstalls
    // nothing and reports nothing missing.
    if (m_language == &language)
        return {};
    // The program's own first: without it the language cannot be shown,
    // and the one in place stays.
    const QString name = language.catalogue();
    const QString file = QDir(m_programFolder).filePath(name);
    auto own = std::make_unique<QTranslator>();
    if (!own->load(file))
        Errors::fail(QFileInfo::exists(file) ? Errors::PathFileAccess : Errors::FileNotFound, name);
    // Only reached once the program's catalogue has loaded, since fail() throws; it also clears
    // m_language, so the new one is set after it.
    removeAll();
    m_language = &language;
    QStringList missing;
    for (const QString &qtFile : qtFiles(language, m_qtFolder)) {
        auto translator = std::make_unique<QTranslator>();
        // A Qt catalogue that will not load is skipped, not fatal; the caller gets its path back.
        if (!translator->load(qtFile)) {
            qCInfo(lcProgram, "Qt's texts stay in English: no catalogue %s", qPrintable(qtFile));
            missing << qtFile;
            continue;
        }
        // A translator the application refuses is not kept and is destroyed with its unique_ptr at
        // the end of this step.
        if (QCoreApplication::installTranslator(translator.get()))
            m_installed.push_back(std::move(translator));
    }
    // Installed last, looked up first.
    if (QCoreApplication::installTranslator(own.get()))
        m_installed.push_back(std::move(own));
    return missing;
}

void Catalogues::removeAll()
{
    // Newest first, as they were stacked.
    while (!m_installed.empty()) {
        QCoreApplication::removeTranslator(m_installed.back().get());
        m_installed.pop_back();
    }
    // Cleared so that a later apply() of the same language loads again instead of returning early.
    m_language = nullptr;
}
