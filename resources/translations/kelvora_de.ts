<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>Delete %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lists hold changes that could not be saved (%1). Quit and lose them?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: --lang takes es, fr, de or en, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: --lang takes es, fr, de or en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: unexpected argument %1 (kelvora --help lists the options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: unknown option %1 (kelvora --help lists the options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvora: could not change to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ion list could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1 to %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ion is no longer in the lists and was dropped from the selection:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These ions are no longer in the lists and were dropped from the selection:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection could not be read; the dialog starts with nothing chosen, and %1 stays as it is until you choose OK.

%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection was not kept for the next time; it is used now.

%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No quiz was made.

%1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ions</name>
    <message>
        <source>The Undo was not made, as the lists are no longer the ones it would undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the Undo would do is already so in the lists as read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Undo was made again to what was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cation list file %1 was changed by another program after this program read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anion list file %1 was changed by another program after this program read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ion list files %1 and %2 were changed by another program after this program read them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ion lists could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change stays in the lists on the screen, and the next change to a list, or quitting the program, tries to save it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cation list file %1 was not found. The program starts with an empty cation list; the file is made when a list is next changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anion list file %1 was not found. The program starts with an empty anion list; the file is made when a list is next changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program starts with an empty cation list, which cannot be saved until that folder is renamed or moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program starts with an empty anion list, which cannot be saved until that folder is renamed or moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program starts with an empty cation list, which cannot be saved until that file is renamed or moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program starts with an empty anion list, which cannot be saved until that file is renamed or moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n cation it could read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n cations it could read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n anion it could read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The program starts with the %n anions it could read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it was is kept as %1 before the list is saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must put an entry in the name and symbol box!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name or symbol may have at most 20 characters!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name may not hold %1. A name holds only letters, digits, blanks, parentheses, hyphens (-) and apostrophes (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbol may not hold %1. A symbol holds only the letters A to Z and a to z, digits, parentheses and square brackets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must put an reasonable oxidation state in the charge box!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use negative numbers!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The cation list is full: it holds %n ions, the most a list can hold. Delete an ion before you add another.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The anion list is full: it holds %n ions, the most a list can hold. Delete an ion before you add another.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>You must put an number that exists!! Use the value to the left of the ion you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2 (%3 is %4&apos;s). Add it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2 (%3 is %4&apos;s). Change it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2. Add it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a chemical formula: %2. Change it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) is already number %3. Add it again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ion lists were not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change of number %1 of the cation list, %2 (%3), was made again to what was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change of number %1 of the anion list, %2 (%3), was made again to what was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), is already in what was read, as number %3 of the cation list, so it was not added again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), is already in what was read, as number %3 of the anion list, so it was not added again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was not added: the cation list is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was not added: the anion list is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was added to what was read, as number %3 of the cation list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new ion, %1 (%2), was added to what was read, as number %3 of the anion list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cation list as read no longer holds %1 (%2) with charge %3, so there was nothing to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anion list as read no longer holds %1 (%2) with charge %3, so there was nothing to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cation list as read holds %1 (%2) with charge %3 no more often than your Delete left it, so it was not deleted again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anion list as read holds %1 (%2) with charge %3 no more often than your Delete left it, so it was not deleted again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change is already made in what was read: number %1 of the cation list is %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change is already made in what was read: number %1 of the anion list is %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change was not made, as the cation list as read no longer holds %1 (%2) with charge %3: look at the lists and make it again if it is still wanted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change was not made, as the anion list as read no longer holds %1 (%2) with charge %3: look at the lists and make it again if it is still wanted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lists as read were sorted again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lists were read again from the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cation list was read again from its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anion list was read again from its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:                 Symbol:               Charge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The translation %1.qm is not in %2: the texts stay in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the printer LPT1 (%1): nothing is reading from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Could not open the printer LPT1 (%1): it took nothing for %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open the printer LPT1 (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write to the printer LPT1 (%1): nothing is reading from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Could not write to the printer LPT1 (%1): it took nothing for %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not write to the printer LPT1 (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not finish the printout on LPT1 (%1): nothing is reading from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Could not finish the printout on LPT1 (%1): it took nothing for %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not finish the printout on LPT1 (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer LPT1 (%1) is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printout was cancelled in its preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure your printer is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer on this computer: each printout is kept as a PDF in the folder Printouts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1 to the printer %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing %1: page %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the help file &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help files belong in the program&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the printout %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the printout %1: the pages could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 title picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;revious Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print on the printer %1: the pages could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print on the printer %1: the print system refused the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print on the printer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print on the printer %1: it does not take the printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print on the printer %1: it stopped after page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printout was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer LPT1 is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The print system did not answer within %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The printer %1 did not answer within %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save the printout as a PDF instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printout was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>You are correct!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are incorrect!!  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are incorrect!! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the following compound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the formula for the following compound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review: %1 of %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number correct: %1  out of: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter when done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols and Charges Practice Results for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number tried:%1 out of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure your printer is ready!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice report could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice results could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This score is not in the results log; the lines already there are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to print out practice results?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Review: %n compound you missed will be asked again, each until you answer it right.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Review: %n compounds you missed will be asked again, each until you answer it right.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing to review: you have missed no compound since the score was last reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review done: you have answered every compound you missed right. Practice goes on with new questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice ends here: the cation and anion lists are empty now, so there is no question left to ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice ends here: the cation list is empty now, so there is no question left to ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice ends here: the anion list is empty now, so there is no question left to ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: %1   Tried: %2   Percent: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols and Charges Practice Report for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot add to the results log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot add to the results log %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot add to the results log %1: another program keeps it locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of the compounds missed in %1 can be made from the lists any more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quiz</name>
    <message numerus="yes">
        <source>%n question is marked ?: no pair of today&apos;s ion lists gives it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions are marked ?: no pair of today&apos;s ion lists gives them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>These highest cation and anion numbers allow only %n different version, not %1. Choose larger numbers or fewer versions; nothing was made.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These highest cation and anion numbers allow only %n different versions, not %1. Choose larger numbers or fewer versions; nothing was made.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows only %n different version, not %1. Choose more ions, more questions or fewer versions; nothing was made.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows only %n different versions, not %1. Choose more ions, more questions or fewer versions; nothing was made.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A class set has %1 to %2 versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a run of files: qu-a.quz to qu-d.quz</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of files</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two of a list of files</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class set is saved as %1: names are cut to 6 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class set is saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exist. Overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export names no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no cations to make a quiz from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no anions to make a quiz from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest cation and anion numbers must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of these compounds is in the lists any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This selection allows at most %n question, not %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This selection allows at most %n questions, not %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This quiz would have %1 lines, but a quiz holds at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>With this heading it can ask at most %n questions: choose smaller highest cation and anion numbers.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With this heading it can ask at most %n questions: choose fewer questions.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The heading alone is too long: shorten it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write formulas for the following compounds: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write names for the following compounds: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz Heading - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heading could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heading could not be saved; the quiz is made from it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the quiz?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no quiz to export. Make one with New or Class Set or open one with Open first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz was exported as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz was not exported whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz was not exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz file could not be opened; the quiz stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only part of the quiz file could be read; the quiz window shows that part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not use a space in a file name!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Already Exists.  Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no quiz to make an answer key for. Make one with New or open one with Open first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer key could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must put a number of versions from 2 to 26!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class set, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer keys, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class set could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer keys could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the class set?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class set was not saved whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a quiz file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz file %1 could not be deleted: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>Names and Formulas Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer &amp;Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class &amp;Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit...Alt-X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view Printouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &amp;Ions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quiz from Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class &amp;Set from Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practice Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz of Class &amp;Misses...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Index...F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review &amp;Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Re&amp;port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done Editing Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monatomic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyatomic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Ions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge 1+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge 2+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge 3+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge 1-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge 2-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge 3-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Cation and Anion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Cation #:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Anion #:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name for Printing Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cation or Anion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose One:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete or change ion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Cation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Anion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Cation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Anion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File&amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Directories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many versions of the quiz?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(2 to 26)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the quiz for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Moodle XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;GIFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;QTI 2.1 package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz of Class Misses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many questions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols and Charges Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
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
       kelvora-tool quiz export --format moodle|gift|qti|csv [--cations FILE] [--anions FILE] [--out FILE] QUIZ...
       kelvora-tool judge --cations FILE --anions FILE [--limits C A|--select CATIONS ANIONS]  &lt; formula|name&lt;TAB&gt;SHOWN&lt;TAB&gt;ANSWER lines
       CATIONS, ANIONS: numbers and ranges from 1 (1-5,9,12) or one kind: mono, poly, multi, charge=1, charge=2, charge=3
       kelvora-tool results [FILE]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure your values are within the range of cations and anions listed!! (cations 1 to %1, anions 1 to %2%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; nothing written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
