#include "messages.h"

#include "errors.h"

namespace Messages
{

const AccessibleTable &accessible(Languages::Id language)
{
    static const Languages::PerLanguage<AccessibleTable> tables{
        .fr =
            {
                .buttonDescriptions =
                    {QStringLiteral(
                         "Commence une nouvelle recherche\u00A0: tapez la date de naissance."),
                     QStringLiteral("Ouvre l’aide du programme."),
                     QStringLiteral("Ouvre le site Tavrel dans le navigateur."),
                     QStringLiteral("Imprime le texte affiché."),
                     QStringLiteral("Quitte le programme."),
                     QStringLiteral("Change la langue du programme.")},
                .toolbarName = QStringLiteral("Barre d’outils"),
                .toolbarDescription = QStringLiteral("Les commandes du programme."),
                .moreButtonsName = QStringLiteral("Autres boutons"),
                .moreButtonsDescription =
                    QStringLiteral("Montre les boutons qui n’ont pas de place dans la barre."),
                .menuBarName = QStringLiteral("Barre de menus"),
                .menuBarDescription = QStringLiteral("Le menu des commandes."),
                .dateBoxName = QStringLiteral("Date de naissance"),
                .dateBoxDescription =
                    QStringLiteral("Tapez le jour et le mois sous la forme JJ/MM, puis Entrée."),
                .textBoxName = QStringLiteral("Texte de l’arbre"),
                .textBoxDescription =
                    QStringLiteral("Le texte de la date recherchée, ou l’introduction."),
                .listName = QStringLiteral("Lignes du texte"),
                .listDescription = QStringLiteral("Le texte affiché, une ligne par élément."),
                .languageBoxName = QStringLiteral("Langue du programme"),
                .languageBoxDescription =
                    QStringLiteral("Choisissez Français ou English, puis OK."),
                .okDescription = QStringLiteral("Enregistre la langue choisie."),
                .progressName = QStringLiteral("Chargement"),
                .progressDescription = QStringLiteral("Le chargement du programme."),
                .logoName = QStringLiteral("Logo"),
                .logoDescription = QStringLiteral("Le logo du programme."),
                .splashWindowName = QStringLiteral("Orbelune, démarrage"),
                .splashWindowDescription =
                    QStringLiteral("Le nom, la version et le chargement du programme."),
                .backgroundName = QStringLiteral("Fond d’Orbelune"),
                .backgroundDescription =
                    QStringLiteral("L’image du programme, derrière ses fenêtres."),
                .scrollBarName = QStringLiteral("Défilement du texte"),
                .scrollBarDescription = QStringLiteral("Fait défiler le texte de l’arbre."),
                .menuTitleDescription = QStringLiteral(
                    "Ouvre le menu : recherche, aide, site, impression, langue et sortie."),
                .titleDescription = QStringLiteral("Le titre du programme."),
                .mainWindowDescription = QStringLiteral(
                    "Le portrait de l’arbre de votre jour de naissance, et les commandes."),
                .chooserDescription = QStringLiteral("Choisissez la langue du programme, puis OK."),
                .messageDescription = QStringLiteral("Un message d’Orbelune."),
                .messageOkDescription = QStringLiteral("Ferme le message."),
                .openDocumentDescription =
                    QStringLiteral("Ouvre le document dans votre lecteur de PDF."),
            },
        .en = {
            .buttonDescriptions = {QStringLiteral("Starts a new search: type the date of birth."),
                                   QStringLiteral("Opens the program's help."),
                                   QStringLiteral("Opens the Tavrel site in the browser."),
                                   QStringLiteral("Prints the text shown."),
                                   QStringLiteral("Ends the program."),
                                   QStringLiteral("Changes the program's language.")},
            .toolbarName = QStringLiteral("Toolbar"),
            .toolbarDescription = QStringLiteral("The program's commands."),
            .moreButtonsName = QStringLiteral("More buttons"),
            .moreButtonsDescription =
                QStringLiteral("Shows the buttons that do not fit in the bar."),
            .menuBarName = QStringLiteral("Menu bar"),
            .menuBarDescription = QStringLiteral("The menu of commands."),
            .dateBoxName = QStringLiteral("Date of birth"),
            .dateBoxDescription = QStringLiteral("Type the day and month as DD/MM, then Enter."),
            .textBoxName = QStringLiteral("Text of the tree"),
            .textBoxDescription =
                QStringLiteral("The text of the date sought, or the introduction."),
            .listName = QStringLiteral("Lines of the text"),
            .listDescription = QStringLiteral("The text shown, one line an item."),
            .languageBoxName = QStringLiteral("Program language"),
            .languageBoxDescription = QStringLiteral("Choose Français or English, then OK."),
            .okDescription = QStringLiteral("Stores the chosen language."),
            .progressName = QStringLiteral("Loading"),
            .progressDescription = QStringLiteral("The program's loading."),
            .logoName = QStringLiteral("Logo"),
            .logoDescription = QStringLiteral("The program's logo."),
            .splashWindowName = QStringLiteral("Orbelune, starting"),
            .splashWindowDescription = QStringLiteral("The program's name, version and loading."),
            .backgroundName = QStringLiteral("Orbelune background"),
            .backgroundDescription = QStringLiteral("The program's picture, behind its windows."),
            .scrollBarName = QStringLiteral("Text scrolling"),
            .scrollBarDescription = QStringLiteral("Scrolls the text of the tree."),
            .menuTitleDescription = QStringLiteral(
                "Opens the menu: search, help, web site, printing, language and quitting."),
            .titleDescription = QStringLiteral("The program's title."),
            .mainWindowDescription =
                QStringLiteral("The portrait of the tree of your birthday, and the commands."),
            .chooserDescription = QStringLiteral("Choose the program's language, then OK."),
            .messageDescription = QStringLiteral("A message from Orbelune."),
            .messageOkDescription = QStringLiteral("Closes the message."),
            .openDocumentDescription = QStringLiteral("Opens the document in your PDF viewer."),
        }};
    return tables[language];
}

QString whatToDo(int number, Languages::Id language)
{
    Languages::PerLanguage<QString> advice;
    switch (number) {
    case Errors::FileNotFound:
    case Errors::BadFileNumber:
    case Errors::InputPastEnd:
    case Errors::DatabaseNotFound:
    case Errors::DatabaseNotRecognised:
    case Errors::TableNotFound:
    case Errors::QueryFailed:
    case Errors::NoCurrentRecord:
        advice = {.fr = QStringLiteral(
                      "Que faire\u00A0: remettez en place le fichier nommé ci-dessus, depuis une "
                      "sauvegarde, ou réinstallez Orbelune, puis relancez-le. Si c’est Langue.dat, "
                      "supprimez-le simplement\u00A0: Orbelune vous redemandera la langue."),
                  .en = QStringLiteral(
                      "What to do: put back the file named above from a backup, or reinstall "
                      "Orbelune, then start it again. If it is Langue.dat, simply delete it: "
                      "Orbelune will ask for the language again.")};
        break;
    case Errors::PermissionDenied:
    case Errors::PathFileAccess:
    case Errors::FileAlreadyOpen:
    case Errors::TooManyFiles:
    case Errors::DatabaseLocked:
        advice = {
            .fr = QStringLiteral("Que faire\u00A0: vérifiez que vous pouvez lire et écrire le "
                                 "fichier nommé ci-dessus et son dossier, fermez tout autre "
                                 "programme qui l’utilise, puis relancez Orbelune."),
            .en = QStringLiteral("What to do: check that you may read and write the file named "
                                 "above and its folder, close any other program using it, then "
                                 "start Orbelune again.")};
        break;
    case Errors::DiskFull:
        advice = {
            .fr = QStringLiteral(
                "Que faire\u00A0: libérez de la place sur le disque, puis relancez Orbelune."),
            .en = QStringLiteral("What to do: free some space on the disk, then start Orbelune "
                                 "again.")};
        break;
    case Errors::DatabaseDriverMissing:
        advice = {
            .fr = QStringLiteral("Que faire\u00A0: installez le module SQLite de Qt (sudo apt-get "
                                 "install libqt6sql6-sqlite) ou réinstallez Orbelune."),
            .en = QStringLiteral("What to do: install Qt’s SQLite module (sudo apt-get install "
                                 "libqt6sql6-sqlite) or reinstall Orbelune.")};
        break;
    case Errors::PrinterError:
        advice = {
            .fr = QStringLiteral("Que faire\u00A0: vérifiez l’imprimante, puis relancez Orbelune."),
            .en = QStringLiteral("What to do: check the printer, then start Orbelune again.")};
        break;
    default:
        advice = {
            .fr = QStringLiteral("Que faire\u00A0: relancez Orbelune\u00A0; si ce message revient, "
                                 "réinstallez-le."),
            .en = QStringLiteral("What to do: start Orbelune again; if this message comes back, "
                                 "reinstall it.")};
        break;
    }
    return advice[language];
}

QString alreadyRunning(Languages::Id language)
{
    static const Languages::PerLanguage<QString> texts{
        .fr = QStringLiteral("Orbelune est déjà ouvert dans le dossier %1, mais ne répond "
                             "pas. Fermez-le, ou arrêtez-le, puis relancez Orbelune."),
        .en = QStringLiteral("Orbelune is already open in the folder %1, but does not "
                             "answer. Close it, or stop it, then start Orbelune again."),
    };
    return texts[language];
}

QString lockNotALock(Languages::Id language)
{
    static const Languages::PerLanguage<QString> texts{
        .fr = QStringLiteral("Orbelune ne peut pas savoir s’il est déjà ouvert dans ce "
                             "dossier\u00A0: son verrou %1 est %2, pas un fichier d’Orbelune. "
                             "Si aucun Orbelune n’y est ouvert, supprimez ou renommez "
                             ".orbelune.lock (par exemple\u00A0: mv \"%1\" \"%1.old\"), puis "
                             "relancez Orbelune."),
        .en = QStringLiteral("Orbelune cannot tell whether it is already open in this "
                             "folder: its lock %1 is %2, not a file of Orbelune's. If no "
                             "Orbelune is open there, delete or rename .orbelune.lock (for "
                             "example: mv \"%1\" \"%1.old\"), then start Orbelune again."),
    };
    return texts[language];
}

QString lockStuck(Languages::Id language)
{
    static const Languages::PerLanguage<QString> texts{
        .fr = QStringLiteral("Orbelune ne peut pas savoir s’il est déjà ouvert dans ce "
                             "dossier : son verrou %1 est %2, pas un fichier d’Orbelune, "
                             "et vous ne pouvez ni le supprimer ni le renommer dans ce dossier. "
                             "Demandez à son propriétaire ou à celui du dossier de le "
                             "supprimer, ou lancez Orbelune depuis un autre dossier."),
        .en = QStringLiteral("Orbelune cannot tell whether it is already open in this "
                             "folder: its lock %1 is %2, not a file of Orbelune's, and you may "
                             "not delete or rename it in this folder. Ask its owner or the "
                             "folder's owner to delete it, or start Orbelune from another "
                             "folder."),
    };
    return texts[language];
}

QString runningUnreachable(Languages::Id language)
{
    static const Languages::PerLanguage<QString> texts{
        .fr = QStringLiteral("Orbelune est déjà ouvert dans le dossier %1 (il tient le "
                             "verrou .orbelune.lock), mais ce lancement ne peut pas le "
                             "joindre\u00A0: il a sans doute été ouvert dans une autre session "
                             "(su, ssh) ou par un autre utilisateur. Passez à sa fenêtre, "
                             "ou fermez-le, puis relancez Orbelune."),
        .en = QStringLiteral("Orbelune is already open in the folder %1 (it holds the lock "
                             ".orbelune.lock), but this start cannot reach it: it was "
                             "probably opened in another session (su, ssh) or by another "
                             "user. Switch to its window, or close it, then start Orbelune "
                             "again."),
    };
    return texts[language];
}

QString addressTooLong(Languages::Id language)
{
    static const Languages::PerLanguage<QString> texts{
        .fr = QStringLiteral("Orbelune est déjà ouvert dans le dossier %1 (il tient le "
                             "verrou .orbelune.lock), mais ce lancement ne peut pas le "
                             "joindre\u00A0: le chemin du dossier %2 est trop long pour y "
                             "placer son adresse. Passez à sa fenêtre, ou fermez-le\u00A0; "
                             "donnez à XDG_RUNTIME_DIR un chemin plus court pour les "
                             "prochains lancements."),
        .en = QStringLiteral("Orbelune is already open in the folder %1 (it holds the lock "
                             ".orbelune.lock), but this start cannot reach it: the path of "
                             "the folder %2 is too long to hold its address. Switch to its "
                             "window, or close it; give XDG_RUNTIME_DIR a shorter path for "
                             "the next starts."),
    };
    return texts[language];
}

QString addressFolderTaken(Languages::Id language)
{
    static const Languages::PerLanguage<QString> texts{
        .fr = QStringLiteral("Orbelune est déjà ouvert dans le dossier %1 (il tient le "
                             "verrou .orbelune.lock), mais ce lancement ne peut pas le "
                             "joindre : son adresse va dans le dossier %2, qui n’est pas "
                             "à vous seul (un autre utilisateur l’a créé, ou ses droits ont "
                             "changé). Passez à sa fenêtre, ou fermez-le ; pour les "
                             "prochains lancements, faites supprimer %2 par son propriétaire, "
                             "ou donnez à XDG_RUNTIME_DIR un dossier à vous seul."),
        .en = QStringLiteral("Orbelune is already open in the folder %1 (it holds the lock "
                             ".orbelune.lock), but this start cannot reach it: its address "
                             "goes in the folder %2, which is not yours alone (another user "
                             "made it, or its permissions were changed). Switch to its window, "
                             "or close it; for the next starts, have its owner delete %2, or "
                             "give XDG_RUNTIME_DIR a folder of your own."),
    };
    return texts[language];
}

QString platformFailed(Languages::Id language)
{
    static const Languages::PerLanguage<QString> texts{
        .fr = QStringLiteral("Orbelune ne peut pas ouvrir ses fenêtres\u00A0: Qt n’a ici aucune "
                             "plate-forme utilisable (voir ci-dessus). Que faire\u00A0: lancez-le "
                             "depuis votre bureau\u00A0; si QT_QPA_PLATFORM est définie, "
                             "supprimez-la ou nommez-y une plate-forme de Qt, comme xcb ou "
                             "wayland."),
        .en = QStringLiteral("Orbelune cannot open its windows: Qt has no usable platform here "
                             "(see above). What to do: start it from your desktop; if "
                             "QT_QPA_PLATFORM is set, unset it or name a platform Qt has in "
                             "it, such as xcb or wayland."),
    };
    return texts[language];
}

QString screenSettingIgnored(Languages::Id language)
{
    static const Languages::PerLanguage<QString> texts{
        .fr = QStringLiteral("%1=%2 est laissée de côté\u00A0: Orbelune prend une échelle de %3 "
                             "à %4 par écran et une résolution des polices de %5 à %6 dpi, et "
                             "s’ouvre avec celles du bureau."),
        .en = QStringLiteral("%1=%2 is left out: Orbelune takes a scale from %3 to %4 a screen "
                             "and a font resolution from %5 to %6 dpi, and opens with the "
                             "desktop's own."),
    };
    return texts[language];
}

const Table &in(Languages::Id language)
{
    static const Languages::PerLanguage<Table> tables{
        .fr =
            {
                .label1 = QStringLiteral("ASTROLOGIE DRUIDIQUE"),
                .nom = QStringLiteral("Date Recherchée"),
                .lire = QStringLiteral("Lisez Moi"),
                .tavrel = QStringLiteral("Site Tavrel"),
                .imprime = QStringLiteral("Imprimer"),
                .languer = QStringLiteral("Language"),
                .fin = QStringLiteral("Quitter"),
                .tooltips = {QStringLiteral("DATE RECHERCHER"), QStringLiteral("LISEZ MOI"),
                             QStringLiteral("SITE TAVREL"), QStringLiteral("IMPRIMER"),
                             QStringLiteral("QUITTER"), QStringLiteral("LANGUAGE")},
                .datePrompt = QStringLiteral("DATE  JJ/MM"),
                .splashName = QStringLiteral("ORBELUNE"),
                .splashCompany = QStringLiteral("Entreprise Virtuelle "),
                .splashLoading = QStringLiteral("Chargement Des paramètres, Patientez"),
                .splashNotice = QStringLiteral(
                    "Orbelune vous présente le portrait de l’arbre de votre jour de naissance "
                    "selon l’horoscope des arbres. Ses textes sont offerts pour la réflexion "
                    "et le divertissement\u00A0: ils ne prédisent rien."),
                .runtimeError = QStringLiteral("Erreur d’exécution %1\u00A0: %2"),
                .noTextForDate = QStringLiteral(
                    "Aucun texte n’existe pour cette date. Tapez le jour et le mois sous la "
                    "forme JJ/MM, par exemple 12/05."),
                .nothingToPrint = QStringLiteral(
                    "Rien à imprimer\u00A0: le fichier Texte.txt est introuvable ou illisible."),
                .printIncomplete = QStringLiteral(
                    "L’impression est incomplète, des étapes ont échoué (nombre\u00A0: %1). "
                    "Première erreur\u00A0: %2"),
                .savedAsPdf = QStringLiteral("Aucune imprimante n’est installée\u00A0: le document "
                                             "a été enregistré dans %1"),
                .printerNamed = QStringLiteral("imprimante «\u00A0%1\u00A0»"),
                .fileNamed = QStringLiteral("fichier «\u00A0%1\u00A0»"),
                .helpNotOpened = QStringLiteral(
                    "Impossible d’ouvrir l’aide %1\u00A0: aucun lecteur d’aide ni navigateur n’a "
                    "pu "
                    "l’afficher. Installez le lecteur d’aide\u00A0: sudo apt-get install xchm"),
                .siteNotOpened = QStringLiteral(
                    "Impossible d’ouvrir %1\u00A0: aucun navigateur web n’a pu être lancé. "
                    "Installez xdg-utils et un navigateur web\u00A0: sudo apt-get install "
                    "xdg-utils "
                    "firefox-esr"),
                .helpViewerFailed = QStringLiteral(
                    "Le lecteur d’aide xchm s’est arrêté aussitôt sans afficher %1. Le fichier "
                    "est peut-être abîmé\u00A0: réinstallez Orbelune, ou xchm (sudo apt-get "
                    "install --reinstall xchm)."),
                .helpMissing = QStringLiteral(
                    "L’aide %1 est introuvable dans le dossier du programme\u00A0: réinstallez "
                    "Orbelune."),
                .documentNotOpened = QStringLiteral(
                    "Impossible d’ouvrir %1\u00A0: aucun lecteur de PDF n’a pu être lancé. "
                    "Installez xdg-utils et un lecteur de PDF\u00A0: sudo apt-get install "
                    "xdg-utils "
                    "evince"),
                .openDocument = QStringLiteral("&Ouvrir"),
            },
        .en = {
            .label1 = QStringLiteral("DRUIDIQUE ASTROLOGY"),
            .nom = QStringLiteral("Sought-after date"),
            .lire = QStringLiteral("Read Me"),
            .tavrel = QStringLiteral("Tavrel Site"),
            .imprime = QStringLiteral("To print"),
            .languer = QStringLiteral("Language"),
            .fin = QStringLiteral("To leave"),
            .tooltips = {QStringLiteral("DATE to SEARCH FOR"), QStringLiteral("READ ME"),
                         QStringLiteral("TAVREL SITE"), QStringLiteral("To PRINT"),
                         QStringLiteral("To LEAVE"), QStringLiteral("LANGUAGE")},
            .datePrompt = QStringLiteral("DATE  DD/MM"),
            .splashName = QStringLiteral("ZUROVIZ"),
            .splashCompany = QStringLiteral("Virtual enterprise "),
            .splashLoading = QStringLiteral("Loading Of parameters, Exercise patience"),
            .splashNotice = QStringLiteral(
                "Orbelune shows the portrait of the tree of your birthday in the tree "
                "horoscope. Its texts are offered for reflection and entertainment: they "
                "predict nothing."),
            .runtimeError = QStringLiteral("Run-time error %1: %2"),
            .noTextForDate = QStringLiteral(
                "There is no text for this date. Type the day and month as DD/MM, for "
                "example 12/05."),
            .nothingToPrint =
                QStringLiteral("Nothing to print: the file Texte.txt cannot be found or read."),
            .printIncomplete =
                QStringLiteral("The document was not printed completely, some steps failed "
                               "(count: %1). First error: %2"),
            .savedAsPdf = QStringLiteral("No printer is installed: the document was saved as %1"),
            .printerNamed = QStringLiteral("printer \"%1\""),
            .fileNamed = QStringLiteral("file \"%1\""),
            .helpNotOpened = QStringLiteral(
                "Cannot open the help file %1: no help viewer or browser could show it. "
                "Install the help viewer: sudo apt-get install xchm"),
            .siteNotOpened = QStringLiteral(
                "Cannot open %1: no web browser could be started. Install xdg-utils and a "
                "web browser: sudo apt-get install xdg-utils firefox-esr"),
            .helpViewerFailed = QStringLiteral(
                "The help viewer xchm stopped at once without showing %1. The file may be "
                "damaged: reinstall Orbelune, or xchm (sudo apt-get install --reinstall "
                "xchm)."),
            .helpMissing =
                QStringLiteral("The help file %1 is missing from the program's folder: reinstall "
                               "Orbelune."),
            .documentNotOpened = QStringLiteral(
                "Cannot open %1: no PDF viewer could be started. Install xdg-utils and a "
                "PDF viewer: sudo apt-get install xdg-utils evince"),
            .openDocument = QStringLiteral("&Open"),
        }};
    return tables[language];
}

const DesignTable &design()
{
    static const DesignTable texts{
        .nom = QStringLiteral("Date Rechercher"),
        .lire = QStringLiteral("Lisez Moi"),
        .tavrel = QStringLiteral("Tavrel"),
        .imprime = QStringLiteral("Imprimer"),
        .languer = QStringLiteral("Language"),
        .fin = QStringLiteral("QUITTER"),
        .tooltips = {QStringLiteral("DATE RECHERCHER"), QString(), QStringLiteral("Tavrel"),
                     QStringLiteral("Imprimer"), QStringLiteral("Fin"), QString()},
        .namePrompt = QStringLiteral("Nom Prénom SVP"),
    };
    return texts;
}

} // namespace Messages
