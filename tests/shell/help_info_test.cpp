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
        QDesktopServices::setUrlHandler(scheme_, this, "open");
    }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(scheme_); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QString scheme_;
};

} // namespace

TEST_F(ShellTest, HelpOpensThePageOfTheLanguageWithTheDesktop) {
    OpenedUrls opened(QStringLiteral("file"));
    show();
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
    OpenedUrls addresses(QStringLiteral("https"));
    const QString program = QCoreApplication::applicationDirPath();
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
        form->Dansk->trigger();
        form->English->trigger();
        ASSERT_EQ(form->Help->hint(), c.hint);
        files.urls.clear();
        dialogs->clear();
        form->Help->trigger();
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(files.urls.isEmpty());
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
        EXPECT_EQ(shown.text.split(QStringLiteral("\n\r")), c.lines);
    }
}

TEST_F(ShellTest, DataLocationWithoutTheAliasShowsTheEngineErrorOnly) {
    show();
    ASSERT_TRUE(QFile::remove(db::alias::aliasFilePath()));
    form->Dataplacering1->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages.front().icon, kit::MessageIcon::Error);
    EXPECT_FALSE(dialogs->messages.front().text.contains("/data"));
}

TEST_F(ShellTest, ScreenSizeNoticeIsDanishInEveryLanguage) {
    show();
    form->English->trigger();
    form->Omskrmstrrelser1->trigger();
    const QStringList shown = dialogs->texts(kit::MessageIcon::Information);
    ASSERT_EQ(shown.size(), 1);
    const QStringList lines = shown.front().split(QStringLiteral("\n\r"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "SKÆRMSTØRRELSER");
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
    const TAboutBox& box = *form->AboutBox1;
    EXPECT_EQ(box.AppName(), "Verdalo");
    EXPECT_FALSE(box.Picture().isNull());
    EXPECT_FALSE(box.Copyright().isEmpty());
    const QString danish = box.Warning();
    EXPECT_TRUE(danish.startsWith("Advarsel")) << danish.toStdString();

    form->English->trigger();
    EXPECT_EQ(box.Warning(), "Warning: protected by copyright.");
    form->Dansk->trigger();
    EXPECT_EQ(box.Warning(), danish);
}

#include "help_info_test.moc"
