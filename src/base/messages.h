#pragma once

#include <QCoreApplication>
#include <QString>

// The texts the windows show, looked up in the program's language (its
// catalogue, translations/). The error table (errors.cpp) holds the
// failures' own texts.
class Messages
{
    Q_DECLARE_TR_FUNCTIONS(Messages)

public:
    // What a screen reader says of the controls that show no text of their own
    // (names) and of what each control does (descriptions). The toolbar's
    // buttons are named by their menu captions, and a command's description
    // is in its row (LireSylveModel::Commands).
    struct AccessibleTable {
        QString toolbarName, toolbarDescription;
        // The toolbar's own button for what does not fit.
        QString moreButtonsName, moreButtonsDescription;
        QString menuBarName, menuBarDescription;
        QString dateBoxName, dateBoxDescription;
        QString textBoxName, textBoxDescription;
        QString listName, listDescription;
        QString languageBoxName, languageBoxDescription;
        QString okDescription;
        QString progressName, progressDescription;
        QString logoName, logoDescription;
        // The splash and the background windows, which have no title.
        QString splashWindowName, splashWindowDescription;
        QString backgroundName, backgroundDescription;
        // The text box's scroll bar, the menu bar's "Menu", the title band,
        // the main window and the chooser.
        QString scrollBarName, scrollBarDescription;
        QString menuTitleDescription;
        QString titleDescription;
        QString mainWindowDescription;
        QString chooserDescription;
        // A message box, its OK button and the button that opens a saved PDF.
        QString messageDescription, messageOkDescription, openDocumentDescription;
    };

    static AccessibleTable accessible();

    // What the user can do about a failure that ends the program, by its number;
    // shown after the failure's own report.
    static QString whatToDo(int number);

    // A second start whose running program does not answer; %1 is the folder.
    static QString alreadyRunning();
    // A start that finds .orbelune.lock is no lock; %1 is its path, %2 what it is.
    static QString lockNotALock();
    // A start whose lock, found to be no lock, was gone when it came to say
    // so; %1 is its path.
    static QString lockGone();
    // A program of the folder holds the lock, but no address of its can be
    // reached (another session's, or none); %1 is the folder.
    static QString runningUnreachable();
    // The same when the address would be too long; %1 is the folder, %2 the
    // folder of the address.
    static QString addressTooLong();
    // The same when the folder of the address is not the user's alone; %1 is
    // the folder, %2 the folder of the address.
    static QString addressFolderTaken();
    // A lock that is no lock, which this user may not delete or rename there;
    // %1 is its path, %2 what it is.
    static QString lockStuck();

    // Qt found no platform to run on (QT_QPA_PLATFORM, the display); said
    // after Qt's own report.
    static QString platformFailed();
    // A screen setting left out of Qt's environment; %1 its name, %2 its
    // value, %3 to %4 the scales taken, %5 to %6 the font resolutions.
    static QString screenSettingIgnored();

    struct Table {
        // The main window: the label over the picture and the date prompt. A
        // command's caption and tooltip are in its row
        // (LireSylveModel::Commands).
        QString label1;
        QString datePrompt;

        // The splash: program name, company line, progress line, notice.
        QString splashName, splashCompany, splashLoading, splashNotice;

        // Reports and messages; %1, %2 are filled in by the caller.
        QString runtimeError; // number, description
        QString noTextForDate;
        QString nothingToPrint;
        QString printIncomplete; // failed steps, first failure
        QString savedAsPdf;      // path
        QString printerNamed;    // printer name
        QString fileNamed;       // file path
        QString helpNotOpened;   // help file
        QString siteNotOpened;   // address or page

        // A viewer or browser that failed at once, a help that is missing, the
        // PDF that cannot be shown, and the button that shows it.
        QString helpViewerFailed;  // help file
        QString helpMissing;       // help file
        QString documentNotOpened; // file path
        QString openDocument;
    };

    static Table in();

    // What the main window holds from its creation until its language is known:
    // it is on screen while its language and database load, and a failure there
    // is reported over it. The name prompt keeps this text in both languages;
    // the commands' design texts are in their rows (LireSylveModel::Commands).
    struct DesignTable {
        QString namePrompt;
    };

    static DesignTable design();
};
