<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <translation>HOME (neither this variable nor the user database gives your home folder)</translation>
    </message>
    <message>
        <source>HOME (%1 is not an absolute path: set it to your home folder, starting with /)</source>
        <translation>HOME (%1 is not an absolute path: set it to your home folder, starting with /)</translation>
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
        <translation>Starts a new search: type the date of birth.</translation>
    </message>
    <message>
        <source>Opens the program&apos;s help.</source>
        <translation>Opens the program&apos;s help.</translation>
    </message>
    <message>
        <source>Opens the Tavrel site in the browser.</source>
        <translation>Opens the Tavrel site in the browser.</translation>
    </message>
    <message>
        <source>Prints the text shown.</source>
        <translation>Prints the text shown.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>Changes the program&apos;s language.</source>
        <translation>Changes the program&apos;s language.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>The program&apos;s commands.</source>
        <translation>The program&apos;s commands.</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>More buttons</translation>
    </message>
    <message>
        <source>Shows the buttons that do not fit in the bar.</source>
        <translation>Shows the buttons that do not fit in the bar.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>The menu of commands.</source>
        <translation>The menu of commands.</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Type the day and month as DD/MM, then Enter.</source>
        <translation>Type the day and month as DD/MM, then Enter.</translation>
    </message>
    <message>
        <source>Text of the tree</source>
        <translation>Text of the tree</translation>
    </message>
    <message>
        <source>Lines of the text</source>
        <translation>Lines of the text</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Program language</translation>
    </message>
    <message>
        <source>Choose Français or English, then OK.</source>
        <translation>Choose Français or English, then OK.</translation>
    </message>
    <message>
        <source>Stores the chosen language.</source>
        <translation>Stores the chosen language.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>The program&apos;s logo.</source>
        <translation>The program&apos;s logo.</translation>
    </message>
    <message>
        <source>Orbelune, starting</source>
        <translation>Orbelune, starting</translation>
    </message>
    <message>
        <source>The program&apos;s name and version, and the loading progress.</source>
        <translation>The program&apos;s name and version, and the loading progress.</translation>
    </message>
    <message>
        <source>Orbelune background</source>
        <translation>Orbelune background</translation>
    </message>
    <message>
        <source>The program&apos;s picture, behind its windows.</source>
        <translation>The program&apos;s picture, behind its windows.</translation>
    </message>
    <message>
        <source>Text scrolling</source>
        <translation>Text scrolling</translation>
    </message>
    <message>
        <source>Scrolls the text of the tree.</source>
        <translation>Scrolls the text of the tree.</translation>
    </message>
    <message>
        <source>Opens the menu: search, help, web site, printing, language and quitting.</source>
        <translation>Opens the menu: search, help, web site, printing, language and quitting.</translation>
    </message>
    <message>
        <source>The program&apos;s title.</source>
        <translation>The program&apos;s title.</translation>
    </message>
    <message>
        <source>Choose the program&apos;s language, then OK.</source>
        <translation>Choose the program&apos;s language, then OK.</translation>
    </message>
    <message>
        <source>A message from Orbelune.</source>
        <translation>A message from Orbelune.</translation>
    </message>
    <message>
        <source>Closes the message.</source>
        <translation>Closes the message.</translation>
    </message>
    <message>
        <source>Opens the document in your PDF viewer.</source>
        <translation>Opens the document in your PDF viewer.</translation>
    </message>
    <message>
        <source>What to do: restore the file named above from a backup, or reinstall Orbelune, then start Orbelune again. If it is Langue.dat, simply delete it: Orbelune will ask for the language again.</source>
        <translation>What to do: restore the file named above from a backup, or reinstall Orbelune, then start Orbelune again. If it is Langue.dat, simply delete it: Orbelune will ask for the language again.</translation>
    </message>
    <message>
        <source>What to do: free some space on the disk, then start Orbelune again.</source>
        <translation>What to do: free some space on the disk, then start Orbelune again.</translation>
    </message>
    <message>
        <source>What to do: check the printer, then start Orbelune again.</source>
        <translation>What to do: check the printer, then start Orbelune again.</translation>
    </message>
    <message>
        <source>What to do: start Orbelune again; if this message comes back, reinstall it.</source>
        <translation>What to do: start Orbelune again; if this message comes back, reinstall it.</translation>
    </message>
    <message>
        <source>Orbelune is already open in the folder %1, but is not responding. Close it, or stop it, then start Orbelune again.</source>
        <translation>Orbelune is already open in the folder %1, but is not responding. Close it, or stop it, then start Orbelune again.</translation>
    </message>
    <message>
        <source>Orbelune cannot tell whether it is already open in this folder: its lock %1 is %2, not a file of Orbelune&apos;s. If no Orbelune is open there, delete or rename .orbelune.lock (for example: mv &quot;%1&quot; &quot;%1.old&quot;), then start Orbelune again.</source>
        <translation>Orbelune cannot tell whether it is already open in this folder: its lock %1 is %2, not a file of Orbelune&apos;s. If no Orbelune is open there, delete or rename .orbelune.lock (for example: mv &quot;%1&quot; &quot;%1.old&quot;), then start Orbelune again.</translation>
    </message>
    <message>
        <source>DRUIDIQUE ASTROLOGY</source>
        <translation>DRUIDIQUE ASTROLOGY</translation>
    </message>
    <message>
        <source>Sought-after date</source>
        <translation>Sought-after date</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Read Me</translation>
    </message>
    <message>
        <source>Tavrel Site</source>
        <translation>Tavrel Site</translation>
    </message>
    <message>
        <source>To print</source>
        <translation>To print</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>To leave</source>
        <translation>To leave</translation>
    </message>
    <message>
        <source>DATE to SEARCH FOR</source>
        <translation>DATE to SEARCH FOR</translation>
    </message>
    <message>
        <source>READ ME</source>
        <translation>READ ME</translation>
    </message>
    <message>
        <source>TAVREL SITE</source>
        <translation>TAVREL SITE</translation>
    </message>
    <message>
        <source>To PRINT</source>
        <translation>To PRINT</translation>
    </message>
    <message>
        <source>To LEAVE</source>
        <translation>To LEAVE</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>DATE  DD/MM</source>
        <translation>DATE  DD/MM</translation>
    </message>
    <message>
        <source>ZUROVIZ</source>
        <translation>ZUROVIZ</translation>
    </message>
    <message>
        <source>Virtual enterprise </source>
        <translation>Virtual enterprise </translation>
    </message>
    <message>
        <source>Loading Of parameters, Exercise patience</source>
        <translation>Loading Of parameters, Exercise patience</translation>
    </message>
    <message>
        <source>Run-time error %1: %2</source>
        <translation>Run-time error %1: %2</translation>
    </message>
    <message>
        <source>There is no text for this date. Type the day and month as DD/MM, for example 12/05.</source>
        <translation>There is no text for this date. Type the day and month as DD/MM, for example 12/05.</translation>
    </message>
    <message>
        <source>Nothing to print: the file Texte.txt cannot be found or read.</source>
        <translation>Nothing to print: the file Texte.txt cannot be found or read.</translation>
    </message>
    <message>
        <source>No printer is installed: the document was saved as %1</source>
        <translation>No printer is installed: the document was saved as %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: no help viewer or browser could show it. Install the help viewer: sudo apt-get install xchm</source>
        <translation>Cannot open the help file %1: no help viewer or browser could show it. Install the help viewer: sudo apt-get install xchm</translation>
    </message>
    <message>
        <source>Cannot open %1: no web browser could be started. Install xdg-utils and a web browser: sudo apt-get install xdg-utils firefox-esr</source>
        <translation>Cannot open %1: no web browser could be started. Install xdg-utils and a web browser: sudo apt-get install xdg-utils firefox-esr</translation>
    </message>
    <message>
        <source>The help viewer xchm stopped at once without showing %1. The file may be damaged: reinstall Orbelune, or xchm (sudo apt-get install --reinstall xchm).</source>
        <translation>The help viewer xchm stopped at once without showing %1. The file may be damaged: reinstall Orbelune, or xchm (sudo apt-get install --reinstall xchm).</translation>
    </message>
    <message>
        <source>Cannot open %1: no PDF viewer could be started. Install xdg-utils and a PDF viewer: sudo apt-get install xdg-utils evince</source>
        <translation>Cannot open %1: no PDF viewer could be started. Install xdg-utils and a PDF viewer: sudo apt-get install xdg-utils evince</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>The text shown, one line per item.</source>
        <translation>The text shown, one line per item.</translation>
    </message>
    <message>
        <source>Loading progress.</source>
        <translation>Loading progress.</translation>
    </message>
    <message>
        <source>What to do: install Qt&apos;s SQLite module (sudo apt-get install libqt6sql6-sqlite) or reinstall Orbelune.</source>
        <translation>What to do: install Qt&apos;s SQLite module (sudo apt-get install libqt6sql6-sqlite) or reinstall Orbelune.</translation>
    </message>
    <message>
        <source>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: it was probably opened in another session (su, ssh) or by another user. Switch to its window, or close it, then start Orbelune again.</source>
        <translation>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: it was probably opened in another session (su, ssh) or by another user. Switch to its window, or close it, then start Orbelune again.</translation>
    </message>
    <message>
        <source>Orbelune cannot open its windows: Qt has no usable platform here (see above). What to do: start it from your desktop; if QT_QPA_PLATFORM is set, unset it or set it to a platform Qt provides, such as xcb or wayland.</source>
        <translation>Orbelune cannot open its windows: Qt has no usable platform here (see above). What to do: start it from your desktop; if QT_QPA_PLATFORM is set, unset it or set it to a platform Qt provides, such as xcb or wayland.</translation>
    </message>
    <message>
        <source>%1=%2 is ignored: Orbelune accepts a per-screen scale from %3 to %4 and a font resolution from %5 to %6 dpi, and opens with the desktop&apos;s own.</source>
        <translation>%1=%2 is ignored: Orbelune accepts a per-screen scale from %3 to %4 and a font resolution from %5 to %6 dpi, and opens with the desktop&apos;s own.</translation>
    </message>
    <message>
        <source>The document was not printed completely (failed steps: %1). First error: %2</source>
        <translation>The document was not printed completely (failed steps: %1). First error: %2</translation>
    </message>
    <message>
        <source>The portrait of the tree for your date of birth, and the commands.</source>
        <translation>The portrait of the tree for your date of birth, and the commands.</translation>
    </message>
    <message>
        <source>Orbelune cannot tell whether it is already open in this folder: its lock %1 disappeared while Orbelune was checking it. Start Orbelune again.</source>
        <translation>Orbelune cannot tell whether it is already open in this folder: its lock %1 disappeared while Orbelune was checking it. Start Orbelune again.</translation>
    </message>
    <message>
        <source>Orbelune shows the portrait of the tree that the tree horoscope gives to your date of birth. Its texts are offered for reflection and entertainment: they predict nothing.</source>
        <translation>Orbelune shows the portrait of the tree that the tree horoscope gives to your date of birth. Its texts are offered for reflection and entertainment: they predict nothing.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from Orbelune&apos;s data folder: reinstall Orbelune.</source>
        <translation>The help file %1 is missing from Orbelune&apos;s data folder: reinstall Orbelune.</translation>
    </message>
    <message>
        <source>The text for the date you looked up, or the introduction.</source>
        <translation>The text for the date you looked up, or the introduction.</translation>
    </message>
    <message>
        <source>What to do: check that you can read and write the file named above and its folder, close any other program using it, then start Orbelune again.</source>
        <translation>What to do: check that you can read and write the file named above and its folder, close any other program using it, then start Orbelune again.</translation>
    </message>
    <message>
        <source>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: the path of the folder %2 is too long for the socket the two would talk through. Switch to its window, or close it; give XDG_RUNTIME_DIR a shorter path for later starts.</source>
        <translation>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: the path of the folder %2 is too long for the socket the two would talk through. Switch to its window, or close it; give XDG_RUNTIME_DIR a shorter path for later starts.</translation>
    </message>
    <message>
        <source>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: its connection point is in the folder %2, which is not yours alone (another user made it, or its permissions were changed). Switch to its window, or close it; for later starts, have its owner delete %2, or give XDG_RUNTIME_DIR a folder of your own.</source>
        <translation>Orbelune is already open in the folder %1 (it holds the lock .orbelune.lock), but the copy you have just started cannot reach it: its connection point is in the folder %2, which is not yours alone (another user made it, or its permissions were changed). Switch to its window, or close it; for later starts, have its owner delete %2, or give XDG_RUNTIME_DIR a folder of your own.</translation>
    </message>
    <message>
        <source>Orbelune cannot tell whether it is already open in this folder: its lock %1 is %2, not a file of Orbelune&apos;s, and you cannot delete or rename it in this folder. Ask its owner or the folder&apos;s owner to delete it, or start Orbelune from another folder.</source>
        <translation>Orbelune cannot tell whether it is already open in this folder: its lock %1 is %2, not a file of Orbelune&apos;s, and you cannot delete or rename it in this folder. Ask its owner or the folder&apos;s owner to delete it, or start Orbelune from another folder.</translation>
    </message>
    <message>
        <source>printer “%1”</source>
        <translation>printer “%1”</translation>
    </message>
    <message>
        <source>file “%1”</source>
        <translation>file “%1”</translation>
    </message>
