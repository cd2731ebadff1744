#include "messages.h"

namespace Messages
{

const AccessibleTable &accessible(bool french)
{
    static const AccessibleTable fr{
        {QStringLiteral("Commence une nouvelle recherche : tapez la date de naissance."),
         QStringLiteral("Ouvre l'aide du programme."),
         QStringLiteral("Ouvre le site Tavrel dans le navigateur."),
         QStringLiteral("Imprime le texte affiché."), QStringLiteral("Quitte le programme."),
         QStringLiteral("Change la langue du programme.")},
        QStringLiteral("Barre d'outils"),
        QStringLiteral("Les commandes du programme."),
        QStringLiteral("Autres boutons"),
        QStringLiteral("Montre les boutons qui n'ont pas de place dans la barre."),
        QStringLiteral("Barre de menus"),
        QStringLiteral("Le menu des commandes."),
        QStringLiteral("Date de naissance"),
        QStringLiteral("Tapez le jour et le mois sous la forme JJ/MM, puis Entrée."),
        QStringLiteral("Texte de l'arbre"),
        QStringLiteral("Le texte de la date recherchée, ou l'introduction."),
        QStringLiteral("Lignes du texte"),
        QStringLiteral("Le texte affiché, une ligne par élément."),
        QStringLiteral("Langue du programme"),
        QStringLiteral("Choisissez Français ou English, puis OK."),
        QStringLiteral("Enregistre la langue choisie."),
        QStringLiteral("Chargement"),
        QStringLiteral("Le chargement du programme."),
        QStringLiteral("Logo"),
        QStringLiteral("Le logo du programme."),
    };
    static const AccessibleTable en{
        {QStringLiteral("Starts a new search: type the date of birth."),
         QStringLiteral("Opens the program's help."),
         QStringLiteral("Opens the Tavrel site in the browser."),
         QStringLiteral("Prints the text shown."), QStringLiteral("Ends the program."),
         QStringLiteral("Changes the program's language.")},
        QStringLiteral("Toolbar"),
        QStringLiteral("The program's commands."),
        QStringLiteral("More buttons"),
        QStringLiteral("Shows the buttons that do not fit in the bar."),
        QStringLiteral("Menu bar"),
        QStringLiteral("The menu of commands."),
        QStringLiteral("Date of birth"),
        QStringLiteral("Type the day and month as DD/MM, then Enter."),
        QStringLiteral("Text of the tree"),
        QStringLiteral("The text of the date sought, or the introduction."),
        QStringLiteral("Lines of the text"),
        QStringLiteral("The text shown, one line an item."),
        QStringLiteral("Program language"),
        QStringLiteral("Choose Français or English, then OK."),
        QStringLiteral("Stores the chosen language."),
        QStringLiteral("Loading"),
        QStringLiteral("The program's loading."),
        QStringLiteral("Logo"),
        QStringLiteral("The program's logo."),
    };
    return french ? fr : en;
}

QString alreadyRunning(bool french)
{
    return french ? QStringLiteral("Orbelune est déjà ouvert dans le dossier %1, mais ne répond "
                                   "pas. Fermez-le, ou arrêtez-le, puis relancez Orbelune.")
                  : QStringLiteral("Orbelune is already open in the folder %1, but does not "
                                   "answer. Close it, or stop it, then start Orbelune again.");
}

QString lockNotALock(bool french)
{
    return french ? QStringLiteral("Orbelune ne peut pas savoir s'il est déjà ouvert dans ce "
                                   "dossier : son verrou %1 est %2, pas un fichier d'Orbelune. "
                                   "Si aucun Orbelune n'y est ouvert, supprimez ou renommez "
                                   ".orbelune.lock (par exemple : mv \"%1\" \"%1.old\"), puis "
                                   "relancez Orbelune.")
                  : QStringLiteral("Orbelune cannot tell whether it is already open in this "
                                   "folder: its lock %1 is %2, not a file of Orbelune's. If no "
                                   "Orbelune is open there, delete or rename .orbelune.lock (for "
                                   "example: mv \"%1\" \"%1.old\"), then start Orbelune again.");
}

QString runningUnreachable(bool french)
{
    return french ? QStringLiteral("Orbelune est déjà ouvert dans le dossier %1 (il tient le "
                                   "verrou .orbelune.lock), mais ce lancement ne peut pas le "
                                   "joindre : il a sans doute été ouvert dans une autre session "
                                   "(su, ssh) ou par un autre utilisateur. Passez à sa fenêtre, "
                                   "ou fermez-le, puis relancez Orbelune.")
                  : QStringLiteral("Orbelune is already open in the folder %1 (it holds the lock "
                                   ".orbelune.lock), but this start cannot reach it: it was "
                                   "probably opened in another session (su, ssh) or by another "
                                   "user. Switch to its window, or close it, then start Orbelune "
                                   "again.");
}

QString addressTooLong(bool french)
{
    return french ? QStringLiteral("Orbelune est déjà ouvert dans le dossier %1 (il tient le "
                                   "verrou .orbelune.lock), mais ce lancement ne peut pas le "
                                   "joindre : le chemin du dossier %2 est trop long pour y "
                                   "placer son adresse. Passez à sa fenêtre, ou fermez-le ; "
                                   "donnez à XDG_RUNTIME_DIR un chemin plus court pour les "
                                   "prochains lancements.")
                  : QStringLiteral("Orbelune is already open in the folder %1 (it holds the lock "
                                   ".orbelune.lock), but this start cannot reach it: the path of "
                                   "the folder %2 is too long to hold its address. Switch to its "
                                   "window, or close it; give XDG_RUNTIME_DIR a shorter path for "
                                   "the next starts.");
}

const Table &in(bool french)
{
    static const Table fr{
        QStringLiteral("ASTROLOGIE DRUIDIQUE"),
        QStringLiteral("Date Recherchée"),
        QStringLiteral("Lisez Moi"),
        QStringLiteral("Site Tavrel"),
        QStringLiteral("Imprimer"),
        QStringLiteral("Language"),
        QStringLiteral("Quitter"),
        {QStringLiteral("DATE RECHERCHER"), QStringLiteral("LISEZ MOI"),
         QStringLiteral("SITE TAVREL"), QStringLiteral("IMPRIMER"), QStringLiteral("QUITTER"),
         QStringLiteral("LANGUAGE")},
        QStringLiteral("DATE  JJ/MM"),

        QStringLiteral("ORBELUNE"),
        QStringLiteral("Entreprise Virtuelle "),
        QStringLiteral("Chargement Des paramètres, Patientez"),
        QStringLiteral("Orbelune vous présente le portrait de l'arbre de votre jour de naissance "
                       "selon l'horoscope des arbres. Ses textes sont offerts pour la réflexion "
                       "et le divertissement : ils ne prédisent rien."),

        QStringLiteral("Erreur d'exécution %1 : %2"),
        QStringLiteral("Aucun texte n'existe pour cette date. Tapez le jour et le mois sous la "
                       "forme JJ/MM, par exemple 12/05."),
        QStringLiteral("Rien à imprimer : le fichier Texte.txt est introuvable ou illisible."),
        QStringLiteral("L'impression n'a pas pu se faire entièrement (%1 étape(s) en échec). "
                       "Première erreur : %2"),
        QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré dans %1"),
        QStringLiteral("imprimante \"%1\""),
        QStringLiteral("fichier \"%1\""),
        QStringLiteral("Impossible d'ouvrir l'aide %1 : aucun lecteur d'aide ni navigateur n'a pu "
                       "l'afficher. Installez le lecteur d'aide : sudo apt-get install xchm"),
        QStringLiteral("Impossible d'ouvrir %1 : aucun navigateur web n'a pu être lancé. "
                       "Installez xdg-utils et un navigateur web : sudo apt-get install xdg-utils "
                       "firefox-esr"),
        QStringLiteral("Le lecteur d'aide xchm s'est arrêté aussitôt sans afficher %1. Le fichier "
                       "est peut-être abîmé : réinstallez Orbelune, ou xchm (sudo apt-get "
                       "install --reinstall xchm)."),
        QStringLiteral("L'aide %1 est introuvable dans le dossier du programme : réinstallez "
                       "Orbelune."),
        QStringLiteral("Impossible d'ouvrir %1 : aucun lecteur de PDF n'a pu être lancé. "
                       "Installez xdg-utils et un lecteur de PDF : sudo apt-get install xdg-utils "
                       "evince"),
        QStringLiteral("&Ouvrir"),
    };
    static const Table en{
        QStringLiteral("DRUIDIQUE ASTROLOGY"),
        QStringLiteral("Sought-after date"),
        QStringLiteral("Read Me"),
        QStringLiteral("Tavrel Site"),
        QStringLiteral("To print"),
        QStringLiteral("Language"),
        QStringLiteral("To leave"),
        {QStringLiteral("DATE to SEARCH FOR"), QStringLiteral("READ ME"),
         QStringLiteral("TAVREL SITE"), QStringLiteral("To PRINT"), QStringLiteral("To LEAVE"),
         QStringLiteral("LANGUAGE")},
        QStringLiteral("DATE  DD/MM"),

        QStringLiteral("ZUROVIZ"),
        QStringLiteral("Virtual enterprise "),
        QStringLiteral("Loading Of parameters, Exercise patience"),
        QStringLiteral("Orbelune shows the portrait of the tree of your birthday in the tree "
                       "horoscope. Its texts are offered for reflection and entertainment: they "
                       "predict nothing."),

        QStringLiteral("Run-time error %1: %2"),
        QStringLiteral("There is no text for this date. Type the day and month as DD/MM, for "
                       "example 12/05."),
        QStringLiteral("Nothing to print: the file Texte.txt cannot be found or read."),
        QStringLiteral("The document could not be printed completely (%1 step(s) failed). "
                       "First error: %2"),
        QStringLiteral("No printer is installed: the document was saved as %1"),
        QStringLiteral("printer \"%1\""),
        QStringLiteral("file \"%1\""),
        QStringLiteral("Cannot open the help file %1: no help viewer or browser could show it. "
                       "Install the help viewer: sudo apt-get install xchm"),
        QStringLiteral("Cannot open %1: no web browser could be started. Install xdg-utils and a "
                       "web browser: sudo apt-get install xdg-utils firefox-esr"),
        QStringLiteral("The help viewer xchm stopped at once without showing %1. The file may be "
                       "damaged: reinstall Orbelune, or xchm (sudo apt-get install --reinstall "
                       "xchm)."),
        QStringLiteral("The help file %1 is missing from the program's folder: reinstall "
                       "Orbelune."),
        QStringLiteral("Cannot open %1: no PDF viewer could be started. Install xdg-utils and a "
                       "PDF viewer: sudo apt-get install xdg-utils evince"),
        QStringLiteral("&Open"),
    };
    return french ? fr : en;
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
