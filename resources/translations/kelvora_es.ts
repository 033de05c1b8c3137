<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>Delete %1 ?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>The lists hold changes that could not be saved (%1). Quit and lose them?</source>
        <translation>Las listas tienen cambios que no se pudieron guardar (%1). ¿Salir y perderlos?</translation>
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
        <translation>uso: kelvora [--no-title] [--lang CODE] [opciones de Qt]
Nombres y fórmulas de compuestos iónicos: listas de iones, cuestionarios impresos y práctica.

  --no-title   empieza sin la imagen del título
  --lang CODE  muestra el programa en el idioma CODE (es, fr, de o en); sin esta opción,
               en el idioma del escritorio (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --help       muestra esta ayuda y termina
  --version    muestra la versión y termina

También se admite cualquier opción de un programa Qt, como -style Fusion, -platform NAME,
-reverse, -stylesheet FILE, -qwindowgeometry WIDTHxHEIGHT+X+Y y -display NAME.

Las listas de iones son kelvora.cat y kelvora.ani, en la carpeta en la que se inicia kelvora.
Iniciado en una carpeta sin ninguna de las dos, un kelvora instalado trabaja en la carpeta del
programa, $KELVORA_DRIVE_C/KELVORA (si no, ~/KELVORA), y la primera vez pone allí las listas
predeterminadas, como hace la orden de inicio del menú.
</translation>
    </message>
    <message>
        <source>kelvora: --lang takes es, fr, de or en, not %1</source>
        <translation>kelvora: --lang admite es, fr, de o en, no %1</translation>
    </message>
    <message>
        <source>kelvora: --lang takes es, fr, de or en</source>
        <translation>kelvora: --lang admite es, fr, de o en</translation>
    </message>
    <message>
        <source>kelvora: unexpected argument %1 (kelvora --help lists the options)</source>
        <translation>kelvora: argumento inesperado %1 (kelvora --help muestra las opciones)</translation>
    </message>
    <message>
        <source>kelvora: unknown option %1 (kelvora --help lists the options)</source>
        <translation>kelvora: opción desconocida %1 (kelvora --help muestra las opciones)</translation>
    </message>
    <message>
        <source>kelvora: could not change to %1: %2</source>
        <translation>kelvora: no se pudo pasar a %1: %2</translation>
    </message>
    <message>
        <source>The ion list could not be printed.</source>
        <translation>No se pudo imprimir la lista de iones.</translation>
    </message>
    <message>
        <source>(1 to %1)</source>
        <translation>(de 1 a %1)</translation>
    </message>
    <message>
        <source>This ion is no longer in the lists and was dropped from the selection:
</source>
        <translation>Este ion ya no está en las listas y se quitó de la selección:
</translation>
    </message>
    <message>
        <source>These ions are no longer in the lists and were dropped from the selection:
</source>
        <translation>Estos iones ya no están en las listas y se quitaron de la selección:
</translation>
    </message>
    <message>
        <source>The selection could not be read; the dialog starts with nothing chosen, and %1 stays as it is until you choose OK.

%2.</source>
        <translation>No se pudo leer la selección; el diálogo empieza sin nada elegido, y %1 se queda como está hasta que elijas Aceptar.

%2.</translation>
    </message>
    <message>
        <source>The selection was not kept for the next time; it is used now.

%1.</source>
        <translation>La selección no se guardó para la próxima vez; se usa ahora.

%1.</translation>
    </message>
    <message>
        <source>No quiz was made.

%1.</source>
        <translation>No se hizo ningún cuestionario.

%1.</translation>
    </message>
    <message>
        <source>Ion lists</source>
        <translation>Listas de iones</translation>
    </message>
    <message>
        <source>kelvora: %1 holds no ion list files and the program folder %2 could not be made (%3); running in %1</source>
        <translation>kelvora: %1 no contiene listas de iones y no se pudo crear la carpeta del programa %2 (%3); se trabaja en %1</translation>
    </message>
    <message>
        <source>kelvora: running in the program folder %1; its %2 could not be written (%3)</source>
        <translation>kelvora: se trabaja en la carpeta del programa %1; no se pudo escribir su %2 (%3)</translation>
    </message>
    <message>
        <source>kelvora: running in the program folder %1; its default %2 could not be copied from %3 (%4)</source>
        <translation>kelvora: se trabaja en la carpeta del programa %1; no se pudo copiar su %2 predeterminado desde %3 (%4)</translation>
    </message>
    <message>
        <source>kelvora: %1 holds no ion list files; running in the program folder %2</source>
        <translation>kelvora: %1 no contiene listas de iones; se trabaja en la carpeta del programa %2</translation>
    </message>
</context>
<context>
    <name>chem</name>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>%1 is not an element</source>
        <translation>%1 no es un elemento</translation>
    </message>
    <message>
        <source>%1 follows nothing it could count</source>
        <translation>%1 no va detrás de nada que pueda contar</translation>
    </message>
    <message>
        <source>a count cannot start with 0</source>
        <translation>un subíndice no puede empezar por 0</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 no tiene su %2</translation>
    </message>
    <message>
        <source>%1 holds nothing</source>
        <translation>%1 no contiene nada</translation>
    </message>
    <message>
        <source>%1 has no place in a formula</source>
        <translation>%1 no puede ir en una fórmula</translation>
    </message>
    <message>
        <source>%1 is not closed</source>
        <translation>%1 no está cerrado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number, range or kind (numbers from 1 such as 1-5,9,12, or mono, poly, multi, charge=1, charge=2, charge=3)</source>
        <translation>«%1» no es un número, un intervalo ni un tipo (números desde 1 como 1-5,9,12, o mono, poly, multi, charge=1, charge=2, charge=3)</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <translation>el intervalo %1 está al revés</translation>
    </message>
    <message numerus="yes">
        <source>%1 is past the end of a list of %n</source>
        <translation>
            <numerusform>%1 está más allá del final de una lista de %n</numerusform>
            <numerusform>%1 está más allá del final de una lista de %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The number of questions must be from 1 to %1.</source>
        <translation>El número de preguntas debe ser de 1 a %1.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a selection (its first line is not &quot;%2&quot; with tabs)</source>
        <translation>%1 no es una selección (su primera línea no es «%2» con tabuladores)</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no number of questions</source>
        <translation>%1 está dañado: la línea %2 no es un número de preguntas</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no ion</source>
        <translation>%1 está dañado: la línea %2 no es un ion</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 (the end) comes before the number of questions</source>
        <translation>%1 está dañado: la línea %2 (el final) llega antes que el número de preguntas</translation>
    </message>
    <message>
        <source>Choose at least one cation and one anion.</source>
        <translation>Elige al menos un catión y un anión.</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>cannot save %1: the file is read-only</source>
        <translation>no se puede guardar %1: el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>no se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>cannot save %1: the disk is full</source>
        <translation>no se puede guardar %1: el disco está lleno</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1 as %2: %3</source>
        <translation>no se puede guardar una copia de %1 como %2: %3</translation>
    </message>
    <message>
        <source>cannot save %1 with its permissions: %2</source>
        <translation>no se puede guardar %1 con sus permisos: %2</translation>
    </message>
    <message>
        <source>iconv cannot convert %1 to %2</source>
        <translation>iconv no puede convertir %1 a %2</translation>
    </message>
    <message>
        <source>its count %1 is negative</source>
        <translation>su número de elementos, %1, es negativo</translation>
    </message>
    <message>
        <source>its count %1 is above %2</source>
        <translation>su número de elementos, %1, es mayor que %2</translation>
    </message>
    <message>
        <source>its capacity %1 is outside 0 to %2</source>
        <translation>su capacidad, %1, está fuera de 0 a %2</translation>
    </message>
    <message>
        <source>its capacity %1 is below its count %2</source>
        <translation>su capacidad, %1, es menor que su número de elementos, %2</translation>
    </message>
    <message>
        <source>its growth step %1 is below 1</source>
        <translation>su paso de crecimiento, %1, es menor que 1</translation>
    </message>
    <message numerus="yes">
        <source>%n empty item</source>
        <translation>
            <numerusform>%n elemento vacío</numerusform>
            <numerusform>%n elementos vacíos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty items</source>
        <translation>
            <numerusform>%n elemento vacío</numerusform>
            <numerusform>%n elementos vacíos</numerusform>
        </translation>
    </message>
    <message>
        <source>it ends too soon</source>
        <translation>termina antes de tiempo</translation>
    </message>
    <message>
        <source>it holds an object of type %1 that cannot be read here</source>
        <translation>contiene un objeto de tipo %1 que aquí no se puede leer</translation>
    </message>
    <message>
        <source>reading failed (%1)</source>
        <translation>falló la lectura (%1)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it holds an object of type %1, not a list</source>
        <translation>contiene un objeto de tipo %1, no una lista</translation>
    </message>
    <message>
        <source>it holds no list</source>
        <translation>no contiene ninguna lista</translation>
    </message>
    <message numerus="yes">
        <source>%n item is not of type %1</source>
        <translation>
            <numerusform>%n elemento no es de tipo %1</numerusform>
            <numerusform>%n elementos no son de tipo %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items are not of type %1</source>
        <translation>
            <numerusform>%n elemento no es de tipo %1</numerusform>
            <numerusform>%n elementos no son de tipo %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item unfit to keep (%1)</source>
        <extracomment>%1 says what is wrong with the first of them, e.g. &quot;has no name&quot;.</extracomment>
        <translation>
            <numerusform>%n elemento que no se puede conservar (%1)</numerusform>
            <numerusform>%n elementos que no se pueden conservar (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items unfit to keep (%1)</source>
        <translation>
            <numerusform>%n elemento que no se puede conservar (%1)</numerusform>
            <numerusform>%n elementos que no se pueden conservar (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n text has no end</source>
        <translation>
            <numerusform>%n texto no tiene final</numerusform>
            <numerusform>%n textos no tienen final</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts have no end</source>
        <translation>
            <numerusform>%n texto no tiene final</numerusform>
            <numerusform>%n textos no tienen final</numerusform>
        </translation>
    </message>
    <message>
        <source>it has bytes after its list</source>
        <translation>tiene bytes después de su lista</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged: %2 (%n item kept)</source>
        <translation>
            <numerusform>%1 está dañado: %2 (se conserva %n elemento)</numerusform>
            <numerusform>%1 está dañado: %2 (se conservan %n elementos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is damaged: %2 (%n items kept)</source>
        <translation>
            <numerusform>%1 está dañado: %2 (se conserva %n elemento)</numerusform>
            <numerusform>%1 está dañado: %2 (se conservan %n elementos)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used: it follows &quot;cannot save FILE: &quot; and the like.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it was changed by another program</source>
        <translation>otro programa lo cambió</translation>
    </message>
    <message>
        <source>it is a link that leads outside the program&apos;s folder</source>
        <translation>es un enlace que lleva fuera de la carpeta del programa</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>un espacio de no separación</translation>
    </message>
    <message>
        <source>a double quote (&quot;)</source>
        <translation>una comilla doble (&quot;)</translation>
    </message>
    <message>
        <source>the control character %1 (hex)</source>
        <translation>el carácter de control %1 (hex)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A character shown in quotes, as the language quotes it.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>has no name</source>
        <translation>no tiene nombre</translation>
    </message>
    <message>
        <source>has no symbol</source>
        <translation>no tiene símbolo</translation>
    </message>
    <message>
        <source>has a text over 20 characters</source>
        <translation>tiene un texto de más de 20 caracteres</translation>
    </message>
    <message>
        <source>has the charge %1, not 1 to 6</source>
        <translation>tiene la carga %1, no de 1 a 6</translation>
    </message>
    <message>
        <source>it is a link to %1 outside the program&apos;s folder</source>
        <translation>es un enlace a %1, fuera de la carpeta del programa</translation>
    </message>
    <message>
        <source>%1 is a link to %2 outside the program&apos;s folder</source>
        <translation>%1 es un enlace a %2, fuera de la carpeta del programa</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe ese archivo</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: that open mode is not supported</source>
        <translation>no se puede abrir %1: ese modo de apertura no se admite</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 ends too soon, after %n bytes</source>
        <translation>
            <numerusform>%1 termina antes de tiempo, tras %n byte</numerusform>
            <numerusform>%1 termina antes de tiempo, tras %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds an object of type %2 that cannot be read here</source>
        <translation>%1 contiene un objeto de tipo %2 que aquí no se puede leer</translation>
    </message>
    <message>
        <source>cannot save %1: it holds an object of an unregistered type</source>
        <translation>no se puede guardar %1: contiene un objeto de un tipo no registrado</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>no se puede usar %1: %2</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>1 to %1</source>
        <translation>de 1 a %1</translation>
    </message>
</context>
<context>
    <name>ions</name>
    <message>
        <source>The Undo was not made, as the lists are no longer the ones it would undo.</source>
        <translation>No se hizo el Deshacer, porque las listas ya no son las que desharía.</translation>
    </message>
    <message>
        <source>What the Undo would do is already so in the lists as read.</source>
        <translation>Lo que haría el Deshacer ya está así en las listas leídas.</translation>
    </message>
    <message>
        <source>The Undo was made again to what was read.</source>
        <translation>El Deshacer se volvió a hacer sobre lo leído.</translation>
    </message>
    <message>
        <source>The cation list file %1 was changed by another program after this program read it.</source>
        <translation>Otro programa cambió el archivo de la lista de cationes %1 después de que este programa lo leyera.</translation>
    </message>
    <message>
        <source>The anion list file %1 was changed by another program after this program read it.</source>
        <translation>Otro programa cambió el archivo de la lista de aniones %1 después de que este programa lo leyera.</translation>
    </message>
    <message>
        <source>The ion list files %1 and %2 were changed by another program after this program read them.</source>
        <translation>Otro programa cambió los archivos de las listas de iones %1 y %2 después de que este programa los leyera.</translation>
    </message>
    <message>
        <source>The ion lists could not be saved.</source>
        <translation>No se pudieron guardar las listas de iones.</translation>
    </message>
    <message>
        <source>The change stays in the lists on the screen, and the next change to a list, or quitting the program, tries to save it again.</source>
        <translation>El cambio se queda en las listas de la pantalla, y el siguiente cambio en una lista, o salir del programa, intenta guardarlo de nuevo.</translation>
    </message>
    <message>
        <source>The cation list file %1 was not found. The program starts with an empty cation list; the file is made when a list is next changed.</source>
        <translation>No se encontró el archivo de la lista de cationes %1. El programa empieza con una lista de cationes vacía; el archivo se crea la próxima vez que se cambie una lista.</translation>
    </message>
    <message>
        <source>The anion list file %1 was not found. The program starts with an empty anion list; the file is made when a list is next changed.</source>
        <translation>No se encontró el archivo de la lista de aniones %1. El programa empieza con una lista de aniones vacía; el archivo se crea la próxima vez que se cambie una lista.</translation>
    </message>
    <message>
        <source>The program starts with an empty cation list, which cannot be saved until that folder is renamed or moved.</source>
        <translation>El programa empieza con una lista de cationes vacía, que no se puede guardar hasta que esa carpeta se renombre o se mueva.</translation>
    </message>
    <message>
        <source>The program starts with an empty anion list, which cannot be saved until that folder is renamed or moved.</source>
        <translation>El programa empieza con una lista de aniones vacía, que no se puede guardar hasta que esa carpeta se renombre o se mueva.</translation>
    </message>
    <message>
        <source>The program starts with an empty cation list, which cannot be saved until that file is renamed or moved.</source>
        <translation>El programa empieza con una lista de cationes vacía, que no se puede guardar hasta que ese archivo se renombre o se mueva.</translation>
    </message>
    <message>
        <source>The program starts with an empty anion list, which cannot be saved until that file is renamed or moved.</source>
        <translation>El programa empieza con una lista de aniones vacía, que no se puede guardar hasta que ese archivo se renombre o se mueva.</translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n cation it could read.</source>
        <translation>
            <numerusform>El programa empieza con el %n catión que pudo leer.</numerusform>
            <numerusform>El programa empieza con los %n cationes que pudo leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n cations it could read.</source>
        <translation>
            <numerusform>El programa empieza con el %n catión que pudo leer.</numerusform>
            <numerusform>El programa empieza con los %n cationes que pudo leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n anion it could read.</source>
        <translation>
            <numerusform>El programa empieza con el %n anión que pudo leer.</numerusform>
            <numerusform>El programa empieza con los %n aniones que pudo leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n anions it could read.</source>
        <translation>
            <numerusform>El programa empieza con el %n anión que pudo leer.</numerusform>
            <numerusform>El programa empieza con los %n aniones que pudo leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was is kept as %1 before the list is saved again.</source>
        <translation>El archivo tal como estaba se guarda como %1 antes de volver a guardar la lista.</translation>
    </message>
    <message>
        <source>You must put an entry in the name and symbol box!!</source>
        <translation>¡¡Debes escribir algo en las casillas del nombre y del símbolo!!</translation>
    </message>
    <message>
        <source>A name or symbol may have at most 20 characters!!</source>
        <translation>¡¡Un nombre o un símbolo puede tener como máximo 20 caracteres!!</translation>
    </message>
    <message>
        <source>The name may not hold %1. A name holds only letters, digits, blanks, parentheses, hyphens (-) and apostrophes (&apos;).</source>
        <translation>El nombre no puede contener %1. Un nombre solo contiene letras, cifras, espacios, paréntesis, guiones (-) y apóstrofos (&apos;).</translation>
    </message>
    <message>
        <source>The symbol may not hold %1. A symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets.</source>
        <translation>El símbolo no puede contener %1. Un símbolo solo contiene las letras de la A a la Z y de la a a la z, cifras, paréntesis y corchetes.</translation>
    </message>
    <message>
        <source>You must put an reasonable oxidation state in the charge box!!</source>
        <translation>¡¡Debes escribir un estado de oxidación razonable en la casilla de la carga!!</translation>
    </message>
    <message>
        <source>Do not use negative numbers!!</source>
        <translation>¡¡No uses números negativos!!</translation>
    </message>
    <message numerus="yes">
        <source>The cation list is full: it holds %n ions, the most a list can hold. Delete an ion before you add another.</source>
        <translation>
            <numerusform>La lista de cationes está llena: tiene %n ion, el máximo que admite una lista. Elimina un ion antes de añadir otro.</numerusform>
            <numerusform>La lista de cationes está llena: tiene %n iones, el máximo que admite una lista. Elimina un ion antes de añadir otro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The anion list is full: it holds %n ions, the most a list can hold. Delete an ion before you add another.</source>
        <translation>
            <numerusform>La lista de aniones está llena: tiene %n ion, el máximo que admite una lista. Elimina un ion antes de añadir otro.</numerusform>
            <numerusform>La lista de aniones está llena: tiene %n iones, el máximo que admite una lista. Elimina un ion antes de añadir otro.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must put an number that exists!! Use the value to the left of the ion you want to change</source>
        <translation>¡¡Debes escribir un número que exista!! Usa el valor a la izquierda del ion que quieres cambiar</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!!</source>
        <translation>¡¡Comprueba que tus valores están dentro del intervalo de cationes y aniones de las listas!!</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2 (%3 is %4&apos;s). Add it anyway?</source>
        <translation>%1 no es una fórmula química: %2 (%3 es el de %4). ¿Añadirlo de todos modos?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2 (%3 is %4&apos;s). Change it anyway?</source>
        <translation>%1 no es una fórmula química: %2 (%3 es el de %4). ¿Cambiarlo de todos modos?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2. Add it anyway?</source>
        <translation>%1 no es una fórmula química: %2. ¿Añadirlo de todos modos?</translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2. Change it anyway?</source>
        <translation>%1 no es una fórmula química: %2. ¿Cambiarlo de todos modos?</translation>
    </message>
    <message>
        <source>%1 (%2) is already number %3. Add it again?</source>
        <translation>%1 (%2) ya es el número %3. ¿Añadirlo de nuevo?</translation>
    </message>
    <message>
        <source>the ion lists were not saved</source>
        <translation>las listas de iones no se guardaron</translation>
    </message>
    <message>
        <source>Your change of number %1 of the cation list, %2 (%3), was made again to what was read.</source>
        <translation>Tu cambio del número %1 de la lista de cationes, %2 (%3), se volvió a hacer sobre lo leído.</translation>
    </message>
    <message>
        <source>Your change of number %1 of the anion list, %2 (%3), was made again to what was read.</source>
        <translation>Tu cambio del número %1 de la lista de aniones, %2 (%3), se volvió a hacer sobre lo leído.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), is already in what was read, as number %3 of the cation list, so it was not added again.</source>
        <translation>Tu ion nuevo, %1 (%2), ya está en lo leído, como número %3 de la lista de cationes, así que no se añadió otra vez.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), is already in what was read, as number %3 of the anion list, so it was not added again.</source>
        <translation>Tu ion nuevo, %1 (%2), ya está en lo leído, como número %3 de la lista de aniones, así que no se añadió otra vez.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was not added: the cation list is full.</source>
        <translation>Tu ion nuevo, %1 (%2), no se añadió: la lista de cationes está llena.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was not added: the anion list is full.</source>
        <translation>Tu ion nuevo, %1 (%2), no se añadió: la lista de aniones está llena.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was added to what was read, as number %3 of the cation list.</source>
        <translation>Tu ion nuevo, %1 (%2), se añadió a lo leído, como número %3 de la lista de cationes.</translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was added to what was read, as number %3 of the anion list.</source>
        <translation>Tu ion nuevo, %1 (%2), se añadió a lo leído, como número %3 de la lista de aniones.</translation>
    </message>
    <message>
        <source>The cation list as read no longer holds %1 (%2) with charge %3, so there was nothing to delete.</source>
        <translation>La lista de cationes leída ya no tiene %1 (%2) con carga %3, así que no había nada que eliminar.</translation>
    </message>
    <message>
        <source>The anion list as read no longer holds %1 (%2) with charge %3, so there was nothing to delete.</source>
        <translation>La lista de aniones leída ya no tiene %1 (%2) con carga %3, así que no había nada que eliminar.</translation>
    </message>
    <message>
        <source>The cation list as read holds %1 (%2) with charge %3 no more often than your Delete left it, so it was not deleted again.</source>
        <translation>La lista de cationes leída no tiene %1 (%2) con carga %3 más veces de las que dejó tu Eliminar, así que no se eliminó otra vez.</translation>
    </message>
    <message>
        <source>The anion list as read holds %1 (%2) with charge %3 no more often than your Delete left it, so it was not deleted again.</source>
        <translation>La lista de aniones leída no tiene %1 (%2) con carga %3 más veces de las que dejó tu Eliminar, así que no se eliminó otra vez.</translation>
    </message>
    <message>
        <source>Your change is already made in what was read: number %1 of the cation list is %2 (%3).</source>
        <translation>Tu cambio ya está hecho en lo leído: el número %1 de la lista de cationes es %2 (%3).</translation>
    </message>
    <message>
        <source>Your change is already made in what was read: number %1 of the anion list is %2 (%3).</source>
        <translation>Tu cambio ya está hecho en lo leído: el número %1 de la lista de aniones es %2 (%3).</translation>
    </message>
    <message>
        <source>Your change was not made, as the cation list as read no longer holds %1 (%2) with charge %3: look at the lists and make it again if it is still wanted.</source>
        <translation>Tu cambio no se hizo, porque la lista de cationes leída ya no tiene %1 (%2) con carga %3: mira las listas y vuelve a hacerlo si aún lo quieres.</translation>
    </message>
    <message>
        <source>Your change was not made, as the anion list as read no longer holds %1 (%2) with charge %3: look at the lists and make it again if it is still wanted.</source>
        <translation>Tu cambio no se hizo, porque la lista de aniones leída ya no tiene %1 (%2) con carga %3: mira las listas y vuelve a hacerlo si aún lo quieres.</translation>
    </message>
    <message>
        <source>The lists as read were sorted again.</source>
        <translation>Las listas leídas se volvieron a ordenar.</translation>
    </message>
    <message>
        <source>The lists were read again from the files.</source>
        <translation>Las listas se volvieron a leer de los archivos.</translation>
    </message>
    <message>
        <source>The cation list was read again from its file.</source>
        <translation>La lista de cationes se volvió a leer de su archivo.</translation>
    </message>
    <message>
        <source>The anion list was read again from its file.</source>
        <translation>La lista de aniones se volvió a leer de su archivo.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Cations:</source>
        <translation>Cationes:</translation>
    </message>
    <message>
        <source>Cations</source>
        <translation>Cationes</translation>
    </message>
    <message>
        <source>Anions</source>
        <translation>Aniones</translation>
    </message>
    <message>
        <source>Anions:</source>
        <translation>Aniones:</translation>
    </message>
    <message>
        <source>Name:                 Symbol:               Charge</source>
        <translation>Nombre:               Símbolo:              Carga</translation>
    </message>
    <message>
        <source>The language file %1 cannot be read (%2): the compound names follow US English.</source>
        <translation>No se puede leer el archivo de idioma %1 (%2): los nombres de los compuestos siguen el inglés de EE. UU.</translation>
    </message>
    <message>
        <source>The language file %1 names %2, a language the program has no compound names for: they follow US English.</source>
        <translation>El archivo de idioma %1 indica %2, un idioma para el que el programa no tiene nombres de compuestos: siguen el inglés de EE. UU.</translation>
    </message>
</context>
<context>
    <name>judge</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>A symbol is a capital letter and its small letters: write %1 and %2, not %3 and %4.</source>
        <translation>Un símbolo es una mayúscula seguida de sus minúsculas: escribe %1 y %2, no %3 y %4.</translation>
    </message>
    <message>
        <source>A symbol is a capital letter and its small letters: write %1, not %2.</source>
        <translation>Un símbolo es una mayúscula seguida de sus minúsculas: escribe %1, no %2.</translation>
    </message>
    <message>
        <source>A symbol starts with a capital letter: write %1 and %2, not %3 and %4.</source>
        <translation>Un símbolo empieza por mayúscula: escribe %1 y %2, no %3 y %4.</translation>
    </message>
    <message>
        <source>A symbol starts with a capital letter: write %1, not %2.</source>
        <translation>Un símbolo empieza por mayúscula: escribe %1, no %2.</translation>
    </message>
    <message>
        <source>A capital letter starts a new symbol: write %1 and %2, not %3 and %4.</source>
        <translation>Cada mayúscula empieza un símbolo nuevo: escribe %1 y %2, no %3 y %4.</translation>
    </message>
    <message>
        <source>A capital letter starts a new symbol: write %1, not %2.</source>
        <translation>Cada mayúscula empieza un símbolo nuevo: escribe %1, no %2.</translation>
    </message>
    <message>
        <source>%1 is %2; %3 is %4.</source>
        <translation>%1 es %2; %3 es %4.</translation>
    </message>
    <message>
        <source>%1 is %2; the ion here is %3, %4.</source>
        <translation>%1 es %2; aquí el ion es %3, %4.</translation>
    </message>
    <message>
        <source>%1, %5, is %2 and %3 is %4: it takes one %3 for each %1.</source>
        <translation>El catión %1, %5, tiene carga %2 y el anión %3, carga %4: hace falta un anión %3 por cada catión %1.</translation>
    </message>
    <message>
        <source>%1 is %2 and %3 is %4: it takes one %3 for each %1.</source>
        <translation>El catión %1 tiene carga %2 y el anión %3, carga %4: hace falta un anión %3 por cada catión %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %3 for each %1.</source>
        <translation>
            <numerusform>El catión %1, %5, tiene carga %2 y el anión %3, carga %4: hace falta %n anión %3 por cada catión %1.</numerusform>
            <numerusform>El catión %1, %5, tiene carga %2 y el anión %3, carga %4: hacen falta %n aniones %3 por cada catión %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %3 for each %1.</source>
        <translation>
            <numerusform>El catión %1 tiene carga %2 y el anión %3, carga %4: hace falta %n anión %3 por cada catión %1.</numerusform>
            <numerusform>El catión %1 tiene carga %2 y el anión %3, carga %4: hacen falta %n aniones %3 por cada catión %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %1 for each %3.</source>
        <translation>
            <numerusform>El catión %1, %5, tiene carga %2 y el anión %3, carga %4: hace falta %n catión %1 por cada anión %3.</numerusform>
            <numerusform>El catión %1, %5, tiene carga %2 y el anión %3, carga %4: hacen falta %n cationes %1 por cada anión %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %1 for each %3.</source>
        <translation>
            <numerusform>El catión %1 tiene carga %2 y el anión %3, carga %4: hace falta %n catión %1 por cada anión %3.</numerusform>
            <numerusform>El catión %1 tiene carga %2 y el anión %3, carga %4: hacen falta %n cationes %1 por cada anión %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %5, is %2 and %3 is %4: it takes %n %1 for every %6 %3.</source>
        <translation>
            <numerusform>El catión %1, %5, tiene carga %2 y el anión %3, carga %4: hace falta %n catión %1 por cada %6 aniones %3.</numerusform>
            <numerusform>El catión %1, %5, tiene carga %2 y el anión %3, carga %4: hacen falta %n cationes %1 por cada %6 aniones %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 and %3 is %4: it takes %n %1 for every %5 %3.</source>
        <translation>
            <numerusform>El catión %1 tiene carga %2 y el anión %3, carga %4: hace falta %n catión %1 por cada %5 aniones %3.</numerusform>
            <numerusform>El catión %1 tiene carga %2 y el anión %3, carga %4: hacen falta %n cationes %1 por cada %5 aniones %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The ratio is right, but a formula uses the smallest whole numbers: %1, not %2.</source>
        <translation>La proporción es correcta, pero una fórmula usa los números enteros más pequeños: %1, no %2.</translation>
    </message>
    <message>
        <source>A complex ion is written in square brackets: %1.</source>
        <translation>Un ion complejo se escribe entre corchetes: %1.</translation>
    </message>
    <message>
        <source>Write parentheses here, not square brackets: %1.</source>
        <translation>Aquí van paréntesis, no corchetes: %1.</translation>
    </message>
    <message numerus="yes">
        <source>To take %n %1 (%2), put it in parentheses: %3.</source>
        <translation>
            <numerusform>Para tener %n ion %1 (%2), ponlo entre paréntesis: %3.</numerusform>
            <numerusform>Para tener %n iones %1 (%2), pon el ion entre paréntesis: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is only one %1, so it takes no parentheses: %2.</source>
        <translation>Solo hay un ion %1, así que no lleva paréntesis: %2.</translation>
    </message>
    <message>
        <source>%1 is a single atom, so it takes no parentheses.</source>
        <translation>%1 es un solo átomo, así que no lleva paréntesis.</translation>
    </message>
    <message>
        <source>Write the cation first: %1 (%2), then %3 (%4).</source>
        <translation>Escribe primero el catión: %1 (%2), y después %3 (%4).</translation>
    </message>
    <message>
        <source>%1 is %2, a molecule; the ion here is %3, %4.</source>
        <translation>%1 es %2, una molécula; aquí el ion es %3, %4.</translation>
    </message>
    <message>
        <source>Name the anion first, then the cation: %1.</source>
        <translation>Nombra primero el anión y después el catión: %1.</translation>
    </message>
    <message>
        <source>Join the anion and the cation with d&apos;: %1.</source>
        <translation>Une el anión y el catión con «d&apos;»: %1.</translation>
    </message>
    <message>
        <source>Join the anion and the cation with de: %1.</source>
        <translation>Une el anión y el catión con «de»: %1.</translation>
    </message>
    <message>
        <source>Before a vowel or a mute h, de becomes d&apos;: %1.</source>
        <translation>Delante de vocal o de h muda, «de» se convierte en «d&apos;»: %1.</translation>
    </message>
    <message>
        <source>Before a consonant, de is written in full: %1.</source>
        <translation>Delante de consonante, «de» se escribe entero: %1.</translation>
    </message>
    <message>
        <source>Name the cation first, then the anion, as one word: %1.</source>
        <translation>Nombra primero el catión y después el anión, en una sola palabra: %1.</translation>
    </message>
    <message>
        <source>A compound name is written as one word: %1.</source>
        <translation>El nombre de un compuesto se escribe en una sola palabra: %1.</translation>
    </message>
    <message>
        <source>A hyphen follows the Roman numeral: %1.</source>
        <translation>Detrás del número romano va un guion: %1.</translation>
    </message>
    <message>
        <source>Write it as one word, with no hyphen: %1.</source>
        <translation>Escríbelo en una sola palabra, sin guion: %1.</translation>
    </message>
    <message>
        <source>Name the cation first, then the anion: %1.</source>
        <translation>Nombra primero el catión y después el anión: %1.</translation>
    </message>
    <message>
        <source>%1 is the old name of %2: write %3.</source>
        <translation>%1 es el nombre antiguo de %2: escribe %3.</translation>
    </message>
    <message>
        <source>%1 is the old name of %2; here it is %3: write %4.</source>
        <translation>%1 es el nombre antiguo de %2; aquí es %3: escribe %4.</translation>
    </message>
    <message>
        <source>Ionic compounds are named without prefixes such as di- or tri-: %1.</source>
        <translation>Los compuestos iónicos se nombran sin prefijos como di- o tri-: %1.</translation>
    </message>
    <message>
        <source>%1 has only one charge, %2, so its name takes no Roman numeral.</source>
        <translation>El ion %1 tiene una sola carga, %2, así que su nombre no lleva número romano.</translation>
    </message>
    <message>
        <source>The Roman numeral goes in parentheses, right after the name: %1.</source>
        <translation>El número romano va entre paréntesis, justo después del nombre: %1.</translation>
    </message>
    <message>
        <source>%1 can have more than one charge: with %2 (%3) it is %4 here, so %5.</source>
        <translation>El metal %1 puede tener más de una carga: con %2 (%3), aquí su carga es %4, así que %5.</translation>
    </message>
    <message>
        <source>%1 can have more than one charge: name it with its Roman numeral, %2.</source>
        <translation>El metal %1 puede tener más de una carga: nómbralo con su número romano, %2.</translation>
    </message>
    <message>
        <source>The Roman numeral is the charge: with %1 (%2), %3 is %4 here, so %5.</source>
        <translation>El número romano es la carga: con %1 (%2), aquí la carga de %3 es %4, así que %5.</translation>
    </message>
    <message>
        <source>The Roman numeral is wrong here: it is %1.</source>
        <translation>Aquí el número romano no es correcto: es %1.</translation>
    </message>
    <message>
        <source>%1 is the element; its ion is %2.</source>
        <translation>%1 es el elemento; su ion es %2.</translation>
    </message>
    <message>
        <source>%1 is %2; the formula has %3, which is %4.</source>
        <translation>El ion %1 es %2; la fórmula tiene %3, que es el ion %4.</translation>
    </message>
    <message>
        <source>%1 is %2 %3; here %4 is %5, which is %6.</source>
        <translation>El ion %1 es %2 con carga %3; aquí %4 tiene carga %5, que es el ion %6.</translation>
    </message>
    <message>
        <source>Check the spelling: it is %1.</source>
        <translation>Revisa la ortografía: es %1.</translation>
    </message>
    <message>
        <source>Check the accents: it is %1.</source>
        <translation>Revisa las tildes: es %1.</translation>
    </message>
    <message>
        <source>Right. Its systematic name is %1.</source>
        <translation>Correcto. Su nombre sistemático es %1.</translation>
    </message>
    <message>
        <source>Right. This list writes it %1.</source>
        <translation>Correcto. En esta lista se escribe %1.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The translation %1.qm is not in %2: the texts stay in English.</source>
        <translation>La traducción %1.qm no está en %2: los textos quedan en inglés.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Could not open the printer LPT1 (%1): nothing is reading from it</source>
        <translation>No se pudo abrir la impresora LPT1 (%1): nada lee de ella</translation>
    </message>
    <message numerus="yes">
        <source>Could not open the printer LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>No se pudo abrir la impresora LPT1 (%1): no aceptó nada durante %n segundo</numerusform>
            <numerusform>No se pudo abrir la impresora LPT1 (%1): no aceptó nada durante %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open the printer LPT1 (%1): %2</source>
        <translation>No se pudo abrir la impresora LPT1 (%1): %2</translation>
    </message>
    <message>
        <source>Could not write to the printer LPT1 (%1): nothing is reading from it</source>
        <translation>No se pudo escribir en la impresora LPT1 (%1): nada lee de ella</translation>
    </message>
    <message numerus="yes">
        <source>Could not write to the printer LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>No se pudo escribir en la impresora LPT1 (%1): no aceptó nada durante %n segundo</numerusform>
            <numerusform>No se pudo escribir en la impresora LPT1 (%1): no aceptó nada durante %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not write to the printer LPT1 (%1): %2</source>
        <translation>No se pudo escribir en la impresora LPT1 (%1): %2</translation>
    </message>
    <message>
        <source>Could not finish the printout on LPT1 (%1): nothing is reading from it</source>
        <translation>No se pudo terminar la impresión en LPT1 (%1): nada lee de ella</translation>
    </message>
    <message numerus="yes">
        <source>Could not finish the printout on LPT1 (%1): it took nothing for %n seconds</source>
        <translation>
            <numerusform>No se pudo terminar la impresión en LPT1 (%1): no aceptó nada durante %n segundo</numerusform>
            <numerusform>No se pudo terminar la impresión en LPT1 (%1): no aceptó nada durante %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not finish the printout on LPT1 (%1): %2</source>
        <translation>No se pudo terminar la impresión en LPT1 (%1): %2</translation>
    </message>
    <message>
        <source>The printer LPT1 (%1) is closed</source>
        <translation>La impresora LPT1 (%1) está cerrada</translation>
    </message>
    <message>
        <source>There is no printer device %1</source>
        <translation>No existe el dispositivo de impresora %1</translation>
    </message>
    <message>
        <source>The printout was cancelled in its preview</source>
        <translation>La impresión se canceló en su vista previa</translation>
    </message>
    <message>
        <source>Make sure your printer is ready.</source>
        <translation>Comprueba que la impresora está lista.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vista previa - %1</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>There is no printer on this computer: each printout is kept as a PDF in the folder Printouts.</source>
        <translation>Este ordenador no tiene impresora: cada impresión se guarda como PDF en la carpeta Printouts.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Sending %1 to the printer %2</source>
        <translation>Enviando %1 a la impresora %2</translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation>Esperando a la impresora…</translation>
    </message>
    <message>
        <source>Printing %1: page %2 of %3</source>
        <translation>Imprimiendo %1: página %2 de %3</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation>%1: página %2 de %3</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>a dialog template&apos;s button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cannot find the help file &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>No se encuentra el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Help files belong in the program&apos;s folder.</source>
        <translation>Los archivos de ayuda deben estar en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Could not write the printout %1: %2</source>
        <translation>No se pudo escribir la impresión %1: %2</translation>
    </message>
    <message>
        <source>Could not write the printout %1: the pages could not be drawn</source>
        <translation>No se pudo escribir la impresión %1: no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>%1 title picture</source>
        <translation>Imagen del título de %1</translation>
    </message>
    <message>
        <source>P&amp;revious Page</source>
        <translation>Página a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: the pages could not be drawn</source>
        <translation>No se pudo imprimir en la impresora %1: no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: the print system refused the job</source>
        <translation>No se pudo imprimir en la impresora %1: el sistema de impresión rechazó el trabajo</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: %2</source>
        <translation>No se pudo imprimir en la impresora %1: %2</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: it does not take the printout</source>
        <translation>No se pudo imprimir en la impresora %1: no admite la impresión</translation>
    </message>
    <message>
        <source>Could not print on the printer %1: it stopped after page %2</source>
        <translation>No se pudo imprimir en la impresora %1: se detuvo después de la página %2</translation>
    </message>
    <message>
        <source>The printout was cancelled</source>
        <translation>La impresión se canceló</translation>
    </message>
    <message>
        <source>The printer LPT1 is closed</source>
        <translation>La impresora LPT1 está cerrada</translation>
    </message>
    <message numerus="yes">
        <source>The print system did not answer within %n seconds.</source>
        <translation>
            <numerusform>El sistema de impresión no respondió en %n segundo.</numerusform>
            <numerusform>El sistema de impresión no respondió en %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The printer %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>La impresora %1 no respondió en %n segundo.</numerusform>
            <numerusform>La impresora %1 no respondió en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the printout as a PDF instead?</source>
        <translation>¿Guardar la impresión como PDF en su lugar?</translation>
    </message>
    <message>
        <source>The printout was saved as %1.</source>
        <translation>La impresión se guardó como %1.</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2</source>
        <translation>No se pudo crear la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>You are correct!!</source>
        <translation>¡¡Correcto!!</translation>
    </message>
    <message>
        <source>You are incorrect!!  %1</source>
        <translation>¡¡Incorrecto!!  %1</translation>
    </message>
    <message>
        <source>Your answer: </source>
        <translation>Tu respuesta: </translation>
    </message>
    <message>
        <source>Correct answer: </source>
        <translation>Respuesta correcta: </translation>
    </message>
    <message>
        <source>You are incorrect!! </source>
        <translation>¡¡Incorrecto!! </translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>Tu respuesta: %1</translation>
    </message>
    <message>
        <source>Correct answer: %1</source>
        <translation>Respuesta correcta: %1</translation>
    </message>
    <message>
        <source>Name the following compound:</source>
        <translation>Escribe el nombre del siguiente compuesto:</translation>
    </message>
    <message>
        <source>What is the formula for the following compound:</source>
        <translation>Escribe la fórmula del siguiente compuesto:</translation>
    </message>
    <message>
        <source>Review: %1 of %2 left</source>
        <translation>Repaso: quedan %1 de %2</translation>
    </message>
    <message>
        <source>Number correct: %1  out of: %2</source>
        <translation>Respuestas correctas: %1  de: %2</translation>
    </message>
    <message>
        <source>Press Enter when done.</source>
        <translation>Pulsa Intro al terminar.</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice Results for: </source>
        <translation>Resultados de la práctica de símbolos y cargas de: </translation>
    </message>
    <message>
        <source>Number tried:%1 out of %2</source>
        <translation>Correctas: %1 de %2</translation>
    </message>
    <message>
        <source>Make sure your printer is ready!!</source>
        <translation>¡¡Comprueba que la impresora está lista!!</translation>
    </message>
    <message>
        <source>Practice report</source>
        <translation>Informe de práctica</translation>
    </message>
    <message>
        <source>Practice results</source>
        <translation>Resultados de la práctica</translation>
    </message>
    <message>
        <source>The practice report could not be printed.</source>
        <translation>No se pudo imprimir el informe de práctica.</translation>
    </message>
    <message>
        <source>The practice results could not be printed.</source>
        <translation>No se pudieron imprimir los resultados de la práctica.</translation>
    </message>
    <message>
        <source>This score is not in the results log; the lines already there are kept.</source>
        <translation>Esta puntuación no está en el registro de resultados; las líneas que ya había se conservan.</translation>
    </message>
    <message>
        <source>Do you want to print out practice results?</source>
        <translation>¿Quieres imprimir los resultados de la práctica?</translation>
    </message>
    <message numerus="yes">
        <source>Review: %n compound you missed will be asked again, each until you answer it right.</source>
        <translation>
            <numerusform>Repaso: se te volverá a preguntar %n compuesto que fallaste, hasta que lo respondas bien.</numerusform>
            <numerusform>Repaso: se te volverán a preguntar %n compuestos que fallaste, cada uno hasta que lo respondas bien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review: %n compounds you missed will be asked again, each until you answer it right.</source>
        <translation>
            <numerusform>Repaso: se te volverá a preguntar %n compuesto que fallaste, hasta que lo respondas bien.</numerusform>
            <numerusform>Repaso: se te volverán a preguntar %n compuestos que fallaste, cada uno hasta que lo respondas bien.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing to review: you have missed no compound since the score was last reset.</source>
        <translation>No hay nada que repasar: no has fallado ningún compuesto desde la última puesta a cero de la puntuación.</translation>
    </message>
    <message>
        <source>Review done: you have answered every compound you missed right. Practice goes on with new questions.</source>
        <translation>Repaso terminado: has respondido bien cada compuesto que fallaste. La práctica continúa con preguntas nuevas.</translation>
    </message>
    <message>
        <source>The practice ends here: the cation and anion lists are empty now, so there is no question left to ask.</source>
        <translation>La práctica termina aquí: las listas de cationes y de aniones están vacías ahora, así que no queda ninguna pregunta que hacer.</translation>
    </message>
    <message>
        <source>The practice ends here: the cation list is empty now, so there is no question left to ask.</source>
        <translation>La práctica termina aquí: la lista de cationes está vacía ahora, así que no queda ninguna pregunta que hacer.</translation>
    </message>
    <message>
        <source>The practice ends here: the anion list is empty now, so there is no question left to ask.</source>
        <translation>La práctica termina aquí: la lista de aniones está vacía ahora, así que no queda ninguna pregunta que hacer.</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Right: %1   Tried: %2   Percent: %3</source>
        <translation>Correctas: %1   Intentadas: %2   Porcentaje: %3</translation>
    </message>
    <message>
        <source>Missed: none</source>
        <translation>Falladas: ninguna</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Falladas: %1</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Tu respuesta:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Respuesta correcta:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Pista:</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice Report for: </source>
        <translation>Informe de la práctica de símbolos y cargas de: </translation>
    </message>
    <message>
        <source>cannot add to the results log %1: %2</source>
        <translation>no se puede añadir al registro de resultados %1: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>cannot add to the results log %1: another program keeps it locked</source>
        <translation>no se puede añadir al registro de resultados %1: otro programa lo tiene bloqueado</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>none of the compounds missed in %1 can be made from the lists any more</source>
        <translation>ninguno de los compuestos fallados en %1 se puede formar ya con las listas</translation>
    </message>
    <message>
        <source>%1 is not a results log (its first line is not &quot;%2&quot; with tabs): nothing was added</source>
        <translation>%1 no es un registro de resultados (su primera línea no es «%2» con tabuladores): no se añadió nada</translation>
    </message>
    <message>
        <source>%1 is not a results log (its first line is not &quot;%2&quot; with tabs)</source>
        <translation>%1 no es un registro de resultados (su primera línea no es «%2» con tabuladores)</translation>
    </message>
    <message>
        <source>%1 is damaged: line %2 is no practice result</source>
        <translation>%1 está dañado: la línea %2 no es un resultado de práctica</translation>
    </message>
    <message>
        <source>%1 holds no missed compound to make a quiz of</source>
        <translation>%1 no contiene ningún compuesto fallado con el que hacer un cuestionario</translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message numerus="yes">
        <source>%n question is marked ?: no pair of today&apos;s ion lists gives it.</source>
        <translation>
            <numerusform>%n pregunta lleva ?: ningún par de iones de las listas actuales la da.</numerusform>
            <numerusform>%n preguntas llevan ?: ningún par de iones de las listas actuales las da.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions are marked ?: no pair of today&apos;s ion lists gives them.</source>
        <translation>
            <numerusform>%n pregunta lleva ?: ningún par de iones de las listas actuales la da.</numerusform>
            <numerusform>%n preguntas llevan ?: ningún par de iones de las listas actuales las da.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Clave de respuestas</translation>
    </message>
    <message numerus="yes">
        <source>These highest cation and anion numbers allow only %n different version, not %1. Choose larger numbers or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Estos números de catión y de anión más altos solo permiten %n versión distinta, no %1. Elige números mayores o menos versiones; no se hizo nada.</numerusform>
            <numerusform>Estos números de catión y de anión más altos solo permiten %n versiones distintas, no %1. Elige números mayores o menos versiones; no se hizo nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These highest cation and anion numbers allow only %n different versions, not %1. Choose larger numbers or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Estos números de catión y de anión más altos solo permiten %n versión distinta, no %1. Elige números mayores o menos versiones; no se hizo nada.</numerusform>
            <numerusform>Estos números de catión y de anión más altos solo permiten %n versiones distintas, no %1. Elige números mayores o menos versiones; no se hizo nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows only %n different version, not %1. Choose more ions, more questions or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Esta selección solo permite %n versión distinta, no %1. Elige más iones, más preguntas o menos versiones; no se hizo nada.</numerusform>
            <numerusform>Esta selección solo permite %n versiones distintas, no %1. Elige más iones, más preguntas o menos versiones; no se hizo nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows only %n different versions, not %1. Choose more ions, more questions or fewer versions; nothing was made.</source>
        <translation>
            <numerusform>Esta selección solo permite %n versión distinta, no %1. Elige más iones, más preguntas o menos versiones; no se hizo nada.</numerusform>
            <numerusform>Esta selección solo permite %n versiones distintas, no %1. Elige más iones, más preguntas o menos versiones; no se hizo nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A class set has %1 to %2 versions.</source>
        <translation>Un juego para la clase tiene de %1 a %2 versiones.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a run of files: qu-a.quz to qu-d.quz</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of files</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two of a list of files</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The class set is saved as %1: names are cut to 6 characters.</source>
        <translation>El juego para la clase se guarda como %1: los nombres se cortan a 6 caracteres.</translation>
    </message>
    <message>
        <source>The class set is saved as %1.</source>
        <translation>El juego para la clase se guarda como %1.</translation>
    </message>
    <message>
        <source>%1 already exists. Overwrite it?</source>
        <translation>%1 ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>%1 already exist. Overwrite them?</source>
        <translation>%1 ya existen. ¿Sobrescribirlos?</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Cuestionario</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>The export names no file</source>
        <translation>La exportación no indica ningún archivo</translation>
    </message>
    <message>
        <source>There are no cations to make a quiz from.</source>
        <translation>No hay cationes con los que hacer un cuestionario.</translation>
    </message>
    <message>
        <source>There are no anions to make a quiz from.</source>
        <translation>No hay aniones con los que hacer un cuestionario.</translation>
    </message>
    <message>
        <source>The highest cation and anion numbers must be at least 1.</source>
        <translation>Los números de catión y de anión más altos deben ser al menos 1.</translation>
    </message>
    <message>
        <source>None of these compounds is in the lists any more.</source>
        <translation>Ninguno de estos compuestos está ya en las listas.</translation>
    </message>
    <message numerus="yes">
        <source>This selection allows at most %n question, not %1.</source>
        <translation>
            <numerusform>Esta selección permite como máximo %n pregunta, no %1.</numerusform>
            <numerusform>Esta selección permite como máximo %n preguntas, no %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows at most %n questions, not %1.</source>
        <translation>
            <numerusform>Esta selección permite como máximo %n pregunta, no %1.</numerusform>
            <numerusform>Esta selección permite como máximo %n preguntas, no %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>This quiz would have %1 lines, but a quiz holds at most %2.</source>
        <translation>Este cuestionario tendría %1 líneas, pero un cuestionario admite como máximo %2.</translation>
    </message>
    <message numerus="yes">
        <source>With this heading it can ask at most %n questions: choose smaller highest cation and anion numbers.</source>
        <translation>
            <numerusform>Con este encabezado puede hacer como máximo %n pregunta: baja los números de catión y de anión más altos.</numerusform>
            <numerusform>Con este encabezado puede hacer como máximo %n preguntas: baja los números de catión y de anión más altos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With this heading it can ask at most %n questions: choose fewer questions.</source>
        <translation>
            <numerusform>Con este encabezado puede hacer como máximo %n pregunta: elige menos preguntas.</numerusform>
            <numerusform>Con este encabezado puede hacer como máximo %n preguntas: elige menos preguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The heading alone is too long: shorten it.</source>
        <translation>El encabezado por sí solo es demasiado largo: acórtalo.</translation>
    </message>
    <message>
        <source>Write formulas for the following compounds: </source>
        <translation>Escribe las fórmulas de los siguientes compuestos: </translation>
    </message>
    <message>
        <source>Write names for the following compounds: </source>
        <translation>Escribe los nombres de los siguientes compuestos: </translation>
    </message>
    <message>
        <source>Quiz Heading - %1</source>
        <translation>Encabezado del cuestionario - %1</translation>
    </message>
    <message>
        <source>The heading could not be saved.</source>
        <translation>No se pudo guardar el encabezado.</translation>
    </message>
    <message>
        <source>The heading could not be saved; the quiz is made from it all the same.</source>
        <translation>No se pudo guardar el encabezado; el cuestionario se hace con él de todos modos.</translation>
    </message>
    <message>
        <source>Do you want to save the quiz?</source>
        <translation>¿Quieres guardar el cuestionario?</translation>
    </message>
    <message>
        <source>There is no quiz to export. Make one with New or Class Set or open one with Open first.</source>
        <translation>No hay ningún cuestionario que exportar. Haz uno antes con Nuevo o Juego para la clase, o abre uno con Abrir.</translation>
    </message>
    <message>
        <source>The quiz was exported as %1.</source>
        <translation>El cuestionario se exportó como %1.</translation>
    </message>
    <message>
        <source>The quiz was not exported whole.</source>
        <translation>El cuestionario no se exportó entero.</translation>
    </message>
    <message>
        <source>The quiz was not exported.</source>
        <translation>El cuestionario no se exportó.</translation>
    </message>
    <message>
        <source>The quiz could not be printed.</source>
        <translation>No se pudo imprimir el cuestionario.</translation>
    </message>
    <message>
        <source>The quiz file could not be opened; the quiz stays as it was.</source>
        <translation>No se pudo abrir el archivo de cuestionario; el cuestionario se queda como estaba.</translation>
    </message>
    <message>
        <source>Only part of the quiz file could be read; the quiz window shows that part.</source>
        <translation>Solo se pudo leer una parte del archivo de cuestionario; la ventana del cuestionario muestra esa parte.</translation>
    </message>
    <message>
        <source>You may not use a space in a file name!!</source>
        <translation>¡¡No puedes usar espacios en un nombre de archivo!!</translation>
    </message>
    <message>
        <source>File Already Exists.  Overwrite?</source>
        <translation>El archivo ya existe.  ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>The quiz was not saved.</source>
        <translation>El cuestionario no se guardó.</translation>
    </message>
    <message>
        <source>There is no quiz to make an answer key for. Make one with New or open one with Open first.</source>
        <translation>No hay ningún cuestionario del que hacer una clave de respuestas. Haz uno antes con Nuevo o abre uno con Abrir.</translation>
    </message>
    <message>
        <source>The answer key could not be printed.</source>
        <translation>No se pudo imprimir la clave de respuestas.</translation>
    </message>
    <message>
        <source>You must put a number of versions from 2 to 26!!</source>
        <translation>¡¡Debes escribir un número de versiones de 2 a 26!!</translation>
    </message>
    <message>
        <source>Class set, %1</source>
        <translation>Juego para la clase, %1</translation>
    </message>
    <message>
        <source>Answer keys, %1</source>
        <translation>Claves de respuestas, %1</translation>
    </message>
    <message>
        <source>The class set could not be printed.</source>
        <translation>No se pudo imprimir el juego para la clase.</translation>
    </message>
    <message>
        <source>Class set</source>
        <translation>Juego para la clase</translation>
    </message>
    <message>
        <source>The answer keys could not be printed.</source>
        <translation>No se pudieron imprimir las claves de respuestas.</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Claves de respuestas</translation>
    </message>
    <message>
        <source>Do you want to save the class set?</source>
        <translation>¿Quieres guardar el juego para la clase?</translation>
    </message>
    <message>
        <source>The class set was not saved whole.</source>
        <translation>El juego para la clase no se guardó entero.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a quiz file</source>
        <translation>es una carpeta, no un archivo de cuestionario</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>The quiz file %1 could not be deleted: %2.</source>
        <translation>No se pudo eliminar el archivo de cuestionario %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>No se pudo leer %1</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>Names and Formulas Practice</source>
        <translation>Práctica de nombres y fórmulas</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Cuestionario</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Answer &amp;Key</source>
        <translation>&amp;Clave de respuestas</translation>
    </message>
    <message>
        <source>Class &amp;Set</source>
        <translation>&amp;Juego para la clase</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>&amp;Imprimir lista</translation>
    </message>
    <message>
        <source>&amp;Exit...Alt-X</source>
        <translation>&amp;Salir...Alt-X</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>Pre&amp;view Printouts</source>
        <translation>&amp;Vista previa de impresiones</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Selección</translation>
    </message>
    <message>
        <source>Choose &amp;Ions...</source>
        <translation>Elegir &amp;iones...</translation>
    </message>
    <message>
        <source>&amp;Quiz from Selection</source>
        <translation>&amp;Cuestionario de la selección</translation>
    </message>
    <message>
        <source>Class &amp;Set from Selection</source>
        <translation>&amp;Juego para la clase de la selección</translation>
    </message>
    <message>
        <source>&amp;Practice Selection</source>
        <translation>&amp;Practicar la selección</translation>
    </message>
    <message>
        <source>Quiz of Class &amp;Misses...</source>
        <translation>Cuestionario de &amp;errores de la clase...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Help &amp;Index...F1</source>
        <translation>Í&amp;ndice de ayuda...F1</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Uso de la ayuda</translation>
    </message>
    <message>
        <source>Print &amp;Results</source>
        <translation>Imprimir &amp;resultados</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Review &amp;Missed</source>
        <translation>Repasar &amp;errores</translation>
    </message>
    <message>
        <source>Print Re&amp;port</source>
        <translation>Imprimir &amp;informe</translation>
    </message>
    <message>
        <source>&amp;Done Editing Heading</source>
        <translation>&amp;Encabezado terminado</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Print</source>
        <translation>&amp;No imprimir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Monatomic</source>
        <translation>Monoatómicos</translation>
    </message>
    <message>
        <source>Polyatomic</source>
        <translation>Poliatómicos</translation>
    </message>
    <message>
        <source>More than one charge</source>
        <translation>Más de una carga</translation>
    </message>
    <message>
        <source>Choose Ions</source>
        <translation>Elegir iones</translation>
    </message>
    <message>
        <source>&amp;Cations:</source>
        <translation>&amp;Cationes:</translation>
    </message>
    <message>
        <source>Charge 1+</source>
        <translation>Carga 1+</translation>
    </message>
    <message>
        <source>Charge 2+</source>
        <translation>Carga 2+</translation>
    </message>
    <message>
        <source>Charge 3+</source>
        <translation>Carga 3+</translation>
    </message>
    <message>
        <source>&amp;Anions:</source>
        <translation>&amp;Aniones:</translation>
    </message>
    <message>
        <source>Charge 1-</source>
        <translation>Carga 1-</translation>
    </message>
    <message>
        <source>Charge 2-</source>
        <translation>Carga 2-</translation>
    </message>
    <message>
        <source>Charge 3-</source>
        <translation>Carga 3-</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Preguntas:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nomb.:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>Charge:</source>
        <translation>Carga:</translation>
    </message>
    <message>
        <source>Highest Cation and Anion</source>
        <translation>Catión y anión más altos</translation>
    </message>
    <message>
        <source>Highest Cation #:</source>
        <translation>N.º catión más alto:</translation>
    </message>
    <message>
        <source>Highest Anion #:</source>
        <translation>N.º anión más alto:</translation>
    </message>
    <message>
        <source>Name for Printing Results</source>
        <translation>Nombre para imprimir resultados</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Add Cation or Anion?</source>
        <translation>¿Añadir catión o anión?</translation>
    </message>
    <message>
        <source>&amp;Cation</source>
        <translation>&amp;Catión</translation>
    </message>
    <message>
        <source>&amp;Anion</source>
        <translation>&amp;Anión</translation>
    </message>
    <message>
        <source>Choose One:</source>
        <translation>Elige uno:</translation>
    </message>
    <message>
        <source>Delete or change ion.</source>
        <translation>Eliminar o cambiar un ion.</translation>
    </message>
    <message>
        <source>Enter the number you want to change</source>
        <translation>Escribe el número que quieres cambiar</translation>
    </message>
    <message>
        <source>or delete.</source>
        <translation>o eliminar.</translation>
    </message>
    <message>
        <source>Add Cation</source>
        <translation>Añadir catión</translation>
    </message>
    <message>
        <source>Add Anion</source>
        <translation>Añadir anión</translation>
    </message>
    <message>
        <source>Change Cation</source>
        <translation>Cambiar catión</translation>
    </message>
    <message>
        <source>Change Anion</source>
        <translation>Cambiar anión</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>File&amp;name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Archivos:</translation>
    </message>
    <message>
        <source>&amp;Directories:</source>
        <translation>&amp;Carpetas:</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Class Set</source>
        <translation>Juego para la clase</translation>
    </message>
    <message>
        <source>How many versions of the quiz?</source>
        <translation>¿Cuántas versiones del cuestionario?</translation>
    </message>
    <message>
        <source>(2 to 26)</source>
        <translation>(de 2 a 26)</translation>
    </message>
    <message>
        <source>Export Quiz</source>
        <translation>Exportar cuestionario</translation>
    </message>
    <message>
        <source>Export the quiz for:</source>
        <translation>Exportar el cuestionario para:</translation>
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
        <translation>Paquete &amp;QTI 2.1</translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>Quiz of Class Misses</source>
        <translation>Cuestionario de errores de la clase</translation>
    </message>
    <message>
        <source>How many questions?</source>
        <translation>¿Cuántas preguntas?</translation>
    </message>
    <message>
        <source>Symbols and Charges Practice</source>
        <translation>Práctica de símbolos y cargas</translation>
    </message>
    <message>
        <source>Quiz Heading</source>
        <translation>Encabezado del cuestionario</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>setupdir</name>
    <message>
        <source>The default ion lists in British English have been put in C:\KELVORA; kelvora.lng there says en_GB.</source>
        <translation>Las listas de iones predeterminadas en inglés británico se han puesto en C:\KELVORA; allí kelvora.lng dice en_GB.</translation>
    </message>
    <message>
        <source>The default ion lists in Spanish have been put in C:\KELVORA; kelvora.lng there says es.</source>
        <translation>Las listas de iones predeterminadas en español se han puesto en C:\KELVORA; allí kelvora.lng dice es.</translation>
    </message>
    <message>
        <source>The default ion lists in French have been put in C:\KELVORA; kelvora.lng there says fr.</source>
        <translation>Las listas de iones predeterminadas en francés se han puesto en C:\KELVORA; allí kelvora.lng dice fr.</translation>
    </message>
    <message>
        <source>The default ion lists in German have been put in C:\KELVORA; kelvora.lng there says de.</source>
        <translation>Las listas de iones predeterminadas en alemán se han puesto en C:\KELVORA; allí kelvora.lng dice de.</translation>
    </message>
    <message>
        <source>The default ion lists in US English have been put in C:\KELVORA.</source>
        <translation>Las listas de iones predeterminadas en inglés de EE. UU. se han puesto en C:\KELVORA.</translation>
    </message>
    <message>
        <source>There are no default ion lists in British English in %1: the US English ones are taken.</source>
        <translation>No hay listas de iones predeterminadas en inglés británico en %1: se toman las de inglés de EE. UU.</translation>
    </message>
    <message>
        <source>There are no default ion lists in Spanish in %1: the US English ones are taken.</source>
        <translation>No hay listas de iones predeterminadas en español en %1: se toman las de inglés de EE. UU.</translation>
    </message>
    <message>
        <source>There are no default ion lists in French in %1: the US English ones are taken.</source>
        <translation>No hay listas de iones predeterminadas en francés en %1: se toman las de inglés de EE. UU.</translation>
    </message>
    <message>
        <source>There are no default ion lists in German in %1: the US English ones are taken.</source>
        <translation>No hay listas de iones predeterminadas en alemán en %1: se toman las de inglés de EE. UU.</translation>
    </message>
    <message>
        <source>C:\KELVORA holds one ion list, left as it is; the missing %1 has been put beside it.</source>
        <translation>C:\KELVORA tiene una lista de iones, que se deja como está; el %1 que faltaba se ha puesto a su lado.</translation>
    </message>
    <message>
        <source>C:\KELVORA holds ion lists already: they are left as they are.</source>
        <translation>C:\KELVORA ya tiene listas de iones: se dejan como están.</translation>
    </message>
    <message>
        <source>The default ion lists could not be put in C:\KELVORA (%1): %2 could not be written: %3.</source>
        <translation>No se pudieron poner las listas de iones predeterminadas en C:\KELVORA (%1): no se pudo escribir %2: %3.</translation>
    </message>
    <message>
        <source>The default ion lists could not be put in C:\KELVORA (%1): %2 could not be copied from %3: %4.</source>
        <translation>No se pudieron poner las listas de iones predeterminadas en C:\KELVORA (%1): no se pudo copiar %2 desde %3: %4.</translation>
    </message>
    <message>
        <source>Usage: kelvora-setupdir --lists DATAFOLDER (the folder of the default ion lists)</source>
        <translation>Uso: kelvora-setupdir --lists DATAFOLDER (la carpeta de las listas de iones predeterminadas)</translation>
    </message>
    <message>
        <source>Directory C:\KELVORA has been created.</source>
        <translation>Se ha creado la carpeta C:\KELVORA.</translation>
    </message>
    <message>
        <source>All files for the kelvora program are now being</source>
        <translation>Todos los archivos del programa kelvora se están</translation>
    </message>
    <message>
        <source>tranferred to that directory....</source>
        <translation>transfiriendo a esa carpeta....</translation>
    </message>
    <message>
        <source>C:\KELVORA already exists.</source>
        <translation>C:\KELVORA ya existe.</translation>
    </message>
    <message>
        <source>C:\KELVORA could not be made (%1): %2.</source>
        <translation>No se pudo crear C:\KELVORA (%1): %2.</translation>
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
        <translation>uso:   kelvora-tool ions dump FILE
       kelvora-tool ions build [--any-symbol] TSV FILE
       kelvora-tool formula  &lt; líneas CATION_SYMBOL&lt;TAB&gt;CHARGE&lt;TAB&gt;ANION_SYMBOL&lt;TAB&gt;CHARGE
       kelvora-tool quiz make --cations FILE --anions FILE --limits C A --heading FILE [--seed N] OUT
       kelvora-tool quiz make --cations FILE --anions FILE --select CATIONS ANIONS [--questions N] --heading FILE [--seed N] OUT
       kelvora-tool quiz make --cations FILE --anions FILE --misses RESULTS [--questions N] --heading FILE [--seed N] OUT
       kelvora-tool quiz set --cations FILE --anions FILE --limits C A|--select CATIONS ANIONS [--questions N] --heading FILE --versions N [--seed N] [--force] NAME
       kelvora-tool quiz key --cations FILE --anions FILE FILE
       kelvora-tool quiz dump FILE
       kelvora-tool quiz print FILE
       kelvora-tool quiz export --format moodle|gift|qti|csv [--cations FILE] [--anions FILE] [--out FILE] [--force] QUIZ...
       kelvora-tool judge --cations FILE --anions FILE [--limits C A|--select CATIONS ANIONS]  &lt; líneas formula|name&lt;TAB&gt;SHOWN&lt;TAB&gt;ANSWER
       CATIONS, ANIONS: números e intervalos desde 1 (1-5,9,12) o un tipo: mono, poly, multi, charge=1, charge=2, charge=3
       kelvora-tool results [FILE]
</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation>no se puede leer %1: no existe ese archivo</translation>
    </message>
    <message>
        <source>Nothing written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!! (cations 1 to %1, anions 1 to %2; nothing written)</source>
        <translation>¡¡Comprueba que tus valores están dentro del intervalo de cationes y aniones de las listas!! (cationes de 1 a %1, aniones de 1 a %2; no se escribió nada)</translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!! (cations 1 to %1, anions 1 to %2)</source>
        <translation>¡¡Comprueba que tus valores están dentro del intervalo de cationes y aniones de las listas!! (cationes de 1 a %1, aniones de 1 a %2)</translation>
    </message>
    <message>
        <source>--select cations: %1.</source>
        <extracomment>%1 says what is wrong with the numbers given to the option.</extracomment>
        <translation>--select (cationes): %1.</translation>
    </message>
    <message>
        <source>--select anions: %1.</source>
        <translation>--select (aniones): %1.</translation>
    </message>
    <message>
        <source>the name holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>el nombre contiene «%1», que no existe en Windows-1252</translation>
    </message>
    <message>
        <source>the name holds %1; a name holds only letters, digits, blanks, parentheses, hyphens and apostrophes</source>
        <translation>el nombre contiene %1; un nombre solo contiene letras, cifras, espacios, paréntesis, guiones y apóstrofos</translation>
    </message>
    <message>
        <source>the name is missing</source>
        <translation>falta el nombre</translation>
    </message>
    <message>
        <source>the name is longer than 20 characters</source>
        <translation>el nombre tiene más de 20 caracteres</translation>
    </message>
    <message>
        <source>the symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>el símbolo contiene «%1», que no existe en Windows-1252</translation>
    </message>
    <message>
        <source>the symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>el símbolo contiene %1; un símbolo solo contiene las letras de la A a la Z y de la a a la z, cifras, paréntesis y corchetes</translation>
    </message>
    <message>
        <source>the symbol is missing</source>
        <translation>falta el símbolo</translation>
    </message>
    <message>
        <source>the symbol is longer than 20 characters</source>
        <translation>el símbolo tiene más de 20 caracteres</translation>
    </message>
    <message>
        <source>the cation symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>el símbolo del catión contiene «%1», que no existe en Windows-1252</translation>
    </message>
    <message>
        <source>the cation symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>el símbolo del catión contiene %1; un símbolo solo contiene las letras de la A a la Z y de la a a la z, cifras, paréntesis y corchetes</translation>
    </message>
    <message>
        <source>the cation symbol is missing</source>
        <translation>falta el símbolo del catión</translation>
    </message>
    <message>
        <source>the cation symbol is longer than 20 characters</source>
        <translation>el símbolo del catión tiene más de 20 caracteres</translation>
    </message>
    <message>
        <source>the anion symbol holds &quot;%1&quot;, which has no Windows-1252 form</source>
        <translation>el símbolo del anión contiene «%1», que no existe en Windows-1252</translation>
    </message>
    <message>
        <source>the anion symbol holds %1; a symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets</source>
        <translation>el símbolo del anión contiene %1; un símbolo solo contiene las letras de la A a la Z y de la a a la z, cifras, paréntesis y corchetes</translation>
    </message>
    <message>
        <source>the anion symbol is missing</source>
        <translation>falta el símbolo del anión</translation>
    </message>
    <message>
        <source>the anion symbol is longer than 20 characters</source>
        <translation>el símbolo del anión tiene más de 20 caracteres</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; is not a reasonable oxidation state (1 to 6)</source>
        <translation>la carga «%1» no es un estado de oxidación razonable (de 1 a 6)</translation>
    </message>
    <message>
        <source>the charge &quot;%1&quot; is below 1 (the list gives the sign)</source>
        <translation>la carga «%1» es menor que 1 (la lista pone el signo)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing written</source>
        <extracomment>%1:%2 is the table&apos;s file and line, %3 what is wrong there.</extracomment>
        <translation>%1:%2: %3; no se escribió nada</translation>
    </message>
    <message>
        <source>expected NAME&lt;TAB&gt;SYMBOL&lt;TAB&gt;CHARGE</source>
        <translation>se esperaba NAME&lt;TAB&gt;SYMBOL&lt;TAB&gt;CHARGE</translation>
    </message>
    <message>
        <source>the symbol %1 is not a chemical formula: %2 (--any-symbol takes it as it is)</source>
        <translation>el símbolo %1 no es una fórmula química: %2 (--any-symbol lo acepta tal cual)</translation>
    </message>
    <message numerus="yes">
        <source>the list is full (%n ions)</source>
        <translation>
            <numerusform>la lista está llena (%n ion)</numerusform>
            <numerusform>la lista está llena (%n iones)</numerusform>
        </translation>
    </message>
    <message>
        <source>expected CATION_SYMBOL&lt;TAB&gt;CHARGE&lt;TAB&gt;ANION_SYMBOL&lt;TAB&gt;CHARGE</source>
        <translation>se esperaba CATION_SYMBOL&lt;TAB&gt;CHARGE&lt;TAB&gt;ANION_SYMBOL&lt;TAB&gt;CHARGE</translation>
    </message>
    <message>
        <source>stdin:%1: expected formula&lt;TAB&gt;SHOWN NAME&lt;TAB&gt;ANSWER or name&lt;TAB&gt;SHOWN FORMULA&lt;TAB&gt;ANSWER</source>
        <translation>stdin:%1: se esperaba formula&lt;TAB&gt;SHOWN NAME&lt;TAB&gt;ANSWER o name&lt;TAB&gt;SHOWN FORMULA&lt;TAB&gt;ANSWER</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text (a heading file that kelvora saved is Windows-1252: convert it first, e.g. with iconv -f WINDOWS-1252 -t UTF-8)</source>
        <translation>%1 no es texto UTF-8 (un archivo de encabezado que guardó kelvora está en Windows-1252: conviértelo antes, p. ej. con iconv -f WINDOWS-1252 -t UTF-8)</translation>
    </message>
    <message>
        <source>%1: the heading holds &quot;%2&quot;, which has no Windows-1252 form</source>
        <translation>%1: el encabezado contiene «%2», que no existe en Windows-1252</translation>
    </message>
    <message>
        <source>A class set has %1 to %2 versions; nothing written.</source>
        <translation>Un juego para la clase tiene de %1 a %2 versiones; no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 names no file; nothing written.</source>
        <translation>%1 no indica ningún archivo; no se escribió nada.</translation>
    </message>
    <message>
        <source>You may not use a space in a file name!! (%1; nothing written)</source>
        <translation>¡¡No puedes usar espacios en un nombre de archivo!! (%1; no se escribió nada)</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists; nothing written (--force replaces it).</source>
        <extracomment>%1 names the files, parted by commas.</extracomment>
        <translation>
            <numerusform>%1 ya existe; no se escribió nada (--force lo reemplaza).</numerusform>
            <numerusform>%1 ya existen; no se escribió nada (--force los reemplaza).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 already exist; nothing written (--force replaces them).</source>
        <translation>
            <numerusform>%1 ya existe; no se escribió nada (--force lo reemplaza).</numerusform>
            <numerusform>%1 ya existen; no se escribió nada (--force los reemplaza).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; nothing written</source>
        <extracomment>%1 says why a quiz cannot be read.</extracomment>
        <translation>%1; no se escribió nada</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>The columns of a student&apos;s table of results.</extracomment>
        <translation>fecha</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>intentadas</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correctas</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>porcentaje</translation>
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
        <translation>veces fallado</translation>
    </message>
    <message>
        <source>students</source>
        <translation>alumnos</translation>
    </message>
    <message>
        <source>Ions missed most often</source>
        <translation>Iones fallados más a menudo</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Below &quot;Ions missed most often&quot;, when no ion was missed.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%1: line %2 not a results entry, left out</source>
        <extracomment>%1 is the log&apos;s file, %2 the numbers of its lines.</extracomment>
        <translation>
            <numerusform>%1: la línea %2 no es una entrada de resultados; se omite</numerusform>
            <numerusform>%1: las líneas %2 no son entradas de resultados; se omiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: lines %2 not a results entry, left out</source>
        <translation>
            <numerusform>%1: la línea %2 no es una entrada de resultados; se omite</numerusform>
            <numerusform>%1: las líneas %2 no son entradas de resultados; se omiten</numerusform>
        </translation>
    </message>
</context>
</TS>
