/*
 * Builds the tables and single texts that the windows and reports show, each looked up with tr()
 * under the Messages context at the moment its function is called. Nothing is cached, so calling a
 * function again after a language change yields the new language's texts. Texts that take %1 and
 * the like come back with their markers unfilled; the callers fill them with QString::arg.
 */
#include "messages.h"

#include "errors.h"

Messages::AccessibleTable Messages::accessible()
{
    // Designated initializers must follow the struct's field order; a field left out here stays an
    // empty QString.
    return {
        .toolbarName = tr("Toolbar"),
        .toolbarDescription = tr("The program's commands."),
        .moreButtonsName = tr("More buttons"),
        .moreButtonsDescription = tr("Shows the buttons that do not fit in the bar."),
        .menuBarName = tr("Menu bar"),
        .menuBarDescription = tr("The menu of commands."),
        .dateBoxName = tr("Date of birth"),
        .dateBoxDescription = tr("Type the day and month as DD/MM, then Enter."),
        .textBoxName = tr("Text of the tree"),
        .textBoxDescription = tr("The text for the date you looked up, or the introduction."),
        .listName = tr("Lines of the text"),
        .listDescription = tr("The text shown, one line per item."),
        .languageBoxName = tr("Program language"),
        .languageBoxDescription = tr("Choose Français or English, then OK."),
        .okDescription = tr("Stores the chosen language."),
        .progressName = tr("Loading"),
        .progressDescription = tr("Loading progress."),
        .logoName = tr("Logo"),
        .logoDescription = tr("The program's logo."),
        .splashWindowName = tr("Orbelune, starting"),
        .splashWindowDescription = tr("The program's name and version, and the loading progress."),
        .backgroundName = tr("Orbelune background"),
        .backgroundDescription = tr("The program's picture, behind its windows."),
        .scrollBarName = tr("Text scrolling"),
        .scrollBarDescription = tr("Scrolls the text of the tree."),
        .menuTitleDescription =
            tr("Opens the menu: search, help, web site, printing, language and quitting."),
        .titleDescription = tr("The program's title."),
        .mainWindowDescription =
            tr("The portrait of the tree for your date of birth, and the commands."),
        .chooserDescription = tr("Choose the program's language, then OK."),
        .messageDescription = tr("A message from Orbelune."),
        .messageOkDescription = tr("Closes the message."),
        .openDocumentDescription = tr("Opens the document in your PDF viewer."),
    };
}

QString Messages::whatToDo(int number)
{
    // Groups the error numbers by remedy; any number not listed, such as Overflow, DeviceIO or
    // CannotStartProgram, takes the default advice.
    switch (number) {
    // Files or database contents that are missing or unreadable, which restoring or reinstalling
    // replaces.
    case Errors::FileNotFound:
    case Errors::BadFileNumber:
    case Errors::InputPastEnd:
    case Errors::DatabaseNotFound:
    case Errors::DatabaseNotRecognised:
    case Errors::TableNotFound:
    case Errors::QueryFailed:
    case Errors::NoCurrentRecord:
        return tr("What to do: restore the file named above from a backup, or reinstall "
                  "Orbelune, then start Orbelune again. If it is Langue.dat, simply delete it: "
                  "Orbelune will ask for the language again.");
    // Access and locking failures, where another program or the permissions stand in the way.
    case Errors::PermissionDenied:
    case Errors::PathFileAccess:
    case Errors::FileAlreadyOpen:
    case Errors::TooManyFiles:
    case Errors::DatabaseLocked:
        return tr("What to do: check that you can read and write the file named above and its "
                  "folder, close any other program using it, then start Orbelune again.");
    case Errors::DiskFull:
        return tr("What to do: free some space on the disk, then start Orbelune again.");
    case Errors::DatabaseDriverMissing:
        return tr("What to do: install Qt's SQLite module (sudo apt-get install libqt6sql6-sqlite) "
                  "or reinstall Orbelune.");
    case Errors::PrinterError:
        return tr("What to do: check the printer, then start Orbelune again.");
    // Also reached by numbers outside the table, such as those errorText() shows as "Error %1".
    default:
        return tr("What to do: start Orbelune again; if this message comes back, reinstall it.");
    }
}

QString Messages::alreadyRunning()
{
    return tr("Orbelune is already open in the folder %1, but is not responding. Close it, or stop "
              "it, then start Orbelune again.");
}

QString Messages::lockNotALock()
{
    // %1 appears twice and %2 once; one arg() call per marker fills every occurrence, since
    // QString::arg replaces all instances of the lowest marker.
    return tr("Orbelune cannot tell whether it is already open in this folder: its lock %1 is %2, "
              "not a file of Orbelune's. If no Orbelune is open there, delete or rename "
              ".orbelune.lock (for example: mv \"%1\" \"%1.old\"), then start Orbelune again.");
}

