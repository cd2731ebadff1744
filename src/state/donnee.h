#pragma once

#include "languages.h"

#include <QString>

#include <memory>
#include <utility>

class Folder;
class TextsDatabase;

// The program-wide variables, shared by the windows for the whole run. One
// lives in the running program; a test makes its own.
class Donnee
{
public:
    // The language text (Langue). Exactly "Français" selects French;
    // anything else, the empty text included, selects English. Set through
    // Program::setLangue, which takes the catalogues along.
    const QString &langue() const { return m_langue; }
    void setLangue(const QString &langue) { m_langue = langue; }
    // The open texts database (Base); none before the main window's load.
    const std::shared_ptr<TextsDatabase> &base() const { return m_base; }
    void setBase(std::shared_ptr<TextsDatabase> base) { m_base = std::move(base); }

    // The language that Langue selects: its data, and the catalogue its texts come from.
    const Languages::Language &language() const { return Languages::of(m_langue); }

    // Reads the language from "Langue.dat" in folder: its first field, in
    // Windows-1252, or in UTF-8 (a leading mark skipped) when it is valid
    // UTF-8. An empty file gives the empty language (English) rather than
    // a failure.
    static QString readLangueFile(const Folder &folder);

private:
    QString m_langue;
    std::shared_ptr<TextsDatabase> m_base;
};
