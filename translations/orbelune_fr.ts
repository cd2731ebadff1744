<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CopyrightForm</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Date Rechercher</source>
        <translation>Date Rechercher</translation>
    </message>
    <message>
        <source>Lisez Moi</source>
        <translation>Lisez Moi</translation>
    </message>
    <message>
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>DATE RECHERCHER</source>
        <translation>DATE RECHERCHER</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Nom Prénom SVP</source>
        <translation>Nom Prénom SVP</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>HOME (neither this variable nor the user database gives your home folder)</source>
        <translation>HOME (ni cette variable ni la base des utilisateurs ne donnent votre dossier personnel)</translation>
    </message>
    <message>
        <source>HOME (%1 is not an absolute path: set it to your home folder, starting with /)</source>
        <translation>HOME (%1 n’est pas un chemin absolu&#xa0;: donnez-lui le chemin de votre dossier personnel, qui commence par /)</translation>
    </message>
</context>
<context>
    <name>LanguageForm</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LireSylve</name>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Starts a new search: type the date of birth.</source>
        <translation>Commence une nouvelle recherche&#xa0;: tapez la date de naissance.</translation>
    </message>
    <message>
        <source>Opens the program&apos;s help.</source>
        <translation>Ouvre l’aide du programme.</translation>
    </message>
    <message>
        <source>Opens the Tavrel site in the browser.</source>
        <translation>Ouvre le site Tavrel dans le navigateur.</translation>
    </message>
    <message>
        <source>Prints the text shown.</source>
        <translation>Imprime le texte affiché.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <source>Changes the program&apos;s language.</source>
        <translation>Change la langue du programme.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>The program&apos;s commands.</source>
        <translation>Les commandes du programme.</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
    <message>
        <source>Shows the buttons that do not fit in the bar.</source>
        <translation>Montre les boutons qui ne tiennent pas dans la barre.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>The menu of commands.</source>
        <translation>Le menu des commandes.</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Type the day and month as DD/MM, then Enter.</source>
        <translation>Tapez le jour et le mois sous la forme JJ/MM, puis Entrée.</translation>
    </message>
    <message>
        <source>Text of the tree</source>
        <translation>Texte de l’arbre</translation>
    </message>
    <message>
        <source>Lines of the text</source>
        <translation>Lignes du texte</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Langue du programme</translation>
    </message>
    <message>
        <source>Choose Français or English, then OK.</source>
        <translation>Choisissez Français ou English, puis OK.</translation>
    </message>
    <message>
        <source>Stores the chosen language.</source>
        <translation>Enregistre la langue choisie.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>The program&apos;s logo.</source>
        <translation>Le logo du programme.</translation>
    </message>
    <message>
        <source>Orbelune, starting</source>
        <translation>Orbelune, démarrage</translation>
    </message>
    <message>
        <source>The program&apos;s name and version, and the loading progress.</source>
        <translation>Le nom et la version du programme, et l’avancement du chargement.</translation>
    </message>
    <message>
        <source>Orbelune background</source>
        <translation>Fond d’Orbelune</translation>
    </message>
    <message>
        <source>The program&apos;s picture, behind its windows.</source>
        <translation>L’image du programme, derrière ses fenêtres.</translation>
    </message>
    <message>
        <source>Text scrolling</source>
        <translation>Défilement du texte</translation>
    </message>
    <message>
        <source>Scrolls the text of the tree.</source>
        <translation>Fait défiler le texte de l’arbre.</translation>
    </message>
    <message>
        <source>Opens the menu: search, help, web site, printing, language and quitting.</source>
        <translation>Ouvre le menu&#xa0;: recherche, aide, site, impression, langue et sortie.</translation>
    </message>
    <message>
        <source>The program&apos;s title.</source>
        <translation>Le titre du programme.</translation>
    </message>
    <message>
        <source>Choose the program&apos;s language, then OK.</source>
        <translation>Choisissez la langue du programme, puis OK.</translation>
    </message>
    <message>
        <source>A message from Orbelune.</source>
        <translation>Un message d’Orbelune.</translation>
    </message>
    <message>
        <source>Closes the message.</source>
        <translation>Ferme le message.</translation>
    </message>
    <message>
        <source>Opens the document in your PDF viewer.</source>
        <translation>Ouvre le document dans votre lecteur de PDF.</translation>
    </message>
    <message>
        <source>What to do: restore the file named above from a backup, or reinstall Orbelune, then start Orbelune again. If it is Langue.dat, simply delete it: Orbelune will ask for the language again.</source>
        <translation>Que faire&#xa0;: restaurez le fichier nommé ci-dessus à partir d’une sauvegarde, ou réinstallez Orbelune, puis relancez Orbelune. Si c’est Langue.dat, supprimez-le simplement&#xa0;: Orbelune vous redemandera la langue.</translation>
    </message>
    <message>
        <source>What to do: free some space on the disk, then start Orbelune again.</source>
        <translation>Que faire&#xa0;: libérez de la place sur le disque, puis relancez Orbelune.</translation>
    </message>
    <message>
        <source>What to do: check the printer, then start Orbelune again.</source>
        <translation>Que faire&#xa0;: vérifiez l’imprimante, puis relancez Orbelune.</translation>
    </message>
    <message>
        <source>What to do: start Orbelune again; if this message comes back, reinstall it.</source>
        <translation>Que faire&#xa0;: relancez Orbelune&#xa0;; si ce message revient, réinstallez-le.</translation>
    </message>
    <message>
        <source>Orbelune is already open in the folder %1, but is not responding. Close it, or stop it, then start Orbelune again.</source>
        <translation>Orbelune est déjà ouvert dans le dossier %1, mais ne répond pas. Fermez-le, ou arrêtez-le, puis relancez Orbelune.</translation>
    </message>
    <message>
        <source>Orbelune cannot tell whether it is already open in this folder: its lock %1 is %2, not a file of Orbelune&apos;s. If no Orbelune is open there, delete or rename .orbelune.lock (for example: mv &quot;%1&quot; &quot;%1.old&quot;), then start Orbelune again.</source>
        <translation>Orbelune ne peut pas savoir s’il est déjà ouvert dans ce dossier&#xa0;: son verrou %1 est %2, pas un fichier d’Orbelune. Si aucun Orbelune n’y est ouvert, supprimez ou renommez .orbelune.lock (par exemple&#xa0;: mv &quot;%1&quot; &quot;%1.old&quot;), puis relancez Orbelune.</translation>
    </message>
    <message>
        <source>DRUIDIQUE ASTROLOGY</source>
        <translation>ASTROLOGIE DRUIDIQUE</translation>
    </message>
    <message>
        <source>Sought-after date</source>
        <translation>Date Recherchée</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez Moi</translation>
    </message>
    <message>
        <source>Tavrel Site</source>
        <translation>Site Tavrel</translation>
    </message>
    <message>
        <source>To print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>To leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>DATE to SEARCH FOR</source>
        <translation>DATE RECHERCHER</translation>
    </message>
    <message>
        <source>READ ME</source>
        <translation>LISEZ MOI</translation>
    </message>
    <message>
        <source>TAVREL SITE</source>
        <translation>SITE TAVREL</translation>
    </message>
    <message>
        <source>To PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>To LEAVE</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>DATE  DD/MM</source>
        <translation>DATE  JJ/MM</translation>
    </message>
    <message>
        <source>ZUROVIZ</source>
        <translation>ORBELUNE</translation>
    </message>
    <message>
        <source>Virtual enterprise </source>
        <translation>Entreprise Virtuelle </translation>
    </message>
    <message>
        <source>Loading Of parameters, Exercise patience</source>
        <translation>Chargement Des paramètres, Patientez</translation>
    </message>
    <message>
        <source>Run-time error %1: %2</source>
        <translation>Erreur d’exécution %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no text for this date. Type the day and month as DD/MM, for example 12/05.</source>
        <translation>Il n’y a pas de texte pour cette date. Tapez le jour et le mois sous la forme JJ/MM, par exemple 12/05.</translation>
    </message>
    <message>
        <source>Nothing to print: the file Texte.txt cannot be found or read.</source>
        <translation>Rien à imprimer&#xa0;: le fichier Texte.txt est introuvable ou illisible.</translation>
    </message>
    <message>
        <source>No printer is installed: the document was saved as %1</source>
        <translation>Aucune imprimante n’est installée&#xa0;: le document a été enregistré sous %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: no help viewer or browser could show it. Install the help viewer: sudo apt-get install xchm</source>
        <translation>Impossible d’ouvrir l’aide %1&#xa0;: aucun lecteur d’aide ni navigateur n’a pu l’afficher. Installez le lecteur d’aide&#xa0;: sudo apt-get install xchm</translation>
    </message>
    <message>
        <source>Cannot open %1: no web browser could be started. Install xdg-utils and a web browser: sudo apt-get install xdg-utils firefox-esr</source>
        <translation>Impossible d’ouvrir %1&#xa0;: aucun navigateur web n’a pu être lancé. Installez xdg-utils et un navigateur web&#xa0;: sudo apt-get install xdg-utils firefox-esr</translation>
    </message>
    <message>
        <source>The help viewer xchm stopped at once without showing %1. The file may be damaged: reinstall Orbelune, or xchm (sudo apt-get install --reinstall xchm).</source>
        <translation>Le lecteur d’aide xchm s’est arrêté aussitôt sans afficher %1. Le fichier est peut-être endommagé&#xa0;: réinstallez Orbelune, ou xchm (sudo apt-get install --reinstall xchm).</translation>
    </message>
    <message>
        <source>Cannot open %1: no PDF viewer could be started. Install xdg-utils and a PDF viewer: sudo apt-get install xdg-utils evince</source>
        <translation>Impossible d’ouvrir %1&#xa0;: aucun lecteur de PDF n’a pu être lancé. Installez xdg-utils et un lecteur de PDF&#xa0;: sudo apt-get install xdg-utils evince</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>The text shown, one line per item.</source>
        <translation>Le texte affiché, une ligne par élément.</translation>
    </message>
    <message>
        <source>Loading progress.</source>
        <translation>L’avancement du chargement.</translation>
    </message>
    <message>
        <source>What to do: install Qt&apos;s SQLite module (sudo apt-get install libqt6sql6-sqlite) or reinstall Orbelune.</source>
        <translation>Que faire&#xa0;: installez le module SQLite de Qt (sudo apt-get install libqt6sql6-sqlite) ou réinstallez Orbelune.</translation>
    </message>
    <message>
        <source>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: it was probably opened in another session (su, ssh) or by another user. Switch to its window, or close it, then start Orbelune again.</source>
        <translation>Orbelune est déjà ouvert dans le dossier %1 (il tient le verrou .orbelune.lock), mais le programme que vous venez de lancer ne peut pas le joindre&#xa0;: l’Orbelune déjà ouvert a sans doute été lancé dans une autre session (su, ssh) ou par un autre utilisateur. Passez à sa fenêtre, ou fermez-le, puis relancez Orbelune.</translation>
    </message>
    <message>
        <source>Orbelune cannot open its windows: Qt has no usable platform here (see above). What to do: start it from your desktop; if QT_QPA_PLATFORM is set, unset it or set it to a platform Qt provides, such as xcb or wayland.</source>
        <translation>Orbelune ne peut pas ouvrir ses fenêtres&#xa0;: Qt n’a ici aucune plateforme utilisable (voir ci-dessus). Que faire&#xa0;: lancez-le depuis votre bureau&#xa0;; si QT_QPA_PLATFORM est définie, supprimez-la ou donnez-lui une plateforme que Qt connaît, comme xcb ou wayland.</translation>
    </message>
    <message>
        <source>%1=%2 is ignored: Orbelune accepts a per-screen scale from %3 to %4 and a font resolution from %5 to %6 dpi, and opens with the desktop&apos;s own.</source>
        <translation>Le réglage %1=%2 est ignoré&#xa0;: Orbelune accepte une échelle de %3 à %4 par écran et une résolution des polices de %5 à %6 dpi, et s’ouvre avec celles du bureau.</translation>
    </message>
    <message>
        <source>The document was not printed completely (failed steps: %1). First error: %2</source>
        <translation>L’impression est incomplète (étapes en échec&#xa0;: %1). Première erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The portrait of the tree for your date of birth, and the commands.</source>
        <translation>Le portrait de l’arbre de votre jour de naissance, et les commandes.</translation>
    </message>
    <message>
        <source>Orbelune cannot tell whether it is already open in this folder: its lock %1 disappeared while Orbelune was checking it. Start Orbelune again.</source>
        <translation>Orbelune ne peut pas savoir s’il est déjà ouvert dans ce dossier&#xa0;: son verrou %1 a disparu pendant qu’Orbelune le vérifiait. Relancez Orbelune.</translation>
    </message>
    <message>
        <source>Orbelune shows the portrait of the tree that the tree horoscope gives to your date of birth. Its texts are offered for reflection and entertainment: they predict nothing.</source>
        <translation>Orbelune vous présente le portrait de l’arbre de votre jour de naissance selon l’horoscope des arbres. Ses textes sont offerts pour la réflexion et le divertissement&#xa0;: ils ne prédisent rien.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from Orbelune&apos;s data folder: reinstall Orbelune.</source>
        <translation>Le fichier d’aide %1 est introuvable dans le dossier des données d’Orbelune&#xa0;: réinstallez Orbelune.</translation>
    </message>
    <message>
        <source>The text for the date you looked up, or the introduction.</source>
        <translation>Le texte de la date recherchée, ou l’introduction.</translation>
    </message>
    <message>
        <source>What to do: check that you can read and write the file named above and its folder, close any other program using it, then start Orbelune again.</source>
        <translation>Que faire&#xa0;: vérifiez que vous pouvez lire et écrire le fichier nommé ci-dessus et son dossier, fermez tout autre programme qui l’utilise, puis relancez Orbelune.</translation>
    </message>
    <message>
        <source>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: the path of the folder %2 is too long for the socket the two would talk through. Switch to its window, or close it; give XDG_RUNTIME_DIR a shorter path for later starts.</source>
        <translation>Orbelune est déjà ouvert dans le dossier %1 (il tient le verrou .orbelune.lock), mais le programme que vous venez de lancer ne peut pas le joindre&#xa0;: le chemin du dossier %2 est trop long pour le socket par lequel les deux programmes se parleraient. Passez à sa fenêtre, ou fermez-le&#xa0;; donnez à XDG_RUNTIME_DIR un chemin plus court pour les prochains lancements.</translation>
    </message>
    <message>
        <source>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: its connection point is in the folder %2, which is not yours alone (another user made it, or its permissions were changed). Switch to its window, or close it; for later starts, have its owner delete %2, or give XDG_RUNTIME_DIR a folder of your own.</source>
        <translation>Orbelune est déjà ouvert dans le dossier %1 (il tient le verrou .orbelune.lock), mais le programme que vous venez de lancer ne peut pas le joindre&#xa0;: son point de connexion se trouve dans le dossier %2, qui n’est pas à vous seul (un autre utilisateur l’a créé, ou ses droits ont changé). Passez à sa fenêtre, ou fermez-le&#xa0;; pour les prochains lancements, faites supprimer %2 par son propriétaire, ou donnez à XDG_RUNTIME_DIR un dossier à vous seul.</translation>
    </message>
    <message>
        <source>Orbelune cannot tell whether it is already open in this folder: its lock %1 is %2, not a file of Orbelune&apos;s, and you cannot delete or rename it in this folder. Ask its owner or the folder&apos;s owner to delete it, or start Orbelune from another folder.</source>
        <translation>Orbelune ne peut pas savoir s’il est déjà ouvert dans ce dossier&#xa0;: son verrou %1 est %2, pas un fichier d’Orbelune, et vous ne pouvez ni le supprimer ni le renommer dans ce dossier. Demandez à son propriétaire ou à celui du dossier de le supprimer, ou lancez Orbelune depuis un autre dossier.</translation>
    </message>
    <message>
        <source>printer “%1”</source>
        <translation>imprimante «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>file “%1”</source>
        <translation>fichier «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>QPrinterSurface</name>
    <message>
        <source>the document could not be started</source>
        <translation>le document n’a pas pu être commencé</translation>
    </message>
    <message>
        <source>a line could not be printed</source>
        <translation>une ligne n’a pas pu être imprimée</translation>
    </message>
    <message>
        <source>the document could not be completed</source>
        <translation>le document n’a pas pu être terminé</translation>
    </message>
    <message>
        <source>the document could not be written in full</source>
        <translation>le document n’a pas pu être écrit en entier</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>une nouvelle page n’a pas pu être commencée</translation>
    </message>
    <message>
        <source>every numbered name up to “(%1)” is already taken</source>
        <translation>tous les noms numérotés jusqu’à (%1) sont déjà pris</translation>
    </message>
    <message>
        <source>no font can print the text: neither %1 nor its stand-in Liberation Mono is installed (on Debian the package fonts-liberation provides it)</source>
        <translation>aucune police ne peut imprimer le texte&#xa0;: ni %1 ni sa remplaçante Liberation Mono ne sont installées (sous Debian, le paquet fonts-liberation la fournit)</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a file of yours that it cannot read</source>
        <translation>un de vos fichiers, qu’il ne peut pas lire</translation>
    </message>
    <message>
        <source>an unreadable file belonging to user %1</source>
        <translation>un fichier illisible de l’utilisateur %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Usage: orbelune [--help | --version]
Starts Orbelune, the tree horoscope. Your files (the chosen language,
the current text, the print log) are kept in
$XDG_DATA_HOME/orbelune, by default ~/.local/share/orbelune.

  -h, --help  show this help and exit
  --version   show the version and exit
</source>
        <translation>Utilisation&#xa0;: orbelune [--help | --version]
Lance Orbelune, l’horoscope des arbres. Vos fichiers (la langue choisie,
le texte courant, le journal d’impression) sont dans
$XDG_DATA_HOME/orbelune, par défaut ~/.local/share/orbelune.

  -h, --help  affiche cette aide et quitte
  --version   affiche la version et quitte
</translation>
    </message>
    <message>
        <source>Usage: orbelune [--help | --version]
Try ‘orbelune --help’ for more information.
</source>
        <translation>Utilisation&#xa0;: orbelune [--help | --version]
Essayez «&#xa0;orbelune --help&#xa0;» pour en savoir plus.
</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers accessible en lecture seulement</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier texte occupé</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Lien croisé entre périphériques invalide</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Aucun périphérique ou adresse de ce type</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource temporairement indisponible</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descripteur de fichier obsolète</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossible d’allouer de la mémoire</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Appel système interrompu</translation>
    </message>
    <message>
        <source>SYSTEM_WORDS</source>
        <comment>&quot;shown&quot; where the system&apos;s own (English) reports may be shown as they are, else &quot;hidden&quot;</comment>
        <translation>hidden</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erreur système n°&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>TextsDatabase</name>
    <message>
        <source>SQLite error %1</source>
        <translation>erreur SQLite n°&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 (%2: its full path is %3 bytes, SQLite opens none longer than %4)</source>
        <translation>%1 (%2&#xa0;: son chemin complet fait %3 octets, SQLite n’en ouvre aucun de plus de %4)</translation>
    </message>
    <message>
        <source>not a table</source>
        <translation>pas une table</translation>
    </message>
    <message>
        <source>a view, not a table</source>
        <translation>une vue, pas une table</translation>
    </message>
    <message>
        <source>a virtual table, not a table of rows</source>
        <translation>une table virtuelle, pas une table de lignes</translation>
    </message>
    <message>
        <source>a table with computed columns</source>
        <translation>une table dont des colonnes sont calculées</translation>
    </message>
    <message>
        <source>Mots (%1: %2)</source>
        <translation>Mots (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>search</source>
        <translation>recherche</translation>
    </message>
    <message>
        <source>check</source>
        <translation>vérification</translation>
    </message>
    <message>
        <source>Mots (%1: the %2 was stopped after %3 steps, far more than Orbelune&apos;s texts ever need)</source>
        <translation>Mots (%1&#xa0;: %2 arrêtée après %3 étapes, bien plus qu’il n’en faut avec les textes d’Orbelune)</translation>
    </message>
    <message>
        <source>SQLite (Qt&apos;s sqldrivers plugin gives no access to the engine)</source>
        <translation>SQLite (le module sqldrivers de Qt ne donne pas accès au moteur)</translation>
    </message>
    <message>
        <source>SQLite (Qt&apos;s sqldrivers plugin; on Debian the package libqt6sql6-sqlite provides it)</source>
        <translation>SQLite (le module sqldrivers de Qt&#xa0;; sous Debian, le paquet libqt6sql6-sqlite le fournit)</translation>
    </message>
    <message>
        <source>Mots.Texte (%1, %2/%3: over %4 characters, longer than any day&apos;s text)</source>
        <translation>Mots.Texte (%1, %2/%3&#xa0;: plus de %4 caractères, longueur qu’aucun texte d’Orbelune n’atteint)</translation>
    </message>
</context>
<context>
    <name>VbError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Trop de fichiers</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Object variable not set</source>
        <translation>Variable objet non définie</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Cet objet ne gère pas cette propriété ou méthode</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d’imprimante</translation>
    </message>
    <message>
        <source>Cannot start program</source>
        <translation>Impossible de lancer le programme</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>Aucun enregistrement en cours</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>Fichier de base de données introuvable</translation>
    </message>
    <message>
        <source>The database file is locked by another program</source>
        <translation>Le fichier de base de données est verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>The database driver is missing</source>
        <translation>Le pilote de base de données est absent</translation>
    </message>
    <message>
        <source>Unrecognized database format</source>
        <translation>Format de base de données non reconnu</translation>
    </message>
    <message>
        <source>Could not find the table</source>
        <translation>Table introuvable</translation>
    </message>
    <message>
        <source>The query could not be run</source>
        <translation>La requête n’a pas pu être exécutée</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WorkingFiles</name>
    <message>
        <source>not an ordinary file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>a named pipe, not a file</source>
        <translation>un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, pas un fichier</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un lien brisé</translation>
    </message>
    <message>
        <source>%1 (over %2 MiB: far too large to be one of the program&apos;s files)</source>
        <translation>%1 (plus de %2 Mio&#xa0;: bien trop grand pour être un fichier du programme)</translation>
    </message>
    <message>
        <source>%1 (the link %2belongs to user %3, in a folder anyone may write to: it is not followed)</source>
        <translation>%1 (le lien %2appartient à l’utilisateur %3, dans un dossier où chacun peut écrire&#xa0;: il n’est pas suivi)</translation>
    </message>
    <message>
        <source>%1 (links to a name that is not UTF-8)</source>
        <translation>%1 (lien vers un nom qui n’est pas en UTF-8)</translation>
    </message>
    <message>
        <source>%1 (its temporary file was replaced)</source>
        <translation>%1 (son fichier temporaire a été remplacé)</translation>
    </message>
    <message>
        <source>%1 (belongs to another user: replacing it would take it away from them)</source>
        <translation>%1 (appartient à un autre utilisateur&#xa0;: le remplacer l’en priverait)</translation>
    </message>
</context>
</TS>
