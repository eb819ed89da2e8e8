// The main window's help and information: the help page, where the data lives,
// the notice on window sizes and the about window.
#include "about_box.h"
#include "db/alias.h"
#include "hoved_form.h"
#include "kit/dialogs.h"
#include "kit/language.h"
#include "kit/menu.h"
#include "kit/pictures_ahead.h"
#include "os/open_document.h"
#include "os/program_folder.h"

namespace {

// The data-location notice, piece by piece. Norwegian and Swedish share the
// Danish heading.
const kit::LanguageTexts kDataIntroduction = {
    "Data for dette program er placeret i: \n\r\n\r",
    "Data for this program are located in: \n\r\n\r",
    "Data for dette programmet ligger i: \n\r\n\r",
    "Data för detta program finns i: \n\r\n\r",
    "Die Daten für dieses Programm befinden sich in: \n\r\n\r",
};
// Used only for a garden kept in a folder. As in every LanguageTexts here the order is Danish,
// English, Norwegian, Swedish, German, and language indexes start at -1: index -1 picks the Danish
// text, 0 the English, 3 the German.
const kit::LanguageTexts kDataAdvice = {
    "Det er meget vigtigt, at du sikkerhedskopierer filer i datamappen mindst en gang om dagen!",
    "It is very important, to backup files in the data folder at least once a day!",
    "Det er svært viktig at du sikkerhetskopierer data filene i mappen minst en gang om dagen!",
    "Det är mycket viktigt att du säkerhetskopierar data filer i mappen minst en gång om dagen!",
    "Es ist sehr wichtig, dass Sie eine Sicherungskopie von Daten-Dateien, mindestens einmal pro "
    "Tag!",
};
// Shared by the folder notice and the server notice. The line break is part of the text, so
// whatever is appended next starts on its own line.
const kit::LanguageTexts kDataHeading = {
    "VIGTIGT!\n\r", "IMPORTANT!\n\r", "VIGTIGT!\n\r", "VIGTIGT!\n\r", "Von großer Bedeutung!\n\r",
};
// Ends the folder notice only; the server notice closes with kServerAdvice instead.
const kit::LanguageTexts kDataClosing = {
    "Dette program må IKKE være åbent under sikkerhedskopiering af data.",
    "This program should NOT be open during data backup.",
    "Dette programmet bør IKKE være åpen under sikkerhetskopiering av data.",
    "Detta program bör inte vara öppet under säkerhetskopiering av data.",
    "Dieses Programm sollte nicht geöffnet werden, während der Daten-Backup.",
};

// The data-location notice of a garden on a server: where it is (never a password)
// and how it is backed up.
const kit::LanguageTexts kServerIntroduction = {
    "Data for dette program ligger i en database på en PostgreSQL-server: \n\r\n\r",
    "Data for this program are kept in a database on a PostgreSQL server: \n\r\n\r",
    "Data for dette programmet ligger i en database på en PostgreSQL-server: \n\r\n\r",
    "Data för detta program finns i en databas på en PostgreSQL-server: \n\r\n\r",
    "Die Daten für dieses Programm liegen in einer Datenbank auf einem PostgreSQL-Server: "
    "\n\r\n\r",
};
// The labels end in a space because serverLocationText appends the value directly after them.
const kit::LanguageTexts kServerHost = {"Server: ", "Server: ", "Server: ", "Server: ", "Server: "};
const kit::LanguageTexts kServerPort = {"Port: ", "Port: ", "Port: ", "Port: ", "Port: "};
const kit::LanguageTexts kServerDatabase = {
    "Database: ", "Database: ", "Database: ", "Databas: ", "Datenbank: "};
const kit::LanguageTexts kServerUser = {
    "Bruger: ", "User: ", "Bruker: ", "Användare: ", "Benutzer: "};
// Takes the place of the host name when the address has none.
const kit::LanguageTexts kThisMachine = {"denne computer", "this computer", "denne datamaskinen",
                                         "den här datorn", "dieser Computer"};
// Follows the heading directly and does the work of both kDataAdvice and kDataClosing for a garden
// on a server.
const kit::LanguageTexts kServerAdvice = {
    "Det er meget vigtigt, at dataene sikkerhedskopieres mindst en gang om dagen: med "
    "programmets egen sikkerhedskopi (Funktioner › Sikkerhedskopi), og på serveren med "
    "PostgreSQL's pg_dump.",
    "It is very important that the data are backed up at least once a day: with the program's "
    "own backup (Functions › Back up), and on the server with PostgreSQL's pg_dump.",
    "Det er svært viktig at dataene sikkerhetskopieres minst en gang om dagen: med programmets "
    "egen sikkerhetskopi (Funksjoner › Sikkerhetskopi), og på serveren med PostgreSQLs pg_dump.",
    "Det är mycket viktigt att data säkerhetskopieras minst en gång om dagen: med programmets "
    "egen säkerhetskopia (Funktioner › Säkerhetskopia), och på servern med PostgreSQL:s pg_dump.",
    "Es ist sehr wichtig, die Daten mindestens einmal am Tag zu sichern: mit der eigenen "
    "Sicherung des Programms (Funktionen › Sicherungskopie) und auf dem Server mit pg_dump von "
    "PostgreSQL.",
};

// The notice on window sizes, in Danish whatever the language.
const char* const kScreenSizes =
    "SKÆRMSTØRRELSER\n\r\n\rI dag findes der et utal af forskellige skærmstørrelser og "
    "skærmopløsninger. Vinduerne i dette program kan tilpasse sig den skærm og opløsning, som "
    "du anvender på denne PC.  Placér musen på en af de fire vinduesrammer, hold venstre "
    "musetast nede og træk rammen større eller mindre.  Indholdet i vinduet vil automatisk "
    "tilpasse sig vinduets størrelse. \n\r\n\rBEMÆRK\n\rDen størrelse på vinduet, som du har "
    "valgt, vil være den størrelse, som vinduet åbnes med, næste gang du åbner dette program!";

// %1 what the entry names.
const kit::LanguageTexts kNotAHelpPage = {
    "Hjælp åbner kun sider i programmets mappe Help; %1 åbnes ikke.",
    "Help opens only pages in the program's Help folder; %1 is not opened.",
    "Hjelp åpner bare sider i programmets mappe Help; %1 åpnes ikke.",
    "Hjälpen öppnar bara sidor i programmets mapp Help; %1 öppnas inte.",
    "Die Hilfe öffnet nur Seiten im Ordner Help des Programms; %1 wird nicht geöffnet.",
};

} // namespace

