<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>Delete %1 ?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>The lists hold changes that could not be saved (%1). Quit and lose them?</source>
        <translation>Les listes contiennent des modifications qui n&apos;ont pas pu être enregistrées (%1). Quitter et les perdre ?</translation>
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
        <translation>utilisation : kelvora [--no-title] [--lang CODE] [options de Qt]
Noms et formules des composés ioniques : listes, interrogations, entraînement.

  --no-title   démarrer sans l&apos;image de titre
  --lang CODE  afficher en langue CODE (es, fr, de ou en) ; sans cette option,
               la langue du bureau (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --help       afficher cette aide et quitter
  --version    afficher la version et quitter

Toute option de Qt est acceptée aussi : -style Fusion, -platform NOM, -reverse,
-stylesheet FICHIER, -qwindowgeometry LARGEURxHAUTEUR+X+Y et -display NOM.

Listes d&apos;ions : kelvora.cat et kelvora.ani, dans le dossier où démarre kelvora.
Lancé dans un dossier sans l&apos;une ni l&apos;autre, un kelvora installé travaille dans
le dossier du programme, $KELVORA_DRIVE_C/KELVORA (sinon ~/KELVORA), et y met
les listes par défaut la première fois, comme la commande de démarrage du menu.
</translation>
    </message>
    <message>
        <source>kelvora: --lang takes es, fr, de or en, not %1</source>
        <translation>kelvora : --lang prend es, fr, de ou en, pas %1</translation>
    </message>
    <message>
        <source>kelvora: --lang takes es, fr, de or en</source>
        <translation>kelvora : --lang prend es, fr, de ou en</translation>
    </message>
    <message>
        <source>kelvora: unexpected argument %1 (kelvora --help lists the options)</source>
        <translation>kelvora : argument inattendu %1 (kelvora --help liste les options)</translation>
    </message>
    <message>
        <source>kelvora: unknown option %1 (kelvora --help lists the options)</source>
        <translation>kelvora : option inconnue %1 (kelvora --help liste les options)</translation>
    </message>
    <message>
        <source>kelvora: could not change to %1: %2</source>
        <translation>kelvora : impossible d&apos;aller dans %1 : %2</translation>
    </message>
    <message>
        <source>The ion list could not be printed.</source>
        <translation>La liste d&apos;ions n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>(1 to %1)</source>
        <translation>(1 à %1)</translation>
    </message>
    <message>
        <source>This ion is no longer in the lists and was dropped from the selection:
</source>
        <translation>Cet ion n&apos;est plus dans les listes et a été retiré de la sélection :
</translation>
    </message>
    <message>
        <source>These ions are no longer in the lists and were dropped from the selection:
</source>
        <translation>Ces ions ne sont plus dans les listes et ont été retirés de la sélection :
</translation>
    </message>
    <message>
        <source>The selection could not be read; the dialog starts with nothing chosen, and %1 stays as it is until you choose OK.

%2.</source>
        <translation>La sélection n&apos;a pas pu être lue ; la boîte de dialogue s&apos;ouvre sans rien de choisi, et %1 reste tel quel jusqu&apos;à ce que vous choisissiez OK.

%2.</translation>
    </message>
    <message>
        <source>The selection was not kept for the next time; it is used now.

%1.</source>
        <translation>La sélection n&apos;a pas été gardée pour la prochaine fois ; elle sert maintenant.

%1.</translation>
    </message>
    <message>
        <source>No quiz was made.

%1.</source>
        <translation>Aucune interrogation n&apos;a été préparée.

%1.</translation>
    </message>
    <message>
        <source>Ion lists</source>
        <translation>Listes d&apos;ions</translation>
    </message>
    <message>
        <source>kelvora: %1 holds no ion list files and the program folder %2 could not be made (%3); running in %1</source>
        <translation>kelvora : %1 ne contient aucune liste d&apos;ions et le dossier du programme %2 n&apos;a pas pu être créé (%3) ; le programme travaille dans %1</translation>
    </message>
    <message>
        <source>kelvora: running in the program folder %1; its %2 could not be written (%3)</source>
        <translation>kelvora : le programme travaille dans son dossier %1 ; son fichier %2 n&apos;a pas pu être écrit (%3)</translation>
    </message>
    <message>
        <source>kelvora: running in the program folder %1; its default %2 could not be copied from %3 (%4)</source>
        <translation>kelvora : le programme travaille dans son dossier %1 ; son fichier %2 par défaut n&apos;a pas pu être copié depuis %3 (%4)</translation>
    </message>
    <message>
        <source>kelvora: %1 holds no ion list files; running in the program folder %2</source>
        <translation>kelvora : %1 ne contient aucune liste d&apos;ions ; le programme travaille dans son dossier %2</translation>
    </message>
</context>
<context>
    <name>chem</name>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>%1 is not an element</source>
        <translation>%1 n&apos;est pas un élément</translation>
    </message>
    <message>
        <source>%1 follows nothing it could count</source>
        <translation>%1 ne suit rien qu&apos;il puisse compter</translation>
    </message>
    <message>
        <source>a count cannot start with 0</source>
        <translation>un indice ne peut pas commencer par 0</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 n&apos;a pas de %2</translation>
    </message>
    <message>
        <source>%1 holds nothing</source>
        <translation>%1 ne contient rien</translation>
    </message>
    <message>
        <source>%1 has no place in a formula</source>
        <translation>%1 n&apos;a pas sa place dans une formule</translation>
    </message>
    <message>
        <source>%1 is not closed</source>
        <translation>rien ne ferme %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number, range or kind (numbers from 1 such as 1-5,9,12, or mono, poly, multi, charge=1, charge=2, charge=3)</source>
        <translation>« %1 » n&apos;est ni un numéro, ni une plage, ni une sorte (des numéros à partir de 1 comme 1-5,9,12, ou mono, poly, multi, charge=1, charge=2, charge=3)</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <translation>la plage %1 va à l&apos;envers</translation>
    </message>
    <message numerus="yes">
        <source>%1 is past the end of a list of %n</source>
        <translation>
            <numerusform>%1 dépasse la fin d&apos;une liste de %n ion</numerusform>
            <numerusform>%1 dépasse la fin d&apos;une liste de %n ions</numerusform>
        </translation>
    </message>
    <message>
        <source>The number of questions must be from 1 to %1.</source>
        <translation>Le nombre de questions doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a selection (its first line is not &quot;%2&quot; with tabs)</source>
        <translation>%1 n&apos;est pas une sélection (sa première ligne n&apos;est pas « %2 » avec des tabulations)</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no number of questions</source>
        <translation>%1 est endommagé : la ligne %2 n&apos;est pas un nombre de questions</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no ion</source>
        <translation>%1 est endommagé : la ligne %2 n&apos;est pas un ion</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 (the end) comes before the number of questions</source>
        <translation>%1 est endommagé : la ligne %2 (la fin) arrive avant le nombre de questions</translation>
    </message>
    <message>
        <source>Choose at least one cation and one anion.</source>
        <translation>Choisissez au moins un cation et un anion.</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>cannot save %1: the file is read-only</source>
        <translation>impossible d&apos;enregistrer %1 : le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>cannot save %1: the disk is full</source>
        <translation>impossible d&apos;enregistrer %1 : le disque est plein</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1 as %2: %3</source>
        <translation>impossible de garder une copie de %1 sous le nom %2 : %3</translation>
    </message>
    <message>
        <source>cannot save %1 with its permissions: %2</source>
        <translation>impossible d&apos;enregistrer %1 avec ses droits d&apos;accès : %2</translation>
    </message>
    <message>
        <source>iconv cannot convert %1 to %2</source>
        <translation>iconv ne peut pas convertir %1 en %2</translation>
    </message>
    <message>
        <source>its count %1 is negative</source>
        <translation>son nombre d&apos;éléments %1 est négatif</translation>
    </message>
    <message>
        <source>its count %1 is above %2</source>
        <translation>son nombre d&apos;éléments %1 dépasse %2</translation>
    </message>
    <message>
        <source>its capacity %1 is outside 0 to %2</source>
        <translation>sa capacité %1 n&apos;est pas comprise entre 0 et %2</translation>
    </message>
    <message>
        <source>its capacity %1 is below its count %2</source>
        <translation>sa capacité %1 est inférieure à son nombre d&apos;éléments %2</translation>
    </message>
    <message>
        <source>its growth step %1 is below 1</source>
        <translation>son pas de croissance %1 est inférieur à 1</translation>
    </message>
    <message numerus="yes">
        <source>%n empty item</source>
        <translation>
            <numerusform>%n élément vide</numerusform>
            <numerusform>%n éléments vides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty items</source>
        <translation>
            <numerusform>%n élément vide</numerusform>
            <numerusform>%n éléments vides</numerusform>
        </translation>
    </message>
    <message>
        <source>it ends too soon</source>
        <translation>il se termine trop tôt</translation>
    </message>
    <message>
        <source>it holds an object of type %1 that cannot be read here</source>
        <translation>il contient un objet de type %1 qui ne peut pas être lu ici</translation>
    </message>
    <message>
        <source>reading failed (%1)</source>
        <translation>la lecture a échoué (%1)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it holds an object of type %1, not a list</source>
        <translation>il contient un objet de type %1, pas une liste</translation>
    </message>
    <message>
        <source>it holds no list</source>
        <translation>il ne contient aucune liste</translation>
    </message>
    <message numerus="yes">
        <source>%n item is not of type %1</source>
        <translation>
            <numerusform>%n élément n&apos;est pas du type %1</numerusform>
            <numerusform>%n éléments ne sont pas du type %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items are not of type %1</source>
        <translation>
            <numerusform>%n élément n&apos;est pas du type %1</numerusform>
            <numerusform>%n éléments ne sont pas du type %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item unfit to keep (%1)</source>
        <extracomment>%1 says what is wrong with the first of them, e.g. &quot;has no name&quot;.</extracomment>
        <translation>
            <numerusform>%n élément impossible à garder (%1)</numerusform>
            <numerusform>%n éléments impossibles à garder (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items unfit to keep (%1)</source>
        <translation>
            <numerusform>%n élément impossible à garder (%1)</numerusform>
            <numerusform>%n éléments impossibles à garder (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n text has no end</source>
        <translation>
            <numerusform>%n texte n&apos;a pas de fin</numerusform>
            <numerusform>%n textes n&apos;ont pas de fin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts have no end</source>
        <translation>
            <numerusform>%n texte n&apos;a pas de fin</numerusform>
            <numerusform>%n textes n&apos;ont pas de fin</numerusform>
        </translation>
    </message>
    <message>
        <source>it has bytes after its list</source>
        <translation>il contient des octets après sa liste</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 est endommagé : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged: %2 (%n item kept)</source>
        <translation>
            <numerusform>%1 est endommagé : %2 (%n élément gardé)</numerusform>
            <numerusform>%1 est endommagé : %2 (%n éléments gardés)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged: %2 (%n items kept)</source>
        <translation>
            <numerusform>%1 est endommagé : %2 (%n élément gardé)</numerusform>
            <numerusform>%1 est endommagé : %2 (%n éléments gardés)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used: it follows &quot;cannot save FILE: &quot; and the like.</extracomment>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it was changed by another program</source>
        <translation>il a été modifié par un autre programme</translation>
    </message>
    <message>
        <source>it is a link that leads outside the program&apos;s folder</source>
        <translation>c&apos;est un lien qui mène hors du dossier du programme</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>un espace</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>un espace insécable</translation>
    </message>
    <message>
        <source>a double quote (&quot;)</source>
        <translation>un guillemet droit (&quot;)</translation>
    </message>
    <message>
        <source>the control character %1 (hex)</source>
        <translation>le caractère de contrôle %1 (hexa)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A character shown in quotes, as the language quotes it.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>has no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>has no symbol</source>
        <translation>sans symbole</translation>
    </message>
    <message>
        <source>has a text over 20 characters</source>
        <translation>avec un texte de plus de 20 caractères</translation>
    </message>
    <message>
        <source>has the charge %1, not 1 to 6</source>
        <translation>de charge %1, hors de 1 à 6</translation>
    </message>
    <message>
        <source>it is a link to %1 outside the program&apos;s folder</source>
        <translation>c&apos;est un lien vers %1, hors du dossier du programme</translation>
    </message>
    <message>
        <source>%1 is a link to %2 outside the program&apos;s folder</source>
        <translation>%1 est un lien vers %2, hors du dossier du programme</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot open %1: that open mode is not supported</source>
        <translation>impossible d&apos;ouvrir %1 : ce mode d&apos;ouverture n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends too soon, after %n bytes</source>
        <translation>
            <numerusform>%1 se termine trop tôt, après %n octet</numerusform>
            <numerusform>%1 se termine trop tôt, après %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds an object of type %2 that cannot be read here</source>
        <translation>%1 contient un objet de type %2 qui ne peut pas être lu ici</translation>
    </message>
    <message>
        <source>cannot save %1: it holds an object of an unregistered type</source>
        <translation>impossible d&apos;enregistrer %1 : il contient un objet d&apos;un type non déclaré</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>impossible d&apos;utiliser %1 : %2</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>1 to %1</source>
        <translation>1 à %1</translation>
    </message>
</context>
<context>
    <name>ions</name>
    <message>
        <source>The Undo was not made, as the lists are no longer the ones it would undo.</source>
        <translation>L&apos;annulation n&apos;a pas été faite, car les listes ne sont plus celles qu&apos;elle déferait.</translation>
    </message>
    <message>
        <source>What the Undo would do is already so in the lists as read.</source>
        <translation>Ce que l&apos;annulation ferait est déjà fait dans les listes telles qu&apos;elles ont été lues.</translation>
    </message>
    <message>
        <source>The Undo was made again to what was read.</source>
        <translation>L&apos;annulation a été refaite sur ce qui a été lu.</translation>
    </message>
    <message>
        <source>The cation list file %1 was changed by another program after this program read it.</source>
        <translation>Le fichier de la liste des cations %1 a été modifié par un autre programme après que ce programme l&apos;a lu.</translation>
    </message>
    <message>
        <source>The anion list file %1 was changed by another program after this program read it.</source>
        <translation>Le fichier de la liste des anions %1 a été modifié par un autre programme après que ce programme l&apos;a lu.</translation>
    </message>
    <message>
        <source>The ion list files %1 and %2 were changed by another program after this program read them.</source>
        <translation>Les fichiers des listes d&apos;ions %1 et %2 ont été modifiés par un autre programme après que ce programme les a lus.</translation>
    </message>
    <message>
        <source>The ion lists could not be saved.</source>
        <translation>Les listes d&apos;ions n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The change stays in the lists on the screen, and the next change to a list, or quitting the program, tries to save it again.</source>
        <translation>La modification reste dans les listes à l&apos;écran, et la prochaine modification d&apos;une liste, ou la fermeture du programme, essaiera de nouveau de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The cation list file %1 was not found. The program starts with an empty cation list; the file is made when a list is next changed.</source>
        <translation>Le fichier de la liste des cations %1 est introuvable. Le programme démarre avec une liste des cations vide ; le fichier sera créé à la prochaine modification d&apos;une liste.</translation>
    </message>
    <message>
        <source>The anion list file %1 was not found. The program starts with an empty anion list; the file is made when a list is next changed.</source>
        <translation>Le fichier de la liste des anions %1 est introuvable. Le programme démarre avec une liste des anions vide ; le fichier sera créé à la prochaine modification d&apos;une liste.</translation>
    </message>
    <message>
        <source>The program starts with an empty cation list, which cannot be saved until that folder is renamed or moved.</source>
        <translation>Le programme démarre avec une liste des cations vide, qui ne pourra pas être enregistrée tant que ce dossier ne sera pas renommé ou déplacé.</translation>
    </message>
    <message>
        <source>The program starts with an empty anion list, which cannot be saved until that folder is renamed or moved.</source>
        <translation>Le programme démarre avec une liste des anions vide, qui ne pourra pas être enregistrée tant que ce dossier ne sera pas renommé ou déplacé.</translation>
    </message>
    <message>
        <source>The program starts with an empty cation list, which cannot be saved until that file is renamed or moved.</source>
        <translation>Le programme démarre avec une liste des cations vide, qui ne pourra pas être enregistrée tant que ce fichier ne sera pas renommé ou déplacé.</translation>
    </message>
    <message>
        <source>The program starts with an empty anion list, which cannot be saved until that file is renamed or moved.</source>
        <translation>Le programme démarre avec une liste des anions vide, qui ne pourra pas être enregistrée tant que ce fichier ne sera pas renommé ou déplacé.</translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n cation it could read.</source>
        <translation>
            <numerusform>Le programme démarre avec %n cation qu&apos;il a pu lire.</numerusform>
            <numerusform>Le programme démarre avec les %n cations qu&apos;il a pu lire.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n cations it could read.</source>
        <translation>
            <numerusform>Le programme démarre avec %n cation qu&apos;il a pu lire.</numerusform>
            <numerusform>Le programme démarre avec les %n cations qu&apos;il a pu lire.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n anion it could read.</source>
        <translation>
            <numerusform>Le programme démarre avec %n anion qu&apos;il a pu lire.</numerusform>
            <numerusform>Le programme démarre avec les %n anions qu&apos;il a pu lire.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n anions it could read.</source>
        <translation>
            <numerusform>Le programme démarre avec %n anion qu&apos;il a pu lire.</numerusform>
            <numerusform>Le programme démarre avec les %n anions qu&apos;il a pu lire.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was is kept as %1 before the list is saved again.</source>
        <translation>Le fichier tel qu&apos;il était est gardé sous le nom %1 avant que la liste soit enregistrée de nouveau.</translation>
    </message>
    <message>
        <source>You must put an entry in the name and symbol box!!</source>
        <translation>Vous devez remplir les cases du nom et du symbole !!</translation>
    </message>
    <message>
        <source>A name or symbol may have at most 20 characters!!</source>
        <translation>Un nom ou un symbole peut avoir au plus 20 caractères !!</translation>
    </message>
    <message>
        <source>The name may not hold %1. A name holds only letters, digits, blanks, parentheses, hyphens (-) and apostrophes (&apos;).</source>
        <translation>Le nom ne peut pas contenir %1. Un nom ne contient que des lettres, des chiffres, des espaces, des parenthèses, des traits d&apos;union (-) et des apostrophes (&apos;).</translation>
    </message>
    <message>
        <source>The symbol may not hold %1. A symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets.</source>
        <translation>Le symbole ne peut pas contenir %1. Un symbole ne contient que les lettres de A à Z et de a à z, des chiffres, des parenthèses et des crochets.</translation>
    </message>
    <message>
        <source>You must put an reasonable oxidation state in the charge box!!</source>
        <translation>Vous devez mettre un degré d&apos;oxydation raisonnable dans la case de la charge !!</translation>
    </message>
    <message>
        <source>Do not use negative numbers!!</source>
        <translation>N&apos;utilisez pas de nombres négatifs !!</translation>
    </message>
    <message numerus="yes">
        <source>The cation list is full: it holds %n ions, the most a list can hold. Delete an ion before you add another.</source>
        <translation>
            <numerusform>La liste des cations est pleine : elle contient %n ion, le plus qu&apos;une liste puisse contenir. Supprimez un ion avant d&apos;en ajouter un autre.</numerusform>
            <numerusform>La liste des cations est pleine : elle contient %n ions, le plus qu&apos;une liste puisse contenir. Supprimez un ion avant d&apos;en ajouter un autre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The anion list is full: it holds %n ions, the most a list can hold. Delete an ion before you add another.</source>
        <translation>
            <numerusform>La liste des anions est pleine : elle contient %n ion, le plus qu&apos;une liste puisse contenir. Supprimez un ion avant d&apos;en ajouter un autre.</numerusform>
            <numerusform>La liste des anions est pleine : elle contient %n ions, le plus qu&apos;une liste puisse contenir. Supprimez un ion avant d&apos;en ajouter un autre.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must put an number that exists!! Use the value to the left of the ion you want to change</source>
        <translation>Vous devez mettre un numéro qui existe !! Utilisez la valeur à gauche de l&apos;ion que vous voulez modifier</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!!</source>
        <translation>Vérifiez que vos valeurs sont dans les limites des cations et des anions des listes !!</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2 (%3 is %4&apos;s). Add it anyway?</source>
        <translation>%1 n&apos;est pas une formule chimique : %2 (%3 est le symbole de l&apos;ion %4). L&apos;ajouter quand même ?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2 (%3 is %4&apos;s). Change it anyway?</source>
        <translation>%1 n&apos;est pas une formule chimique : %2 (%3 est le symbole de l&apos;ion %4). Le modifier quand même ?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2. Add it anyway?</source>
        <translation>%1 n&apos;est pas une formule chimique : %2. L&apos;ajouter quand même ?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2. Change it anyway?</source>
        <translation>%1 n&apos;est pas une formule chimique : %2. Le modifier quand même ?</translation>
    </message>
    <message>
        <source>%1 (%2) is already number %3. Add it again?</source>
        <translation>%1 (%2) est déjà le numéro %3. L&apos;ajouter encore ?</translation>
    </message>
    <message>
        <source>the ion lists were not saved</source>
        <translation>les listes d&apos;ions n&apos;ont pas été enregistrées</translation>
    </message>
    <message>
        <source>Your change of number %1 of the cation list, %2 (%3), was made again to what was read.</source>
        <translation>Votre modification du numéro %1 de la liste des cations, %2 (%3), a été refaite sur ce qui a été lu.</translation>
    </message>
    <message>
        <source>Your change of number %1 of the anion list, %2 (%3), was made again to what was read.</source>
        <translation>Votre modification du numéro %1 de la liste des anions, %2 (%3), a été refaite sur ce qui a été lu.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), is already in what was read, as number %3 of the cation list, so it was not added again.</source>
        <translation>Votre nouvel ion, %1 (%2), est déjà dans ce qui a été lu, au numéro %3 de la liste des cations ; il n&apos;a donc pas été ajouté de nouveau.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), is already in what was read, as number %3 of the anion list, so it was not added again.</source>
        <translation>Votre nouvel ion, %1 (%2), est déjà dans ce qui a été lu, au numéro %3 de la liste des anions ; il n&apos;a donc pas été ajouté de nouveau.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was not added: the cation list is full.</source>
        <translation>Votre nouvel ion, %1 (%2), n&apos;a pas été ajouté : la liste des cations est pleine.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was not added: the anion list is full.</source>
        <translation>Votre nouvel ion, %1 (%2), n&apos;a pas été ajouté : la liste des anions est pleine.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was added to what was read, as number %3 of the cation list.</source>
        <translation>Votre nouvel ion, %1 (%2), a été ajouté à ce qui a été lu, au numéro %3 de la liste des cations.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was added to what was read, as number %3 of the anion list.</source>
        <translation>Votre nouvel ion, %1 (%2), a été ajouté à ce qui a été lu, au numéro %3 de la liste des anions.</translation>
    </message>
    <message>
        <source>The cation list as read no longer holds %1 (%2) with charge %3, so there was nothing to delete.</source>
        <translation>La liste des cations telle qu&apos;elle a été lue ne contient plus %1 (%2) de charge %3 ; il n&apos;y avait donc rien à supprimer.</translation>
    </message>
    <message>
        <source>The anion list as read no longer holds %1 (%2) with charge %3, so there was nothing to delete.</source>
        <translation>La liste des anions telle qu&apos;elle a été lue ne contient plus %1 (%2) de charge %3 ; il n&apos;y avait donc rien à supprimer.</translation>
    </message>
    <message>
        <source>The cation list as read holds %1 (%2) with charge %3 no more often than your Delete left it, so it was not deleted again.</source>
        <translation>La liste des cations telle qu&apos;elle a été lue ne contient pas %1 (%2) de charge %3 plus souvent que votre suppression ne l&apos;a laissé ; il n&apos;a donc pas été supprimé de nouveau.</translation>
    </message>
    <message>
        <source>The anion list as read holds %1 (%2) with charge %3 no more often than your Delete left it, so it was not deleted again.</source>
        <translation>La liste des anions telle qu&apos;elle a été lue ne contient pas %1 (%2) de charge %3 plus souvent que votre suppression ne l&apos;a laissé ; il n&apos;a donc pas été supprimé de nouveau.</translation>
    </message>
    <message>
        <source>Your change is already made in what was read: number %1 of the cation list is %2 (%3).</source>
        <translation>Votre modification est déjà faite dans ce qui a été lu : le numéro %1 de la liste des cations est %2 (%3).</translation>
    </message>
    <message>
        <source>Your change is already made in what was read: number %1 of the anion list is %2 (%3).</source>
        <translation>Votre modification est déjà faite dans ce qui a été lu : le numéro %1 de la liste des anions est %2 (%3).</translation>
    </message>
    <message>
        <source>Your change was not made, as the cation list as read no longer holds %1 (%2) with charge %3: look at the lists and make it again if it is still wanted.</source>
        <translation>Votre modification n&apos;a pas été faite, car la liste des cations telle qu&apos;elle a été lue ne contient plus %1 (%2) de charge %3 : regardez les listes et refaites-la si vous la voulez toujours.</translation>
    </message>
    <message>
        <source>Your change was not made, as the anion list as read no longer holds %1 (%2) with charge %3: look at the lists and make it again if it is still wanted.</source>
        <translation>Votre modification n&apos;a pas été faite, car la liste des anions telle qu&apos;elle a été lue ne contient plus %1 (%2) de charge %3 : regardez les listes et refaites-la si vous la voulez toujours.</translation>
    </message>
    <message>
        <source>The lists as read were sorted again.</source>
        <translation>Les listes telles qu&apos;elles ont été lues ont été triées de nouveau.</translation>
    </message>
    <message>
        <source>The lists were read again from the files.</source>
        <translation>Les listes ont été relues depuis les fichiers.</translation>
    </message>
    <message>
        <source>The cation list was read again from its file.</source>
        <translation>La liste des cations a été relue depuis son fichier.</translation>
    </message>
    <message>
        <source>The anion list was read again from its file.</source>
        <translation>La liste des anions a été relue depuis son fichier.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Cations:</source>
        <translation>Cations :</translation>
    </message>
    <message>
        <source>Cations</source>
        <translation>Cations</translation>
    </message>
    <message>
        <source>Anions</source>
        <translation>Anions</translation>
    </message>
    <message>
        <source>Anions:</source>
        <translation>Anions :</translation>
    </message>
    <message>
        <source>Name:                 Symbol:               Charge</source>
        <translation>Nom :                 Symbole :             Charge</translation>
    </message>
    <message>
        <source>The language file %1 cannot be read (%2): the compound names follow US English.</source>
        <translation>Le fichier de langue %1 ne peut pas être lu (%2) : les noms des composés suivent l&apos;anglais américain.</translation>
    </message>
    <message>
        <source>The language file %1 names %2, a language the program has no compound names for: they follow US English.</source>
        <translation>Le fichier de langue %1 indique %2, une langue pour laquelle le programme n&apos;a pas de noms de composés : ils suivent l&apos;anglais américain.</translation>
    </message>
</context>
<context>
    <name>judge</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>A symbol is a capital letter and its small letters: write %1 and %2, not %3 and %4.</source>
        <translation>Un symbole, c&apos;est une majuscule suivie de ses minuscules : écrivez %1 et %2, et non %3 et %4.</translation>
    </message>
    <message>
        <source>A symbol is a capital letter and its small letters: write %1, not %2.</source>
        <translation>Un symbole, c&apos;est une majuscule suivie de ses minuscules : écrivez %1, et non %2.</translation>
    </message>
    <message>
        <source>A symbol starts with a capital letter: write %1 and %2, not %3 and %4.</source>
        <translation>Un symbole commence par une majuscule : écrivez %1 et %2, et non %3 et %4.</translation>
    </message>
    <message>
        <source>A symbol starts with a capital letter: write %1, not %2.</source>
        <translation>Un symbole commence par une majuscule : écrivez %1, et non %2.</translation>
    </message>
    <message>
        <source>A capital letter starts a new symbol: write %1 and %2, not %3 and %4.</source>
        <translation>Une majuscule commence un nouveau symbole : écrivez %1 et %2, et non %3 et %4.</translation>
    </message>
    <message>
        <source>A capital letter starts a new symbol: write %1, not %2.</source>
        <translation>Une majuscule commence un nouveau symbole : écrivez %1, et non %2.</translation>
    </message>
    <message>
        <source>%1 is %2; %3 is %4.</source>
        <translation>%1 est l&apos;ion %2 ; l&apos;ion %3 s&apos;écrit %4.</translation>
    </message>
    <message>
        <source>%1 is %2; the ion here is %3, %4.</source>
        <translation>%1 est l&apos;ion %2 ; ici, il s&apos;agit de l&apos;ion %3, %4.</translation>
    </message>
    <message>
        <source>%1, %5, is %2 and %3 is %4: it takes one %3 for each %1.</source>
        <translation>L&apos;ion %1, %5, porte la charge %2 et l&apos;ion %3 la charge %4 : il faut un ion %3 pour chaque ion %1.</translation>
    </message>
    <message>
        <source>%1 is %2 and %3 is %4: it takes one %3 for each %1.</source>
        <translation>L&apos;ion %1 porte la charge %2 et l&apos;ion %3 la charge %4 : il faut un ion %3 pour chaque ion %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %3 for each %1.</source>
        <translation>
            <numerusform>L&apos;ion %1, %5, porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ion %3 pour chaque ion %1.</numerusform>
            <numerusform>L&apos;ion %1, %5, porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ions %3 pour chaque ion %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %3 for each %1.</source>
        <translation>
            <numerusform>L&apos;ion %1 porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ion %3 pour chaque ion %1.</numerusform>
            <numerusform>L&apos;ion %1 porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ions %3 pour chaque ion %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %1 for each %3.</source>
        <translation>
            <numerusform>L&apos;ion %1, %5, porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ion %1 pour chaque ion %3.</numerusform>
            <numerusform>L&apos;ion %1, %5, porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ions %1 pour chaque ion %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %1 for each %3.</source>
        <translation>
            <numerusform>L&apos;ion %1 porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ion %1 pour chaque ion %3.</numerusform>
            <numerusform>L&apos;ion %1 porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ions %1 pour chaque ion %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %1 for every %6 %3.</source>
        <translation>
            <numerusform>L&apos;ion %1, %5, porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ion %1 pour %6 ions %3.</numerusform>
            <numerusform>L&apos;ion %1, %5, porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ions %1 pour %6 ions %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %1 for every %5 %3.</source>
        <translation>
            <numerusform>L&apos;ion %1 porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ion %1 pour %5 ions %3.</numerusform>
            <numerusform>L&apos;ion %1 porte la charge %2 et l&apos;ion %3 la charge %4 : il faut %n ions %1 pour %5 ions %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The ratio is right, but a formula uses the smallest whole numbers: %1, not %2.</source>
        <translation>Les proportions sont justes, mais une formule s&apos;écrit avec les plus petits nombres entiers : %1, et non %2.</translation>
    </message>
    <message>
        <source>A complex ion is written in square brackets: %1.</source>
        <translation>Un ion complexe s&apos;écrit entre crochets : %1.</translation>
    </message>
    <message>
        <source>Write parentheses here, not square brackets: %1.</source>
        <translation>Ici, il faut des parenthèses, et non des crochets : %1.</translation>
    </message>
    <message numerus="yes">
        <source>To take %n %1 (%2), put it in parentheses: %3.</source>
        <translation>
            <numerusform>Pour prendre %n ion %1 (%2), mettez-le entre parenthèses : %3.</numerusform>
            <numerusform>Pour prendre %n ions %1 (%2), mettez-le entre parenthèses : %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is only one %1, so it takes no parentheses: %2.</source>
        <translation>Il n&apos;y a qu&apos;un seul ion %1, il ne prend donc pas de parenthèses : %2.</translation>
    </message>
    <message>
        <source>%1 is a single atom, so it takes no parentheses.</source>
        <translation>%1 est un seul atome, il ne prend donc pas de parenthèses.</translation>
    </message>
    <message>
        <source>Write the cation first: %1 (%2), then %3 (%4).</source>
        <translation>Écrivez d&apos;abord le cation : %1 (%2), puis %3 (%4).</translation>
    </message>
    <message>
        <source>%1 is %2, a molecule; the ion here is %3, %4.</source>
        <translation>%1 est %2, une molécule ; ici, il s&apos;agit de l&apos;ion %3, %4.</translation>
    </message>
    <message>
        <source>Name the anion first, then the cation: %1.</source>
        <translation>Nommez d&apos;abord l&apos;anion, puis le cation : %1.</translation>
    </message>
    <message>
        <source>Join the anion and the cation with d&apos;: %1.</source>
        <translation>Reliez l&apos;anion et le cation par « d&apos; » : %1.</translation>
    </message>
    <message>
        <source>Join the anion and the cation with de: %1.</source>
        <translation>Reliez l&apos;anion et le cation par « de » : %1.</translation>
    </message>
    <message>
        <source>Before a vowel or a mute h, de becomes d&apos;: %1.</source>
        <translation>Devant une voyelle ou un h muet, « de » devient « d&apos; » : %1.</translation>
    </message>
    <message>
        <source>Before a consonant, de is written in full: %1.</source>
        <translation>Devant une consonne, « de » s&apos;écrit en entier : %1.</translation>
    </message>
    <message>
        <source>Name the cation first, then the anion, as one word: %1.</source>
        <translation>Nommez d&apos;abord le cation, puis l&apos;anion, en un seul mot : %1.</translation>
    </message>
    <message>
        <source>A compound name is written as one word: %1.</source>
        <translation>Le nom d&apos;un composé s&apos;écrit en un seul mot : %1.</translation>
    </message>
    <message>
        <source>A hyphen follows the Roman numeral: %1.</source>
        <translation>Un trait d&apos;union suit le chiffre romain : %1.</translation>
    </message>
    <message>
        <source>Write it as one word, with no hyphen: %1.</source>
        <translation>Écrivez-le en un seul mot, sans trait d&apos;union : %1.</translation>
    </message>
    <message>
        <source>Name the cation first, then the anion: %1.</source>
        <translation>Nommez d&apos;abord le cation, puis l&apos;anion : %1.</translation>
    </message>
    <message>
        <source>%1 is the old name of %2: write %3.</source>
        <translation>%1 est l&apos;ancien nom de l&apos;ion %2 : écrivez %3.</translation>
    </message>
    <message>
        <source>%1 is the old name of %2; here it is %3: write %4.</source>
        <translation>%1 est l&apos;ancien nom de l&apos;ion %2 ; ici, c&apos;est l&apos;ion %3 : écrivez %4.</translation>
    </message>
    <message>
        <source>Ionic compounds are named without prefixes such as di- or tri-: %1.</source>
        <translation>Les composés ioniques se nomment sans préfixes comme di- ou tri- : %1.</translation>
    </message>
    <message>
        <source>%1 has only one charge, %2, so its name takes no Roman numeral.</source>
        <translation>L&apos;ion %1 n&apos;a qu&apos;une seule charge, %2 : son nom ne prend donc pas de chiffre romain.</translation>
    </message>
    <message>
        <source>The Roman numeral goes in parentheses, right after the name: %1.</source>
        <translation>Le chiffre romain se met entre parenthèses, juste après le nom : %1.</translation>
    </message>
    <message>
        <source>%1 can have more than one charge: with %2 (%3) it is %4 here, so %5.</source>
        <translation>L&apos;ion %1 peut avoir plusieurs charges : avec l&apos;ion %2 (%3), il porte ici la charge %4, donc %5.</translation>
    </message>
    <message>
        <source>%1 can have more than one charge: name it with its Roman numeral, %2.</source>
        <translation>L&apos;ion %1 peut avoir plusieurs charges : nommez-le avec son chiffre romain, %2.</translation>
    </message>
    <message>
        <source>The Roman numeral is the charge: with %1 (%2), %3 is %4 here, so %5.</source>
        <translation>Le chiffre romain est la charge : avec l&apos;ion %1 (%2), l&apos;ion %3 porte ici la charge %4, donc %5.</translation>
    </message>
    <message>
        <source>The Roman numeral is wrong here: it is %1.</source>
        <translation>Le chiffre romain est faux ici : c&apos;est %1.</translation>
    </message>
    <message>
        <source>%1 is the element; its ion is %2.</source>
        <translation>%1 est l&apos;élément ; son ion est %2.</translation>
    </message>
    <message>
        <source>%1 is %2; the formula has %3, which is %4.</source>
        <translation>L&apos;ion %1 s&apos;écrit %2 ; la formule contient %3, c&apos;est-à-dire l&apos;ion %4.</translation>
    </message>
    <message>
        <source>%1 is %2 %3; here %4 is %5, which is %6.</source>
        <translation>L&apos;ion %1 est %2 %3 ; ici, %4 porte la charge %5, c&apos;est-à-dire l&apos;ion %6.</translation>
    </message>
    <message>
        <source>Check the spelling: it is %1.</source>
        <translation>Vérifiez l&apos;orthographe : c&apos;est %1.</translation>
    </message>
    <message>
        <source>Check the accents: it is %1.</source>
        <translation>Vérifiez les accents : c&apos;est %1.</translation>
    </message>
    <message>
        <source>Right. Its systematic name is %1.</source>
        <translation>C&apos;est juste. Son nom systématique est %1.</translation>
    </message>
    <message>
        <source>Right. This list writes it %1.</source>
        <translation>C&apos;est juste. Dans cette liste, elle s&apos;écrit %1.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The translation %1.qm is not in %2: the texts stay in English.</source>
        <translation>La traduction %1.qm n&apos;est pas dans %2 : les textes restent en anglais.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Could not open the printer LPT1 (%1): nothing is reading from it</source>
        <translation>Impossible d&apos;ouvrir l&apos;imprimante LPT1 (%1) : rien ne lit ce qui lui est envoyé</translation>
    </message>
    <message numerus="yes">
        <source>Could not open the printer LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>Impossible d&apos;ouvrir l&apos;imprimante LPT1 (%1) : elle n&apos;a rien pris pendant %n seconde</numerusform>
            <numerusform>Impossible d&apos;ouvrir l&apos;imprimante LPT1 (%1) : elle n&apos;a rien pris pendant %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open the printer LPT1 (%1): %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;imprimante LPT1 (%1) : %2</translation>
    </message>
    <message>
        <source>Could not write to the printer LPT1 (%1): nothing is reading from it</source>
        <translation>Impossible d&apos;écrire sur l&apos;imprimante LPT1 (%1) : rien ne lit ce qui lui est envoyé</translation>
    </message>
    <message numerus="yes">
        <source>Could not write to the printer LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>Impossible d&apos;écrire sur l&apos;imprimante LPT1 (%1) : elle n&apos;a rien pris pendant %n seconde</numerusform>
            <numerusform>Impossible d&apos;écrire sur l&apos;imprimante LPT1 (%1) : elle n&apos;a rien pris pendant %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not write to the printer LPT1 (%1): %2</source>
        <translation>Impossible d&apos;écrire sur l&apos;imprimante LPT1 (%1) : %2</translation>
    </message>
    <message>
        <source>Could not finish the printout on LPT1 (%1): nothing is reading from it</source>
        <translation>Impossible de terminer l&apos;impression sur LPT1 (%1) : rien ne lit ce qui lui est envoyé</translation>
    </message>
    <message numerus="yes">
        <source>Could not finish the printout on LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>Impossible de terminer l&apos;impression sur LPT1 (%1) : elle n&apos;a rien pris pendant %n seconde</numerusform>
            <numerusform>Impossible de terminer l&apos;impression sur LPT1 (%1) : elle n&apos;a rien pris pendant %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not finish the printout on LPT1 (%1): %2</source>
        <translation>Impossible de terminer l&apos;impression sur LPT1 (%1) : %2</translation>
    </message>
    <message>
        <source>The printer LPT1 (%1) is closed</source>
        <translation>L&apos;imprimante LPT1 (%1) est fermée</translation>
    </message>
    <message>
        <source>There is no printer device %1</source>
        <translation>Il n&apos;y a pas de périphérique d&apos;imprimante %1</translation>
    </message>
    <message>
        <source>The printout was cancelled in its preview</source>
        <translation>L&apos;impression a été annulée dans son aperçu</translation>
    </message>
    <message>
        <source>Make sure your printer is ready.</source>
        <translation>Vérifiez que votre imprimante est prête.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Aperçu - %1</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;arrière</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>There is no printer on this computer: each printout is kept as a PDF in the folder Printouts.</source>
        <translation>Cet ordinateur n&apos;a pas d&apos;imprimante : chaque impression est gardée comme fichier PDF dans le dossier Printouts.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Sending %1 to the printer %2</source>
        <translation>Envoi de %1 à l&apos;imprimante %2</translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation>En attente de l&apos;imprimante…</translation>
    </message>
    <message>
        <source>Printing %1: page %2 of %3</source>
        <translation>Impression de %1 : page %2 sur %3</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation>%1 : page %2 sur %3</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>a dialog template&apos;s button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cannot find the help file &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Le fichier d&apos;aide &lt;b&gt;%1&lt;/b&gt; est introuvable.</translation>
    </message>
    <message>
        <source>Help files belong in the program&apos;s folder.</source>
        <translation>Les fichiers d&apos;aide doivent se trouver dans le dossier du programme.</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Could not write the printout %1: %2</source>
        <translation>Impossible d&apos;écrire l&apos;impression %1 : %2</translation>
    </message>
    <message>
        <source>Could not write the printout %1: the pages could not be drawn</source>
        <translation>Impossible d&apos;écrire l&apos;impression %1 : les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>%1 title picture</source>
        <translation>Image de titre de %1</translation>
    </message>
    <message>
        <source>P&amp;revious Page</source>
        <translation>Page p&amp;récédente</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: the pages could not be drawn</source>
        <translation>Impossible d&apos;imprimer sur l&apos;imprimante %1 : les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: the print system refused the job</source>
        <translation>Impossible d&apos;imprimer sur l&apos;imprimante %1 : le système d&apos;impression a refusé la tâche</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: %2</source>
        <translation>Impossible d&apos;imprimer sur l&apos;imprimante %1 : %2</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: it does not take the printout</source>
        <translation>Impossible d&apos;imprimer sur l&apos;imprimante %1 : elle n&apos;accepte pas l&apos;impression</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: it stopped after page %2</source>
        <translation>Impossible d&apos;imprimer sur l&apos;imprimante %1 : elle s&apos;est arrêtée après la page %2</translation>
    </message>
    <message>
        <source>The printout was cancelled</source>
        <translation>L&apos;impression a été annulée</translation>
    </message>
    <message>
        <source>The printer LPT1 is closed</source>
        <translation>L&apos;imprimante LPT1 est fermée</translation>
    </message>
    <message numerus="yes">
        <source>The print system did not answer within %n seconds.</source>
        <translation>
            <numerusform>Le système d&apos;impression n&apos;a pas répondu dans un délai de %n seconde.</numerusform>
            <numerusform>Le système d&apos;impression n&apos;a pas répondu dans un délai de %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The printer %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>L&apos;imprimante %1 n&apos;a pas répondu dans un délai de %n seconde.</numerusform>
            <numerusform>L&apos;imprimante %1 n&apos;a pas répondu dans un délai de %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the printout as a PDF instead?</source>
        <translation>Enregistrer plutôt l&apos;impression en PDF ?</translation>
    </message>
    <message>
        <source>The printout was saved as %1.</source>
        <translation>L&apos;impression a été enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>You are correct!!</source>
        <translation>C&apos;est juste !!</translation>
    </message>
    <message>
        <source>You are incorrect!!  %1</source>
        <translation>C&apos;est faux !!  %1</translation>
    </message>
    <message>
        <source>Your answer: </source>
        <translation>Votre réponse : </translation>
    </message>
    <message>
        <source>Correct answer: </source>
        <translation>Bonne réponse : </translation>
    </message>
    <message>
        <source>You are incorrect!! </source>
        <translation>C&apos;est faux !! </translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>Votre réponse : %1</translation>
    </message>
    <message>
        <source>Correct answer: %1</source>
        <translation>Bonne réponse : %1</translation>
    </message>
    <message>
        <source>Name the following compound:</source>
        <translation>Nommez le composé suivant :</translation>
    </message>
    <message>
        <source>What is the formula for the following compound:</source>
        <translation>Quelle est la formule du composé suivant :</translation>
    </message>
    <message>
        <source>Review: %1 of %2 left</source>
        <translation>Révision : %1 sur %2 restants</translation>
    </message>
    <message>
        <source>Number correct: %1  out of: %2</source>
        <translation>Réponses justes : %1  sur %2</translation>
    </message>
    <message>
        <source>Press Enter when done.</source>
        <translation>Appuyez sur Entrée quand vous avez fini.</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice Results for: </source>
        <translation>Résultats de l&apos;entraînement aux symboles et charges pour : </translation>
    </message>
    <message>
        <source>Number tried:%1 out of %2</source>
        <translation>Réponses justes : %1 sur %2</translation>
    </message>
    <message>
        <source>Make sure your printer is ready!!</source>
        <translation>Vérifiez que votre imprimante est prête !!</translation>
    </message>
    <message>
        <source>Practice report</source>
        <translation>Bilan d&apos;entraînement</translation>
    </message>
    <message>
        <source>Practice results</source>
        <translation>Résultats d&apos;entraînement</translation>
    </message>
    <message>
        <source>The practice report could not be printed.</source>
        <translation>Le bilan d&apos;entraînement n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The practice results could not be printed.</source>
        <translation>Les résultats d&apos;entraînement n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <source>This score is not in the results log; the lines already there are kept.</source>
        <translation>Ce score n&apos;est pas dans le journal des résultats ; les lignes déjà présentes sont conservées.</translation>
    </message>
    <message>
        <source>Do you want to print out practice results?</source>
        <translation>Voulez-vous imprimer les résultats de l&apos;entraînement ?</translation>
    </message>
    <message numerus="yes">
        <source>Review: %n compound you missed will be asked again, each until you answer it right.</source>
        <translation>
            <numerusform>Révision : %n composé que vous avez manqué sera reposé, jusqu&apos;à ce que vous y répondiez juste.</numerusform>
            <numerusform>Révision : les %n composés que vous avez manqués seront reposés, chacun jusqu&apos;à ce que vous y répondiez juste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review: %n compounds you missed will be asked again, each until you answer it right.</source>
        <translation>
            <numerusform>Révision : %n composé que vous avez manqué sera reposé, jusqu&apos;à ce que vous y répondiez juste.</numerusform>
            <numerusform>Révision : les %n composés que vous avez manqués seront reposés, chacun jusqu&apos;à ce que vous y répondiez juste.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing to review: you have missed no compound since the score was last reset.</source>
        <translation>Il n&apos;y a rien à revoir : vous n&apos;avez manqué aucun composé depuis la dernière remise à zéro du score.</translation>
    </message>
    <message>
        <source>Review done: you have answered every compound you missed right. Practice goes on with new questions.</source>
        <translation>Révision terminée : vous avez répondu juste à chaque composé manqué. L&apos;entraînement continue avec de nouvelles questions.</translation>
    </message>
    <message>
        <source>The practice ends here: the cation and anion lists are empty now, so there is no question left to ask.</source>
        <translation>L&apos;entraînement s&apos;arrête ici : les listes des cations et des anions sont maintenant vides, il n&apos;y a donc plus de question à poser.</translation>
    </message>
    <message>
        <source>The practice ends here: the cation list is empty now, so there is no question left to ask.</source>
        <translation>L&apos;entraînement s&apos;arrête ici : la liste des cations est maintenant vide, il n&apos;y a donc plus de question à poser.</translation>
    </message>
    <message>
        <source>The practice ends here: the anion list is empty now, so there is no question left to ask.</source>
        <translation>L&apos;entraînement s&apos;arrête ici : la liste des anions est maintenant vide, il n&apos;y a donc plus de question à poser.</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Right: %1   Tried: %2   Percent: %3</source>
        <translation>Justes : %1   Tentées : %2   Pourcentage : %3</translation>
    </message>
    <message>
        <source>Missed: none</source>
        <translation>Composés manqués : aucun</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Composés manqués : %1</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Réponse :</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Solution :</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Indice :</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice Report for: </source>
        <translation>Bilan de l&apos;entraînement aux symboles et charges pour : </translation>
    </message>
    <message>
        <source>cannot add to the results log %1: %2</source>
        <translation>impossible d&apos;ajouter au journal des résultats %1 : %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>cannot add to the results log %1: another program keeps it locked</source>
        <translation>impossible d&apos;ajouter au journal des résultats %1 : un autre programme le garde verrouillé</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>none of the compounds missed in %1 can be made from the lists any more</source>
        <translation>aucun des composés manqués dans %1 ne peut plus être formé avec les listes</translation>
    </message>
    <message>
        <source>%1 is not a results log (its first line is not &quot;%2&quot; with tabs): nothing was added</source>
        <translation>%1 n&apos;est pas un journal des résultats (sa première ligne n&apos;est pas « %2 » avec des tabulations) : rien n&apos;a été ajouté</translation>
    </message>
    <message>
        <source>%1 is not a results log (its first line is not &quot;%2&quot; with tabs)</source>
        <translation>%1 n&apos;est pas un journal des résultats (sa première ligne n&apos;est pas « %2 » avec des tabulations)</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no practice result</source>
        <translation>%1 est endommagé : la ligne %2 n&apos;est pas un résultat d&apos;entraînement</translation>
    </message>
    <message>
        <source>%1 holds no missed compound to make a quiz of</source>
        <translation>%1 ne contient aucun composé manqué pour en faire une interrogation</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message numerus="yes">
        <source>%n question is marked ?: no pair of today&apos;s ion lists gives it.</source>
        <translation>
            <numerusform>%n question est marquée ? : aucune paire des listes d&apos;ions actuelles ne la donne.</numerusform>
            <numerusform>%n questions sont marquées ? : aucune paire des listes d&apos;ions actuelles ne les donne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions are marked ?: no pair of today&apos;s ion lists gives them.</source>
        <translation>
            <numerusform>%n question est marquée ? : aucune paire des listes d&apos;ions actuelles ne la donne.</numerusform>
            <numerusform>%n questions sont marquées ? : aucune paire des listes d&apos;ions actuelles ne les donne.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message numerus="yes">
        <source>These highest cation and anion numbers allow only %n different version, not %1. Choose larger numbers or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Ces numéros de cation et d&apos;anion les plus élevés ne permettent que %n version différente, et non %1. Choisissez des numéros plus grands ou moins de versions ; rien n&apos;a été préparé.</numerusform>
            <numerusform>Ces numéros de cation et d&apos;anion les plus élevés ne permettent que %n versions différentes, et non %1. Choisissez des numéros plus grands ou moins de versions ; rien n&apos;a été préparé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These highest cation and anion numbers allow only %n different versions, not %1. Choose larger numbers or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Ces numéros de cation et d&apos;anion les plus élevés ne permettent que %n version différente, et non %1. Choisissez des numéros plus grands ou moins de versions ; rien n&apos;a été préparé.</numerusform>
            <numerusform>Ces numéros de cation et d&apos;anion les plus élevés ne permettent que %n versions différentes, et non %1. Choisissez des numéros plus grands ou moins de versions ; rien n&apos;a été préparé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows only %n different version, not %1. Choose more ions, more questions or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Cette sélection ne permet que %n version différente, et non %1. Choisissez plus d&apos;ions, plus de questions ou moins de versions ; rien n&apos;a été préparé.</numerusform>
            <numerusform>Cette sélection ne permet que %n versions différentes, et non %1. Choisissez plus d&apos;ions, plus de questions ou moins de versions ; rien n&apos;a été préparé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows only %n different versions, not %1. Choose more ions, more questions or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Cette sélection ne permet que %n version différente, et non %1. Choisissez plus d&apos;ions, plus de questions ou moins de versions ; rien n&apos;a été préparé.</numerusform>
            <numerusform>Cette sélection ne permet que %n versions différentes, et non %1. Choisissez plus d&apos;ions, plus de questions ou moins de versions ; rien n&apos;a été préparé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A class set has %1 to %2 versions.</source>
        <translation>Une série pour la classe a de %1 à %2 versions.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a run of files: qu-a.quz to qu-d.quz</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of files</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two of a list of files</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The class set is saved as %1: names are cut to 6 characters.</source>
        <translation>La série pour la classe est enregistrée sous %1 : les noms sont coupés à 6 caractères.</translation>
    </message>
    <message>
        <source>The class set is saved as %1.</source>
        <translation>La série pour la classe est enregistrée sous %1.</translation>
    </message>
    <message>
        <source>%1 already exists. Overwrite it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>%1 already exist. Overwrite them?</source>
        <translation>%1 existent déjà. Les remplacer ?</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Interrogation</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>The export names no file</source>
        <translation>L&apos;exportation ne nomme aucun fichier</translation>
    </message>
    <message>
        <source>There are no cations to make a quiz from.</source>
        <translation>Il n&apos;y a pas de cations pour préparer une interrogation.</translation>
    </message>
    <message>
        <source>There are no anions to make a quiz from.</source>
        <translation>Il n&apos;y a pas d&apos;anions pour préparer une interrogation.</translation>
    </message>
    <message>
        <source>The highest cation and anion numbers must be at least 1.</source>
        <translation>Les numéros de cation et d&apos;anion les plus élevés doivent valoir au moins 1.</translation>
    </message>
    <message>
        <source>None of these compounds is in the lists any more.</source>
        <translation>Aucun de ces composés n&apos;est plus dans les listes.</translation>
    </message>
    <message numerus="yes">
        <source>This selection allows at most %n question, not %1.</source>
        <translation>
            <numerusform>Cette sélection permet au plus %n question, et non %1.</numerusform>
            <numerusform>Cette sélection permet au plus %n questions, et non %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows at most %n questions, not %1.</source>
        <translation>
            <numerusform>Cette sélection permet au plus %n question, et non %1.</numerusform>
            <numerusform>Cette sélection permet au plus %n questions, et non %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>This quiz would have %1 lines, but a quiz holds at most %2.</source>
        <translation>Cette interrogation aurait %1 lignes, mais une interrogation en contient au plus %2.</translation>
    </message>
    <message numerus="yes">
        <source>With this heading it can ask at most %n questions: choose smaller highest cation and anion numbers.</source>
        <translation>
            <numerusform>Avec cet en-tête, elle peut poser au plus %n question : choisissez des numéros maximaux de cation et d&apos;anion plus petits.</numerusform>
            <numerusform>Avec cet en-tête, elle peut poser au plus %n questions : choisissez des numéros maximaux de cation et d&apos;anion plus petits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With this heading it can ask at most %n questions: choose fewer questions.</source>
        <translation>
            <numerusform>Avec cet en-tête, elle peut poser au plus %n question : choisissez moins de questions.</numerusform>
            <numerusform>Avec cet en-tête, elle peut poser au plus %n questions : choisissez moins de questions.</numerusform>
        </translation>
    </message>
    <message>
        <source>The heading alone is too long: shorten it.</source>
        <translation>L&apos;en-tête seul est trop long : raccourcissez-le.</translation>
    </message>
    <message>
        <source>Write formulas for the following compounds: </source>
        <translation>Écrivez la formule des composés suivants : </translation>
    </message>
    <message>
        <source>Write names for the following compounds: </source>
        <translation>Écrivez le nom des composés suivants : </translation>
    </message>
    <message>
        <source>Quiz Heading - %1</source>
        <translation>En-tête de l&apos;interrogation - %1</translation>
    </message>
    <message>
        <source>The heading could not be saved.</source>
        <translation>L&apos;en-tête n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The heading could not be saved; the quiz is made from it all the same.</source>
        <translation>L&apos;en-tête n&apos;a pas pu être enregistré ; l&apos;interrogation est quand même préparée avec lui.</translation>
    </message>
    <message>
        <source>Do you want to save the quiz?</source>
        <translation>Voulez-vous enregistrer l&apos;interrogation ?</translation>
    </message>
    <message>
        <source>There is no quiz to export. Make one with New or Class Set or open one with Open first.</source>
        <translation>Il n&apos;y a pas d&apos;interrogation à exporter. Préparez-en d&apos;abord une avec Nouvelle ou Série pour la classe, ou ouvrez-en une avec Ouvrir.</translation>
    </message>
    <message>
        <source>The quiz was exported as %1.</source>
        <translation>L&apos;interrogation a été exportée sous %1.</translation>
    </message>
    <message>
        <source>The quiz was not exported whole.</source>
        <translation>L&apos;interrogation n&apos;a pas été exportée en entier.</translation>
    </message>
    <message>
        <source>The quiz was not exported.</source>
        <translation>L&apos;interrogation n&apos;a pas été exportée.</translation>
    </message>
    <message>
        <source>The quiz could not be printed.</source>
        <translation>L&apos;interrogation n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The quiz file could not be opened; the quiz stays as it was.</source>
        <translation>Le fichier d&apos;interrogation n&apos;a pas pu être ouvert ; l&apos;interrogation reste telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>Only part of the quiz file could be read; the quiz window shows that part.</source>
        <translation>Seule une partie du fichier d&apos;interrogation a pu être lue ; la fenêtre d&apos;interrogation montre cette partie.</translation>
    </message>
    <message>
        <source>You may not use a space in a file name!!</source>
        <translation>Vous ne pouvez pas mettre d&apos;espace dans un nom de fichier !!</translation>
    </message>
    <message>
        <source>File Already Exists.  Overwrite?</source>
        <translation>Le fichier existe déjà.  Le remplacer ?</translation>
    </message>
    <message>
        <source>The quiz was not saved.</source>
        <translation>L&apos;interrogation n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>There is no quiz to make an answer key for. Make one with New or open one with Open first.</source>
        <translation>Il n&apos;y a pas d&apos;interrogation dont faire le corrigé. Préparez-en d&apos;abord une avec Nouvelle ou ouvrez-en une avec Ouvrir.</translation>
    </message>
    <message>
        <source>The answer key could not be printed.</source>
        <translation>Le corrigé n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>You must put a number of versions from 2 to 26!!</source>
        <translation>Vous devez mettre un nombre de versions de 2 à 26 !!</translation>
    </message>
    <message>
        <source>Class set, %1</source>
        <translation>Série pour la classe, %1</translation>
    </message>
    <message>
        <source>Answer keys, %1</source>
        <translation>Corrigés, %1</translation>
    </message>
    <message>
        <source>The class set could not be printed.</source>
        <translation>La série pour la classe n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Class set</source>
        <translation>Série pour la classe</translation>
    </message>
    <message>
        <source>The answer keys could not be printed.</source>
        <translation>Les corrigés n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Corrigés</translation>
    </message>
    <message>
        <source>Do you want to save the class set?</source>
        <translation>Voulez-vous enregistrer la série pour la classe ?</translation>
    </message>
    <message>
        <source>The class set was not saved whole.</source>
        <translation>La série pour la classe n&apos;a pas été enregistrée en entier.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a quiz file</source>
        <translation>c&apos;est un dossier, pas un fichier d&apos;interrogation</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>The quiz file %1 could not be deleted: %2.</source>
        <translation>Le fichier d&apos;interrogation %1 n&apos;a pas pu être supprimé : %2.</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>Names and Formulas Practice</source>
        <translation>Entraînement aux noms et formules</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Interrogation</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Answer &amp;Key</source>
        <translation>&amp;Corrigé</translation>
    </message>
    <message>
        <source>Class &amp;Set</source>
        <translation>&amp;Série pour la classe</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>&amp;Imprimer la liste</translation>
    </message>
    <message>
        <source>&amp;Exit...Alt-X</source>
        <translation>&amp;Quitter...Alt-X</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Configuration de l&apos;i&amp;mpression...</translation>
    </message>
    <message>
        <source>Pre&amp;view Printouts</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Choose &amp;Ions...</source>
        <translation>&amp;Choisir les ions...</translation>
    </message>
    <message>
        <source>&amp;Quiz from Selection</source>
        <translation>&amp;Interrogation sur la sélection</translation>
    </message>
    <message>
        <source>Class &amp;Set from Selection</source>
        <translation>&amp;Série pour la classe sur la sélection</translation>
    </message>
    <message>
        <source>&amp;Practice Selection</source>
        <translation>&amp;Entraînement sur la sélection</translation>
    </message>
    <message>
        <source>Quiz of Class &amp;Misses...</source>
        <translation>Interrogation sur les e&amp;rreurs de la classe...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help &amp;Index...F1</source>
        <translation>&amp;Index de l&apos;aide...F1</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>Print &amp;Results</source>
        <translation>Imprimer les &amp;résultats</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Review &amp;Missed</source>
        <translation>Revoir les &amp;erreurs</translation>
    </message>
    <message>
        <source>Print Re&amp;port</source>
        <translation>Imprimer le &amp;bilan</translation>
    </message>
    <message>
        <source>&amp;Done Editing Heading</source>
        <translation>&amp;En-tête terminé</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Print</source>
        <translation>&amp;Ne pas imprimer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Monatomic</source>
        <translation>Monoatom.</translation>
    </message>
    <message>
        <source>Polyatomic</source>
        <translation>Polyatom.</translation>
    </message>
    <message>
        <source>More than one charge</source>
        <translation>Plusieurs charges</translation>
    </message>
    <message>
        <source>Choose Ions</source>
        <translation>Choisir les ions</translation>
    </message>
    <message>
        <source>&amp;Cations:</source>
        <translation>&amp;Cations :</translation>
    </message>
    <message>
        <source>Charge 1+</source>
        <translation>Charge 1+</translation>
    </message>
    <message>
        <source>Charge 2+</source>
        <translation>Charge 2+</translation>
    </message>
    <message>
        <source>Charge 3+</source>
        <translation>Charge 3+</translation>
    </message>
    <message>
        <source>&amp;Anions:</source>
        <translation>&amp;Anions :</translation>
    </message>
    <message>
        <source>Charge 1-</source>
        <translation>Charge 1-</translation>
    </message>
    <message>
        <source>Charge 2-</source>
        <translation>Charge 2-</translation>
    </message>
    <message>
        <source>Charge 3-</source>
        <translation>Charge 3-</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Questions :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbole :</translation>
    </message>
    <message>
        <source>Charge:</source>
        <translation>Charge :</translation>
    </message>
    <message>
        <source>Highest Cation and Anion</source>
        <translation>Numéros les plus élevés</translation>
    </message>
    <message>
        <source>Highest Cation #:</source>
        <translation>N° max. cation :</translation>
    </message>
    <message>
        <source>Highest Anion #:</source>
        <translation>N° max. anion :</translation>
    </message>
    <message>
        <source>Name for Printing Results</source>
        <translation>Nom pour l&apos;impression</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add Cation or Anion?</source>
        <translation>Ajouter un cation ou un anion ?</translation>
    </message>
    <message>
        <source>&amp;Cation</source>
        <translation>&amp;Cation</translation>
    </message>
    <message>
        <source>&amp;Anion</source>
        <translation>&amp;Anion</translation>
    </message>
    <message>
        <source>Choose One:</source>
        <translation>Choisissez :</translation>
    </message>
    <message>
        <source>Delete or change ion.</source>
        <translation>Supprimer ou modifier un ion.</translation>
    </message>
    <message>
        <source>Enter the number you want to change</source>
        <translation>Numéro de l&apos;ion à modifier ou</translation>
    </message>
    <message>
        <source>or delete.</source>
        <translation>supprimer.</translation>
    </message>
    <message>
        <source>Add Cation</source>
        <translation>Ajouter un cation</translation>
    </message>
    <message>
        <source>Add Anion</source>
        <translation>Ajouter un anion</translation>
    </message>
    <message>
        <source>Change Cation</source>
        <translation>Modifier un cation</translation>
    </message>
    <message>
        <source>Change Anion</source>
        <translation>Modifier un anion</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>File&amp;name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Fichiers :</translation>
    </message>
    <message>
        <source>&amp;Directories:</source>
        <translation>&amp;Dossiers :</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Class Set</source>
        <translation>Série pour la classe</translation>
    </message>
    <message>
        <source>How many versions of the quiz?</source>
        <translation>Combien de versions ?</translation>
    </message>
    <message>
        <source>(2 to 26)</source>
        <translation>(2 à 26)</translation>
    </message>
    <message>
        <source>Export Quiz</source>
        <translation>Exporter l&apos;interrogation</translation>
    </message>
    <message>
        <source>Export the quiz for:</source>
        <translation>Exporter pour :</translation>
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
        <translation>Paquet &amp;QTI 2.1</translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>Quiz of Class Misses</source>
        <translation>Interrogation sur les erreurs de la classe</translation>
    </message>
    <message>
        <source>How many questions?</source>
        <translation>Combien de questions ?</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice</source>
        <translation>Entraînement aux symboles et charges</translation>
    </message>
    <message>
        <source>Quiz Heading</source>
        <translation>En-tête de l&apos;interrogation</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>setupdir</name>
    <message>
        <source>The default ion lists in British English have been put in C:\KELVORA; kelvora.lng there says en_GB.</source>
        <translation>Les listes d&apos;ions par défaut en anglais britannique ont été placées dans C:\KELVORA ; kelvora.lng y indique en_GB.</translation>
    </message>
    <message>
        <source>The default ion lists in Spanish have been put in C:\KELVORA; kelvora.lng there says es.</source>
        <translation>Les listes d&apos;ions par défaut en espagnol ont été placées dans C:\KELVORA ; kelvora.lng y indique es.</translation>
    </message>
    <message>
        <source>The default ion lists in French have been put in C:\KELVORA; kelvora.lng there says fr.</source>
        <translation>Les listes d&apos;ions par défaut en français ont été placées dans C:\KELVORA ; kelvora.lng y indique fr.</translation>
    </message>
    <message>
        <source>The default ion lists in German have been put in C:\KELVORA; kelvora.lng there says de.</source>
        <translation>Les listes d&apos;ions par défaut en allemand ont été placées dans C:\KELVORA ; kelvora.lng y indique de.</translation>
    </message>
    <message>
        <source>The default ion lists in US English have been put in C:\KELVORA.</source>
        <translation>Les listes d&apos;ions par défaut en anglais américain ont été placées dans C:\KELVORA.</translation>
    </message>
    <message>
        <source>There are no default ion lists in British English in %1: the US English ones are taken.</source>
        <translation>Il n&apos;y a pas de listes d&apos;ions par défaut en anglais britannique dans %1 : celles en anglais américain sont prises.</translation>
    </message>
    <message>
        <source>There are no default ion lists in Spanish in %1: the US English ones are taken.</source>
        <translation>Il n&apos;y a pas de listes d&apos;ions par défaut en espagnol dans %1 : celles en anglais américain sont prises.</translation>
    </message>
    <message>
        <source>There are no default ion lists in French in %1: the US English ones are taken.</source>
        <translation>Il n&apos;y a pas de listes d&apos;ions par défaut en français dans %1 : celles en anglais américain sont prises.</translation>
    </message>
    <message>
        <source>There are no default ion lists in German in %1: the US English ones are taken.</source>
        <translation>Il n&apos;y a pas de listes d&apos;ions par défaut en allemand dans %1 : celles en anglais américain sont prises.</translation>
    </message>
    <message>
        <source>C:\KELVORA holds one ion list, left as it is; the missing %1 has been put beside it.</source>
        <translation>C:\KELVORA contient une liste d&apos;ions, laissée telle quelle ; le fichier %1 manquant a été placé à côté.</translation>
    </message>
    <message>
        <source>C:\KELVORA holds ion lists already: they are left as they are.</source>
        <translation>C:\KELVORA contient déjà des listes d&apos;ions : elles sont laissées telles quelles.</translation>
    </message>
    <message>
        <source>The default ion lists could not be put in C:\KELVORA (%1): %2 could not be written: %3.</source>
        <translation>Les listes d&apos;ions par défaut n&apos;ont pas pu être placées dans C:\KELVORA (%1) : %2 n&apos;a pas pu être écrit : %3.</translation>
    </message>
    <message>
        <source>The default ion lists could not be put in C:\KELVORA (%1): %2 could not be copied from %3: %4.</source>
        <translation>Les listes d&apos;ions par défaut n&apos;ont pas pu être placées dans C:\KELVORA (%1) : %2 n&apos;a pas pu être copié depuis %3 : %4.</translation>
    </message>
    <message>
        <source>Usage: kelvora-setupdir --lists DATAFOLDER (the folder of the default ion lists)</source>
        <translation>Utilisation : kelvora-setupdir --lists DATAFOLDER (le dossier des listes d&apos;ions par défaut)</translation>
    </message>
    <message>
        <source>Directory C:\KELVORA has been created.</source>
        <translation>Le dossier C:\KELVORA a été créé.</translation>
    </message>
    <message>
        <source>All files for the kelvora program are now being</source>
        <translation>Tous les fichiers du programme kelvora sont en cours</translation>
    </message>
    <message>
        <source>tranferred to that directory....</source>
        <translation>de transfert vers ce dossier....</translation>
    </message>
    <message>
        <source>C:\KELVORA already exists.</source>
        <translation>C:\KELVORA existe déjà.</translation>
    </message>
    <message>
        <source>C:\KELVORA could not be made (%1): %2.</source>
        <translation>C:\KELVORA n&apos;a pas pu être créé (%1) : %2.</translation>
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
        <translation>utilisation : kelvora-tool ions dump FICHIER
              kelvora-tool ions build [--any-symbol] TSV FICHIER
              kelvora-tool formula  &lt; lignes SYMBOLE_CATION&lt;TAB&gt;CHARGE&lt;TAB&gt;SYMBOLE_ANION&lt;TAB&gt;CHARGE
              kelvora-tool quiz make --cations FICHIER --anions FICHIER --limits C A --heading FICHIER [--seed N] SORTIE
              kelvora-tool quiz make --cations FICHIER --anions FICHIER --select CATIONS ANIONS [--questions N] --heading FICHIER [--seed N] SORTIE
              kelvora-tool quiz make --cations FICHIER --anions FICHIER --misses RÉSULTATS [--questions N] --heading FICHIER [--seed N] SORTIE
              kelvora-tool quiz set --cations FICHIER --anions FICHIER --limits C A|--select CATIONS ANIONS [--questions N] --heading FICHIER --versions N [--seed N] [--force] NOM
              kelvora-tool quiz key --cations FICHIER --anions FICHIER FICHIER
              kelvora-tool quiz dump FICHIER
              kelvora-tool quiz print FICHIER
              kelvora-tool quiz export --format moodle|gift|qti|csv [--cations FICHIER] [--anions FICHIER] [--out FICHIER] [--force] INTERROGATION...
              kelvora-tool judge --cations FICHIER --anions FICHIER [--limits C A|--select CATIONS ANIONS]  &lt; lignes formula|name&lt;TAB&gt;MONTRÉ&lt;TAB&gt;RÉPONSE
              CATIONS, ANIONS : numéros et plages à partir de 1 (1-5,9,12) ou une sorte : mono, poly, multi, charge=1, charge=2, charge=3
              kelvora-tool results [FICHIER]
</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>impossible de lire %1 : ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Nothing written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!! (cations 1 to %1, anions 1 to %2; nothing written)</source>
        <translation>Vérifiez que vos valeurs sont dans les limites des cations et des anions des listes !! (cations 1 à %1, anions 1 à %2 ; rien n&apos;a été écrit)</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!! (cations 1 to %1, anions 1 to %2)</source>
        <translation>Vérifiez que vos valeurs sont dans les limites des cations et des anions des listes !! (cations 1 à %1, anions 1 à %2)</translation>
    </message>
    <message>
        <source>--select cations: %1.</source>
        <extracomment>%1 says what is wrong with the numbers given to the option.</extracomment>
        <translation>--select cations : %1.</translation>
    </message>
    <message>
        <source>--select anions: %1.</source>
        <translation>--select anions : %1.</translation>
    </message>
    <message>
        <source>the name holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>le nom contient « %1 », qui n&apos;a pas de forme Windows-1252</translation>
    </message>
    <message>
        <source>the name holds %1; a name holds only letters, digits, blanks, parentheses, hyphens and apostrophes</source>
        <translation>le nom contient %1 ; un nom ne contient que des lettres, des chiffres, des espaces, des parenthèses, des traits d&apos;union et des apostrophes</translation>
    </message>
    <message>
        <source>the name is missing</source>
        <translation>le nom manque</translation>
    </message>
    <message>
        <source>the name is longer than 20 characters</source>
        <translation>le nom dépasse 20 caractères</translation>
    </message>
    <message>
        <source>the symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>le symbole contient « %1 », qui n&apos;a pas de forme Windows-1252</translation>
    </message>
    <message>
        <source>the symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>le symbole contient %1 ; un symbole ne contient que les lettres de A à Z et de a à z, des chiffres, des parenthèses et des crochets</translation>
    </message>
    <message>
        <source>the symbol is missing</source>
        <translation>le symbole manque</translation>
    </message>
    <message>
        <source>the symbol is longer than 20 characters</source>
        <translation>le symbole dépasse 20 caractères</translation>
    </message>
    <message>
        <source>the cation symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>le symbole du cation contient « %1 », qui n&apos;a pas de forme Windows-1252</translation>
    </message>
    <message>
        <source>the cation symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>le symbole du cation contient %1 ; un symbole ne contient que les lettres de A à Z et de a à z, des chiffres, des parenthèses et des crochets</translation>
    </message>
    <message>
        <source>the cation symbol is missing</source>
        <translation>le symbole du cation manque</translation>
    </message>
    <message>
        <source>the cation symbol is longer than 20 characters</source>
        <translation>le symbole du cation dépasse 20 caractères</translation>
    </message>
    <message>
        <source>the anion symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>le symbole de l&apos;anion contient « %1 », qui n&apos;a pas de forme Windows-1252</translation>
    </message>
    <message>
        <source>the anion symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>le symbole de l&apos;anion contient %1 ; un symbole ne contient que les lettres de A à Z et de a à z, des chiffres, des parenthèses et des crochets</translation>
    </message>
    <message>
        <source>the anion symbol is missing</source>
        <translation>le symbole de l&apos;anion manque</translation>
    </message>
    <message>
        <source>the anion symbol is longer than 20 characters</source>
        <translation>le symbole de l&apos;anion dépasse 20 caractères</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; is not a reasonable oxidation state (1 to 6)</source>
        <translation>la charge « %1 » n&apos;est pas un degré d&apos;oxydation raisonnable (1 à 6)</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; is below 1 (the list gives the sign)</source>
        <translation>la charge « %1 » est inférieure à 1 (la liste donne le signe)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing written</source>
        <extracomment>%1:%2 is the table&apos;s file and line, %3 what is wrong there.</extracomment>
        <translation>%1:%2: %3 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>expected NAME&lt;TAB&gt;SYMBOL&lt;TAB&gt;CHARGE</source>
        <translation>attendu : NOM&lt;TAB&gt;SYMBOLE&lt;TAB&gt;CHARGE</translation>
    </message>
    <message>
        <source>the symbol %1 is not a chemical formula: %2 (--any-symbol takes it as it is)</source>
        <translation>le symbole %1 n&apos;est pas une formule chimique : %2 (--any-symbol le prend tel quel)</translation>
    </message>
    <message numerus="yes">
        <source>the list is full (%n ions)</source>
        <translation>
            <numerusform>la liste est pleine (%n ion)</numerusform>
            <numerusform>la liste est pleine (%n ions)</numerusform>
        </translation>
    </message>
    <message>
        <source>expected CATION_SYMBOL&lt;TAB&gt;CHARGE&lt;TAB&gt;ANION_SYMBOL&lt;TAB&gt;CHARGE</source>
        <translation>attendu : SYMBOLE_CATION&lt;TAB&gt;CHARGE&lt;TAB&gt;SYMBOLE_ANION&lt;TAB&gt;CHARGE</translation>
    </message>
    <message>
        <source>stdin:%1: expected formula&lt;TAB&gt;SHOWN NAME&lt;TAB&gt;ANSWER or name&lt;TAB&gt;SHOWN FORMULA&lt;TAB&gt;ANSWER</source>
        <translation>stdin:%1: on attend formula&lt;TAB&gt;NOM MONTRÉ&lt;TAB&gt;RÉPONSE ou name&lt;TAB&gt;FORMULE MONTRÉE&lt;TAB&gt;RÉPONSE</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text (a heading file that kelvora saved is Windows-1252: convert it first, e.g. with iconv -f WINDOWS-1252 -t UTF-8)</source>
        <translation>%1 n&apos;est pas du texte UTF-8 (un fichier d&apos;en-tête enregistré par kelvora est en Windows-1252 : convertissez-le d&apos;abord, par exemple avec iconv -f WINDOWS-1252 -t UTF-8)</translation>
    </message>
    <message>
        <source>%1: the heading holds &quot;%2&quot;, which has no Windows-1252 form</source>
        <translation>%1 : l&apos;en-tête contient « %2 », qui n&apos;a pas de forme Windows-1252</translation>
    </message>
    <message>
        <source>A class set has %1 to %2 versions; nothing written.</source>
        <translation>Une série pour la classe a de %1 à %2 versions ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 names no file; nothing written.</source>
        <translation>%1 ne nomme aucun fichier ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>You may not use a space in a file name!! (%1; nothing written)</source>
        <translation>Vous ne pouvez pas mettre d&apos;espace dans un nom de fichier !! (%1 ; rien n&apos;a été écrit)</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists; nothing written (--force replaces it).</source>
        <extracomment>%1 names the files, parted by commas.</extracomment>
        <translation>
            <numerusform>%1 existe déjà ; rien n&apos;a été écrit (--force le remplace).</numerusform>
            <numerusform>%1 existent déjà ; rien n&apos;a été écrit (--force les remplace).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 already exist; nothing written (--force replaces them).</source>
        <translation>
            <numerusform>%1 existe déjà ; rien n&apos;a été écrit (--force le remplace).</numerusform>
            <numerusform>%1 existent déjà ; rien n&apos;a été écrit (--force les remplace).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; nothing written</source>
        <extracomment>%1 says why a quiz cannot be read.</extracomment>
        <translation>%1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>The columns of a student&apos;s table of results.</extracomment>
        <translation>date</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>tentées</translation>
    </message>
    <message>
        <source>right</source>
        <translation>justes</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pourcentage</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>The row of a student&apos;s totals.</extracomment>
        <translation>total</translation>
    </message>
    <message>
        <source>ion</source>
        <translation>ion</translation>
    </message>
    <message>
        <source>times missed</source>
        <translation>fois manqué</translation>
    </message>
    <message>
        <source>students</source>
        <translation>élèves</translation>
    </message>
    <message>
        <source>Ions missed most often</source>
        <translation>Ions les plus souvent manqués</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Below &quot;Ions missed most often&quot;, when no ion was missed.</extracomment>
        <translation>aucun</translation>
    </message>
    <message numerus="yes">
        <source>%1: line %2 not a results entry, left out</source>
        <extracomment>%1 is the log&apos;s file, %2 the numbers of its lines.</extracomment>
        <translation>
            <numerusform>%1 : la ligne %2 n&apos;est pas une entrée de résultats, laissée de côté</numerusform>
            <numerusform>%1 : les lignes %2 ne sont pas des entrées de résultats, laissées de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: lines %2 not a results entry, left out</source>
        <translation>
            <numerusform>%1 : la ligne %2 n&apos;est pas une entrée de résultats, laissée de côté</numerusform>
            <numerusform>%1 : les lignes %2 ne sont pas des entrées de résultats, laissées de côté</numerusform>
        </translation>
    </message>
</context>
</TS>
