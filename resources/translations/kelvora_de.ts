<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>The lists hold changes that could not be saved (%1). Quit and lose them?</source>
        <translation>Die Listen enthalten Änderungen, die nicht gespeichert werden konnten (%1). Beenden und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>usage: kelvora [--no-title] [--lang CODE] [Qt options]
Names and formulas of ionic compounds: ion lists, printed quizzes and practice.

  --no-title   start without the title picture
  --lang CODE  show the program in the language CODE (es, fr, de or en); without it,
               the desktop&apos;s language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --help       show this and exit
  --version    show the version and exit

Every option a Qt program takes is taken too, such as -style Fusion, -platform NAME,
-reverse, -stylesheet FILE, -qwindowgeometry WIDTHxHEIGHT+X+Y and -display NAME.

The ion lists are kelvora.cat and kelvora.ani in the folder kelvora starts in. Started
in a folder that holds neither, an installed kelvora runs in the program folder,
$KELVORA_DRIVE_C/KELVORA (else ~/KELVORA), and puts the default lists there the first
time, as the menu&apos;s start command does.
</source>
        <translation>Aufruf: kelvora [--no-title] [--lang CODE] [Qt-Optionen]
Namen und Formeln von Ionenverbindungen: Ionenlisten, gedruckte Tests und Übungen.

  --no-title   ohne das Titelbild starten
  --lang CODE  das Programm in der Sprache CODE zeigen (es, fr, de oder en); ohne diese
               Option in der Sprache des Desktops (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --help       diese Hilfe zeigen und beenden
  --version    die Version zeigen und beenden

Alle Optionen eines Qt-Programms gelten auch, etwa -style Fusion, -platform NAME,
-reverse, -stylesheet FILE, -qwindowgeometry WIDTHxHEIGHT+X+Y und -display NAME.

Die Ionenlisten sind kelvora.cat und kelvora.ani in dem Ordner, in dem kelvora startet.
In einem Ordner gestartet, der keine der beiden enthält, arbeitet ein installiertes kelvora
im Programmordner $KELVORA_DRIVE_C/KELVORA (sonst ~/KELVORA) und legt dort beim ersten
Mal die Standardlisten an, wie es der Startbefehl im Menü tut.
</translation>
    </message>
    <message>
        <source>kelvora: --lang takes es, fr, de or en, not %1</source>
        <translation>kelvora: --lang nimmt es, fr, de oder en an, nicht %1</translation>
    </message>
    <message>
        <source>kelvora: --lang takes es, fr, de or en</source>
        <translation>kelvora: --lang nimmt es, fr, de oder en an</translation>
    </message>
    <message>
        <source>kelvora: unexpected argument %1 (kelvora --help lists the options)</source>
        <translation>kelvora: unerwartetes Argument %1 (kelvora --help listet die Optionen auf)</translation>
    </message>
    <message>
        <source>kelvora: unknown option %1 (kelvora --help lists the options)</source>
        <translation>kelvora: unbekannte Option %1 (kelvora --help listet die Optionen auf)</translation>
    </message>
    <message>
        <source>kelvora: could not change to %1: %2</source>
        <translation>kelvora: Wechsel nach %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>The ion list could not be printed.</source>
        <translation>Die Ionenliste konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>(1 to %1)</source>
        <translation>(1 bis %1)</translation>
    </message>
    <message>
        <source>This ion is no longer in the lists and was dropped from the selection:
</source>
        <translation>Dieses Ion steht nicht mehr in den Listen und wurde aus der Auswahl entfernt:
</translation>
    </message>
    <message>
        <source>These ions are no longer in the lists and were dropped from the selection:
</source>
        <translation>Diese Ionen stehen nicht mehr in den Listen und wurden aus der Auswahl entfernt:
</translation>
    </message>
    <message>
        <source>The selection could not be read; the dialog starts with nothing chosen, and %1 stays as it is until you choose OK.

%2.</source>
        <translation>Die Auswahl konnte nicht gelesen werden; der Dialog beginnt ohne gewählte Ionen, und %1 bleibt unverändert, bis Sie OK wählen.

%2.</translation>
    </message>
    <message>
        <source>The selection was not kept for the next time; it is used now.

%1.</source>
        <translation>Die Auswahl wurde nicht für das nächste Mal gespeichert; sie wird jetzt verwendet.

%1.</translation>
    </message>
    <message>
        <source>No quiz was made.

%1.</source>
        <translation>Es wurde kein Test erstellt.

%1.</translation>
    </message>
    <message>
        <source>Ion lists</source>
        <translation>Ionenlisten</translation>
    </message>
    <message>
        <source>kelvora: %1 holds no ion list files and the program folder %2 could not be made (%3); running in %1</source>
        <translation>kelvora: %1 enthält keine Ionenlisten, und der Programmordner %2 konnte nicht angelegt werden (%3); das Programm arbeitet in %1</translation>
    </message>
    <message>
        <source>kelvora: running in the program folder %1; its %2 could not be written (%3)</source>
        <translation>kelvora: das Programm arbeitet im Programmordner %1; seine Datei %2 konnte nicht geschrieben werden (%3)</translation>
    </message>
    <message>
        <source>kelvora: running in the program folder %1; its default %2 could not be copied from %3 (%4)</source>
        <translation>kelvora: das Programm arbeitet im Programmordner %1; seine Standarddatei %2 konnte nicht aus %3 kopiert werden (%4)</translation>
    </message>
    <message>
        <source>kelvora: %1 holds no ion list files; running in the program folder %2</source>
        <translation>kelvora: %1 enthält keine Ionenlisten; das Programm arbeitet im Programmordner %2</translation>
    </message>
</context>
<context>
    <name>chem</name>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>%1 is not an element</source>
        <translation>%1 ist kein Element</translation>
    </message>
    <message>
        <source>%1 follows nothing it could count</source>
        <translation>%1 folgt auf nichts, was es zählen könnte</translation>
    </message>
    <message>
        <source>a count cannot start with 0</source>
        <translation>eine Anzahl kann nicht mit 0 beginnen</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>zu %1 fehlt %2</translation>
    </message>
    <message>
        <source>%1 holds nothing</source>
        <translation>%1 enthält nichts</translation>
    </message>
    <message>
        <source>%1 has no place in a formula</source>
        <translation>%1 gehört nicht in eine Formel</translation>
    </message>
    <message>
        <source>%1 is not closed</source>
        <translation>%1 wird nicht geschlossen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number, range or kind (numbers from 1 such as 1-5,9,12, or mono, poly, multi, charge=1, charge=2, charge=3)</source>
        <translation>„%1“ ist keine Nummer, kein Bereich und keine Art (Nummern ab 1 wie 1-5,9,12 oder mono, poly, multi, charge=1, charge=2, charge=3)</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <translation>der Bereich %1 läuft rückwärts</translation>
    </message>
    <message numerus="yes">
        <source>%1 is past the end of a list of %n</source>
        <translation>
            <numerusform>%1 liegt hinter dem Ende einer Liste mit %n Eintrag</numerusform>
            <numerusform>%1 liegt hinter dem Ende einer Liste mit %n Einträgen</numerusform>
        </translation>
    </message>
    <message>
        <source>The number of questions must be from 1 to %1.</source>
        <translation>Die Zahl der Fragen muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a selection (its first line is not &quot;%2&quot; with tabs)</source>
        <translation>%1 ist keine Auswahl (die erste Zeile ist nicht „%2“ mit Tabulatoren)</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no number of questions</source>
        <translation>%1 ist beschädigt: Zeile %2 ist keine Fragenzahl</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no ion</source>
        <translation>%1 ist beschädigt: Zeile %2 ist kein Ion</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 (the end) comes before the number of questions</source>
        <translation>%1 ist beschädigt: Zeile %2 (das Ende) steht vor der Fragenzahl</translation>
    </message>
    <message>
        <source>Choose at least one cation and one anion.</source>
        <translation>Wählen Sie mindestens ein Kation und ein Anion.</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>cannot save %1: the file is read-only</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>cannot save %1: the disk is full</source>
        <translation>%1 kann nicht gespeichert werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1 as %2: %3</source>
        <translation>von %1 kann keine Kopie als %2 angelegt werden: %3</translation>
    </message>
    <message>
        <source>cannot save %1 with its permissions: %2</source>
        <translation>%1 kann nicht mit seinen Zugriffsrechten gespeichert werden: %2</translation>
    </message>
    <message>
        <source>iconv cannot convert %1 to %2</source>
        <translation>iconv kann %1 nicht in %2 umwandeln</translation>
    </message>
    <message>
        <source>its count %1 is negative</source>
        <translation>die Anzahl %1 ist negativ</translation>
    </message>
    <message>
        <source>its count %1 is above %2</source>
        <translation>die Anzahl %1 ist größer als %2</translation>
    </message>
    <message>
        <source>its capacity %1 is outside 0 to %2</source>
        <translation>die Kapazität %1 liegt außerhalb von 0 bis %2</translation>
    </message>
    <message>
        <source>its capacity %1 is below its count %2</source>
        <translation>die Kapazität %1 ist kleiner als die Anzahl %2</translation>
    </message>
    <message>
        <source>its growth step %1 is below 1</source>
        <translation>der Zuwachsschritt %1 ist kleiner als 1</translation>
    </message>
    <message numerus="yes">
        <source>%n empty item</source>
        <translation>
            <numerusform>%n leerer Eintrag</numerusform>
            <numerusform>%n leere Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty items</source>
        <translation>
            <numerusform>%n leerer Eintrag</numerusform>
            <numerusform>%n leere Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>it ends too soon</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>it holds an object of type %1 that cannot be read here</source>
        <translation>die Datei enthält ein Objekt vom Typ %1, das hier nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>reading failed (%1)</source>
        <translation>das Lesen ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it holds an object of type %1, not a list</source>
        <translation>die Datei enthält ein Objekt vom Typ %1, keine Liste</translation>
    </message>
    <message>
        <source>it holds no list</source>
        <translation>die Datei enthält keine Liste</translation>
    </message>
    <message numerus="yes">
        <source>%n item is not of type %1</source>
        <translation>
            <numerusform>%n Eintrag ist nicht vom Typ %1</numerusform>
            <numerusform>%n Einträge sind nicht vom Typ %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items are not of type %1</source>
        <translation>
            <numerusform>%n Eintrag ist nicht vom Typ %1</numerusform>
            <numerusform>%n Einträge sind nicht vom Typ %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item unfit to keep (%1)</source>
        <extracomment>%1 says what is wrong with the first of them, e.g. &quot;has no name&quot;.</extracomment>
        <translation>
            <numerusform>%n Eintrag ist unbrauchbar (%1)</numerusform>
            <numerusform>%n Einträge sind unbrauchbar (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items unfit to keep (%1)</source>
        <translation>
            <numerusform>%n Eintrag ist unbrauchbar (%1)</numerusform>
            <numerusform>%n Einträge sind unbrauchbar (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n text has no end</source>
        <translation>
            <numerusform>%n Text hat kein Ende</numerusform>
            <numerusform>%n Texte haben kein Ende</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts have no end</source>
        <translation>
            <numerusform>%n Text hat kein Ende</numerusform>
            <numerusform>%n Texte haben kein Ende</numerusform>
        </translation>
    </message>
    <message>
        <source>it has bytes after its list</source>
        <translation>nach der Liste folgen noch Bytes</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged: %2 (%n item kept)</source>
        <translation>
            <numerusform>%1 ist beschädigt: %2 (%n Eintrag behalten)</numerusform>
            <numerusform>%1 ist beschädigt: %2 (%n Einträge behalten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged: %2 (%n items kept)</source>
        <translation>
            <numerusform>%1 ist beschädigt: %2 (%n Eintrag behalten)</numerusform>
            <numerusform>%1 ist beschädigt: %2 (%n Einträge behalten)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used: it follows &quot;cannot save FILE: &quot; and the like.</extracomment>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it was changed by another program</source>
        <translation>die Datei wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>it is a link that leads outside the program&apos;s folder</source>
        <translation>das ist eine Verknüpfung, die aus dem Programmordner hinausführt</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>ein geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>a double quote (&quot;)</source>
        <translation>ein doppeltes Anführungszeichen (&quot;)</translation>
    </message>
    <message>
        <source>the control character %1 (hex)</source>
        <translation>das Steuerzeichen %1 (hex)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A character shown in quotes, as the language quotes it.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>has no name</source>
        <translation>hat keinen Namen</translation>
    </message>
    <message>
        <source>has no symbol</source>
        <translation>hat kein Symbol</translation>
    </message>
    <message>
        <source>has a text over 20 characters</source>
        <translation>hat einen Text mit mehr als 20 Zeichen</translation>
    </message>
    <message>
        <source>has the charge %1, not 1 to 6</source>
        <translation>hat die Ladung %1, nicht 1 bis 6</translation>
    </message>
    <message>
        <source>it is a link to %1 outside the program&apos;s folder</source>
        <translation>das ist eine Verknüpfung auf %1 außerhalb des Programmordners</translation>
    </message>
    <message>
        <source>%1 is a link to %2 outside the program&apos;s folder</source>
        <translation>%1 ist eine Verknüpfung auf %2 außerhalb des Programmordners</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: that open mode is not supported</source>
        <translation>%1 kann nicht geöffnet werden: Diese Öffnungsart wird nicht unterstützt</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends too soon, after %n bytes</source>
        <translation>
            <numerusform>%1 endet zu früh, nach %n Byte</numerusform>
            <numerusform>%1 endet zu früh, nach %n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds an object of type %2 that cannot be read here</source>
        <translation>%1 enthält ein Objekt vom Typ %2, das hier nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>cannot save %1: it holds an object of an unregistered type</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei enthält ein Objekt eines nicht registrierten Typs</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>1 to %1</source>
        <translation>1 bis %1</translation>
    </message>
</context>
<context>
    <name>ions</name>
    <message>
        <source>The Undo was not made, as the lists are no longer the ones it would undo.</source>
        <translation>Rückgängig wurde nicht ausgeführt, da die Listen nicht mehr die sind, die es zurücknehmen würde.</translation>
    </message>
    <message>
        <source>What the Undo would do is already so in the lists as read.</source>
        <translation>Was Rückgängig bewirken würde, steht schon so in den gelesenen Listen.</translation>
    </message>
    <message>
        <source>The Undo was made again to what was read.</source>
        <translation>Rückgängig wurde auf dem Gelesenen noch einmal ausgeführt.</translation>
    </message>
    <message>
        <source>The cation list file %1 was changed by another program after this program read it.</source>
        <translation>Die Kationenlistendatei %1 wurde von einem anderen Programm geändert, nachdem dieses Programm sie gelesen hatte.</translation>
    </message>
    <message>
        <source>The anion list file %1 was changed by another program after this program read it.</source>
        <translation>Die Anionenlistendatei %1 wurde von einem anderen Programm geändert, nachdem dieses Programm sie gelesen hatte.</translation>
    </message>
    <message>
        <source>The ion list files %1 and %2 were changed by another program after this program read them.</source>
        <translation>Die Ionenlistendateien %1 und %2 wurden von einem anderen Programm geändert, nachdem dieses Programm sie gelesen hatte.</translation>
    </message>
    <message>
        <source>The ion lists could not be saved.</source>
        <translation>Die Ionenlisten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The change stays in the lists on the screen, and the next change to a list, or quitting the program, tries to save it again.</source>
        <translation>Die Änderung bleibt in den Listen auf dem Bildschirm, und die nächste Änderung an einer Liste oder das Beenden des Programms versucht, sie erneut zu speichern.</translation>
    </message>
    <message>
        <source>The cation list file %1 was not found. The program starts with an empty cation list; the file is made when a list is next changed.</source>
        <translation>Die Kationenlistendatei %1 wurde nicht gefunden. Das Programm beginnt mit einer leeren Kationenliste; die Datei wird angelegt, wenn eine Liste das nächste Mal geändert wird.</translation>
    </message>
    <message>
        <source>The anion list file %1 was not found. The program starts with an empty anion list; the file is made when a list is next changed.</source>
        <translation>Die Anionenlistendatei %1 wurde nicht gefunden. Das Programm beginnt mit einer leeren Anionenliste; die Datei wird angelegt, wenn eine Liste das nächste Mal geändert wird.</translation>
    </message>
    <message>
        <source>The program starts with an empty cation list, which cannot be saved until that folder is renamed or moved.</source>
        <translation>Das Programm beginnt mit einer leeren Kationenliste, die erst gespeichert werden kann, wenn dieser Ordner umbenannt oder verschoben wird.</translation>
    </message>
    <message>
        <source>The program starts with an empty anion list, which cannot be saved until that folder is renamed or moved.</source>
        <translation>Das Programm beginnt mit einer leeren Anionenliste, die erst gespeichert werden kann, wenn dieser Ordner umbenannt oder verschoben wird.</translation>
    </message>
    <message>
        <source>The program starts with an empty cation list, which cannot be saved until that file is renamed or moved.</source>
        <translation>Das Programm beginnt mit einer leeren Kationenliste, die erst gespeichert werden kann, wenn diese Datei umbenannt oder verschoben wird.</translation>
    </message>
    <message>
        <source>The program starts with an empty anion list, which cannot be saved until that file is renamed or moved.</source>
        <translation>Das Programm beginnt mit einer leeren Anionenliste, die erst gespeichert werden kann, wenn diese Datei umbenannt oder verschoben wird.</translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n cation it could read.</source>
        <translation>
            <numerusform>Das Programm beginnt mit dem %n Kation, das es lesen konnte.</numerusform>
            <numerusform>Das Programm beginnt mit den %n Kationen, die es lesen konnte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n cations it could read.</source>
        <translation>
            <numerusform>Das Programm beginnt mit dem %n Kation, das es lesen konnte.</numerusform>
            <numerusform>Das Programm beginnt mit den %n Kationen, die es lesen konnte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n anion it could read.</source>
        <translation>
            <numerusform>Das Programm beginnt mit dem %n Anion, das es lesen konnte.</numerusform>
            <numerusform>Das Programm beginnt mit den %n Anionen, die es lesen konnte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n anions it could read.</source>
        <translation>
            <numerusform>Das Programm beginnt mit dem %n Anion, das es lesen konnte.</numerusform>
            <numerusform>Das Programm beginnt mit den %n Anionen, die es lesen konnte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was is kept as %1 before the list is saved again.</source>
        <translation>Die Datei wird, wie sie war, als %1 aufbewahrt, bevor die Liste erneut gespeichert wird.</translation>
    </message>
    <message>
        <source>You must put an entry in the name and symbol box!!</source>
        <translation>Sie müssen einen Namen und ein Symbol eingeben!!</translation>
    </message>
    <message>
        <source>A name or symbol may have at most 20 characters!!</source>
        <translation>Ein Name oder Symbol darf höchstens 20 Zeichen haben!!</translation>
    </message>
    <message>
        <source>The name may not hold %1. A name holds only letters, digits, blanks, parentheses, hyphens (-) and apostrophes (&apos;).</source>
        <translation>Der Name darf %1 nicht enthalten. Ein Name enthält nur Buchstaben, Ziffern, Leerzeichen, runde Klammern, Bindestriche (-) und Apostrophe (&apos;).</translation>
    </message>
    <message>
        <source>The symbol may not hold %1. A symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets.</source>
        <translation>Das Symbol darf %1 nicht enthalten. Ein Symbol enthält nur die Buchstaben A bis Z und a bis z, Ziffern, runde und eckige Klammern.</translation>
    </message>
    <message>
        <source>You must put an reasonable oxidation state in the charge box!!</source>
        <translation>Sie müssen eine sinnvolle Oxidationszahl als Ladung eingeben!!</translation>
    </message>
    <message>
        <source>Do not use negative numbers!!</source>
        <translation>Verwenden Sie keine negativen Zahlen!!</translation>
    </message>
    <message numerus="yes">
        <source>The cation list is full: it holds %n ions, the most a list can hold. Delete an ion before you add another.</source>
        <translation>
            <numerusform>Die Kationenliste ist voll: Sie enthält %n Ion, so viele, wie eine Liste fassen kann. Löschen Sie ein Ion, bevor Sie ein weiteres hinzufügen.</numerusform>
            <numerusform>Die Kationenliste ist voll: Sie enthält %n Ionen, so viele, wie eine Liste fassen kann. Löschen Sie ein Ion, bevor Sie ein weiteres hinzufügen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The anion list is full: it holds %n ions, the most a list can hold. Delete an ion before you add another.</source>
        <translation>
            <numerusform>Die Anionenliste ist voll: Sie enthält %n Ion, so viele, wie eine Liste fassen kann. Löschen Sie ein Ion, bevor Sie ein weiteres hinzufügen.</numerusform>
            <numerusform>Die Anionenliste ist voll: Sie enthält %n Ionen, so viele, wie eine Liste fassen kann. Löschen Sie ein Ion, bevor Sie ein weiteres hinzufügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must put an number that exists!! Use the value to the left of the ion you want to change</source>
        <translation>Sie müssen eine vorhandene Nummer eingeben!! Verwenden Sie die Zahl links neben dem Ion, das Sie ändern möchten</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!!</source>
        <translation>Die Werte müssen im Bereich der aufgelisteten Kationen und Anionen liegen!!</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2 (%3 is %4&apos;s). Add it anyway?</source>
        <translation>%1 ist keine chemische Formel: %2 (%3 ist das von %4). Trotzdem hinzufügen?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2 (%3 is %4&apos;s). Change it anyway?</source>
        <translation>%1 ist keine chemische Formel: %2 (%3 ist das von %4). Trotzdem ändern?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2. Add it anyway?</source>
        <translation>%1 ist keine chemische Formel: %2. Trotzdem hinzufügen?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2. Change it anyway?</source>
        <translation>%1 ist keine chemische Formel: %2. Trotzdem ändern?</translation>
    </message>
    <message>
        <source>%1 (%2) is already number %3. Add it again?</source>
        <translation>%1 (%2) ist schon Nummer %3. Noch einmal hinzufügen?</translation>
    </message>
    <message>
        <source>the ion lists were not saved</source>
        <translation>die Ionenlisten wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>Your change of number %1 of the cation list, %2 (%3), was made again to what was read.</source>
        <translation>Ihre Änderung von Nummer %1 der Kationenliste, %2 (%3), wurde auf dem Gelesenen noch einmal ausgeführt.</translation>
    </message>
    <message>
        <source>Your change of number %1 of the anion list, %2 (%3), was made again to what was read.</source>
        <translation>Ihre Änderung von Nummer %1 der Anionenliste, %2 (%3), wurde auf dem Gelesenen noch einmal ausgeführt.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), is already in what was read, as number %3 of the cation list, so it was not added again.</source>
        <translation>Ihr neues Ion, %1 (%2), steht schon im Gelesenen, als Nummer %3 der Kationenliste, und wurde daher nicht noch einmal hinzugefügt.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), is already in what was read, as number %3 of the anion list, so it was not added again.</source>
        <translation>Ihr neues Ion, %1 (%2), steht schon im Gelesenen, als Nummer %3 der Anionenliste, und wurde daher nicht noch einmal hinzugefügt.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was not added: the cation list is full.</source>
        <translation>Ihr neues Ion, %1 (%2), wurde nicht hinzugefügt: Die Kationenliste ist voll.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was not added: the anion list is full.</source>
        <translation>Ihr neues Ion, %1 (%2), wurde nicht hinzugefügt: Die Anionenliste ist voll.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was added to what was read, as number %3 of the cation list.</source>
        <translation>Ihr neues Ion, %1 (%2), wurde dem Gelesenen hinzugefügt, als Nummer %3 der Kationenliste.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was added to what was read, as number %3 of the anion list.</source>
        <translation>Ihr neues Ion, %1 (%2), wurde dem Gelesenen hinzugefügt, als Nummer %3 der Anionenliste.</translation>
    </message>
    <message>
        <source>The cation list as read no longer holds %1 (%2) with charge %3, so there was nothing to delete.</source>
        <translation>Die gelesene Kationenliste enthält %1 (%2) mit Ladung %3 nicht mehr; es gab also nichts zu löschen.</translation>
    </message>
    <message>
        <source>The anion list as read no longer holds %1 (%2) with charge %3, so there was nothing to delete.</source>
        <translation>Die gelesene Anionenliste enthält %1 (%2) mit Ladung %3 nicht mehr; es gab also nichts zu löschen.</translation>
    </message>
    <message>
        <source>The cation list as read holds %1 (%2) with charge %3 no more often than your Delete left it, so it was not deleted again.</source>
        <translation>Die gelesene Kationenliste enthält %1 (%2) mit Ladung %3 nicht öfter, als Ihr Löschen es übrig ließ; es wurde daher nicht noch einmal gelöscht.</translation>
    </message>
    <message>
        <source>The anion list as read holds %1 (%2) with charge %3 no more often than your Delete left it, so it was not deleted again.</source>
        <translation>Die gelesene Anionenliste enthält %1 (%2) mit Ladung %3 nicht öfter, als Ihr Löschen es übrig ließ; es wurde daher nicht noch einmal gelöscht.</translation>
    </message>
    <message>
        <source>Your change is already made in what was read: number %1 of the cation list is %2 (%3).</source>
        <translation>Ihre Änderung steht schon im Gelesenen: Nummer %1 der Kationenliste ist %2 (%3).</translation>
    </message>
    <message>
        <source>Your change is already made in what was read: number %1 of the anion list is %2 (%3).</source>
        <translation>Ihre Änderung steht schon im Gelesenen: Nummer %1 der Anionenliste ist %2 (%3).</translation>
    </message>
    <message>
        <source>Your change was not made, as the cation list as read no longer holds %1 (%2) with charge %3: look at the lists and make it again if it is still wanted.</source>
        <translation>Ihre Änderung wurde nicht ausgeführt, da die gelesene Kationenliste %1 (%2) mit Ladung %3 nicht mehr enthält: Sehen Sie sich die Listen an und nehmen Sie die Änderung erneut vor, wenn sie noch gewünscht ist.</translation>
    </message>
    <message>
        <source>Your change was not made, as the anion list as read no longer holds %1 (%2) with charge %3: look at the lists and make it again if it is still wanted.</source>
        <translation>Ihre Änderung wurde nicht ausgeführt, da die gelesene Anionenliste %1 (%2) mit Ladung %3 nicht mehr enthält: Sehen Sie sich die Listen an und nehmen Sie die Änderung erneut vor, wenn sie noch gewünscht ist.</translation>
    </message>
    <message>
        <source>The lists as read were sorted again.</source>
        <translation>Die gelesenen Listen wurden noch einmal sortiert.</translation>
    </message>
    <message>
        <source>The lists were read again from the files.</source>
        <translation>Die Listen wurden neu aus den Dateien gelesen.</translation>
    </message>
    <message>
        <source>The cation list was read again from its file.</source>
        <translation>Die Kationenliste wurde neu aus ihrer Datei gelesen.</translation>
    </message>
    <message>
        <source>The anion list was read again from its file.</source>
        <translation>Die Anionenliste wurde neu aus ihrer Datei gelesen.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Cations:</source>
        <translation>Kationen:</translation>
    </message>
    <message>
        <source>Cations</source>
        <translation>Kationen</translation>
    </message>
    <message>
        <source>Anions</source>
        <translation>Anionen</translation>
    </message>
    <message>
        <source>Anions:</source>
        <translation>Anionen:</translation>
    </message>
    <message>
        <source>Name:                 Symbol:               Charge</source>
        <translation>Name:                 Symbol:               Ladung</translation>
    </message>
    <message>
        <source>The language file %1 cannot be read (%2): the compound names follow US English.</source>
        <translation>Die Sprachdatei %1 kann nicht gelesen werden (%2): Die Namen der Verbindungen folgen dem US-Englischen.</translation>
    </message>
    <message>
        <source>The language file %1 names %2, a language the program has no compound names for: they follow US English.</source>
        <translation>Die Sprachdatei %1 nennt %2, eine Sprache, für die das Programm keine Namen von Verbindungen hat: Sie folgen dem US-Englischen.</translation>
    </message>
</context>
<context>
    <name>judge</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>A symbol is a capital letter and its small letters: write %1 and %2, not %3 and %4.</source>
        <translation>Ein Symbol besteht aus einem Großbuchstaben und seinen Kleinbuchstaben: Schreibe %1 und %2, nicht %3 und %4.</translation>
    </message>
    <message>
        <source>A symbol is a capital letter and its small letters: write %1, not %2.</source>
        <translation>Ein Symbol besteht aus einem Großbuchstaben und seinen Kleinbuchstaben: Schreibe %1, nicht %2.</translation>
    </message>
    <message>
        <source>A symbol starts with a capital letter: write %1 and %2, not %3 and %4.</source>
        <translation>Ein Symbol beginnt mit einem Großbuchstaben: Schreibe %1 und %2, nicht %3 und %4.</translation>
    </message>
    <message>
        <source>A symbol starts with a capital letter: write %1, not %2.</source>
        <translation>Ein Symbol beginnt mit einem Großbuchstaben: Schreibe %1, nicht %2.</translation>
    </message>
    <message>
        <source>A capital letter starts a new symbol: write %1 and %2, not %3 and %4.</source>
        <translation>Ein Großbuchstabe beginnt ein neues Symbol: Schreibe %1 und %2, nicht %3 und %4.</translation>
    </message>
    <message>
        <source>A capital letter starts a new symbol: write %1, not %2.</source>
        <translation>Ein Großbuchstabe beginnt ein neues Symbol: Schreibe %1, nicht %2.</translation>
    </message>
    <message>
        <source>%1 is %2; %3 is %4.</source>
        <translation>%1 ist %2; %3 ist %4.</translation>
    </message>
    <message>
        <source>%1 is %2; the ion here is %3, %4.</source>
        <translation>%1 ist %2; hier ist das Ion %3, %4.</translation>
    </message>
    <message>
        <source>%1, %5, is %2 and %3 is %4: it takes one %3 for each %1.</source>
        <translation>%1, %5, hat die Ladung %2 und %3 die Ladung %4: Auf jedes %1-Ion kommt ein %3-Ion.</translation>
    </message>
    <message>
        <source>%1 is %2 and %3 is %4: it takes one %3 for each %1.</source>
        <translation>%1 hat die Ladung %2 und %3 die Ladung %4: Auf jedes %1-Ion kommt ein %3-Ion.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %3 for each %1.</source>
        <translation>
            <numerusform>%1, %5, hat die Ladung %2 und %3 die Ladung %4: Auf jedes %1-Ion kommt %n %3-Ion.</numerusform>
            <numerusform>%1, %5, hat die Ladung %2 und %3 die Ladung %4: Auf jedes %1-Ion kommen %n %3-Ionen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %3 for each %1.</source>
        <translation>
            <numerusform>%1 hat die Ladung %2 und %3 die Ladung %4: Auf jedes %1-Ion kommt %n %3-Ion.</numerusform>
            <numerusform>%1 hat die Ladung %2 und %3 die Ladung %4: Auf jedes %1-Ion kommen %n %3-Ionen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %1 for each %3.</source>
        <translation>
            <numerusform>%1, %5, hat die Ladung %2 und %3 die Ladung %4: Auf jedes %3-Ion kommt %n %1-Ion.</numerusform>
            <numerusform>%1, %5, hat die Ladung %2 und %3 die Ladung %4: Auf jedes %3-Ion kommen %n %1-Ionen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %1 for each %3.</source>
        <translation>
            <numerusform>%1 hat die Ladung %2 und %3 die Ladung %4: Auf jedes %3-Ion kommt %n %1-Ion.</numerusform>
            <numerusform>%1 hat die Ladung %2 und %3 die Ladung %4: Auf jedes %3-Ion kommen %n %1-Ionen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %1 for every %6 %3.</source>
        <translation>
            <numerusform>%1, %5, hat die Ladung %2 und %3 die Ladung %4: Auf je %6 %3-Ionen kommt %n %1-Ion.</numerusform>
            <numerusform>%1, %5, hat die Ladung %2 und %3 die Ladung %4: Auf je %6 %3-Ionen kommen %n %1-Ionen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %1 for every %5 %3.</source>
        <translation>
            <numerusform>%1 hat die Ladung %2 und %3 die Ladung %4: Auf je %5 %3-Ionen kommt %n %1-Ion.</numerusform>
            <numerusform>%1 hat die Ladung %2 und %3 die Ladung %4: Auf je %5 %3-Ionen kommen %n %1-Ionen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The ratio is right, but a formula uses the smallest whole numbers: %1, not %2.</source>
        <translation>Das Verhältnis stimmt, aber eine Formel verwendet die kleinsten ganzen Zahlen: %1, nicht %2.</translation>
    </message>
    <message>
        <source>A complex ion is written in square brackets: %1.</source>
        <translation>Ein Komplexion steht in eckigen Klammern: %1.</translation>
    </message>
    <message>
        <source>Write parentheses here, not square brackets: %1.</source>
        <translation>Setze hier runde Klammern, keine eckigen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>To take %n %1 (%2), put it in parentheses: %3.</source>
        <translation>
            <numerusform>Für %n %1-Ion (%2) setze es in Klammern: %3.</numerusform>
            <numerusform>Für %n %1-Ionen (%2) setze das Ion in Klammern: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is only one %1, so it takes no parentheses: %2.</source>
        <translation>Es gibt nur ein %1-Ion, daher keine Klammern: %2.</translation>
    </message>
    <message>
        <source>%1 is a single atom, so it takes no parentheses.</source>
        <translation>%1 ist ein einzelnes Atom und steht daher ohne Klammern.</translation>
    </message>
    <message>
        <source>Write the cation first: %1 (%2), then %3 (%4).</source>
        <translation>Schreibe zuerst das Kation: %1 (%2), dann %3 (%4).</translation>
    </message>
    <message>
        <source>%1 is %2, a molecule; the ion here is %3, %4.</source>
        <translation>%1 ist %2, ein Molekül; hier ist das Ion %3, %4.</translation>
    </message>
    <message>
        <source>Name the anion first, then the cation: %1.</source>
        <translation>Nenne zuerst das Anion, dann das Kation: %1.</translation>
    </message>
    <message>
        <source>Join the anion and the cation with d&apos;: %1.</source>
        <translation>Verbinde Anion und Kation mit d&apos;: %1.</translation>
    </message>
    <message>
        <source>Join the anion and the cation with de: %1.</source>
        <translation>Verbinde Anion und Kation mit de: %1.</translation>
    </message>
    <message>
        <source>Before a vowel or a mute h, de becomes d&apos;: %1.</source>
        <translation>Vor einem Vokal oder einem stummen h wird de zu d&apos;: %1.</translation>
    </message>
    <message>
        <source>Before a consonant, de is written in full: %1.</source>
        <translation>Vor einem Konsonanten wird de ausgeschrieben: %1.</translation>
    </message>
    <message>
        <source>Name the cation first, then the anion, as one word: %1.</source>
        <translation>Nenne zuerst das Kation, dann das Anion, in einem Wort: %1.</translation>
    </message>
    <message>
        <source>A compound name is written as one word: %1.</source>
        <translation>Der Name einer Verbindung wird zusammengeschrieben: %1.</translation>
    </message>
    <message>
        <source>A hyphen follows the Roman numeral: %1.</source>
        <translation>Nach der römischen Zahl steht ein Bindestrich: %1.</translation>
    </message>
    <message>
        <source>Write it as one word, with no hyphen: %1.</source>
        <translation>Schreibe den Namen zusammen, ohne Bindestrich: %1.</translation>
    </message>
    <message>
        <source>Name the cation first, then the anion: %1.</source>
        <translation>Nenne zuerst das Kation, dann das Anion: %1.</translation>
    </message>
    <message>
        <source>%1 is the old name of %2: write %3.</source>
        <translation>%1 ist der alte Name für %2: Schreibe %3.</translation>
    </message>
    <message>
        <source>%1 is the old name of %2; here it is %3: write %4.</source>
        <translation>%1 ist der alte Name für %2; hier ist es %3: Schreibe %4.</translation>
    </message>
    <message>
        <source>Ionic compounds are named without prefixes such as di- or tri-: %1.</source>
        <translation>Ionenverbindungen werden ohne Vorsilben wie di- oder tri- benannt: %1.</translation>
    </message>
    <message>
        <source>%1 has only one charge, %2, so its name takes no Roman numeral.</source>
        <translation>%1 hat nur eine Ladung, %2, daher steht in seinem Namen keine römische Zahl.</translation>
    </message>
    <message>
        <source>The Roman numeral goes in parentheses, right after the name: %1.</source>
        <translation>Die römische Zahl steht in Klammern direkt hinter dem Namen: %1.</translation>
    </message>
    <message>
        <source>%1 can have more than one charge: with %2 (%3) it is %4 here, so %5.</source>
        <translation>%1 kann mehrere Ladungen haben: Mit %2 (%3) hat es hier die Ladung %4, also %5.</translation>
    </message>
    <message>
        <source>%1 can have more than one charge: name it with its Roman numeral, %2.</source>
        <translation>%1 kann mehrere Ladungen haben: Nenne es mit seiner römischen Zahl, %2.</translation>
    </message>
    <message>
        <source>The Roman numeral is the charge: with %1 (%2), %3 is %4 here, so %5.</source>
        <translation>Die römische Zahl ist die Ladung: Mit %1 (%2) hat %3 hier die Ladung %4, also %5.</translation>
    </message>
    <message>
        <source>The Roman numeral is wrong here: it is %1.</source>
        <translation>Die römische Zahl stimmt hier nicht: Richtig ist %1.</translation>
    </message>
    <message>
        <source>%1 is the element; its ion is %2.</source>
        <translation>%1 ist das Element; sein Ion ist %2.</translation>
    </message>
    <message>
        <source>%1 is %2; the formula has %3, which is %4.</source>
        <translation>%1 ist %2; die Formel enthält %3, das ist %4.</translation>
    </message>
    <message>
        <source>%1 is %2 %3; here %4 is %5, which is %6.</source>
        <translation>%1 ist %2 %3; hier ist %4 %5, das ist %6.</translation>
    </message>
    <message>
        <source>Check the spelling: it is %1.</source>
        <translation>Achte auf die Schreibweise: Richtig ist %1.</translation>
    </message>
    <message>
        <source>Check the accents: it is %1.</source>
        <translation>Achte auf Umlaute und Akzente: Richtig ist %1.</translation>
    </message>
    <message>
        <source>Right. Its systematic name is %1.</source>
        <translation>Richtig. Der systematische Name ist %1.</translation>
    </message>
    <message>
        <source>Right. This list writes it %1.</source>
        <translation>Richtig. Diese Liste schreibt sie %1.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The translation %1.qm is not in %2: the texts stay in English.</source>
        <translation>Die Übersetzung %1.qm ist nicht in %2: Die Texte bleiben auf Englisch.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Could not open the printer LPT1 (%1): nothing is reading from it</source>
        <translation>Der Drucker LPT1 (%1) konnte nicht geöffnet werden: Nichts liest von ihm</translation>
    </message>
    <message numerus="yes">
        <source>Could not open the printer LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>Der Drucker LPT1 (%1) konnte nicht geöffnet werden: Er hat %n Sekunde lang nichts angenommen</numerusform>
            <numerusform>Der Drucker LPT1 (%1) konnte nicht geöffnet werden: Er hat %n Sekunden lang nichts angenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open the printer LPT1 (%1): %2</source>
        <translation>Der Drucker LPT1 (%1) konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not write to the printer LPT1 (%1): nothing is reading from it</source>
        <translation>Auf den Drucker LPT1 (%1) konnte nicht geschrieben werden: Nichts liest von ihm</translation>
    </message>
    <message numerus="yes">
        <source>Could not write to the printer LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>Auf den Drucker LPT1 (%1) konnte nicht geschrieben werden: Er hat %n Sekunde lang nichts angenommen</numerusform>
            <numerusform>Auf den Drucker LPT1 (%1) konnte nicht geschrieben werden: Er hat %n Sekunden lang nichts angenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not write to the printer LPT1 (%1): %2</source>
        <translation>Auf den Drucker LPT1 (%1) konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not finish the printout on LPT1 (%1): nothing is reading from it</source>
        <translation>Der Ausdruck auf LPT1 (%1) konnte nicht abgeschlossen werden: Nichts liest vom Drucker</translation>
    </message>
    <message numerus="yes">
        <source>Could not finish the printout on LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>Der Ausdruck auf LPT1 (%1) konnte nicht abgeschlossen werden: Der Drucker hat %n Sekunde lang nichts angenommen</numerusform>
            <numerusform>Der Ausdruck auf LPT1 (%1) konnte nicht abgeschlossen werden: Der Drucker hat %n Sekunden lang nichts angenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not finish the printout on LPT1 (%1): %2</source>
        <translation>Der Ausdruck auf LPT1 (%1) konnte nicht abgeschlossen werden: %2</translation>
    </message>
    <message>
        <source>The printer LPT1 (%1) is closed</source>
        <translation>Der Drucker LPT1 (%1) ist geschlossen</translation>
    </message>
    <message>
        <source>There is no printer device %1</source>
        <translation>Es gibt kein Druckergerät %1</translation>
    </message>
    <message>
        <source>The printout was cancelled in its preview</source>
        <translation>Der Ausdruck wurde in der Vorschau abgebrochen</translation>
    </message>
    <message>
        <source>Make sure your printer is ready.</source>
        <translation>Vergewissern Sie sich, dass der Drucker bereit ist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vorschau - %1</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>There is no printer on this computer: each printout is kept as a PDF in the folder Printouts.</source>
        <translation>Dieser Computer hat keinen Drucker: Jeder Ausdruck wird als PDF im Ordner Printouts abgelegt.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Sending %1 to the printer %2</source>
        <translation>%1 wird an den Drucker %2 gesendet</translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation>Warten auf den Drucker…</translation>
    </message>
    <message>
        <source>Printing %1: page %2 of %3</source>
        <translation>%1 wird gedruckt: Seite %2 von %3</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation>%1: Seite %2 von %3</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>a dialog template&apos;s button</comment>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cannot find the help file &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Help files belong in the program&apos;s folder.</source>
        <translation>Hilfedateien gehören in den Programmordner.</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Could not write the printout %1: %2</source>
        <translation>Der Ausdruck %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write the printout %1: the pages could not be drawn</source>
        <translation>Der Ausdruck %1 konnte nicht geschrieben werden: Die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>%1 title picture</source>
        <translation>Titelbild von %1</translation>
    </message>
    <message>
        <source>P&amp;revious Page</source>
        <translation>&amp;Vorige Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: the pages could not be drawn</source>
        <translation>Auf dem Drucker %1 konnte nicht gedruckt werden: Die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: the print system refused the job</source>
        <translation>Auf dem Drucker %1 konnte nicht gedruckt werden: Das Drucksystem hat den Auftrag abgelehnt</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: %2</source>
        <translation>Auf dem Drucker %1 konnte nicht gedruckt werden: %2</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: it does not take the printout</source>
        <translation>Auf dem Drucker %1 konnte nicht gedruckt werden: Er nimmt den Ausdruck nicht an</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: it stopped after page %2</source>
        <translation>Auf dem Drucker %1 konnte nicht gedruckt werden: Er hat nach Seite %2 aufgehört</translation>
    </message>
    <message>
        <source>The printout was cancelled</source>
        <translation>Der Ausdruck wurde abgebrochen</translation>
    </message>
    <message>
        <source>The printer LPT1 is closed</source>
        <translation>Der Drucker LPT1 ist geschlossen</translation>
    </message>
    <message numerus="yes">
        <source>The print system did not answer within %n seconds.</source>
        <translation>
            <numerusform>Das Drucksystem hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Das Drucksystem hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The printer %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>Der Drucker %1 hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Der Drucker %1 hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the printout as a PDF instead?</source>
        <translation>Den Ausdruck stattdessen als PDF speichern?</translation>
    </message>
    <message>
        <source>The printout was saved as %1.</source>
        <translation>Der Ausdruck wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>You are correct!!</source>
        <translation>Das ist richtig!!</translation>
    </message>
    <message>
        <source>You are incorrect!!  %1</source>
        <translation>Das ist falsch!!  %1</translation>
    </message>
    <message>
        <source>Your answer: </source>
        <translation>Deine Antwort: </translation>
    </message>
    <message>
        <source>Correct answer: </source>
        <translation>Richtige Antwort: </translation>
    </message>
    <message>
        <source>You are incorrect!! </source>
        <translation>Das ist falsch!! </translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>Deine Antwort: %1</translation>
    </message>
    <message>
        <source>Correct answer: %1</source>
        <translation>Richtige Antwort: %1</translation>
    </message>
    <message>
        <source>Name the following compound:</source>
        <translation>Benenne die folgende Verbindung:</translation>
    </message>
    <message>
        <source>What is the formula for the following compound:</source>
        <translation>Wie lautet die Formel der folgenden Verbindung:</translation>
    </message>
    <message>
        <source>Review: %1 of %2 left</source>
        <translation>Wiederholung: noch %1 von %2</translation>
    </message>
    <message>
        <source>Number correct: %1  out of: %2</source>
        <translation>Richtig: %1  von: %2</translation>
    </message>
    <message>
        <source>Press Enter when done.</source>
        <translation>Drücke Eingabe, wenn du fertig bist.</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice Results for: </source>
        <translation>Übungsergebnisse Symbole und Ladungen für: </translation>
    </message>
    <message>
        <source>Number tried:%1 out of %2</source>
        <translation>Richtig:%1 von %2</translation>
    </message>
    <message>
        <source>Make sure your printer is ready!!</source>
        <translation>Vergewissere dich, dass der Drucker bereit ist!!</translation>
    </message>
    <message>
        <source>Practice report</source>
        <translation>Übungsbericht</translation>
    </message>
    <message>
        <source>Practice results</source>
        <translation>Übungsergebnisse</translation>
    </message>
    <message>
        <source>The practice report could not be printed.</source>
        <translation>Der Übungsbericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The practice results could not be printed.</source>
        <translation>Die Übungsergebnisse konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>This score is not in the results log; the lines already there are kept.</source>
        <translation>Dieser Punktestand steht nicht im Ergebnisprotokoll; die Zeilen, die schon darin stehen, bleiben erhalten.</translation>
    </message>
    <message>
        <source>Do you want to print out practice results?</source>
        <translation>Möchtest du deine Übungsergebnisse drucken?</translation>
    </message>
    <message numerus="yes">
        <source>Review: %n compound you missed will be asked again, each until you answer it right.</source>
        <translation>
            <numerusform>Wiederholung: %n Verbindung, die du falsch beantwortet hast, wird noch einmal gefragt, bis du sie richtig beantwortest.</numerusform>
            <numerusform>Wiederholung: %n Verbindungen, die du falsch beantwortet hast, werden noch einmal gefragt, jede, bis du sie richtig beantwortest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review: %n compounds you missed will be asked again, each until you answer it right.</source>
        <translation>
            <numerusform>Wiederholung: %n Verbindung, die du falsch beantwortet hast, wird noch einmal gefragt, bis du sie richtig beantwortest.</numerusform>
            <numerusform>Wiederholung: %n Verbindungen, die du falsch beantwortet hast, werden noch einmal gefragt, jede, bis du sie richtig beantwortest.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing to review: you have missed no compound since the score was last reset.</source>
        <translation>Es gibt nichts zu wiederholen: Du hast seit dem letzten Zurücksetzen des Punktestands keine Verbindung falsch beantwortet.</translation>
    </message>
    <message>
        <source>Review done: you have answered every compound you missed right. Practice goes on with new questions.</source>
        <translation>Wiederholung fertig: Du hast jede Verbindung, die du falsch hattest, richtig beantwortet. Die Übung geht mit neuen Fragen weiter.</translation>
    </message>
    <message>
        <source>The practice ends here: the cation and anion lists are empty now, so there is no question left to ask.</source>
        <translation>Die Übung endet hier: Die Kationen- und die Anionenliste sind jetzt leer, es gibt also keine Frage mehr.</translation>
    </message>
    <message>
        <source>The practice ends here: the cation list is empty now, so there is no question left to ask.</source>
        <translation>Die Übung endet hier: Die Kationenliste ist jetzt leer, es gibt also keine Frage mehr.</translation>
    </message>
    <message>
        <source>The practice ends here: the anion list is empty now, so there is no question left to ask.</source>
        <translation>Die Übung endet hier: Die Anionenliste ist jetzt leer, es gibt also keine Frage mehr.</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Right: %1   Tried: %2   Percent: %3</source>
        <translation>Richtig: %1   Versucht: %2   Prozent: %3</translation>
    </message>
    <message>
        <source>Missed: none</source>
        <translation>Falsch: keine</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice Report for: </source>
        <translation>Übungsbericht Symbole und Ladungen für: </translation>
    </message>
    <message>
        <source>cannot add to the results log %1: %2</source>
        <translation>das Ergebnisprotokoll %1 kann nicht ergänzt werden: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>cannot add to the results log %1: another program keeps it locked</source>
        <translation>das Ergebnisprotokoll %1 kann nicht ergänzt werden: Ein anderes Programm hält es gesperrt</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>none of the compounds missed in %1 can be made from the lists any more</source>
        <translation>keine der in %1 verfehlten Verbindungen lässt sich noch aus den Listen bilden</translation>
    </message>
    <message>
        <source>%1 is not a results log (its first line is not &quot;%2&quot; with tabs): nothing was added</source>
        <translation>%1 ist kein Ergebnisprotokoll (seine erste Zeile ist nicht „%2“ mit Tabulatoren): nichts wurde hinzugefügt</translation>
    </message>
    <message>
        <source>%1 is not a results log (its first line is not &quot;%2&quot; with tabs)</source>
        <translation>%1 ist kein Ergebnisprotokoll (seine erste Zeile ist nicht „%2“ mit Tabulatoren)</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no practice result</source>
        <translation>%1 ist beschädigt: Zeile %2 ist kein Übungsergebnis</translation>
    </message>
    <message>
        <source>%1 holds no missed compound to make a quiz of</source>
        <translation>%1 enthält keine verfehlte Verbindung, aus der sich ein Test machen ließe</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message numerus="yes">
        <source>%n question is marked ?: no pair of today&apos;s ion lists gives it.</source>
        <translation>
            <numerusform>%n Frage ist mit ? markiert: Kein Ionenpaar der heutigen Listen ergibt sie.</numerusform>
            <numerusform>%n Fragen sind mit ? markiert: Kein Ionenpaar der heutigen Listen ergibt sie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions are marked ?: no pair of today&apos;s ion lists gives them.</source>
        <translation>
            <numerusform>%n Frage ist mit ? markiert: Kein Ionenpaar der heutigen Listen ergibt sie.</numerusform>
            <numerusform>%n Fragen sind mit ? markiert: Kein Ionenpaar der heutigen Listen ergibt sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message numerus="yes">
        <source>These highest cation and anion numbers allow only %n different version, not %1. Choose larger numbers or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Diese höchsten Kationen- und Anionennummern lassen nur %n verschiedene Fassung zu, nicht %1. Wählen Sie größere Nummern oder weniger Fassungen; es wurde nichts erstellt.</numerusform>
            <numerusform>Diese höchsten Kationen- und Anionennummern lassen nur %n verschiedene Fassungen zu, nicht %1. Wählen Sie größere Nummern oder weniger Fassungen; es wurde nichts erstellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These highest cation and anion numbers allow only %n different versions, not %1. Choose larger numbers or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Diese höchsten Kationen- und Anionennummern lassen nur %n verschiedene Fassung zu, nicht %1. Wählen Sie größere Nummern oder weniger Fassungen; es wurde nichts erstellt.</numerusform>
            <numerusform>Diese höchsten Kationen- und Anionennummern lassen nur %n verschiedene Fassungen zu, nicht %1. Wählen Sie größere Nummern oder weniger Fassungen; es wurde nichts erstellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows only %n different version, not %1. Choose more ions, more questions or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Diese Auswahl lässt nur %n verschiedene Fassung zu, nicht %1. Wählen Sie mehr Ionen, mehr Fragen oder weniger Fassungen; es wurde nichts erstellt.</numerusform>
            <numerusform>Diese Auswahl lässt nur %n verschiedene Fassungen zu, nicht %1. Wählen Sie mehr Ionen, mehr Fragen oder weniger Fassungen; es wurde nichts erstellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows only %n different versions, not %1. Choose more ions, more questions or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Diese Auswahl lässt nur %n verschiedene Fassung zu, nicht %1. Wählen Sie mehr Ionen, mehr Fragen oder weniger Fassungen; es wurde nichts erstellt.</numerusform>
            <numerusform>Diese Auswahl lässt nur %n verschiedene Fassungen zu, nicht %1. Wählen Sie mehr Ionen, mehr Fragen oder weniger Fassungen; es wurde nichts erstellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Fassung %1</translation>
    </message>
    <message>
        <source>A class set has %1 to %2 versions.</source>
        <translation>Ein Klassensatz hat %1 bis %2 Fassungen.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a run of files: qu-a.quz to qu-d.quz</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of files</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two of a list of files</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The class set is saved as %1: names are cut to 6 characters.</source>
        <translation>Der Klassensatz wird als %1 gespeichert: Namen werden auf 6 Zeichen gekürzt.</translation>
    </message>
    <message>
        <source>The class set is saved as %1.</source>
        <translation>Der Klassensatz wird als %1 gespeichert.</translation>
    </message>
    <message>
        <source>%1 already exists. Overwrite it?</source>
        <translation>%1 existiert schon. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 already exist. Overwrite them?</source>
        <translation>%1 existieren schon. Überschreiben?</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>The export names no file</source>
        <translation>Der Export nennt keine Datei</translation>
    </message>
    <message>
        <source>There are no cations to make a quiz from.</source>
        <translation>Es gibt keine Kationen, aus denen ein Test erstellt werden kann.</translation>
    </message>
    <message>
        <source>There are no anions to make a quiz from.</source>
        <translation>Es gibt keine Anionen, aus denen ein Test erstellt werden kann.</translation>
    </message>
    <message>
        <source>The highest cation and anion numbers must be at least 1.</source>
        <translation>Die höchste Kationen- und Anionennummer müssen mindestens 1 sein.</translation>
    </message>
    <message>
        <source>None of these compounds is in the lists any more.</source>
        <translation>Keine dieser Verbindungen steht noch in den Listen.</translation>
    </message>
    <message numerus="yes">
        <source>This selection allows at most %n question, not %1.</source>
        <translation>
            <numerusform>Diese Auswahl lässt höchstens %n Frage zu, nicht %1.</numerusform>
            <numerusform>Diese Auswahl lässt höchstens %n Fragen zu, nicht %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows at most %n questions, not %1.</source>
        <translation>
            <numerusform>Diese Auswahl lässt höchstens %n Frage zu, nicht %1.</numerusform>
            <numerusform>Diese Auswahl lässt höchstens %n Fragen zu, nicht %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>This quiz would have %1 lines, but a quiz holds at most %2.</source>
        <translation>Dieser Test hätte %1 Zeilen, ein Test fasst aber höchstens %2.</translation>
    </message>
    <message numerus="yes">
        <source>With this heading it can ask at most %n questions: choose smaller highest cation and anion numbers.</source>
        <translation>
            <numerusform>Mit diesen Kopfzeilen kann er höchstens %n Frage stellen: Wählen Sie kleinere höchste Kationen- und Anionennummern.</numerusform>
            <numerusform>Mit diesen Kopfzeilen kann er höchstens %n Fragen stellen: Wählen Sie kleinere höchste Kationen- und Anionennummern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With this heading it can ask at most %n questions: choose fewer questions.</source>
        <translation>
            <numerusform>Mit diesen Kopfzeilen kann er höchstens %n Frage stellen: Wählen Sie weniger Fragen.</numerusform>
            <numerusform>Mit diesen Kopfzeilen kann er höchstens %n Fragen stellen: Wählen Sie weniger Fragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The heading alone is too long: shorten it.</source>
        <translation>Die Kopfzeilen allein sind zu lang: Kürzen Sie sie.</translation>
    </message>
    <message>
        <source>Write formulas for the following compounds: </source>
        <translation>Schreibe die Formeln der folgenden Verbindungen: </translation>
    </message>
    <message>
        <source>Write names for the following compounds: </source>
        <translation>Schreibe die Namen der folgenden Verbindungen: </translation>
    </message>
    <message>
        <source>Quiz Heading - %1</source>
        <translation>Kopfzeilen des Tests - %1</translation>
    </message>
    <message>
        <source>The heading could not be saved.</source>
        <translation>Die Kopfzeilen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The heading could not be saved; the quiz is made from it all the same.</source>
        <translation>Die Kopfzeilen konnten nicht gespeichert werden; der Test wird trotzdem mit ihnen erstellt.</translation>
    </message>
    <message>
        <source>Do you want to save the quiz?</source>
        <translation>Möchten Sie den Test speichern?</translation>
    </message>
    <message>
        <source>There is no quiz to export. Make one with New or Class Set or open one with Open first.</source>
        <translation>Es gibt keinen Test zum Exportieren. Erstellen Sie zuerst einen mit Neu oder Klassensatz, oder öffnen Sie einen mit Öffnen.</translation>
    </message>
    <message>
        <source>The quiz was exported as %1.</source>
        <translation>Der Test wurde als %1 exportiert.</translation>
    </message>
    <message>
        <source>The quiz was not exported whole.</source>
        <translation>Der Test wurde nicht vollständig exportiert.</translation>
    </message>
    <message>
        <source>The quiz was not exported.</source>
        <translation>Der Test wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>The quiz could not be printed.</source>
        <translation>Der Test konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The quiz file could not be opened; the quiz stays as it was.</source>
        <translation>Die Testdatei konnte nicht geöffnet werden; der Test bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Only part of the quiz file could be read; the quiz window shows that part.</source>
        <translation>Nur ein Teil der Testdatei konnte gelesen werden; das Testfenster zeigt diesen Teil.</translation>
    </message>
    <message>
        <source>You may not use a space in a file name!!</source>
        <translation>Ein Dateiname darf keine Leerzeichen enthalten!!</translation>
    </message>
    <message>
        <source>File Already Exists.  Overwrite?</source>
        <translation>Die Datei existiert schon.  Überschreiben?</translation>
    </message>
    <message>
        <source>The quiz was not saved.</source>
        <translation>Der Test wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>There is no quiz to make an answer key for. Make one with New or open one with Open first.</source>
        <translation>Es gibt keinen Test für ein Lösungsblatt. Erstellen Sie zuerst einen mit Neu, oder öffnen Sie einen mit Öffnen.</translation>
    </message>
    <message>
        <source>The answer key could not be printed.</source>
        <translation>Das Lösungsblatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>You must put a number of versions from 2 to 26!!</source>
        <translation>Sie müssen eine Anzahl von Fassungen von 2 bis 26 eingeben!!</translation>
    </message>
    <message>
        <source>Class set, %1</source>
        <translation>Klassensatz, %1</translation>
    </message>
    <message>
        <source>Answer keys, %1</source>
        <translation>Lösungsblätter, %1</translation>
    </message>
    <message>
        <source>The class set could not be printed.</source>
        <translation>Der Klassensatz konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Class set</source>
        <translation>Klassensatz</translation>
    </message>
    <message>
        <source>The answer keys could not be printed.</source>
        <translation>Die Lösungsblätter konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Lösungsblätter</translation>
    </message>
    <message>
        <source>Do you want to save the class set?</source>
        <translation>Möchten Sie den Klassensatz speichern?</translation>
    </message>
    <message>
        <source>The class set was not saved whole.</source>
        <translation>Der Klassensatz wurde nicht vollständig gespeichert.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a quiz file</source>
        <translation>es ist ein Ordner, keine Testdatei</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>The quiz file %1 could not be deleted: %2.</source>
        <translation>Die Testdatei %1 konnte nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>Names and Formulas Practice</source>
        <translation>Namen und Formeln üben</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Answer &amp;Key</source>
        <translation>&amp;Lösungsblatt</translation>
    </message>
    <message>
        <source>Class &amp;Set</source>
        <translation>&amp;Klassensatz</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>Liste &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Exit...Alt-X</source>
        <translation>&amp;Beenden...Alt-X</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Druckein&amp;richtung...</translation>
    </message>
    <message>
        <source>Pre&amp;view Printouts</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <source>Choose &amp;Ions...</source>
        <translation>Ionen &amp;wählen...</translation>
    </message>
    <message>
        <source>&amp;Quiz from Selection</source>
        <translation>&amp;Test aus Auswahl</translation>
    </message>
    <message>
        <source>Class &amp;Set from Selection</source>
        <translation>&amp;Klassensatz aus Auswahl</translation>
    </message>
    <message>
        <source>&amp;Practice Selection</source>
        <translation>&amp;Auswahl üben</translation>
    </message>
    <message>
        <source>Quiz of Class &amp;Misses...</source>
        <translation>Test der Klassen&amp;fehler...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Index...F1</source>
        <translation>&amp;Hilfeindex...F1</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>Print &amp;Results</source>
        <translation>&amp;Ergebnisse drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Übung &amp;beenden</translation>
    </message>
    <message>
        <source>Review &amp;Missed</source>
        <translation>&amp;Fehler wiederholen</translation>
    </message>
    <message>
        <source>Print Re&amp;port</source>
        <translation>Bericht &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Done Editing Heading</source>
        <translation>&amp;Kopfzeilen fertig</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Print</source>
        <translation>&amp;Nicht drucken</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Monatomic</source>
        <translation>Einatomig</translation>
    </message>
    <message>
        <source>Polyatomic</source>
        <translation>Mehratomig</translation>
    </message>
    <message>
        <source>More than one charge</source>
        <translation>Mehr als eine Ladung</translation>
    </message>
    <message>
        <source>Choose Ions</source>
        <translation>Ionen wählen</translation>
    </message>
    <message>
        <source>&amp;Cations:</source>
        <translation>&amp;Kationen:</translation>
    </message>
    <message>
        <source>Charge 1+</source>
        <translation>Ladung 1+</translation>
    </message>
    <message>
        <source>Charge 2+</source>
        <translation>Ladung 2+</translation>
    </message>
    <message>
        <source>Charge 3+</source>
        <translation>Ladung 3+</translation>
    </message>
    <message>
        <source>&amp;Anions:</source>
        <translation>&amp;Anionen:</translation>
    </message>
    <message>
        <source>Charge 1-</source>
        <translation>Ladung 1-</translation>
    </message>
    <message>
        <source>Charge 2-</source>
        <translation>Ladung 2-</translation>
    </message>
    <message>
        <source>Charge 3-</source>
        <translation>Ladung 3-</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Fragen:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Charge:</source>
        <translation>Ladung:</translation>
    </message>
    <message>
        <source>Highest Cation and Anion</source>
        <translation>Höchstes Kation und Anion</translation>
    </message>
    <message>
        <source>Highest Cation #:</source>
        <translation>Höchstes Kation:</translation>
    </message>
    <message>
        <source>Highest Anion #:</source>
        <translation>Höchstes Anion:</translation>
    </message>
    <message>
        <source>Name for Printing Results</source>
        <translation>Name für den Ausdruck</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Add Cation or Anion?</source>
        <translation>Kation oder Anion hinzufügen?</translation>
    </message>
    <message>
        <source>&amp;Cation</source>
        <translation>&amp;Kation</translation>
    </message>
    <message>
        <source>&amp;Anion</source>
        <translation>&amp;Anion</translation>
    </message>
    <message>
        <source>Choose One:</source>
        <translation>Bitte wählen:</translation>
    </message>
    <message>
        <source>Delete or change ion.</source>
        <translation>Ion löschen oder ändern.</translation>
    </message>
    <message>
        <source>Enter the number you want to change</source>
        <translation>Nummer zum Ändern oder Löschen</translation>
    </message>
    <message>
        <source>or delete.</source>
        <translation>eingeben.</translation>
    </message>
    <message>
        <source>Add Cation</source>
        <translation>Kation hinzufügen</translation>
    </message>
    <message>
        <source>Add Anion</source>
        <translation>Anion hinzufügen</translation>
    </message>
    <message>
        <source>Change Cation</source>
        <translation>Kation ändern</translation>
    </message>
    <message>
        <source>Change Anion</source>
        <translation>Anion ändern</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>File&amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Dateien:</translation>
    </message>
    <message>
        <source>&amp;Directories:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Class Set</source>
        <translation>Klassensatz</translation>
    </message>
    <message>
        <source>How many versions of the quiz?</source>
        <translation>Wie viele Fassungen des Tests?</translation>
    </message>
    <message>
        <source>(2 to 26)</source>
        <translation>(2 bis 26)</translation>
    </message>
    <message>
        <source>Export Quiz</source>
        <translation>Test exportieren</translation>
    </message>
    <message>
        <source>Export the quiz for:</source>
        <translation>Test exportieren für:</translation>
    </message>
    <message>
        <source>&amp;Moodle XML</source>
        <translation>&amp;Moodle XML</translation>
    </message>
    <message>
        <source>&amp;GIFT</source>
        <translation>&amp;GIFT</translation>
    </message>
    <message>
        <source>&amp;QTI 2.1 package</source>
        <translation>&amp;QTI-2.1-Paket</translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>Quiz of Class Misses</source>
        <translation>Test der Klassenfehler</translation>
    </message>
    <message>
        <source>How many questions?</source>
        <translation>Wie viele Fragen?</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice</source>
        <translation>Symbole und Ladungen üben</translation>
    </message>
    <message>
        <source>Quiz Heading</source>
        <translation>Kopfzeilen des Tests</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>setupdir</name>
    <message>
        <source>The default ion lists in British English have been put in C:\KELVORA; kelvora.lng there says en_GB.</source>
        <translation>Die Standard-Ionenlisten in britischem Englisch wurden in C:\KELVORA abgelegt; kelvora.lng dort sagt en_GB.</translation>
    </message>
    <message>
        <source>The default ion lists in Spanish have been put in C:\KELVORA; kelvora.lng there says es.</source>
        <translation>Die Standard-Ionenlisten auf Spanisch wurden in C:\KELVORA abgelegt; kelvora.lng dort sagt es.</translation>
    </message>
    <message>
        <source>The default ion lists in French have been put in C:\KELVORA; kelvora.lng there says fr.</source>
        <translation>Die Standard-Ionenlisten auf Französisch wurden in C:\KELVORA abgelegt; kelvora.lng dort sagt fr.</translation>
    </message>
    <message>
        <source>The default ion lists in German have been put in C:\KELVORA; kelvora.lng there says de.</source>
        <translation>Die Standard-Ionenlisten auf Deutsch wurden in C:\KELVORA abgelegt; kelvora.lng dort sagt de.</translation>
    </message>
    <message>
        <source>The default ion lists in US English have been put in C:\KELVORA.</source>
        <translation>Die Standard-Ionenlisten in US-Englisch wurden in C:\KELVORA abgelegt.</translation>
    </message>
    <message>
        <source>There are no default ion lists in British English in %1: the US English ones are taken.</source>
        <translation>In %1 gibt es keine Standard-Ionenlisten in britischem Englisch: Die US-englischen werden genommen.</translation>
    </message>
    <message>
        <source>There are no default ion lists in Spanish in %1: the US English ones are taken.</source>
        <translation>In %1 gibt es keine Standard-Ionenlisten auf Spanisch: Die US-englischen werden genommen.</translation>
    </message>
    <message>
        <source>There are no default ion lists in French in %1: the US English ones are taken.</source>
        <translation>In %1 gibt es keine Standard-Ionenlisten auf Französisch: Die US-englischen werden genommen.</translation>
    </message>
    <message>
        <source>There are no default ion lists in German in %1: the US English ones are taken.</source>
        <translation>In %1 gibt es keine Standard-Ionenlisten auf Deutsch: Die US-englischen werden genommen.</translation>
    </message>
    <message>
        <source>C:\KELVORA holds one ion list, left as it is; the missing %1 has been put beside it.</source>
        <translation>C:\KELVORA enthält eine Ionenliste, die bleibt, wie sie ist; die fehlende Datei %1 wurde daneben abgelegt.</translation>
    </message>
    <message>
        <source>C:\KELVORA holds ion lists already: they are left as they are.</source>
        <translation>C:\KELVORA enthält schon Ionenlisten: Sie bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The default ion lists could not be put in C:\KELVORA (%1): %2 could not be written: %3.</source>
        <translation>Die Standard-Ionenlisten konnten nicht in C:\KELVORA (%1) abgelegt werden: %2 konnte nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>The default ion lists could not be put in C:\KELVORA (%1): %2 could not be copied from %3: %4.</source>
        <translation>Die Standard-Ionenlisten konnten nicht in C:\KELVORA (%1) abgelegt werden: %2 konnte nicht aus %3 kopiert werden: %4.</translation>
    </message>
    <message>
        <source>Usage: kelvora-setupdir --lists DATAFOLDER (the folder of the default ion lists)</source>
        <translation>Aufruf: kelvora-setupdir --lists DATAFOLDER (der Ordner der Standard-Ionenlisten)</translation>
    </message>
    <message>
        <source>Directory C:\KELVORA has been created.</source>
        <translation>Der Ordner C:\KELVORA wurde angelegt.</translation>
    </message>
    <message>
        <source>All files for the kelvora program are now being</source>
        <translation>Alle Dateien des Programms kelvora werden jetzt</translation>
    </message>
    <message>
        <source>tranferred to that directory....</source>
        <translation>in diesen Ordner übertragen....</translation>
    </message>
    <message>
        <source>C:\KELVORA already exists.</source>
        <translation>C:\KELVORA gibt es schon.</translation>
    </message>
    <message>
        <source>C:\KELVORA could not be made (%1): %2.</source>
        <translation>C:\KELVORA konnte nicht angelegt werden (%1): %2.</translation>
    </message>
</context>
<context>
    <name>tool</name>
    <message>
        <source>usage: kelvora-tool ions dump FILE
       kelvora-tool ions build [--any-symbol] TSV FILE
       kelvora-tool formula  &lt; CATION_SYMBOL&lt;TAB&gt;CHARGE&lt;TAB&gt;ANION_SYMBOL&lt;TAB&gt;CHARGE lines
       kelvora-tool quiz make --cations FILE --anions FILE --limits C A --heading FILE [--seed N] OUT
       kelvora-tool quiz make --cations FILE --anions FILE --select CATIONS ANIONS [--questions N] --heading FILE [--seed N] OUT
       kelvora-tool quiz make --cations FILE --anions FILE --misses RESULTS [--questions N] --heading FILE [--seed N] OUT
       kelvora-tool quiz set --cations FILE --anions FILE --limits C A|--select CATIONS ANIONS [--questions N] --heading FILE --versions N [--seed N] [--force] NAME
       kelvora-tool quiz key --cations FILE --anions FILE FILE
       kelvora-tool quiz dump FILE
       kelvora-tool quiz print FILE
       kelvora-tool quiz export --format moodle|gift|qti|csv [--cations FILE] [--anions FILE] [--out FILE] [--force] QUIZ...
       kelvora-tool judge --cations FILE --anions FILE [--limits C A|--select CATIONS ANIONS]  &lt; formula|name&lt;TAB&gt;SHOWN&lt;TAB&gt;ANSWER lines
       CATIONS, ANIONS: numbers and ranges from 1 (1-5,9,12) or one kind: mono, poly, multi, charge=1, charge=2, charge=3
       kelvora-tool results [FILE]
</source>
        <translation>Aufruf: kelvora-tool ions dump FILE
        kelvora-tool ions build [--any-symbol] TSV FILE
        kelvora-tool formula  &lt; CATION_SYMBOL&lt;TAB&gt;CHARGE&lt;TAB&gt;ANION_SYMBOL&lt;TAB&gt;CHARGE-Zeilen
        kelvora-tool quiz make --cations FILE --anions FILE --limits C A --heading FILE [--seed N] OUT
        kelvora-tool quiz make --cations FILE --anions FILE --select CATIONS ANIONS [--questions N] --heading FILE [--seed N] OUT
        kelvora-tool quiz make --cations FILE --anions FILE --misses RESULTS [--questions N] --heading FILE [--seed N] OUT
        kelvora-tool quiz set --cations FILE --anions FILE --limits C A|--select CATIONS ANIONS [--questions N] --heading FILE --versions N [--seed N] [--force] NAME
        kelvora-tool quiz key --cations FILE --anions FILE FILE
        kelvora-tool quiz dump FILE
        kelvora-tool quiz print FILE
        kelvora-tool quiz export --format moodle|gift|qti|csv [--cations FILE] [--anions FILE] [--out FILE] [--force] QUIZ...
        kelvora-tool judge --cations FILE --anions FILE [--limits C A|--select CATIONS ANIONS]  &lt; formula|name&lt;TAB&gt;SHOWN&lt;TAB&gt;ANSWER-Zeilen
        CATIONS, ANIONS: Nummern und Bereiche ab 1 (1-5,9,12) oder eine Art: mono, poly, multi, charge=1, charge=2, charge=3
        kelvora-tool results [FILE]
</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>%1 kann nicht gelesen werden: Die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>Nothing written.</source>
        <translation>Nichts geschrieben.</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!! (cations 1 to %1, anions 1 to %2; nothing written)</source>
        <translation>Die Werte müssen im Bereich der aufgelisteten Kationen und Anionen liegen!! (Kationen 1 bis %1, Anionen 1 bis %2; nichts geschrieben)</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!! (cations 1 to %1, anions 1 to %2)</source>
        <translation>Die Werte müssen im Bereich der aufgelisteten Kationen und Anionen liegen!! (Kationen 1 bis %1, Anionen 1 bis %2)</translation>
    </message>
    <message>
        <source>--select cations: %1.</source>
        <extracomment>%1 says what is wrong with the numbers given to the option.</extracomment>
        <translation>--select, Kationen: %1.</translation>
    </message>
    <message>
        <source>--select anions: %1.</source>
        <translation>--select, Anionen: %1.</translation>
    </message>
    <message>
        <source>the name holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>der Name enthält „%1“, das es in Windows-1252 nicht gibt</translation>
    </message>
    <message>
        <source>the name holds %1; a name holds only letters, digits, blanks, parentheses, hyphens and apostrophes</source>
        <translation>der Name enthält %1; ein Name enthält nur Buchstaben, Ziffern, Leerzeichen, runde Klammern, Bindestriche und Apostrophe</translation>
    </message>
    <message>
        <source>the name is missing</source>
        <translation>der Name fehlt</translation>
    </message>
    <message>
        <source>the name is longer than 20 characters</source>
        <translation>der Name ist länger als 20 Zeichen</translation>
    </message>
    <message>
        <source>the symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>das Symbol enthält „%1“, das es in Windows-1252 nicht gibt</translation>
    </message>
    <message>
        <source>the symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>das Symbol enthält %1; ein Symbol enthält nur die Buchstaben A bis Z und a bis z, Ziffern, runde und eckige Klammern</translation>
    </message>
    <message>
        <source>the symbol is missing</source>
        <translation>das Symbol fehlt</translation>
    </message>
    <message>
        <source>the symbol is longer than 20 characters</source>
        <translation>das Symbol ist länger als 20 Zeichen</translation>
    </message>
    <message>
        <source>the cation symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>das Kationensymbol enthält „%1“, das es in Windows-1252 nicht gibt</translation>
    </message>
    <message>
        <source>the cation symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>das Kationensymbol enthält %1; ein Symbol enthält nur die Buchstaben A bis Z und a bis z, Ziffern, runde und eckige Klammern</translation>
    </message>
    <message>
        <source>the cation symbol is missing</source>
        <translation>das Kationensymbol fehlt</translation>
    </message>
    <message>
        <source>the cation symbol is longer than 20 characters</source>
        <translation>das Kationensymbol ist länger als 20 Zeichen</translation>
    </message>
    <message>
        <source>the anion symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>das Anionensymbol enthält „%1“, das es in Windows-1252 nicht gibt</translation>
    </message>
    <message>
        <source>the anion symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>das Anionensymbol enthält %1; ein Symbol enthält nur die Buchstaben A bis Z und a bis z, Ziffern, runde und eckige Klammern</translation>
    </message>
    <message>
        <source>the anion symbol is missing</source>
        <translation>das Anionensymbol fehlt</translation>
    </message>
    <message>
        <source>the anion symbol is longer than 20 characters</source>
        <translation>das Anionensymbol ist länger als 20 Zeichen</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; is not a reasonable oxidation state (1 to 6)</source>
        <translation>die Ladung „%1“ ist keine sinnvolle Oxidationszahl (1 bis 6)</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; is below 1 (the list gives the sign)</source>
        <translation>die Ladung „%1“ ist kleiner als 1 (das Vorzeichen gibt die Liste an)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing written</source>
        <extracomment>%1:%2 is the table&apos;s file and line, %3 what is wrong there.</extracomment>
        <translation>%1:%2: %3; nichts geschrieben</translation>
    </message>
    <message>
        <source>expected NAME&lt;TAB&gt;SYMBOL&lt;TAB&gt;CHARGE</source>
        <translation>erwartet: NAME&lt;TAB&gt;SYMBOL&lt;TAB&gt;CHARGE</translation>
    </message>
    <message>
        <source>the symbol %1 is not a chemical formula: %2 (--any-symbol takes it as it is)</source>
        <translation>das Symbol %1 ist keine chemische Formel: %2 (--any-symbol übernimmt es unverändert)</translation>
    </message>
    <message numerus="yes">
        <source>the list is full (%n ions)</source>
        <translation>
            <numerusform>die Liste ist voll (%n Ion)</numerusform>
            <numerusform>die Liste ist voll (%n Ionen)</numerusform>
        </translation>
    </message>
    <message>
        <source>expected CATION_SYMBOL&lt;TAB&gt;CHARGE&lt;TAB&gt;ANION_SYMBOL&lt;TAB&gt;CHARGE</source>
        <translation>erwartet: CATION_SYMBOL&lt;TAB&gt;CHARGE&lt;TAB&gt;ANION_SYMBOL&lt;TAB&gt;CHARGE</translation>
    </message>
    <message>
        <source>stdin:%1: expected formula&lt;TAB&gt;SHOWN NAME&lt;TAB&gt;ANSWER or name&lt;TAB&gt;SHOWN FORMULA&lt;TAB&gt;ANSWER</source>
        <translation>stdin:%1: erwartet: formula&lt;TAB&gt;SHOWN NAME&lt;TAB&gt;ANSWER oder name&lt;TAB&gt;SHOWN FORMULA&lt;TAB&gt;ANSWER</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text (a heading file that kelvora saved is Windows-1252: convert it first, e.g. with iconv -f WINDOWS-1252 -t UTF-8)</source>
        <translation>%1 ist kein UTF-8-Text (eine Kopfzeilendatei, die kelvora gespeichert hat, ist Windows-1252: Wandeln Sie sie zuerst um, z. B. mit iconv -f WINDOWS-1252 -t UTF-8)</translation>
    </message>
    <message>
        <source>%1: the heading holds &quot;%2&quot;, which has no Windows-1252 form</source>
        <translation>%1: Die Kopfzeilen enthalten „%2“, das es in Windows-1252 nicht gibt</translation>
    </message>
    <message>
        <source>A class set has %1 to %2 versions; nothing written.</source>
        <translation>Ein Klassensatz hat %1 bis %2 Fassungen; nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 names no file; nothing written.</source>
        <translation>%1 nennt keine Datei; nichts geschrieben.</translation>
    </message>
    <message>
        <source>You may not use a space in a file name!! (%1; nothing written)</source>
        <translation>Ein Dateiname darf keine Leerzeichen enthalten!! (%1; nichts geschrieben)</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists; nothing written (--force replaces it).</source>
        <extracomment>%1 names the files, parted by commas.</extracomment>
        <translation>
            <numerusform>%1 existiert schon; nichts geschrieben (--force ersetzt die Datei).</numerusform>
            <numerusform>%1 existieren schon; nichts geschrieben (--force ersetzt die Dateien).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 already exist; nothing written (--force replaces them).</source>
        <translation>
            <numerusform>%1 existiert schon; nichts geschrieben (--force ersetzt die Datei).</numerusform>
            <numerusform>%1 existieren schon; nichts geschrieben (--force ersetzt die Dateien).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; nothing written</source>
        <extracomment>%1 says why a quiz cannot be read.</extracomment>
        <translation>%1; nichts geschrieben</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>The columns of a student&apos;s table of results.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>versucht</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>The row of a student&apos;s totals.</extracomment>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>ion</source>
        <translation>Ion</translation>
    </message>
    <message>
        <source>times missed</source>
        <translation>Mal falsch</translation>
    </message>
    <message>
        <source>students</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Ions missed most often</source>
        <translation>Am häufigsten verfehlte Ionen</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Below &quot;Ions missed most often&quot;, when no ion was missed.</extracomment>
        <translation>keine</translation>
    </message>
    <message numerus="yes">
        <source>%1: line %2 not a results entry, left out</source>
        <extracomment>%1 is the log&apos;s file, %2 the numbers of its lines.</extracomment>
        <translation>
            <numerusform>%1: Zeile %2 ist kein Ergebniseintrag und wurde ausgelassen</numerusform>
            <numerusform>%1: Zeilen %2 sind keine Ergebniseinträge und wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: lines %2 not a results entry, left out</source>
        <translation>
            <numerusform>%1: Zeile %2 ist kein Ergebniseintrag und wurde ausgelassen</numerusform>
            <numerusform>%1: Zeilen %2 sind keine Ergebniseinträge und wurden ausgelassen</numerusform>
        </translation>
    </message>
</context>
</TS>