// An engine error is not caught here but passes on to the caller.
QString GetAliasDataPath(const QString& alias) {
    return db::alias::path(alias);
}

// Builds the text from the address alone, one line per value. With index 0, host "db1", port 5432,
// no database and user "anna" the lines read "Server: db1", "Port: 5432", "Database: anna", "User:
// anna", followed by an empty line, the heading and the advice.
QString serverLocationText(const db::ServerAddress& address, int languageIndex) {
    // An index outside the five languages gives empty pieces, so the values still appear, only
    // without their labels.
    const auto piece = [languageIndex](const kit::LanguageTexts& texts) {
        return kit::textFor(texts, languageIndex).value_or(QString());
    };
    const QString host = address.host().isEmpty() ? piece(kThisMachine) : address.host();
    const QString line = QStringLiteral("\n\r");
    QString text = piece(kServerIntroduction) + piece(kServerHost) + host + line;
    // Port 0 means that the address names no port; the line is then left out rather than showing a
    // 0.
    if (address.port() != 0)
        text += piece(kServerPort) + QString::number(address.port()) + line;
    // PostgreSQL connects to the database named after the user when none is given, so the user
    // name is shown in that case.
    text += piece(kServerDatabase) +
            (address.database().isEmpty() ? address.user() : address.database()) + line;
    if (!address.user().isEmpty())
        text += piece(kServerUser) + address.user() + line;
    // The text already ends in a line break; the extra one makes the empty line before the
    // heading.
    return text + line + piece(kDataHeading) + piece(kServerAdvice);
}

// InfoClick uses AboutBox1 directly, so this has to run before the Info entry can be chosen.
void THovedForm::createAboutBox() {
    AboutBox1 = add<TAboutBox>({.name = "AboutBox1"});
    AboutBox1->SetAppName(QStringLiteral("Verdalo"));
    // The picture is read to suit the pixel ratio of the window's screen, and goes into the pixmap
    // without a change of format.
    AboutBox1->SetPicture(QPixmap::fromImage(
        kit::readPictureForScreen(QStringLiteral(":/pictures/om-verdalo.jpg"), devicePixelRatio()),
        Qt::NoFormatConversion));
}

// Help opens the program's own pages only: a language file can change the entry's
// hint, and nothing else is handed to the desktop from there.
void THovedForm::HelpClick(QObject* sender) {
    // The page to open is kept in the menu entry's hint, so a sender that is null or not a menu
    // item has nothing to open.
    const auto* item = qobject_cast<kit::MenuItem*>(sender);
    if (!item)
        return;
    // pointHelpAt sets the hint to the program folder plus, for English,
    // "Help/Engelsk/index.html", which lies inside the Help folder. "Help" is joined on without a
    // separator, so programFolder() must end in one.
    const QString page = os::fileInsideFolder(
        item->hint(), os::programFolder() + QStringLiteral("Help"), os::programFolder());
    // An empty result is the refusal; the warning shows the hint as it stands, so the user sees
    // which page was meant.
    if (page.isEmpty()) {
        kit::Dialogs::warning(kit::textInInterfaceLanguage(kNotAHelpPage).arg(item->hint()));
        return;
    }
    // Opens the path that came back from the check, not the raw hint.
    os::openDocument(page);
}

// The language is read at each click, so the notice follows a change made in the menu since the
// last one.
void THovedForm::Dataplacering1Click() {
    const QString alias = QStringLiteral("Zudev");
    const int index = activeLanguageIndex();
    const auto piece = [index](const kit::LanguageTexts& texts) {
        return kit::textFor(texts, index).value_or(QString());
    };
    // The kind is settled before any folder is asked for, since GetAliasDataPath raises an error
    // when the alias has no folder.
    if (db::alias::kind(alias) == db::alias::Kind::Server) {
        kit::Dialogs::plain(serverLocationText(db::alias::server(alias), index),
                            QStringLiteral("Zudev"));
        return;
    }
    // Fetched before the text is put together: if this fails, the method ends without showing a
    // notice.
    const QString folder = GetAliasDataPath(alias);
    const QString text = piece(kDataIntroduction) + folder + QStringLiteral("\n\r") +
                         QStringLiteral("\n\r") + piece(kDataAdvice) + QStringLiteral("\n\r\n\r") +
                         piece(kDataHeading) + piece(kDataClosing);
    kit::Dialogs::plain(text, QStringLiteral("Zudev"));
}

// The text is a plain char literal with Danish letters, so it is decoded as UTF-8 explicitly.
void THovedForm::Omskrmstrrelser1Click() {
    kit::Dialogs::information(QString::fromUtf8(kScreenSizes));
}

void THovedForm::InfoClick() {
    AboutBox1->ShowAboutWindow();
}
