#pragma once

#include "datesearch.h"
#include "folders.h"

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
    // Where each command is offered: its menu item (by name, at its place in
    // the menu counted from 0, after a separator when one is named, with a
    // shortcut in Qt's portable text when it has one) and its toolbar
    // button's picture in the image set. The rows' order is the toolbar's
    // (see buttonOf) and that of the command's texts in Messages.
    struct CommandPlace {
        Command command;
        const char *menuItem;
        int menuPlace;
        const char *separatorBefore;
        const char *shortcut;
        int picture;
    };
    // The one table of the commands: a command added is a row here, its
    // texts in Messages and its handler in the main window.
    static constexpr auto Commands = std::to_array<CommandPlace>({
        {Command::NewSearch, "Nom", 0, nullptr, "Ctrl+N", 1},
        {Command::ReadMe, "Lire", 1, "vide2", "F1", 3},
        {Command::WebSite, "Tavrel", 2, nullptr, nullptr, 4},
        {Command::Print, "Imprime", 3, "vide1", "Ctrl+P", 5},
        {Command::Quit, "Fin", 5, "vide3", "Ctrl+Q", 2},
        {Command::Language, "Languer", 4, "vide", nullptr, 6},
    });
    static constexpr int CommandCount = int(Commands.size());
    // A command every other position, after a gap.
    static constexpr int ToolbarPositions = 2 * CommandCount;
    static constexpr int MenuSeparators =
        int(std::count_if(Commands.begin(), Commands.end(), [](const CommandPlace &place) {
            return place.separatorBefore != nullptr;
        }));
    static const std::array<CommandPlace, CommandCount> &commands() { return Commands; }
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
        const LireSylveModel::CommandPlace &place = LireSylveModel::Commands[k];
        if (place.menuPlace < 0 || place.menuPlace >= LireSylveModel::CommandCount)
            return false;
        places |= 1 << place.menuPlace;
    }
    return places == (1 << LireSylveModel::CommandCount) - 1;
}());
