#pragma once

#include "languages.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The texts of one language: the program's catalogue, delivered beside its
// other files, and Qt's own (a text box's context menu, the standard
// buttons) from the catalogues Qt ships apart (Debian's
// qt6-translations-l10n). Every text shown is looked up in the language
// applied last.
class Catalogues
{
public:
    // programFolder holds orbelune_<code>.qm; qtFolder Qt's own catalogues.
    explicit Catalogues(QString programFolder, QString qtFolder = defaultQtFolder());
    // Takes its catalogues back out of the application.
    ~Catalogues();
    Catalogues(const Catalogues &) = delete;
    Catalogues &operator=(const Catalogues &) = delete;

    static QString defaultQtFolder();

    // Qt's catalogue files the language needs, whether or not they exist.
    static QStringList qtFiles(const Languages::Language &language, const QString &folder);

    // Installs the language's catalogues in place of the previous language's.
    // Fails with 53 (or 75 for a file that is no catalogue) when the
    // program's own cannot be read, leaving the previous language in place.
    // A catalogue of Qt's that is missing leaves Qt's English: returned.
    QStringList apply(const Languages::Language &language);

    const Languages::Language *language() const { return m_language; }

private:
    void removeAll();

    QString m_programFolder;
    QString m_qtFolder;
    const Languages::Language *m_language = nullptr;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};
