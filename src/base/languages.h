#pragma once

#include <QString>

#include <span>

// The program's languages, one row each of languages.txt. What a language
// shows is in its catalogue (translations/orbelune_<code>.ts); its row
// names only its data: the stored name and the files delivered for it.
namespace Languages
{

struct Language {
    // The folder of its texts under data/ (trees/, help/, intro/) and the
    // suffix of its catalogue, orbelune_<code>.qm.
    const char *code;
    // What the chooser offers and Langue.dat stores; exactly this text selects it.
    const char *name;
    const char *database;
    const char *introduction;
    const char *help;
    const char *helpFolder;
    // The field of data/calendar.txt that names the trees.
    int calendarColumn;
    const char *helpLanguage;
    // The suffix of Qt's own catalogues: qtbase_<qtTexts>.qm.
    const char *qtTexts;

    QString catalogue() const;
    bool operator==(const Language &other) const { return this == &other; }
};

// In the list's order, which is the chooser's. Made by the build from
// languages.txt (languagerows.cpp.in).
std::span<const Language> all();

// The language of any stored text that names none.
const Language &anyOther();

// The language that a stored text selects.
const Language &of(const QString &langue);

// The language whose code is given, if any.
const Language *withCode(const QString &code);

} // namespace Languages