</context>
<context>
    <name>QPrinterSurface</name>
    <message>
        <source>the document could not be started</source>
        <translation>the document could not be started</translation>
    </message>
    <message>
        <source>a line could not be printed</source>
        <translation>a line could not be printed</translation>
    </message>
    <message>
        <source>the document could not be completed</source>
        <translation>the document could not be completed</translation>
    </message>
    <message>
        <source>the document could not be written in full</source>
        <translation>the document could not be written in full</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>a new page could not be started</translation>
    </message>
    <message>
        <source>every numbered name up to “(%1)” is already taken</source>
        <translation>every numbered name up to “(%1)” is already taken</translation>
    </message>
    <message>
        <source>no font can print the text: neither %1 nor its stand-in Liberation Mono is installed (on Debian the package fonts-liberation provides it)</source>
        <translation>no font can print the text: neither %1 nor its stand-in Liberation Mono is installed (on Debian the package fonts-liberation provides it)</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>a special file</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>a file of yours that it cannot read</source>
        <translation>a file of yours that it cannot read</translation>
    </message>
    <message>
        <source>an unreadable file belonging to user %1</source>
        <translation>an unreadable file belonging to user %1</translation>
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
        <translation>Usage: orbelune [--help | --version]
Starts Orbelune, the tree horoscope. Your files (the chosen language,
the current text, the print log) are kept in
$XDG_DATA_HOME/orbelune, by default ~/.local/share/orbelune.

  -h, --help  show this help and exit
  --version   show the version and exit
