/*
 * Turns the database engine's errors into sentences in the user's language. engineMessage looks up
 * the error's kind in a table, inLanguage picks the wording, and filledIn replaces each name in
 * braces with a value the error carries. Two of those names, cause and kind, stand for words that
 * have tables of their own. The functions about stored field values use the same steps, either
 * through an EngineError built just for its text or with a sentence kept beside the code. Apart
 * from constant texts nothing is stored, so each message is made afresh from its arguments.
 */
#include "engine_messages.h"

#include "db/locale_forms.h"
#include "db/table.h"
#include "language.h"

#include <QHash>

namespace kit {
namespace {

using db::ErrorKind;

// One row of the message table. The lookup goes by the kind stored in the row and not by its
// position, so rows can stand in any order and a new kind can be added anywhere. A kind without a
// row still gets a text, namely the error's own message.
struct KindText {
    // The search takes the first row with this value. A second row for the same kind would compile
    // but its texts would not be shown.
    ErrorKind kind;
    // The five wordings are told apart by position alone: Danish, English, Norwegian, Swedish,
    // German. Long ones are split into neighbouring literals, which the compiler joins, so a comma
    // missing between two languages would merge them and shift the rest by one place. The wordings
    // of a row should use the same placeholders, or one language would tell the user less than
    // another.
    LanguageTexts texts;
};

// Placeholders: {table} {path} {field} {value} {key} {limit} {kind} {cause} {detail}.
const KindText kMessages[] = {
    {ErrorKind::DataFolderMissing,
     {"Datamappen {path} for aliaset '{value}' findes ikke.",
      "The data folder {path} of the alias '{value}' does not exist.",
      "Datamappen {path} for aliaset '{value}' finnes ikke.",
      "Datamappen {path} för aliaset '{value}' finns inte.",
      "Der Datenordner {path} des Alias '{value}' existiert nicht."}},
    {ErrorKind::AliasFileMissing,
     {"Databasealiaset '{value}' er ukendt: aliasfilen {path} findes ikke.",
      "The database alias '{value}' is unknown: the alias file {path} does not exist.",
      "Databasealiaset '{value}' er ukjent: aliasfilen {path} finnes ikke.",
      "Databasaliaset '{value}' är okänt: aliasfilen {path} finns inte.",
      "Der Datenbank-Alias '{value}' ist unbekannt: Die Alias-Datei {path} existiert nicht."}},
    {ErrorKind::AliasUnknown,
     {"Databasealiaset '{value}' findes ikke i aliasfilen {path}.",
      "The database alias '{value}' is not in the alias file {path}.",
      "Databasealiaset '{value}' finnes ikke i aliasfilen {path}.",
      "Databasaliaset '{value}' finns inte i aliasfilen {path}.",
      "Der Datenbank-Alias '{value}' ist nicht in der Alias-Datei {path} enthalten."}},
    {ErrorKind::AliasWithoutFolder,
     {"Databasealiaset '{value}' i aliasfilen {path} angiver ingen datamappe (PATH).",
      "The database alias '{value}' in the alias file {path} names no data folder (PATH).",
      "Databasealiaset '{value}' i aliasfilen {path} angir ingen datamappe (PATH).",
      "Databasaliaset '{value}' i aliasfilen {path} anger ingen datamapp (PATH).",
      "Der Datenbank-Alias '{value}' in der Alias-Datei {path} nennt keinen Datenordner "
      "(PATH)."}},
    {ErrorKind::AliasFileUnreadable,
     {"Aliasfilen {path} kan ikke læses ({detail}).",
      "The alias file {path} cannot be read ({detail}).",
      "Aliasfilen {path} kan ikke leses ({detail}).",
      "Aliasfilen {path} kan inte läsas ({detail}).",
      "Die Alias-Datei {path} kann nicht gelesen werden ({detail})."}},
    {ErrorKind::AliasLineUnreadable,
     {"Aliasfilen {path} kan ikke læses: linje {limit} er hverken en sektion, en indstilling "
      "eller en kommentar.",
      "The alias file {path} cannot be read: line {limit} is not a section, a setting or a "
      "comment.",
      "Aliasfilen {path} kan ikke leses: linje {limit} er verken en seksjon, en innstilling "
      "eller en kommentar.",
      "Aliasfilen {path} kan inte läsas: rad {limit} är varken en sektion, en inställning eller "
      "en kommentar.",
      "Die Alias-Datei {path} kann nicht gelesen werden: Zeile {limit} ist weder ein Abschnitt "
      "noch eine Einstellung noch ein Kommentar."}},
    {ErrorKind::AliasFileNotWritable,
     {"Aliasfilen {path} kan ikke skrives.", "The alias file {path} cannot be written.",
      "Aliasfilen {path} kan ikke skrives.", "Aliasfilen {path} kan inte skrivas.",
      "Die Alias-Datei {path} kann nicht geschrieben werden."}},
    {ErrorKind::AliasFileNotChangeable,
     {"Aliasfilen {path} kan ikke ændres: dens øvrige linjer ville ikke længere kunne læses.",
      "The alias file {path} cannot be changed: its other lines would no longer read back.",
      "Aliasfilen {path} kan ikke endres: de andre linjene ville ikke lenger kunne leses.",
      "Aliasfilen {path} kan inte ändras: dess övriga rader skulle inte längre kunna läsas.",
      "Die Alias-Datei {path} kann nicht geändert werden: Ihre übrigen Zeilen wären dann nicht "
      "mehr lesbar."}},
    {ErrorKind::TableFileMissing,
     {"Tabelfilen {path} findes ikke.", "The table file {path} does not exist.",
      "Tabellfilen {path} finnes ikke.", "Tabellfilen {path} finns inte.",
      "Die Tabellendatei {path} existiert nicht."}},
    {ErrorKind::TableFileUnreadable,
     {"Tabelfilen {path} kan ikke læses.", "The table file {path} cannot be read.",
      "Tabellfilen {path} kan ikke leses.", "Tabellfilen {path} kan inte läsas.",
      "Die Tabellendatei {path} kann nicht gelesen werden."}},
    {ErrorKind::TableDamaged,
     {"Tabelfilen {path} er beskadiget og kan ikke læses som en tabel. Hent den fra din "
      "sikkerhedskopi.",
      "The table file {path} is damaged and cannot be read as a table. Restore it from your "
      "backup.",
      "Tabellfilen {path} er skadet og kan ikke leses som en tabell. Hent den fra "
      "sikkerhetskopien din.",
      "Tabellfilen {path} är skadad och kan inte läsas som en tabell. Återställ den från din "
      "säkerhetskopia.",
      "Die Tabellendatei {path} ist beschädigt und kann nicht als Tabelle gelesen werden. "
      "Stellen Sie sie aus Ihrer Sicherung wieder her."}},
    {ErrorKind::TableAmbiguous,
     {"Tabelfilen {path} indeholder flere tabeller ({value}), og ingen af dem alene har filens "
      "navn.",
      "The table file {path} holds several tables ({value}), and none of them alone is named "
      "after the file.",
      "Tabellfilen {path} inneholder flere tabeller ({value}), og ingen av dem alene har filens "
      "navn.",
      "Tabellfilen {path} innehåller flera tabeller ({value}), och ingen av dem ensam har "
      "filens namn.",
      "Die Tabellendatei {path} enthält mehrere Tabellen ({value}), und keine davon allein "
      "trägt den Namen der Datei."}},
    {ErrorKind::SchemaNotOurs,
     {"Tabelfilen {path} åbnes ikke, fordi den ikke er opbygget som Zudevs tabel {table}: den "
      "indeholder {value}.",
      "The table file {path} is not opened, as it is not built as Zudev's table {table}: it "
      "holds {value}.",
      "Tabellfilen {path} åpnes ikke, fordi den ikke er bygget opp som Zudevs tabell {table}: "
      "den inneholder {value}.",
      "Tabellfilen {path} öppnas inte, eftersom den inte är uppbyggd som Zudevs tabell {table}: "
      "den innehåller {value}.",
      "Die Tabellendatei {path} wird nicht geöffnet, da sie nicht wie Zudevs Tabelle {table} "
      "aufgebaut ist: sie enthält {value}."}},
    {ErrorKind::FieldMissing,
     {"Tabellen {table} har intet felt '{field}'.", "The table {table} has no field '{field}'.",
      "Tabellen {table} har ikke noe felt '{field}'.", "Tabellen {table} har inget fält '{field}'.",
      "Die Tabelle {table} hat kein Feld '{field}'."}},
    {ErrorKind::NotOpen,
     {"Tabellen {table} er ikke åben.", "The table {table} is not open.",
      "Tabellen {table} er ikke åpen.", "Tabellen {table} är inte öppen.",
      "Die Tabelle {table} ist nicht geöffnet."}},
    {ErrorKind::NotEditing,
     {"Tabellen {table} er ikke i redigerings- eller indsætningstilstand.",
      "The table {table} is not in edit or insert mode.",
      "Tabellen {table} er ikke i redigerings- eller innsettingsmodus.",
      "Tabellen {table} är inte i redigerings- eller infogningsläge.",
      "Die Tabelle {table} ist nicht im Bearbeitungs- oder Einfügemodus."}},
    {ErrorKind::NoRows,
     {"Der er ingen række at slette i {table}.", "There is no row to delete in {table}.",
      "Det finnes ingen rad å slette i {table}.", "Det finns ingen rad att ta bort i {table}.",
      "In {table} gibt es keine Zeile zum Löschen."}},
    {ErrorKind::RecordNotFound,
     {"Rækken findes ikke længere i {table}.", "The row is no longer in {table}.",
      "Raden finnes ikke lenger i {table}.", "Raden finns inte längre i {table}.",
      "Die Zeile ist nicht mehr in {table} vorhanden."}},
    {ErrorKind::FieldNotWritable,
     {"Feltet '{field}' beregnes og kan ikke ændres.",
      "The field '{field}' is calculated and cannot be changed.",
      "Feltet '{field}' beregnes og kan ikke endres.",
      "Fältet '{field}' beräknas och kan inte ändras.",
      "Das Feld '{field}' wird berechnet und kann nicht geändert werden."}},
    {ErrorKind::ValueNotValid,
     {"'{value}' er ikke gyldig i feltet '{field}': her skal stå {kind}.",
      "'{value}' is not a valid {kind} for field '{field}'.",
      "'{value}' er ikke gyldig i feltet '{field}': her skal det stå {kind}.",
      "'{value}' är inte giltigt i fältet '{field}': här ska det stå {kind}.",
      "'{value}' ist im Feld '{field}' nicht gültig: hier gehört {kind} hin."}},
    {ErrorKind::TextTooLong,
     {"Teksten i feltet '{field}' er længere end {limit} tegn.",
      "The text for field '{field}' is longer than {limit} characters.",
      "Teksten i feltet '{field}' er lengre enn {limit} tegn.",
      "Texten i fältet '{field}' är längre än {limit} tecken.",
      "Der Text im Feld '{field}' ist länger als {limit} Zeichen."}},
    {ErrorKind::ValueOutOfRange,
     {"'{value}' ligger uden for det tilladte område for feltet '{field}' ({limit}).",
      "'{value}' is outside the range of field '{field}' ({limit}).",
      "'{value}' ligger utenfor det tillatte området for feltet '{field}' ({limit}).",
      "'{value}' ligger utanför det tillåtna intervallet för fältet '{field}' ({limit}).",
      "'{value}' liegt außerhalb des zulässigen Bereichs des Feldes '{field}' ({limit})."}},
    {ErrorKind::TooManyDecimals,
     {"'{value}' har flere decimaler, end feltet '{field}' tager: højst {limit}.",
      "'{value}' has more decimals than field '{field}' takes: at most {limit}.",
      "'{value}' har flere desimaler enn feltet '{field}' tar: høyst {limit}.",
      "'{value}' har fler decimaler än fältet '{field}' tar: högst {limit}.",
      "'{value}' hat mehr Nachkommastellen, als das Feld '{field}' zulässt: höchstens {limit}."}},
    {ErrorKind::StoredValueNotValid,
     {"Den gemte værdi '{value}' i feltet '{field}' ({table}) kan ikke læses: her skal stå "
      "{kind}.",
      "The stored value '{value}' of field '{field}' in {table} is not a valid {kind}.",
      "Den lagrede verdien '{value}' i feltet '{field}' ({table}) kan ikke leses: her skal det "
      "stå {kind}.",
      "Det sparade värdet '{value}' i fältet '{field}' ({table}) kan inte läsas: här ska det "
      "stå {kind}.",
      "Der gespeicherte Wert '{value}' im Feld '{field}' ({table}) ist nicht lesbar: hier "
      "gehört {kind} hin."}},
    {ErrorKind::KeyViolation,
     {"Nøgleovertrædelse: {table} har allerede en række med {key}.",
      "Key violation: {table} already holds a row with {key}.",
      "Nøkkelbrudd: {table} har allerede en rad med {key}.",
      "Nyckelöverträdelse: {table} har redan en rad med {key}.",
      "Schlüsselverletzung: {table} enthält bereits eine Zeile mit {key}."}},
    {ErrorKind::RowChanged,
     {"Rækken med {key} i {table} er ændret af et andet program, siden den blev læst. Den er "
      "læst igen, og dine ændringer står stadig i vinduet: kontrollér dem, og gem igen.",
      "The row with {key} in {table} was changed by another program since it was read. It has "
      "been read again, and your changes are still in the window: check them and save again.",
      "Raden med {key} i {table} er endret av et annet program siden den ble lest. Den er lest "
      "på nytt, og endringene dine står fortsatt i vinduet: kontroller dem og lagre igjen.",
      "Raden med {key} i {table} har ändrats av ett annat program sedan den lästes. Den har "
      "lästs in igen, och dina ändringar finns kvar i fönstret: kontrollera dem och spara igen.",
      "Die Zeile mit {key} in {table} wurde seit dem Lesen von einem anderen Programm geändert. "
      "Sie wurde neu gelesen, und Ihre Änderungen stehen noch im Fenster: prüfen Sie sie und "
      "speichern Sie erneut."}},
    {ErrorKind::RowDeleted,
     {"Rækken med {key} i {table} er slettet af et andet program, siden den blev læst. Dine "
      "ændringer kan ikke gemmes; fortryd dem.",
      "The row with {key} in {table} was deleted by another program since it was read. Your "
      "changes cannot be saved; cancel them.",
      "Raden med {key} i {table} er slettet av et annet program siden den ble lest. Endringene "
      "dine kan ikke lagres; angre dem.",
      "Raden med {key} i {table} har tagits bort av ett annat program sedan den lästes. Dina "
      "ändringar kan inte sparas; ångra dem.",
      "Die Zeile mit {key} in {table} wurde seit dem Lesen von einem anderen Programm gelöscht. "
      "Ihre Änderungen können nicht gespeichert werden; verwerfen Sie sie."}},
    {ErrorKind::NumbersUsedUp,
     {"{table} har udstedt det højeste nummer, {limit}; der kan ikke oprettes flere.",
      "{table} has issued the highest number, {limit}; no more can be added.",
      "{table} har utstedt det høyeste nummeret, {limit}; det kan ikke opprettes flere.",
      "{table} har delat ut det högsta numret, {limit}; inga fler kan läggas till.",
      "{table} hat die höchste Nummer, {limit}, vergeben; es können keine weiteren angelegt "
      "werden."}},
    {ErrorKind::ReadOnly,
     {"Dataene kan ses, men ikke ændres: {cause}.",
      "The data can be browsed but not changed: {cause}.",
      "Dataene kan vises, men ikke endres: {cause}.", "Data kan visas men inte ändras: {cause}.",
      "Die Daten können angesehen, aber nicht geändert werden: {cause}."}},
    {ErrorKind::DiskFull,
     {"Der er ikke mere plads på disken til {table}; intet blev gemt. Frigør plads, og prøv "
      "igen.",
      "There is no room left on the disk for {table}; nothing was saved. Free some space and "
      "try again.",
      "Det er ikke mer plass på disken til {table}; ingenting ble lagret. Frigjør plass og prøv "
      "igjen.",
      "Det finns inget utrymme kvar på disken för {table}; inget sparades. Frigör utrymme och "
      "försök igen.",
      "Auf dem Datenträger ist kein Platz mehr für {table}; nichts wurde gespeichert. Schaffen "
      "Sie Platz und versuchen Sie es erneut."}},
    {ErrorKind::Locked,
     {"{table} er låst af et andet program. Prøv igen om lidt.",
      "{table} is locked by another program. Try again in a moment.",
      "{table} er låst av et annet program. Prøv igjen om litt.",
      "{table} är låst av ett annat program. Försök igen om en stund.",
      "{table} ist von einem anderen Programm gesperrt. Versuchen Sie es gleich noch einmal."}},
    {ErrorKind::WriteFailed,
     {"{table} kunne ikke skrives: {detail}.", "{table} could not be written: {detail}.",
      "{table} kunne ikke skrives: {detail}.", "{table} kunde inte skrivas: {detail}.",
      "{table} konnte nicht geschrieben werden: {detail}."}},
    {ErrorKind::FilterSyntax,
     {"Filteret \"{value}\" kan ikke læses (ved position {limit}).",
      "The filter \"{value}\" cannot be read (at position {limit}).",
      "Filteret \"{value}\" kan ikke leses (ved posisjon {limit}).",
      "Filtret \"{value}\" kan inte läsas (vid position {limit}).",
      "Der Filter \"{value}\" kann nicht gelesen werden (an Position {limit})."}},
    {ErrorKind::AliasNotFolder,
     {"Databasealiaset '{value}' i aliasfilen {path} angiver en server, ikke en datamappe.",
      "The database alias '{value}' in the alias file {path} names a server, not a data folder.",
      "Databasealiaset '{value}' i aliasfilen {path} angir en server, ikke en datamappe.",
      "Databasaliaset '{value}' i aliasfilen {path} anger en server, inte en datamapp.",
      "Der Datenbank-Alias '{value}' in der Alias-Datei {path} nennt einen Server, keinen "
      "Datenordner."}},
    {ErrorKind::ServerAddressInvalid,
     {"Serveradressen (SERVER) for databasealiaset '{value}' kan ikke bruges: {detail}.",
      "The server address (SERVER) of the database alias '{value}' cannot be used: {detail}.",
      "Serveradressen (SERVER) for databasealiaset '{value}' kan ikke brukes: {detail}.",
      "Serveradressen (SERVER) för databasaliaset '{value}' kan inte användas: {detail}.",
      "Die Serveradresse (SERVER) des Datenbank-Alias '{value}' ist nicht verwendbar: "
      "{detail}."}},
    {ErrorKind::ServerAddressHasPassword,
     {"Serveradressen for '{value}' indeholder en adgangskode. En adgangskode gemmes aldrig "
      "sammen med adressen: skriv den i PostgreSQL's adgangskodefil (~/.pgpass), eller lad "
      "programmet spørge efter den ved start.",
      "The server address of '{value}' holds a password. A password is never stored with the "
      "address: put it in PostgreSQL's password file (~/.pgpass), or let the program ask for it "
      "at start.",
      "Serveradressen for '{value}' inneholder et passord. Et passord lagres aldri sammen med "
      "adressen: skriv det i PostgreSQLs passordfil (~/.pgpass), eller la programmet spørre "
      "etter det ved start.",
      "Serveradressen för '{value}' innehåller ett lösenord. Ett lösenord sparas aldrig "
      "tillsammans med adressen: skriv det i PostgreSQL:s lösenordsfil (~/.pgpass), eller låt "
      "programmet fråga efter det vid start.",
      "Die Serveradresse von '{value}' enthält ein Passwort. Ein Passwort wird nie mit der "
      "Adresse gespeichert: Tragen Sie es in die Passwortdatei von PostgreSQL (~/.pgpass) ein "
      "oder lassen Sie das Programm beim Start danach fragen."}},
    {ErrorKind::ServerUnreachable,
     {"Serveren {value} kan ikke nås: {detail}", "The server {value} cannot be reached: {detail}",
      "Serveren {value} kan ikke nås: {detail}", "Servern {value} kan inte nås: {detail}",
      "Der Server {value} ist nicht erreichbar: {detail}"}},
    {ErrorKind::ServerCertificateRefused,
     {"Serveren {value} kunne ikke godkendes: dens certifikat er ikke udstedt af en kendt "
      "myndighed eller passer ikke til navnet ({detail}).",
      "The server {value} could not be verified: its certificate is not issued by a known "
      "authority or does not match its name ({detail}).",
      "Serveren {value} kunne ikke godkjennes: sertifikatet er ikke utstedt av en kjent "
      "myndighet eller passer ikke til navnet ({detail}).",
      "Servern {value} kunde inte verifieras: dess certifikat är inte utfärdat av en känd "
      "utfärdare eller stämmer inte med namnet ({detail}).",
      "Der Server {value} konnte nicht überprüft werden: Sein Zertifikat stammt nicht von "
      "einer bekannten Stelle oder passt nicht zu seinem Namen ({detail})."}},
    {ErrorKind::ServerLoginRefused,
     {"Serveren {value} afviste login: forkert adgangskode eller ukendt bruger.",
      "The server {value} refused the login: wrong password or unknown user.",
      "Serveren {value} avviste innloggingen: feil passord eller ukjent bruker.",
      "Servern {value} avvisade inloggningen: fel lösenord eller okänd användare.",
      "Der Server {value} hat die Anmeldung abgelehnt: falsches Passwort oder unbekannter "
      "Benutzer."}},
    {ErrorKind::ServerDatabaseMissing,
     {"Databasen på serveren {value} findes ikke.",
      "The database on the server {value} does not exist.",
      "Databasen på serveren {value} finnes ikke.", "Databasen på servern {value} finns inte.",
      "Die Datenbank auf dem Server {value} existiert nicht."}},
    {ErrorKind::ServerTableMissing,
     {"Tabellen {table} findes ikke i databasen {value}.",
      "The table {table} does not exist in the database {value}.",
      "Tabellen {table} finnes ikke i databasen {value}.",
      "Tabellen {table} finns inte i databasen {value}.",
      "Die Tabelle {table} existiert nicht in der Datenbank {value}."}},
    {ErrorKind::ServerNoRights,
     {"Brugeren har ikke ret til at bruge {table} i databasen {value} ({detail}).",
      "The user may not use {table} in the database {value} ({detail}).",
      "Brukeren har ikke rett til å bruke {table} i databasen {value} ({detail}).",
      "Användaren får inte använda {table} i databasen {value} ({detail}).",
      "Der Benutzer darf {table} in der Datenbank {value} nicht verwenden ({detail})."}},
    {ErrorKind::ServerConnectionLost,
     {"Forbindelsen til serveren {value} blev afbrudt; intet af det indtastede er tabt. Prøv "
      "igen, når forbindelsen er tilbage.",
      "The connection to the server {value} was lost; nothing you typed is lost. Try again "
      "once the connection is back.",
      "Forbindelsen til serveren {value} ble brutt; ingenting av det du skrev er tapt. Prøv "
      "igjen når forbindelsen er tilbake.",
      "Anslutningen till servern {value} bröts; inget av det du skrev har gått förlorat. "
      "Försök igen när anslutningen är tillbaka.",
      "Die Verbindung zum Server {value} wurde unterbrochen; nichts von Ihren Eingaben ist "
      "verloren. Versuchen Sie es erneut, sobald die Verbindung wieder besteht."}},
    {ErrorKind::ServerSchemaNotOurs,
     {"Databasen {value} åbnes ikke, fordi {table} ikke er opbygget som Zudevs tabel: {detail}.",
      "The database {value} is not opened, as {table} is not built as Zudev's table: {detail}.",
      "Databasen {value} åpnes ikke, fordi {table} ikke er bygget opp som Zudevs tabell: "
      "{detail}.",
      "Databasen {value} öppnas inte, eftersom {table} inte är uppbyggd som Zudevs tabell: "
      "{detail}.",
      "Die Datenbank {value} wird nicht geöffnet, da {table} nicht als Tabelle von Zudev "
      "aufgebaut ist: {detail}."}},
};

// What a field holds, as the messages name it (with its article where the language needs one).
LanguageTexts kindWord(db::FieldType type) {
    // The words have to fit the sentences they are put into. The English ones say "is not a valid
    // {kind}", so the noun comes without an article, while the Danish ones say "her skal stå
    // {kind}" and need "et helt tal" with it. A new sentence using this placeholder has to be
    // built the same way in each language. No default label is given, so a compiler that checks
    // switches over enums can point out a field type without a case.
    switch (type) {
    // In English, the text abc typed into a field named Count gives: 'abc' is not a valid whole
    // number for field 'Count'.
    case db::FieldType::Integer:
        return {"et helt tal", "whole number", "et heltall", "ett heltal", "eine ganze Zahl"};
    case db::FieldType::Float:
        return {"et tal", "number", "et tall", "ett tal", "eine Zahl"};
    // Amounts have a word apart from other numbers, so a message about a currency field speaks of
    // an amount and one about a float field of a number.
    case db::FieldType::Currency:
        return {"et beløb", "amount", "et beløp", "ett belopp", "ein Betrag"};
    case db::FieldType::Date:
        return {"en dato", "date", "en dato", "ett datum", "ein Datum"};
    // Both kinds of text leave the switch and share the words below it. That return also ends the
    // function for a value that matches no case, so there is an answer on every path.
    case db::FieldType::String:
    case db::FieldType::Memo:
        break;
    }
    return {"en tekst", "text", "en tekst", "en text", "ein Text"};
}

// Gives the reason that ends the read-only sentence. It is put in after a colon and before a full
// stop, so each wording is a clause that starts in lower case, apart from German nouns, and
// carries no full stop of its own. tableKnown tells whether the error names a table, which matters
// for just one of the causes.
LanguageTexts causeWords(db::ReadOnlyCause cause, bool tableKnown) {
    switch (cause) {
    case db::ReadOnlyCause::HeldByOtherProgram:
        return {"et andet program bruger datamappen", "another program is using the data folder",
                "et annet program bruker datamappen", "ett annat program använder datamappen",
                "ein anderes Programm verwendet den Datenordner"};
    case db::ReadOnlyCause::FolderNotWritable:
        return {"datamappen er skrivebeskyttet", "the data folder is read-only",
                "datamappen er skrivebeskyttet", "datamappen är skrivskyddad",
                "der Datenordner ist schreibgeschützt"};
    // The one cause with two wordings. With a table name the message can point to the file;
    // without one it speaks of a table file in the folder.
    case db::ReadOnlyCause::FileNotWritable:
        // The placeholder in these words is filled by a second run of filledIn. Were they used
        // without a table name, that run would put nothing in its place and leave a gap in the
        // sentence, as in "the table file  is read-only".
        if (tableKnown)
            return {"tabelfilen {table} er skrivebeskyttet", "the table file {table} is read-only",
                    "tabellfilen {table} er skrivebeskyttet", "tabellfilen {table} är skrivskyddad",
                    "die Tabellendatei {table} ist schreibgeschützt"};
        return {"en tabelfil i datamappen er skrivebeskyttet",
                "a table file in the data folder is read-only",
                "en tabellfil i datamappen er skrivebeskyttet",
                "en tabellfil i datamappen är skrivskyddad",
                "eine Tabellendatei im Datenordner ist schreibgeschützt"};
    // Not to be confused with the error kind of the same name. That one has a full sentence saying
    // that nothing was saved; this one is only the reason why data can be looked at but not
    // changed.
    case db::ReadOnlyCause::DiskFull:
        return {"disken er fuld", "the disk is full", "disken er full", "disken är full",
                "der Datenträger ist voll"};
    case db::ReadOnlyCause::LockFolderUnusable:
        return {"netværksmappen til låsen kan ikke bruges",
                "the network directory for the lock cannot be used",
                "nettverksmappen for låsen kan ikke brukes",
                "nätverksmappen för låset kan inte användas",
                "das Netzwerkverzeichnis für die Sperre kann nicht verwendet werden"};
    // For data on a server the reason lies in the user's rights there, so these words mention
    // neither a folder nor a file, unlike the causes above that concern the data folder.
    case db::ReadOnlyCause::ServerRoleReadOnly:
        return {"brugeren må kun læse havens data på serveren",
                "the user may only read the garden's data on the server",
                "brukeren kan bare lese hagens data på serveren",
                "användaren får bara läsa trädgårdens data på servern",
                "der Benutzer darf die Daten des Gartens auf dem Server nur lesen"};
    // Listed although it has no words, so that the switch names this value openly. It goes on to
    // the return below, as does a value that matches no case.
    case db::ReadOnlyCause::None:
        break;
    }
    return {"", "", "", "", ""};
}

// Picks one of the five wordings by language index. When textFor has no text to give for that
// index, the Danish wording is used, so a caller gets a sentence and needs no check of its own.
QString inLanguage(const LanguageTexts& texts, int languageIndex) {
    // The literals are read as UTF-8, which letters such as å, ß and ø depend on. The Danish text
    // is converted even when it is not needed, because value_or evaluates its argument before the
    // call; the cost is one short string for each lookup.
    return textFor(texts, languageIndex).value_or(QString::fromUtf8(texts.dansk));
}

// Puts the values into their places in one pass, so a value is never read as a placeholder.
QString filledIn(const QString& text, const db::ErrorValues& v, int languageIndex) {
    // Finds the text for one name, given without its braces. For a cause it calls filledIn again,
    // since those words may hold a table placeholder. This ends after one level because no cause
    // wording contains {cause}; one that did would make the function call itself without end. Both
    // calls get the same language index, so the reason comes out in the language of the sentence
    // around it.
    const auto valueOf = [&](QStringView name) -> QString {
        // The cause and the kind are words of their own that may name the table.
        if (name == u"cause")
            return filledIn(inLanguage(causeWords(v.cause, !v.table.isEmpty()), languageIndex), v,
                            languageIndex);
        // These words hold no placeholders, so unlike the cause they are used directly, without
        // another run of filledIn.
        if (name == u"kind")
            return inLanguage(kindWord(v.fieldType), languageIndex);
        // Pairs each name with a pointer to the matching member, so building the list copies no
        // strings; only the one asked for is copied, on return. The pointers stay good because v
        // outlives the call. A new plain value needs a line here before a sentence can use it,
        // while the language tables need no other change than the wording itself.
        const std::pair<const char16_t*, const QString*> named[] = {
            {u"table", &v.table},   {u"path", &v.path}, {u"field", &v.field},
            {u"value", &v.value},   {u"key", &v.key},   {u"limit", &v.limit},
            {u"detail", &v.detail},
        };
        // Names are compared exactly, including upper and lower case, so {Table} would not be
        // found under table.
        for (const auto& [n, value] : named)
            if (name == n)
                return *value;
        // An unknown name goes back into the text with its braces. A misspelt {tabel} is therefore
        // seen in the message as it was written, instead of leaving an unexplained gap.
        return QStringLiteral("{%1}").arg(name);
    };
    QString out;
    // Marks the first character of the text that has not been copied to out yet. Each turn of the
    // loop moves it past one closing brace, so the scan goes forward and comes to an end.
    qsizetype from = 0;
    // In "The table {table} is not open." the opening brace is at 10 and the closing one at 16.
    // The loop copies characters 0 to 9, looks up the 5 characters from 11, which are the name
    // table, and goes on from 17. The next search finds no brace and ends the loop.
    for (qsizetype open; (open = text.indexOf(QLatin1Char('{'), from)) >= 0;) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        // An opening brace without a closing one is no placeholder. As from has not moved, the
        // line after the loop copies that brace together with everything behind it.
        if (close < 0)
            break;
        out += QStringView(text).mid(from, open - from);
        // The value goes to out, while the search goes on in text. An alias that is itself called
        // {path} is thus shown with its braces and is not exchanged for the path.
        out += valueOf(QStringView(text).mid(open + 1, close - open - 1));
        from = close + 1;
    }
    // Copies what follows the last placeholder, in the example " is not open." from position 17. A
    // text without placeholders skips the loop and is copied whole here.
    out += QStringView(text).mid(from);
    return out;
}

} // namespace

