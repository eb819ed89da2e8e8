/*
 * Holds the wording of the backup feature, each constant being one message as five strings in the
 * order Danish, English, Norwegian, Swedish, German. The order is by position alone, so two
 * swapped strings would still compile and show the wrong language. The include is needed for
 * linking as well: its extern declarations give these const objects external linkage, without
 * which they would be local to this file. Messages fall into whole sentences for the user, short
 * stage lines, and reasons written to follow the colon of an outer message. A marker's number
 * tells which value it takes, not where it stands in the sentence, so a translation may place %2
 * before %1. Line breaks inside a message are written as the pair \n\r.
 */
#include "texts.h"

namespace backup::texts {

// A backup is made into a folder but restored from a single file, so this title asks for a folder
// and the next one for a backup.
const kit::LanguageTexts kChooseFolderTitle{
    "Vælg mappen til sikkerhedskopier", "Choose the folder for backups",
    "Velg mappen for sikkerhetskopier", "Välj mappen för säkerhetskopior",
    "Ordner für Sicherungskopien wählen"};
const kit::LanguageTexts kChooseArchiveTitle{
    "Vælg den sikkerhedskopi, der skal gendannes", "Choose the backup to restore",
    "Velg sikkerhetskopien som skal gjenopprettes", "Välj säkerhetskopian som ska återställas",
    "Wiederherzustellende Sicherungskopie wählen"};
// Qt's file dialogs take the pattern from the brackets, so only the words before them are
// translated; *.zip must stay the same in each language. A second filter would have to be
// separated by two semicolons.
const kit::LanguageTexts kArchiveFilter{"Sikkerhedskopier (*.zip)", "Backups (*.zip)",
                                        "Sikkerhetskopier (*.zip)", "Säkerhetskopior (*.zip)",
                                        "Sicherungskopien (*.zip)"};

// The path has a line of its own and no full stop after it, so nothing can be mistaken for a part
// of the name.
const kit::LanguageTexts kBackupSaved{
    "Sikkerhedskopien er gemt i:\n\r%1", "The backup has been saved in:\n\r%1",
    "Sikkerhetskopien er lagret i:\n\r%1", "Säkerhetskopian har sparats i:\n\r%1",
    "Die Sicherungskopie wurde gespeichert in:\n\r%1"};
// The reason put in for %1 brings its own full stop, so none follows the marker here. With
// kNoDataFolder the English reads "The backup could not be made: there is no data folder."
const kit::LanguageTexts kBackupFailed{
    "Sikkerhedskopien kunne ikke laves: %1", "The backup could not be made: %1",
    "Sikkerhetskopien kunne ikke lages: %1", "Säkerhetskopian kunde inte göras: %1",
    "Die Sicherungskopie konnte nicht erstellt werden: %1"};
// Names the automatic backup expressly, so the user can tell it from one asked for. The rule for
// the end of the sentence is that of kBackupFailed.
const kit::LanguageTexts kAutoBackupFailed{
    "Den automatiske sikkerhedskopi kunne ikke laves: %1",
    "The automatic backup could not be made: %1",
    "Den automatiske sikkerhetskopien kunne ikke lages: %1",
    "Den automatiska säkerhetskopian kunde inte göras: %1",
    "Die automatische Sicherungskopie konnte nicht erstellt werden: %1"};
// The order promised here is one the swap depends on: swapInto() is handed the saved backup's name
// and deletes the replaced files at its end, so that backup must exist before. Neighbouring
// literals without a comma join into one string; a comma lost between two languages would merge
// them and shift the later ones up one place. The doubled \n\r leaves an empty line before the
// question.
const kit::LanguageTexts kConfirmRestore{
    "Alle data i %1 erstattes af dataene i sikkerhedskopien %2.\n\rDe nuværende data gemmes "
    "først som en sikkerhedskopi, og Zudev starter derefter forfra.\n\r\n\rVil du gendanne "
    "sikkerhedskopien?",
    "All data in %1 will be replaced by the data in the backup %2.\n\rThe current data is first "
    "saved as a backup, and Zudev then starts again.\n\r\n\rDo you want to restore the backup?",
    "Alle data i %1 erstattes av dataene i sikkerhetskopien %2.\n\rDe nåværende dataene lagres "
    "først som en sikkerhetskopi, og Zudev starter deretter på nytt.\n\r\n\rVil du gjenopprette "
    "sikkerhetskopien?",
    "All data i %1 ersätts av data i säkerhetskopian %2.\n\rNuvarande data sparas först som en "
    "säkerhetskopia, och Zudev startar sedan om.\n\r\n\rVill du återställa säkerhetskopian?",
    "Alle Daten in %1 werden durch die Daten der Sicherungskopie %2 ersetzt.\n\rDie aktuellen "
    "Daten werden zuerst als Sicherungskopie gespeichert, danach startet Zudev neu.\n\r\n\rMöchten "
    "Sie die Sicherungskopie wiederherstellen?"};
// A garden on a server has no data folder to name, so %1 is the server, and the text says what is
// replaced: tables and pictures. Both go in one transaction in replaceServerGarden().
const kit::LanguageTexts kConfirmServerRestore{
    "Haven på serveren %1 erstattes af sikkerhedskopien %2: alle tabeller og billeder.\n\rDe "
    "nuværende data gemmes først som en sikkerhedskopi, og Zudev starter derefter "
    "forfra.\n\r\n\rVil du gendanne sikkerhedskopien?",
    "The garden on the server %1 will be replaced by the backup %2: every table and "
    "picture.\n\rThe current data is first saved as a backup, and Zudev then starts "
    "again.\n\r\n\rDo you want to restore the backup?",
    "Hagen på serveren %1 erstattes av sikkerhetskopien %2: alle tabeller og bilder.\n\rDe "
    "nåværende dataene lagres først som en sikkerhetskopi, og Zudev starter deretter på "
    "nytt.\n\r\n\rVil du gjenopprette sikkerhetskopien?",
    "Trädgården på servern %1 ersätts av säkerhetskopian %2: alla tabeller och "
    "bilder.\n\rNuvarande "
    "data sparas först som en säkerhetskopia, och Zudev startar sedan om.\n\r\n\rVill du "
    "återställa säkerhetskopian?",
    "Der Garten auf dem Server %1 wird durch die Sicherungskopie %2 ersetzt: alle Tabellen und "
    "Bilder.\n\rDie aktuellen Daten werden zuerst als Sicherungskopie gespeichert, danach startet "
    "Zudev neu.\n\r\n\rMöchten Sie die Sicherungskopie wiederherstellen?"};
// Matches the condition under which replaceServerGarden() refuses to start. The text stands as
// whole sentences, unlike the reasons further down, and tells the user how to lift the refusal.
const kit::LanguageTexts kServerInUse{
    "Et andet program er forbundet med haven på serveren %1. Luk Zudev på de andre computere, og "
    "prøv igen.",
    "Another program is connected to the garden on the server %1. Close Zudev on the other "
    "computers and try again.",
    "Et annet program er koblet til hagen på serveren %1. Lukk Zudev på de andre datamaskinene, og "
    "prøv igjen.",
    "Ett annat program är anslutet till trädgården på servern %1. Stäng Zudev på de andra "
    "datorerna och försök igen.",
    "Ein anderes Programm ist mit dem Garten auf dem Server %1 verbunden. Schließen Sie Zudev auf "
    "den anderen Computern und versuchen Sie es erneut."};
// The outer message for a reason in %2, which ends its own sentence before the line break. An
// archive with an unlisted entry notes.txt would give: The file x.zip cannot be restored: it holds
// "notes.txt", which does not belong in a Verdalo backup. The promise that nothing has changed
// holds because UnpackedBackup unpacks and checks in a temporary folder of its own; the garden's
// files are touched first in swapInto().
const kit::LanguageTexts kArchiveRefused{
    "Filen %1 kan ikke gendannes: %2\n\rIntet er ændret.",
    "The file %1 cannot be restored: %2\n\rNothing has been changed.",
    "Filen %1 kan ikke gjenopprettes: %2\n\rIngenting er endret.",
    "Filen %1 kan inte återställas: %2\n\rIngenting har ändrats.",
    "Die Datei %1 kann nicht wiederhergestellt werden: %2\n\rEs wurde nichts geändert."};
// Promises unchanged data, so it fits only a failure before the swap or one after which every
// moved file was put back.
const kit::LanguageTexts kRestoreFailed{
    "Sikkerhedskopien kunne ikke gendannes: %1\n\rDine data er uændrede.",
    "The backup could not be restored: %1\n\rYour data is unchanged.",
    "Sikkerhetskopien kunne ikke gjenopprettes: %1\n\rDataene dine er uendret.",
    "Säkerhetskopian kunde inte återställas: %1\n\rDina data är oförändrade.",
    "Die Sicherungskopie konnte nicht wiederhergestellt werden: %1\n\rIhre Daten sind "
    "unverändert."};
// For a failure once the current data has been saved, so there is a backup to name in %2. The
// restart it announces matters when swapInto() could not put its files back: it then leaves its
// journal for the next start to act on.
const kit::LanguageTexts kRestoreFailedSafe{
    "Sikkerhedskopien kunne ikke gendannes: %1\n\rDine data er uændrede; de er også gemt i "
    "%2.\n\rZudev starter nu forfra.",
    "The backup could not be restored: %1\n\rYour data is unchanged; it is also saved in "
    "%2.\n\rZudev now starts again.",
    "Sikkerhetskopien kunne ikke gjenopprettes: %1\n\rDataene dine er uendret; de er også lagret "
    "i %2.\n\rZudev starter nå på nytt.",
    "Säkerhetskopian kunde inte återställas: %1\n\rDina data är oförändrade; de har också sparats "
    "i %2.\n\rZudev startar nu om.",
    "Die Sicherungskopie konnte nicht wiederhergestellt werden: %1\n\rIhre Daten sind "
    "unverändert; sie sind auch in %2 gespeichert.\n\rZudev startet jetzt neu."};
// swapInto() adds a journal table to its moves only when the backup holds it, so the current one
// is otherwise left where it is. The backup's list of contents decides this, not its age.
const kit::LanguageTexts kJournalKept{
    "Sikkerhedskopien er lavet, før der var dagbog og opgaver; den nuværende dagbog og de "
    "nuværende opgaver er beholdt.",
    "The backup was made before there were a journal and tasks; the current journal and "
    "tasks have been kept.",
    "Sikkerhetskopien ble laget før det fantes dagbok og oppgaver; den nåværende dagboken og "
    "de nåværende oppgavene er beholdt.",
    "Säkerhetskopian gjordes innan det fanns dagbok och uppgifter; den nuvarande dagboken och "
    "de nuvarande uppgifterna har behållits.",
    "Die Sicherungskopie wurde erstellt, bevor es Tagebuch und Aufgaben gab; das jetzige "
    "Tagebuch und die jetzigen Aufgaben wurden behalten.",
};

// The swap removes the folder of replaced files when it is done, so the backup named in %1 is what
// remains of them and the user must be told where it is.
const kit::LanguageTexts kRestored{
    "Sikkerhedskopien er gendannet. De data, den erstattede, er gemt i:\n\r%1\n\rZudev starter "
    "nu forfra.",
    "The backup has been restored. The data it replaced is saved in:\n\r%1\n\rZudev now starts "
    "again.",
    "Sikkerhetskopien er gjenopprettet. Dataene den erstattet, er lagret i:\n\r%1\n\rZudev "
    "starter nå på nytt.",
    "Säkerhetskopian har återställts. De data den ersatte har sparats i:\n\r%1\n\rZudev startar "
    "nu om.",
    "Die Sicherungskopie wurde wiederhergestellt. Die ersetzten Daten sind gespeichert in:\n\r%1"
    "\n\rZudev startet jetzt neu."};

// Possible because swapInto() writes its plan before the first rename and removes it last, so a
// swap cut short between the two can be taken up at the next start. The plan also carries the name
// of the saved backup, which is how %2 can still be known after a restart.
const kit::LanguageTexts kSwapCompleted{
    "En gendannelse af en sikkerhedskopi blev afbrudt, før den var færdig. Den er nu gjort "
    "færdig: dataene i %1 er sikkerhedskopiens.\n\rDe data, den erstattede, er gemt i:\n\r%2",
    "Restoring a backup was interrupted before it was finished. It has now been completed: the "
    "data in %1 is the backup's.\n\rThe data it replaced is saved in:\n\r%2",
    "En gjenoppretting av en sikkerhetskopi ble avbrutt før den var ferdig. Den er nå fullført: "
    "dataene i %1 er sikkerhetskopiens.\n\rDataene den erstattet, er lagret i:\n\r%2",
    "En återställning av en säkerhetskopia avbröts innan den var klar. Den har nu slutförts: "
    "data i %1 är säkerhetskopians.\n\rDe data den ersatte har sparats i:\n\r%2",
    "Die Wiederherstellung einer Sicherungskopie wurde unterbrochen, bevor sie fertig war. Sie "
    "ist jetzt abgeschlossen: Die Daten in %1 sind die der Sicherungskopie.\n\rDie ersetzten "
    "Daten sind gespeichert in:\n\r%2"};
// The reason, %2, stands before the folder, %1, in all five languages. The values must still be
// given in the order of their numbers: folder first, then reason.
const kit::LanguageTexts kSwapRolledBack{
    "En gendannelse af en sikkerhedskopi blev afbrudt, før den var færdig, og kunne ikke gøres "
    "færdig (%2). Den er rullet tilbage: dataene i %1 er som før gendannelsen.",
    "Restoring a backup was interrupted before it was finished and could not be completed (%2). "
    "It has been rolled back: the data in %1 is as it was before the restore.",
    "En gjenoppretting av en sikkerhetskopi ble avbrutt før den var ferdig, og kunne ikke "
    "fullføres (%2). Den er rullet tilbake: dataene i %1 er som før gjenopprettingen.",
    "En återställning av en säkerhetskopia avbröts innan den var klar och kunde inte slutföras "
    "(%2). Den har rullats tillbaka: data i %1 är som före återställningen.",
    "Die Wiederherstellung einer Sicherungskopie wurde unterbrochen, bevor sie fertig war, und "
    "konnte nicht abgeschlossen werden (%2). Sie wurde rückgängig gemacht: Die Daten in %1 sind "
    "wie vor der Wiederherstellung."};
// The two folder names are the beginnings of the QTemporaryDir templates in UnpackedBackup's
// constructor and in swapInto(); the … stands for the characters Qt fills in. They are names on
// the disk, so they stay Danish in each language, and a changed template must be changed here too.
// The folders outlive the program because swapInto() turns off their automatic removal once the
// journal is written.
const kit::LanguageTexts kSwapStuck{
    "En gendannelse af en sikkerhedskopi i %1 blev afbrudt og kan hverken gøres færdig eller "
    "rulles tilbage (%2). Intet er slettet: filerne ligger i de skjulte mapper .gendannelse-… og "
    ".erstattet-… i datamappen.",
    "Restoring a backup in %1 was interrupted and can neither be completed nor rolled back "
    "(%2). Nothing has been deleted: the files are in the hidden folders .gendannelse-… and "
    ".erstattet-… in the data folder.",
    "En gjenoppretting av en sikkerhetskopi i %1 ble avbrutt og kan verken fullføres eller "
    "rulles tilbake (%2). Ingenting er slettet: filene ligger i de skjulte mappene "
    ".gendannelse-… og .erstattet-… i datamappen.",
    "En återställning av en säkerhetskopia i %1 avbröts och kan varken slutföras eller rullas "
    "tillbaka (%2). Ingenting har raderats: filerna finns i de dolda mapparna .gendannelse-… och "
    ".erstattet-… i datamappen.",
    "Die Wiederherstellung einer Sicherungskopie in %1 wurde unterbrochen und kann weder "
    "abgeschlossen noch rückgängig gemacht werden (%2). Nichts wurde gelöscht: Die Dateien "
    "liegen in den versteckten Ordnern .gendannelse-… und .erstattet-… im Datenordner."};
// The place comes last and on a line of its own, since %2 may name more than one folder.
const kit::LanguageTexts kRescued{
    "I datamappen %1 lå rester af en afbrudt gendannelse med data, som ikke findes andre steder "
    "i mappen. De er gemt i:\n\r%2",
    "The data folder %1 held what an interrupted restore left behind, with data found nowhere "
    "else in the folder. It is kept in:\n\r%2",
    "I datamappen %1 lå rester av en avbrutt gjenoppretting med data som ikke finnes andre "
    "steder i mappen. De er lagret i:\n\r%2",
    "I datamappen %1 fanns rester av en avbruten återställning med data som inte finns någon "
    "annanstans i mappen. De har sparats i:\n\r%2",
    "Im Datenordner %1 lagen Reste einer unterbrochenen Wiederherstellung mit Daten, die sonst "
    "nirgends im Ordner vorhanden sind. Sie sind gespeichert in:\n\r%2"};

// First of the reasons. They begin in lower case or with a value, since they continue a sentence
// after a colon, and end with a full stop, since the outer message adds none. A new reason must
// keep to both. German keeps its capitals for nouns only: "die Bibliothek", not "Die".
const kit::LanguageTexts kNoArchiveLibrary{
    "biblioteket til zip-filer (libarchive) kan ikke indlæses: %1.",
    "the library for zip files (libarchive) cannot be loaded: %1.",
    "biblioteket for zip-filer (libarchive) kan ikke lastes inn: %1.",
    "biblioteket för zip-filer (libarchive) kan inte läsas in: %1.",
    "die Bibliothek für ZIP-Dateien (libarchive) kann nicht geladen werden: %1."};
// Takes no value: the file it speaks of is already named by %1 of kArchiveRefused.
const kit::LanguageTexts kNotAnArchive{
    "filen er beskadiget, ufuldstændig eller ikke en zip-fil.",
    "the file is damaged, incomplete or not a zip file.",
    "filen er skadet, ufullstendig eller ikke en zip-fil.",
    "filen är skadad, ofullständig eller inte en zip-fil.",
    "die Datei ist beschädigt, unvollständig oder keine ZIP-Datei."};
// Thrown by unpack() when the archive has no entries or its first entry is not the list of
// contents. The place counts: a zip file that holds the list further in is refused as well.
const kit::LanguageTexts kForeign{
    "filen er ikke en sikkerhedskopi fra Verdalo.", "the file is not a Verdalo backup.",
    "filen er ikke en sikkerhetskopi fra Verdalo.", "filen är inte en säkerhetskopia från Verdalo.",
    "die Datei ist keine Sicherungskopie von Verdalo."};
// Thrown for an entry that the list of contents does not name, before anything is unpacked. The
// quotation marks follow each language's custom, and only the English ones need escaping in the
// source.
const kit::LanguageTexts kUnsafeEntry{
    "den indeholder »%1«, som ikke hører hjemme i en sikkerhedskopi fra Verdalo.",
    "it holds \"%1\", which does not belong in a Verdalo backup.",
    "den inneholder «%1», som ikke hører hjemme i en sikkerhetskopi fra Verdalo.",
    "den innehåller ”%1”, som inte hör hemma i en säkerhetskopia från Verdalo.",
    "sie enthält „%1“, das nicht in eine Sicherungskopie von Verdalo gehört."};
// Covers several cases in unpack(): an entry that occurs twice, one whose size differs from the
// list (500 bytes listed, 480 declared), a sum of sizes too large for qint64, and a listed file
// that the archive lacks. It is also thrown when the second reading, the one that unpacks, no
// longer agrees with the list.
const kit::LanguageTexts kEntryMismatch{
    "»%1« i den er ikke, som sikkerhedskopiens indholdsliste siger.",
    "\"%1\" in it is not as the backup's list of contents says.",
    "«%1» i den er ikke slik sikkerhetskopiens innholdsliste sier.",
    "”%1” i den är inte som säkerhetskopians innehållslista säger.",
    "„%1“ darin entspricht nicht dem Inhaltsverzeichnis der Sicherungskopie."};
// Tested against the list of contents, before the entries after it are read. Only the tables of
// tableFileNames() are demanded; a backup without the journal's tables passes.
const kit::LanguageTexts kTableMissing{
    "tabellen %1 mangler i den.", "the table %1 is missing in it.", "tabellen %1 mangler i den.",
    "tabellen %1 saknas i den.", "die Tabelle %1 fehlt darin."};
// Used both when SQLite's integrity check fails and when the file passes it but its rows cannot be
// read with the fields the program expects.
const kit::LanguageTexts kTableDamaged{
    "tabellen %1 i den er beskadiget.", "the table %1 in it is damaged.",
    "tabellen %1 i den er skadet.", "tabellen %1 i den är skadad.",
    "die Tabelle %1 darin ist beschädigt."};
// Kept for the one engine error that says the table's schema is not ours, SchemaNotOurs; other
// engine errors become kTableDamaged. %2 is the value the error carries.
const kit::LanguageTexts kTableNotOurs{
    "tabellen %1 i den er ikke opbygget som Zudevs egen: den indeholder %2.",
    "the table %1 in it is not built as Zudev's own: it holds %2.",
    "tabellen %1 i den er ikke bygget opp som Zudevs egen: den inneholder %2.",
    "tabellen %1 i den är inte uppbyggd som Zudevs egen: den innehåller %2.",
    "die Tabelle %1 darin ist nicht wie Zudevs eigene aufgebaut: sie enthält %2."};
// unpack() keeps 1 MiB in reserve: files of 10 MiB are refused with 10.5 MiB free, as only 9.5 MiB
// count. When Qt cannot tell about the disk the test is passed over, and a full disk shows itself
// as a failed write instead.
const kit::LanguageTexts kNoRoom{
    "der er ikke plads nok til de gendannede filer på disken %1.",
    "there is not enough room for the restored files on the disk %1.",
    "det er ikke nok plass til de gjenopprettede filene på disken %1.",
    "det finns inte tillräckligt med plats för de återställda filerna på disken %1.",
    "auf dem Datenträger %1 ist nicht genug Platz für die wiederhergestellten Dateien."};
// %2 is put in as the system gives it, so the part in brackets need not be in the language of the
// rest.
const kit::LanguageTexts kCannotWrite{"%1 kan ikke skrives (%2).", "%1 cannot be written (%2).",
                                      "%1 kan ikke skrives (%2).", "%1 kan inte skrivas (%2).",
                                      "%1 kann nicht geschrieben werden (%2)."};
const kit::LanguageTexts kCannotRead{"%1 kan ikke læses (%2).", "%1 cannot be read (%2).",
                                     "%1 kan ikke leses (%2).", "%1 kan inte läsas (%2).",
                                     "%1 kann nicht gelesen werden (%2)."};
// Tested first in UnpackedBackup's constructor, because the temporary folder is made inside the
// data folder. Being on the same disk is what lets the swap work by renaming alone.
const kit::LanguageTexts kDataFolderMissing{
    "datamappen %1 findes ikke.", "the data folder %1 does not exist.",
    "datamappen %1 finnes ikke.", "datamappen %1 finns inte.",
    "der Datenordner %1 existiert nicht."};
const kit::LanguageTexts kNoDataFolder{"der er ingen datamappe.", "there is no data folder.",
                                       "det finnes ingen datamappe.", "det finns ingen datamapp.",
                                       "es gibt keinen Datenordner."};

const kit::LanguageTexts kBackupTitle{"Sikkerhedskopi", "Backup", "Sikkerhetskopi",
                                      "Säkerhetskopia", "Sicherungskopie"};
const kit::LanguageTexts kRestoreTitle{"Gendan sikkerhedskopi", "Restore backup",
                                       "Gjenopprett sikkerhetskopi", "Återställ säkerhetskopia",
                                       "Sicherungskopie wiederherstellen"};
// Stage lines end in … rather than a full stop, as the work they name is still going on.
const kit::LanguageTexts kCopyingTables{"Tabellerne kopieres …", "Copying the tables …",
                                        "Tabellene kopieres …", "Tabellerna kopieras …",
                                        "Die Tabellen werden kopiert …"};
const kit::LanguageTexts kWritingArchive{"Sikkerhedskopien skrives …", "Writing the backup …",
                                         "Sikkerhetskopien skrives …", "Säkerhetskopian skrivs …",
                                         "Die Sicherungskopie wird geschrieben …"};
const kit::LanguageTexts kAutoBackupRunning{
    "Zudev laver den automatiske sikkerhedskopi, før programmet lukker …",
    "Zudev is making the automatic backup before it closes …",
    "Zudev lager den automatiske sikkerhetskopien før programmet lukkes …",
    "Zudev gör den automatiska säkerhetskopian innan programmet stängs …",
    "Zudev erstellt vor dem Beenden die automatische Sicherungskopie …"};
// Progress is counted in bytes here: the total is the sum of the sizes in the list of contents,
// known from the first reading of the archive.
const kit::LanguageTexts kUnpacking{
    "Sikkerhedskopien pakkes ud og kontrolleres …", "Unpacking and checking the backup …",
    "Sikkerhetskopien pakkes ut og kontrolleres …", "Säkerhetskopian packas upp och kontrolleras …",
    "Die Sicherungskopie wird entpackt und geprüft …"};
// Counted in tables, one step for each that passes. The journal's tables are added to the total
// only when the backup holds them.
const kit::LanguageTexts kCheckingTables{
    "Tabellerne i sikkerhedskopien kontrolleres …", "Checking the tables in the backup …",
    "Tabellene i sikkerhetskopien kontrolleres …", "Tabellerna i säkerhetskopian kontrolleras …",
    "Die Tabellen der Sicherungskopie werden geprüft …"};
// This stage must come before kPuttingInPlace, since the swap ends by deleting the files it
// replaced.
const kit::LanguageTexts kSavingCurrent{
    "De nuværende data gemmes som en sikkerhedskopi …", "Saving the current data as a backup …",
    "De nåværende dataene lagres som en sikkerhetskopi …",
    "Nuvarande data sparas som en säkerhetskopia …",
    "Die aktuellen Daten werden als Sicherungskopie gespeichert …"};
// Must agree with the false that swapInto() passes to stage(), where unpacking and checking pass
// true. Progress is counted in renames, and the pictures folder is one: ten names present on both
// sides, with no side files, make 20 steps, ten out and ten in.
const kit::LanguageTexts kPuttingInPlace{
    "De gendannede data lægges på plads. Det kan ikke afbrydes …",
    "Putting the restored data in place. This cannot be cancelled …",
    "De gjenopprettede dataene legges på plass. Det kan ikke avbrytes …",
    "De återställda data läggs på plats. Det kan inte avbrytas …",
    "Die wiederhergestellten Daten werden eingesetzt. Das kann nicht abgebrochen werden …"};
// Whole sentences, as a stop is told by itself and not as a reason within another message.
const kit::LanguageTexts kBackupCancelled{
    "Sikkerhedskopien er annulleret. Intet er ændret.",
    "The backup has been cancelled. Nothing has been changed.",
    "Sikkerhetskopien er avbrutt. Ingenting er endret.",
    "Säkerhetskopian har avbrutits. Ingenting har ändrats.",
    "Die Sicherungskopie wurde abgebrochen. Es wurde nichts geändert."};
// The promise rests on the order of the restore: unpacking and checking write only to the
// temporary folder, which removes itself, and the swap that touches the garden's files offers no
// stop. Allowing a stop there would make this text untrue unless the moved files were put back
// first.
const kit::LanguageTexts kRestoreCancelled{
    "Gendannelsen er annulleret. Dine data er uændrede.",
    "The restore has been cancelled. Your data is unchanged.",
    "Gjenopprettingen er avbrutt. Dataene dine er uendret.",
    "Återställningen har avbrutits. Dina data är oförändrade.",
    "Die Wiederherstellung wurde abgebrochen. Ihre Daten sind unverändert."};

} // namespace backup::texts