</translation>
    </message>
    <message>
        <source>Usage: orbelune [--help | --version]
Try ‘orbelune --help’ for more information.
</source>
        <translation>Usage: orbelune [--help | --version]
Try ‘orbelune --help’ for more information.
</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>SYSTEM_WORDS</source>
        <comment>&quot;shown&quot; where the system&apos;s own (English) reports may be shown as they are, else &quot;hidden&quot;</comment>
        <translation>shown</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>TextsDatabase</name>
    <message>
        <source>SQLite error %1</source>
        <translation>SQLite error %1</translation>
    </message>
    <message>
        <source>%1 (%2: its full path is %3 bytes, SQLite opens none longer than %4)</source>
        <translation>%1 (%2: its full path is %3 bytes, SQLite opens none longer than %4)</translation>
    </message>
    <message>
        <source>not a table</source>
        <translation>not a table</translation>
    </message>
    <message>
        <source>a view, not a table</source>
        <translation>a view, not a table</translation>
    </message>
    <message>
        <source>a virtual table, not a table of rows</source>
        <translation>a virtual table, not a table of rows</translation>
    </message>
    <message>
        <source>a table with computed columns</source>
        <translation>a table with computed columns</translation>
    </message>
    <message>
        <source>Mots (%1: %2)</source>
        <translation>Mots (%1: %2)</translation>
    </message>
    <message>
        <source>search</source>
        <translation>search</translation>
    </message>
    <message>
        <source>check</source>
        <translation>check</translation>
    </message>
    <message>
        <source>Mots (%1: the %2 was stopped after %3 steps, far more than Orbelune&apos;s texts ever need)</source>
        <translation>Mots (%1: the %2 was stopped after %3 steps, far more than Orbelune&apos;s texts ever need)</translation>
    </message>
    <message>
        <source>SQLite (Qt&apos;s sqldrivers plugin gives no access to the engine)</source>
        <translation>SQLite (Qt&apos;s sqldrivers plugin gives no access to the engine)</translation>
    </message>
    <message>
        <source>SQLite (Qt&apos;s sqldrivers plugin; on Debian the package libqt6sql6-sqlite provides it)</source>
        <translation>SQLite (Qt&apos;s sqldrivers plugin; on Debian the package libqt6sql6-sqlite provides it)</translation>
    </message>
    <message>
        <source>Mots.Texte (%1, %2/%3: over %4 characters, longer than any day&apos;s text)</source>
        <translation>Mots.Texte (%1, %2/%3: over %4 characters, longer than any day&apos;s text)</translation>
    </message>
