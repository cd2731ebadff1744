#pragma once

#include "datesearch.h"
#include "folders.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

// What the main window shows and offers, without a widget: its face, the
// text shown and the date it belongs to, which commands are offered, what a
// key typed in the date box becomes and what Enter does with the entry. The
// window binds its controls to it and nothing else.
class LireSylveModel : public QObject
{
    Q_OBJECT
public:
    // The introduction after the window's start, the empty date box for a
    // new search, a date's text after a search. Searching is the entry put
    // away while the database is asked.
    enum class Face { Introduction, Entry, Searching, Result };
    Q_ENUM(Face)

    // Which controls a face shows: the portrait box, the date box with its
    // prompt, Print (menu item and toolbar button), and Print's separator in
    // the menu. The name prompt and the list of lines never show.
    struct Shown {
        bool text = false;
        bool dateBox = false;
        bool print = false;
        bool printSeparator = false;
        bool operator==(const Shown &) const = default;
    };
    static Shown shownFor(Face face);

    // The commands of the toolbar's buttons and of the menu.
    enum class Command { None, NewSearch, ReadMe, WebSite, Print, Quit, Language };
    // A command's texts, untranslated: its menu item's caption, its
    // button's tooltip, and the description a screen reader reads of both.
    // They are the catalogue's "Messages" texts, translated where they are
    // read (textsOf).
    struct CommandWords {
        const char *caption;
        const char *tooltip;
        const char *description;
    };
    // The caption and tooltip the window shows until its language is known,
    // the catalogue's "Design" texts (designTextsOf); no tooltip when empty.
    struct DesignWords {
        const char *caption;
        const char *tooltip;
    };
    // Where each command is offered and what it says: its menu item (by
    // name, at its place in the menu counted from 0, after a separator when
    // one is named, with a shortcut in Qt's portable text when it has one),
    // its toolbar button's picture (by name, drawn by tools/drawpictures),
    // and its texts. The rows' order is the toolbar's (see buttonOf).
    struct CommandRow {
        Command command;
        const char *menuItem;
        int menuPlace;
        const char *separatorBefore;
        const char *shortcut;
        const char *picture;
        CommandWords words;
        DesignWords design;
    };
    // The one table of the commands: a command added is a row here, its
    // picture and its handler in the main window.
    static constexpr auto Commands = std::to_array<CommandRow>({
        {.command = Command::NewSearch,
         .menuItem = "Nom",
         .menuPlace = 0,
         .separatorBefore = nullptr,
         .shortcut = "Ctrl+N",
         .picture = "search",
         .words = {QT_TRANSLATE_NOOP("Messages", "Sought-after date"),
                   QT_TRANSLATE_NOOP("Messages", "DATE to SEARCH FOR"),
                   QT_TRANSLATE_NOOP("Messages", "Starts a new search: type the date of birth.")},
         .design = {QT_TRANSLATE_NOOP("Design", "Date Rechercher"),
                    QT_TRANSLATE_NOOP("Design", "DATE RECHERCHER")}},
        {.command = Command::ReadMe,
         .menuItem = "Lire",
         .menuPlace = 1,
         .separatorBefore = "vide2",
         .shortcut = "F1",
         .picture = "readme",
         .words = {QT_TRANSLATE_NOOP("Messages", "Read Me"),
                   QT_TRANSLATE_NOOP("Messages", "READ ME"),
                   QT_TRANSLATE_NOOP("Messages", "Opens the program's help.")},
         .design = {QT_TRANSLATE_NOOP("Design", "Lisez Moi"), nullptr}},
        {.command = Command::WebSite,
         .menuItem = "Tavrel",
         .menuPlace = 2,
         .separatorBefore = nullptr,
         .shortcut = nullptr,
         .picture = "website",
         .words = {QT_TRANSLATE_NOOP("Messages", "Tavrel Site"),
                   QT_TRANSLATE_NOOP("Messages", "TAVREL SITE"),
                   QT_TRANSLATE_NOOP("Messages", "Opens the Tavrel site in the browser.")},
         .design = {QT_TRANSLATE_NOOP("Design", "Tavrel"), QT_TRANSLATE_NOOP("Design", "Tavrel")}},
        {.command = Command::Print,
         .menuItem = "Imprime",
         .menuPlace = 3,
         .separatorBefore = "vide1",
         .shortcut = "Ctrl+P",
         .picture = "print",
         .words = {QT_TRANSLATE_NOOP("Messages", "To print"),
                   QT_TRANSLATE_NOOP("Messages", "To PRINT"),
                   QT_TRANSLATE_NOOP("Messages", "Prints the text shown.")},
         .design = {QT_TRANSLATE_NOOP("Design", "Imprimer"),
                    QT_TRANSLATE_NOOP("Design", "Imprimer")}},
        {.command = Command::Quit,
         .menuItem = "Fin",
         .menuPlace = 5,
         .separatorBefore = "vide3",
         .shortcut = "Ctrl+Q",
         .picture = "quit",
         .words = {QT_TRANSLATE_NOOP("Messages", "To leave"),
                   QT_TRANSLATE_NOOP("Messages", "To LEAVE"),
                   QT_TRANSLATE_NOOP("Messages", "Ends the program.")},
         .design = {QT_TRANSLATE_NOOP("Design", "QUITTER"), QT_TRANSLATE_NOOP("Design", "Fin")}},
        {.command = Command::Language,
         .menuItem = "Languer",
         .menuPlace = 4,
         .separatorBefore = "vide",
         .shortcut = nullptr,
         .picture = "language",
         .words = {QT_TRANSLATE_NOOP("Messages", "Language"),
                   QT_TRANSLATE_NOOP("Messages", "LANGUAGE"),
                   QT_TRANSLATE_NOOP("Messages", "Changes the program's language.")},
         .design = {QT_TRANSLATE_NOOP("Design", "Language"), nullptr}},
    });
    static constexpr int CommandCount = int(Commands.size());
    // A command every other position, after a gap.
    static constexpr int ToolbarPositions = 2 * CommandCount;
    static constexpr int MenuSeparators =
        int(std::count_if(Commands.begin(), Commands.end(),
                          [](const CommandRow &row) { return row.separatorBefore != nullptr; }));
    static const std::array<CommandRow, CommandCount> &commands() { return Commands; }
    static Command commandOfButton(int position);
    // The row of a command, or -1 for None.
    static constexpr int rowOf(Command command)
    {
        for (int k = 0; k < CommandCount; ++k)
            if (Commands[k].command == command)
                return k;
        return -1;
    }
    // A row's toolbar button: positions count from 1, a command every other
    // one after a gap (odd positions are gaps).
    static constexpr int buttonOf(int row) { return 2 * (row + 1); }
    static constexpr int printButton() { return buttonOf(rowOf(Command::Print)); }