// Makes the message in a language the caller chooses, whatever the interface is set to. The index
// is handed on to both the sentence and the words put into it, so the two cannot end up in
// different languages.
QString engineMessage(const db::EngineError& error, int languageIndex) {
    for (const KindText& entry : kMessages)
        if (entry.kind == error.kind())
            return filledIn(inLanguage(entry.texts, languageIndex), error.values(), languageIndex);
    // For a kind without a row in the table, the engine's own message is returned unchanged. No
    // placeholders are filled in and the language index has no effect on it.
    return error.message();
}

// Asks for the interface language at each call, so after a change of language the next message is
// in the new one. Texts already made stay as they are.
QString engineMessage(const db::EngineError& error) {
    return engineMessage(error, interfaceLanguage());
}

// Builds an error just to get its text and does not throw it, so a notice shown in advance reads
// the same as the message of a refused change. An empty table name is allowed and chooses the
// wording about the folder. With FileNotWritable and a table called Plants, the English text is:
// The data can be browsed but not changed: the table file Plants is read-only.
QString readOnlyMessage(db::ReadOnlyCause cause, const QString& table) {
    return engineMessage(db::EngineError(ErrorKind::ReadOnly, {.table = table, .cause = cause}));
}

// Words a notice about a stored amount with more decimals than amounts have here. It differs from
// the TooManyDecimals sentence, which is about a value a field does not take: this one tells the
// user that the value is still shown and counted as stored. The sentence is therefore kept here
// and filled in directly, without an error kind.
QString excessDecimalsMessage(const db::Field& field, const QString& shown) {
    static const LanguageTexts excessDecimals{
        "Den gemte værdi '{value}' i feltet '{field}' ({table}) har flere decimaler end "
        "beløb her (højst {limit}); den vises og regnes med, som den er gemt.",
        "The stored value '{value}' of field '{field}' in {table} has more decimals than "
        "amounts here (at most {limit}); it is shown and counted as stored.",
        "Den lagrede verdien '{value}' i feltet '{field}' ({table}) har flere desimaler enn "
        "beløp her (høyst {limit}); den vises og regnes med slik den er lagret.",
        "Det sparade värdet '{value}' i fältet '{field}' ({table}) har fler decimaler än "
        "belopp här (högst {limit}); det visas och räknas som det är sparat.",
        "Der gespeicherte Wert '{value}' im Feld '{field}' ({table}) hat mehr "
        "Nachkommastellen als Beträge hier (höchstens {limit}); er wird so angezeigt und "
        "gerechnet, wie er gespeichert ist."};
    // Read once and used twice, so that the choice of the sentence and the filling of its
    // placeholders go by the same language.
    const int language = interfaceLanguage();
    // Members are named here and those left out keep their defaults. The limit is taken from the
    // same module that knows the form of amounts and is not written into the text: if
    // currencyDecimals gives 2, the English sentence says "at most 2". The field type is passed
    // along too, though none of the five wordings asks for {kind}.
    return filledIn(inLanguage(excessDecimals, language),
                    {.table = field.table().tableName(),
                     .field = field.fieldName(),
                     .value = shown,
                     .limit = QString::number(db::forms::currencyDecimals()),
                     .fieldType = field.dataType()},
                    language);
}

// Words the message for a stored value that cannot be read as its field's type. The caller passes
// the value as it is to be shown, and the field supplies its name, its table and the type that
// decides the last words. For a date field named Planted in the table Plants, holding the text
// soon, it reads: The stored value 'soon' of field 'Planted' in Plants is not a valid date.
QString notValidMessage(const db::Field& field, const QString& shown) {
    return engineMessage(
        db::EngineError(ErrorKind::StoredValueNotValid, {.table = field.table().tableName(),
                                                         .field = field.fieldName(),
                                                         .value = shown,
                                                         .fieldType = field.dataType()}));
}

// Tells what is wrong with the value a field holds now, or gives an empty text when neither check
// finds anything. Callers can thus test the result for being empty instead of asking the field
// themselves. In both cases the value quoted is the field's display text, so the message shows
// what the user sees in the control.
QString doesNotFitMessage(const db::Field& field) {
    // Asked first, so a value that cannot be read is reported as such and the question of its
    // decimals does not come up. At most one message is given for a field.
    if (field.hasUnreadableValue())
        return notValidMessage(field, field.displayText());
    if (field.hasExcessDecimals())
        return excessDecimalsMessage(field, field.displayText());
    return {};
}

} // namespace kit