</context>
<context>
    <name>VbError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Invalid procedure call or argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Bad file name or number</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>File already open</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Device I/O error</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Input past end of file</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Too many files</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Path/File access error</translation>
    </message>
    <message>
        <source>Object variable not set</source>
        <translation>Object variable not set</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Object doesn&apos;t support this property or method</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Printer error</translation>
    </message>
    <message>
        <source>Cannot start program</source>
        <translation>Cannot start program</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>No current record</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>Could not find the database file</translation>
    </message>
    <message>
        <source>The database file is locked by another program</source>
        <translation>The database file is locked by another program</translation>
    </message>
    <message>
        <source>The database driver is missing</source>
        <translation>The database driver is missing</translation>
    </message>
    <message>
        <source>Unrecognized database format</source>
        <translation>Unrecognized database format</translation>
    </message>
    <message>
        <source>Could not find the table</source>
        <translation>Could not find the table</translation>
    </message>
    <message>
        <source>The query could not be run</source>
        <translation>The query could not be run</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>WorkingFiles</name>
    <message>
        <source>not an ordinary file</source>
        <translation>not an ordinary file</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>a device, not a file</translation>
    </message>
    <message>
        <source>a named pipe, not a file</source>
        <translation>a named pipe, not a file</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>a socket, not a file</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>a link to nothing</translation>
    </message>
    <message>
        <source>%1 (over %2 MiB: far too large to be one of the program&apos;s files)</source>
        <translation>%1 (over %2 MiB: far too large to be one of the program&apos;s files)</translation>
    </message>
    <message>
        <source>%1 (the link %2belongs to user %3, in a folder anyone may write to: it is not followed)</source>
        <translation>%1 (the link %2belongs to user %3, in a folder anyone may write to: it is not followed)</translation>
    </message>
    <message>
        <source>%1 (links to a name that is not UTF-8)</source>
        <translation>%1 (links to a name that is not UTF-8)</translation>
    </message>
    <message>
        <source>%1 (its temporary file was replaced)</source>
        <translation>%1 (its temporary file was replaced)</translation>
    </message>
    <message>
        <source>%1 (belongs to another user: replacing it would take it away from them)</source>
        <translation>%1 (belongs to another user: replacing it would take it away from them)</translation>
    </message>
</context>
</TS>