    // A row's texts in the program's language, and as the window shows them
    // until its language is known (no description then).
    struct CommandTexts {
        QString caption, tooltip, description;
    };
    static CommandTexts textsOf(int row);
    static CommandTexts designTextsOf(int row);

    // The date's text for a date, written to Texte.txt; nothing when there is
    // none (the date search of the open database, or a test's).
    using Finder = std::function<std::optional<DateText>(const DayMonth &)>;

    explicit LireSylveModel(QObject *parent = nullptr);

    Face face() const { return m_face; }
    Shown shown() const { return shownFor(m_face); }
    // The text shown and its date (none for the introduction).
    const DateText &text() const { return m_text; }

    // The window's start: the introduction, without a date.
    void start(const QString &introduction);
    // The window's start in its language: the introduction, read from the
    // delivered files, is the text shown. Gives its lines (the window's
    // hidden list).
    QStringList startFrom(const Folder &delivered, const QString &introductionName);
    // Writes the text shown to Texte.txt in the user's folder, which the
    // print reads.
    void keepCurrentText(const Folder &user) const;
    // A new search: no text, the empty date box.
    void newSearch();

    // A typed key as its Windows-1252 code, upper-cased: the character the
    // date box receives. Enter (13) asks for a search.
    static qint16 keyTyped(qint16 KeyAscii);
    // The characters a key press types in the date box: a carriage return
    // for Enter, the key's text otherwise; none for a shortcut (with Ctrl or
    // Meta) or an editing key (arrows, backspace, tab, delete, which X11
    // sends as 0x7F), which keep their usual work.
    static QString typedBy(bool enter, bool shortcut, const QString &text);
    static constexpr qint16 Enter = 13;

    // What Enter did with the entry.
    enum class Searched {
        TooShort, // fewer than five characters once trimmed: the box is emptied
        NotFound, // no text for that date: the empty box again, the text kept on disk
        Found,    // the date's text is shown
    };
    Searched search(const QString &entry, const Finder &find);
    // Enter with the open database (Base): the search, and once a text is
    // found the lines Texte.txt holds (the window's hidden list).
    struct Outcome {
        Searched searched;
        QStringList lines;
    };
    Outcome searchIn(const QString &entry, const std::shared_ptr<TextsDatabase> &base,
                     const Folder &user);

Q_SIGNALS:
    void faceChanged(LireSylveModel::Face face);
    void textChanged(const DateText &text);

private:
    void setFace(Face face);
    void setText(const DateText &text);

    Face m_face = Face::Introduction;
    DateText m_text;
};

// The rows' menu places are each place of the menu once.
static_assert([] {
    int places = 0;
    for (int k = 0; k < LireSylveModel::CommandCount; ++k) {
        const LireSylveModel::CommandRow &row = LireSylveModel::Commands[k];
        if (row.menuPlace < 0 || row.menuPlace >= LireSylveModel::CommandCount)
            return false;
        places |= 1 << row.menuPlace;
    }
    return places == (1 << LireSylveModel::CommandCount) - 1;
}());
