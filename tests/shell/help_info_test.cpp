// Help and information on the main window: the help page, where the data lives,
// the notice on window sizes and the about box.
#include "kit/menu.h"
#include "localize/language_source.h"
#include "shell/about_box.h"
#include "shell_fixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

// Receives what the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    explicit OpenedUrls(const QString& scheme)
        : scheme_(scheme) {
        // Qt finds the slot by its name at run time through the meta-object, so open must stay a
        // slot that takes a QUrl, under this spelling. A scheme has one handler for the whole
        // process: a second object for the same scheme takes over from the first.
        QDesktopServices::setUrlHandler(scheme_, this, "open");
    }
    // Gives the scheme back, so that a later test doesn't inherit this test's receiver.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(scheme_); }
    // In order of arrival and never emptied by the class itself; a test that opens several pages
    // clears it between them.
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    // Kept because the destructor has to name the same scheme the constructor claimed.
    QString scheme_;
};

} // namespace

TEST_F(ShellTest, HelpOpensThePageOfTheLanguageWithTheDesktop) {
    // Has to exist before Help is triggered, or the page would go to the real desktop.
    OpenedUrls opened(QStringLiteral("file"));
    show();
    // An entry's index is its language number plus one: Danish is -1 and stands at 0, so Swedish,
    // number 2, stands at 3. Choosing it also moves the help entry to the Swedish page.
    form->Sprog1->item(3)->trigger(); // Svensk
    form->Help->trigger();
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.front(), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                                       "/Help/Svensk/index.html"));
}

// A language file can change the hint of "Hjælp" (a fixed language entry leaves
// it so): only a page inside the program's Help folder is opened, anything else
// is refused with a message and never reaches the desktop.
TEST_F(ShellTest, HelpOpensOnlyPagesOfTheProgramsHelpFolder) {
    OpenedUrls files(QStringLiteral("file"));
    // Should stay empty throughout. The smb case has no receiver of its own; for it the refusal
    // message is the evidence.
    OpenedUrls addresses(QStringLiteral("https"));
    const QString program = QCoreApplication::applicationDirPath();
    // The accepted hints come in three forms: a full path, a path relative to the program's folder
    // and a file URL. Among the refused, "/Help/../English.lng" starts with the right folder but
    // leads out of it, so comparing the beginnings of the paths would not be enough, and "/Help"
    // is the folder itself and no page.
    const struct {
        QString hint;
        QString opened; // empty: refused
    } cases[] = {
        {program + "/Help/Engelsk/index.html", program + "/Help/Engelsk/index.html"},
        {"Help/Norsk/index.html", program + "/Help/Norsk/index.html"},
        {"file://" + program + "/Help/Index.html", program + "/Help/Index.html"},
        {"file:///tmp/evil.desktop", ""},
        {"/usr/share/applications/evil.desktop", ""},
        {program + "/Help/../English.lng", ""},
        {program + "/Help", ""},
        {"https://example.org/help", ""},
        {"smb://server/Help/index.html", ""},
    };
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint.toStdString());
        writeLanguageFile("English.lng",
                          "[HovedForm]\r\nHelp.Hint=\"" + c.hint.toUtf8() + "\"\r\n");
        // From the second pass on English is already active; going by way of Danish makes the next
        // step a real change of language, after the file has been rewritten.
        form->Dansk->trigger();
        form->English->trigger();
        // Stops here if the hint did not arrive from the file, since the checks below would then
        // judge some other page.
        ASSERT_EQ(form->Help->hint(), c.hint);
        // Cleared after the language changes, so that what is counted comes from the Help entry
        // alone.
        files.urls.clear();
        dialogs->clear();
        form->Help->trigger();
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(files.urls.isEmpty());
            // The message repeats the hint as the language file wrote it, not the path it resolves
            // to.
            EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning),
                      QStringList{"Help opens only pages in the program's Help folder; " + c.hint +
                                  " is not opened."});
        } else {
            EXPECT_EQ(files.urls, QList<QUrl>{QUrl::fromLocalFile(c.opened)});
            EXPECT_TRUE(dialogs->messages.empty());
        }
        EXPECT_TRUE(addresses.urls.isEmpty());
    }
}

