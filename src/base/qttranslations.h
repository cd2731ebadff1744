#pragma once

#include "languages.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QTranslator;

// Qt's own texts (a text box's context menu, the standard buttons) in the
// program's language, from the catalogues Qt ships apart (Debian's
// qt6-translations-l10n). A catalogue that is missing leaves Qt's English:
// the program works the same, only Qt's few words stay English.
class QtTranslations
{
public:
    // Reads the catalogues from folder; by default Qt's own translations folder.
    explicit QtTranslations(QString folder = defaultFolder());
    // Takes its catalogues back out of the application.
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    static QString defaultFolder();

    // The catalogue files the language needs, whether or not they exist.
    static QStringList files(Languages::Id language, const QString &folder);

    // Installs the language's catalogues in place of the previous language's.
    // Returns the files that could not be loaded (none when all were).
    QStringList apply(Languages::Id language);

    std::optional<Languages::Id> language() const { return m_language; }

private:
    void removeAll();

    QString m_folder;
    std::optional<Languages::Id> m_language;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};