QString Messages::lockGone()
{
    // Unlike lockNotALock(), this text has a single marker, the lock's path.
    return tr("Orbelune cannot tell whether it is already open in this folder: its lock %1 "
              "disappeared while Orbelune was checking it. Start Orbelune again.");
}

QString Messages::runningUnreachable()
{
    // The folder is %1 in each report of a held but unreachable lock; addressTooLong() and
    // addressFolderTaken() add the address folder as %2.
    return tr("Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but "
              "the copy you have just started cannot reach it: it was probably opened in another "
              "session (su, ssh) or by another user. Switch to its window, or close it, then start "
              "Orbelune again.");
}

QString Messages::addressTooLong()
{
    // Like runningUnreachable(), but with the address folder as %2 and advice for later starts.
    return tr(
        "Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the "
        "copy you have just started cannot reach it: the path of the folder %2 is too long for the "
        "socket the two would talk through. Switch to its window, or close it; give "
        "XDG_RUNTIME_DIR a shorter path for later starts.");
}

QString Messages::addressFolderTaken()
{
    // %2 occurs twice, once naming the folder and once as what its owner should delete.
    return tr("Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but "
              "the copy you have just started cannot reach it: its connection point is in the "
              "folder %2, which is not yours alone (another user made it, or its permissions "
              "were changed). Switch to its window, or close it; for later starts, have its "
              "owner delete %2, or give XDG_RUNTIME_DIR a folder of your own.");
}

QString Messages::lockStuck()
{
    // Shares its markers with lockNotALock(), but offers no rename, since this user cannot make
    // one there.
    return tr("Orbelune cannot tell whether it is already open in this folder: its lock %1 is %2, "
              "not a file of Orbelune's, and you cannot delete or rename it in this folder. Ask "
              "its owner or the folder's owner to delete it, or start Orbelune from another "
              "folder.");
}

QString Messages::platformFailed()
{
    // Suggests xcb or wayland, platform names Qt takes in QT_QPA_PLATFORM.
    return tr("Orbelune cannot open its windows: Qt has no usable platform here (see above). What "
              "to do: start it from your desktop; if QT_QPA_PLATFORM is set, unset it or set it "
              "to a platform Qt provides, such as xcb or wayland.");
}

QString Messages::screenSettingIgnored()
{
    // The text names both ranges whichever setting was refused, so all six markers must be filled.
    return tr("%1=%2 is ignored: Orbelune accepts a per-screen scale from %3 to %4 and a font "
              "resolution from %5 to %6 dpi, and opens with the desktop's own.");
}

Messages::Table Messages::in()
{
    // Built anew on each call, like accessible(): a window that keeps a Table keeps the language
    // that was current when it was made.
    return {
        .label1 = tr("DRUIDIQUE ASTROLOGY"),
        .datePrompt = tr("DATE  DD/MM"),
        .splashName = tr("ZUROVIZ"),
        .splashCompany = tr("Virtual enterprise "),
        .splashLoading = tr("Loading Of parameters, Exercise patience"),
        .splashNotice =
            tr("Orbelune shows the portrait of the tree that the tree horoscope gives to your date "
               "of birth. "
               "Its texts are offered for reflection and entertainment: they predict nothing."),
        .runtimeError = tr("Run-time error %1: %2"),
        .noTextForDate = tr(
            "There is no text for this date. Type the day and month as DD/MM, for example 12/05."),
        .nothingToPrint = tr("Nothing to print: the file Texte.txt cannot be found or read."),
        .printIncomplete =
            tr("The document was not printed completely (failed steps: %1). First error: %2"),
        .savedAsPdf = tr("No printer is installed: the document was saved as %1"),
        .printerNamed = tr("printer “%1”"),
        .fileNamed = tr("file “%1”"),
        .helpNotOpened = tr("Cannot open the help file %1: no help viewer or browser could show "
                            "it. Install the help viewer: sudo apt-get install xchm"),
        .siteNotOpened = tr("Cannot open %1: no web browser could be started. Install xdg-utils "
                            "and a web browser: sudo apt-get install xdg-utils firefox-esr"),
        .helpViewerFailed =
            tr("The help viewer xchm stopped at once without showing %1. The file may be damaged: "
               "reinstall Orbelune, or xchm (sudo apt-get install --reinstall xchm)."),
        .helpMissing =
            tr("The help file %1 is missing from Orbelune's data folder: reinstall Orbelune."),
        .documentNotOpened = tr("Cannot open %1: no PDF viewer could be started. Install xdg-utils "
                                "and a PDF viewer: sudo apt-get install xdg-utils evince"),
        .openDocument = tr("&Open"),
    };
}

// Translated under the Design context, not Messages, so this entry sits apart from the tr() texts
// in the catalogues.
Messages::DesignTable Messages::design()
{
    // The window's design texts, the same in every language.
    return {
        .namePrompt = QCoreApplication::translate("Design", "Nom Prénom SVP"),
    };
}
