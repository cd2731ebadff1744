/*
 * Installs Qt's own translation catalogues for one language into the application and can take them
 * back out. apply forgets the previous language's translators, builds each catalogue path with
 * files, loads and installs what it can, keeps the installed ones in m_installed and returns the
 * paths that failed to load. removeAll, which the destructor calls, uninstalls them and clears the
 * language, so no installed translator outlives this object.
 */
#include "qttranslations.h"

#include "logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{
// Widgets, dialogs and the print dialog all take their words from qtbase.
const char *const catalogues[] = {"qtbase"};
} // namespace

QtTranslations::QtTranslations(QString folder) : m_folder(std::move(folder)) {}

QtTranslations::~QtTranslations()
{
    removeAll();
}

QString QtTranslations::defaultFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList QtTranslations::files(Languages::Id language, const QString &folder)
{
    const QString suffix = QString::fromUtf8(Languages::row(language).qtTexts);
    QStringList result;
    for (const char *catalogue : catalogues)
        result << QDir(folder).filePath(QString::fromLatin1(catalogue) + u'_' + suffix +
                                        QStringLiteral(".qm"));
    return result;
}

QStringList QtTranslations::apply(Languages::Id language)
{
    // Applying the current language again changes nothing and returns an empty list, even if files
    // were missing when it was first applied.
    if (m_language == language)
        return {};
    removeAll();
    m_language = language;
    QStringList missing;
    for (const QString &file : files(language, m_folder)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file)) {
            qCInfo(lcProgram, "Qt's texts stay in English: no catalogue %s", qPrintable(file));
            missing << file;
            continue;
        }
        if (QCoreApplication::installTranslator(translator.get()))
            m_installed.push_back(std::move(translator));
    }
    return missing;
}

void QtTranslations::removeAll()
{
    // Newest first, as they were stacked.
    while (!m_installed.empty()) {
        QCoreApplication::removeTranslator(m_installed.back().get());
        m_installed.pop_back();
    }
    m_language.reset();
}