TEST_F(ShellTest, DataLocationNoticeNamesTheFolderLineByLine) {
    show();
    // Set after the window is shown: the notice has to read the alias when it is asked for, not
    // remember the folder from the start.
    db::alias::setPath(QStringLiteral("Zudev"), QStringLiteral("/data"));
    const struct {
        int language;
        QStringList lines;
    } cases[] = {
        {-1,
         {"Data for dette program er placeret i: ", "", "/data", "",
          "Det er meget vigtigt, at du sikkerhedskopierer filer i datamappen mindst en gang om "
          "dagen!",
          "", "VIGTIGT!", "Dette program må IKKE være åbent under sikkerhedskopiering af data."}},
        {1,
         {"Data for dette programmet ligger i: ", "", "/data", "",
          "Det er svært viktig at du sikkerhetskopierer data filene i mappen minst en gang om "
          "dagen!",
          "", "VIGTIGT!",
          "Dette programmet bør IKKE være åpen under sikkerhetskopiering av data."}},
        {3,
         {"Die Daten für dieses Programm befinden sich in: ", "", "/data", "",
          "Es ist sehr wichtig, dass Sie eine Sicherungskopie von Daten-Dateien, mindestens "
          "einmal pro Tag!",
          "", "Von großer Bedeutung!",
          "Dieses Programm sollte nicht geöffnet werden, während der Daten-Backup."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        form->QLanguageSource1->SetActiveLanguage(c.language);
        dialogs->clear();
        form->Dataplacering1->trigger();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const kit::Message& shown = dialogs->messages.front();
        EXPECT_EQ(shown.title, "Zudev");
        EXPECT_EQ(shown.icon, kit::MessageIcon::None);
        EXPECT_EQ(shown.buttons, kit::MessageButtons::Ok);
        // The separator is line feed, then carriage return, the reverse of the usual pair.
        // Splitting keeps empty parts, so each "" in the expected lines is a blank line: the
        // Danish text gives eight parts, three of them empty.
        EXPECT_EQ(shown.text.split(QStringLiteral("\n\r")), c.lines);
    }
}

// A garden on a server: the notice names the server, port, database and user in
// place of the folder (never a password), and its backup advice names the program's
// own backups and the server's pg_dump.
TEST_F(ShellTest, DataLocationOfAGardenOnAServerNamesTheServer) {
    show();
    // Replaces the folder behind the alias with a server. The sslmode parameter of the address has
    // no line in the expected notice.
    db::alias::setServer(
        QStringLiteral("Zudev"),
        db::ServerAddress::parse(QStringLiteral(
            "postgresql://anna@have.example.org:5433/klubhave?sslmode=verify-full")));
    // The lines are compared exactly, whereas the advice that ends the notice is only searched for
    // the menu path and pg_dump, so its wording can change freely.
    struct Case {
        int language;
        QStringList lines;  // the introduction, the server's four lines and the heading
        const char* backup; // the program's backup, as its menu names it
    };
    const Case cases[] = {
        {-1,
         {"Data for dette program ligger i en database på en PostgreSQL-server: ", "",
          "Server: have.example.org", "Port: 5433", "Database: klubhave", "Bruger: anna", "",
          "VIGTIGT!"},
         "Funktioner › Sikkerhedskopi"},
        {0,
         {"Data for this program are kept in a database on a PostgreSQL server: ", "",
          "Server: have.example.org", "Port: 5433", "Database: klubhave", "User: anna", "",
          "IMPORTANT!"},
         "Functions › Back up"},
        {1,
         {"Data for dette programmet ligger i en database på en PostgreSQL-server: ", "",
          "Server: have.example.org", "Port: 5433", "Database: klubhave", "Bruker: anna", "",
          "VIGTIGT!"},
         "Funksjoner › Sikkerhetskopi"},
        {2,
         {"Data för detta program finns i en databas på en PostgreSQL-server: ", "",
          "Server: have.example.org", "Port: 5433", "Databas: klubhave", "Användare: anna", "",
          "VIGTIGT!"},
         "Funktioner › Säkerhetskopia"},
        {3,
         {"Die Daten für dieses Programm liegen in einer Datenbank auf einem PostgreSQL-Server: ",
          "", "Server: have.example.org", "Port: 5433", "Datenbank: klubhave", "Benutzer: anna", "",
          "Von großer Bedeutung!"},
         "Funktionen › Sicherungskopie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        form->QLanguageSource1->SetActiveLanguage(c.language);
        dialogs->clear();
        form->Dataplacering1->trigger();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const kit::Message& shown = dialogs->messages.front();
        EXPECT_EQ(shown.title, "Zudev");
        EXPECT_EQ(shown.icon, kit::MessageIcon::None);
        QStringList lines = shown.text.split(QStringLiteral("\n\r"));
        // Eight fixed lines and the advice make nine. Checked before takeLast, which needs a list
        // that isn't empty.
        ASSERT_EQ(lines.size(), c.lines.size() + 1) << shown.text.toStdString();
        // Taken off the list here, so that the comparison below sees just the fixed lines.
        const QString advice = lines.takeLast();
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(advice.contains(QString::fromUtf8(c.backup))) << advice.toStdString();
        EXPECT_TRUE(advice.contains(QStringLiteral("pg_dump"))) << advice.toStdString();
    }
}

// A server on this machine's socket, with no user or port named: the notice says so.
TEST_F(ShellTest, DataLocationOfAGardenOnThisMachinesServer) {
    show();
    // An empty host, port 0 and an empty user stand for "not named".
    db::alias::setServer(QStringLiteral("Zudev"),
                         db::ServerAddress::fromParts({}, 0, QStringLiteral("have"), {}));
    form->Dataplacering1->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const QStringList lines = dialogs->messages.front().text.split(QStringLiteral("\n\r"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[2], "Server: denne computer");
    // The database follows the server directly, where the port would otherwise stand: a part that
    // isn't named leaves no blank line behind.
    EXPECT_EQ(lines[3], "Database: have");
    EXPECT_FALSE(dialogs->messages.front().text.contains(QStringLiteral("Port:")));
    EXPECT_FALSE(dialogs->messages.front().text.contains(QStringLiteral("Bruger:")));
}

TEST_F(ShellTest, DataLocationWithoutTheAliasShowsTheEngineErrorOnly) {
    show();
    // Removed only once the window is up, so the start still has its alias and the notice is what
    // meets the loss. The removal also fails if there was no file, which proves the path is the
    // right one.
    ASSERT_TRUE(QFile::remove(db::alias::aliasFilePath()));
    form->Dataplacering1->trigger();
    // One message in all: the error comes in place of the notice, not in addition to it.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages.front().icon, kit::MessageIcon::Error);
    EXPECT_FALSE(dialogs->messages.front().text.contains("/data"));
}

TEST_F(ShellTest, ScreenSizeNoticeIsDanishInEveryLanguage) {
    show();
    // Any language other than Danish would show a translated text here if there were one.
    form->English->trigger();
    form->Omskrmstrrelser1->trigger();
    const QStringList shown = dialogs->texts(kit::MessageIcon::Information);
    ASSERT_EQ(shown.size(), 1);
    const QStringList lines = shown.front().split(QStringLiteral("\n\r"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "SKÆRMSTØRRELSER");
    // The two spaces after "PC." belong to the text, as does the space that ends this line.
    EXPECT_TRUE(lines[2].contains("denne PC.  Placér musen")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith("vinduets størrelse. "));
    EXPECT_EQ(lines[4], "BEMÆRK");
    EXPECT_TRUE(lines[5].endsWith("næste gang du åbner dette program!"));
}

// The main window's about box carries the product and its warning follows the
// language through the main window's localizer.
TEST_F(ShellTest, AboutBoxCarriesTheProductAndItsWarningFollowsTheLanguage) {
    writeLanguageFile("English.lng",
                      "[HovedForm]\r\nAboutBox1.Warning=\"Warning: protected by copyright.\"\r\n");

    show();
    // A reference, so each reading below gives the box's state after the latest change of
    // language.
    const TAboutBox& box = *form->AboutBox1;
    EXPECT_EQ(box.AppName(), "Verdalo");
    EXPECT_FALSE(box.Picture().isNull());
    EXPECT_FALSE(box.Copyright().isEmpty());
    // A copy, kept to compare with after the round trip through English.
    const QString danish = box.Warning();
    EXPECT_TRUE(danish.startsWith("Advarsel")) << danish.toStdString();

    form->English->trigger();
    EXPECT_EQ(box.Warning(), "Warning: protected by copyright.");
    form->Dansk->trigger();
    // Must be the very text from the start, not merely another Danish warning.
    EXPECT_EQ(box.Warning(), danish);
}

#include "help_info_test.moc"
