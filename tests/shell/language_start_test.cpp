// The language files beside the program, the language of messages while the
// tables open, and what the close step keeps when another program changed the
// settings meanwhile.
#include "db/engine_error.h"
#include "kit/buttons.h"
#include "kit/language.h"
#include "kit/menu.h"
#include "localize/language_source.h"
#include "os/program_folder.h"
#include "shell_fixture.h"

#include <QDir>

// The shipped files are read from the program's folder, also when the program is
// started from another working directory.
TEST_F(ShellTest, LanguageFilesAreReadBesideTheProgramFromAnyWorkingDirectory) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(testing_support::makeFolder("elsewhere"));
    form = std::make_unique<THovedForm>(); // reading the program's own files
    dm = std::make_unique<TDM>();
    show();
    EXPECT_EQ(form->QLanguageSource1->LanguageFolder(), os::programFolder());
    form->English->trigger();
    EXPECT_EQ(form->SpeedButton2->caption(), "Plant overview");
    form->Deutsch->trigger();
    EXPECT_EQ(form->SpeedButton2->caption(), "Pflanzenübersicht");
    EXPECT_TRUE(dialogs->messages.empty());
    QDir::setCurrent(previous);
}

// A language whose file is missing is named once as it becomes active, at start or
// by a choice, in that language; the windows stay as they were.
TEST_F(ShellTest, ALanguageWhoseFileIsMissingSaysSoOnce) {
    ASSERT_TRUE(QFile::remove(languageFolder + "/English.lng"));
    ASSERT_TRUE(QFile::remove(languageFolder + "/Deutsch.lng"));
    const QString english = "The language file English.lng was not found beside the program.";
    withTable(&TDM::ConfigTable, [](db::Table& t) {
        t.edit();
        t.fieldByName("Sprog").setAsInteger(0);
        t.post();
    });
    show();
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning), QStringList{english});
    EXPECT_EQ(form->SpeedButton2->caption(), "Planteoversigt");

    dialogs->clear();
    form->Sprog1->item(1)->trigger(); // English again: nothing changes, nothing said
    form->English->trigger();
    form->Sprog1->item(2)->trigger(); // Norsk has its file
    EXPECT_TRUE(dialogs->messages.empty());
    form->Sprog1->item(4)->trigger(); // Deutsch
    form->Dansk->trigger();
    form->English->trigger();
    EXPECT_EQ(
        dialogs->texts(kit::MessageIcon::Warning),
        (QStringList{"Die Sprachdatei Deutsch.lng liegt nicht neben dem Programm.", english}));
}

// The stored language is the language of an error while the tables open; the
// windows stay Danish, since the show step did not reach its language step. A
// language the user then chooses is stored at close; otherwise the stored one stays.
TEST_F(ShellTest, AnErrorWhileTheTablesOpenIsInTheStoredLanguage) {
    const struct {
        int stored;
        const char* begins; // the error shown
        bool chooseEnglish;
        int storedAfter;
    } cases[] = {
        {0, "The table file ", false, 0},
        {3, "Die Tabellendatei ", true, 0},
        {2, "Tabellfilen ", false, 2},
        {7, "Tabelfilen ", true, 0}, // no language: the messages stay Danish
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        withTable(&TDM::ConfigTable, [&](db::Table& t) {
            t.edit();
            t.fieldByName("Sprog").setAsInteger(c.stored);
            t.post();
        });
        QFile::rename(folder + "/Plantetype.db", folder + "/Plantetype.gemt");
        show();
        const QStringList errors = dialogs->texts(kit::MessageIcon::Error);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().startsWith(c.begins)) << errors.front().toStdString();
        EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), -1);
        EXPECT_EQ(form->SpeedButton2->caption(), "Planteoversigt");
        if (c.chooseEnglish)
            form->English->trigger();
        form->close();
        EXPECT_EQ(storedSettings().language, c.storedAfter);

        form.reset();
        dm.reset();
        dialogs->clear();
        kit::setInterfaceLanguage(-1);
        QFile::rename(folder + "/Plantetype.gemt", folder + "/Plantetype.db");
    }
}

// When another program changed or deleted the settings row while this one ran, the
// close step says so and ends without writing over it.
TEST_F(ShellTest, SettingsChangedByAnotherProgramAreKeptAtClose) {
    const QString danish = "Indstillingerne blev ændret af et andet program; vinduets størrelse "
                           "og sproget fra denne gang er ikke gemt.";
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted);
        storeSize(600, 800);
        show();
        form->Dansk->trigger();
        withTable(&TDM::ConfigTable, [&](db::Table& t) {
            if (deleted) {
                t.remove();
                return;
            }
            t.edit();
            t.fieldByName("H_Main").setAsInteger(555);
            t.fieldByName("W_Main").setAsInteger(666);
            t.fieldByName("Sprog").setAsInteger(2);
            t.post();
        });
        form->resize(900, 700);
        form->close();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(dialogs->texts(), QStringList{danish});
        const Settings stored = storedSettings();
        if (deleted) {
            EXPECT_EQ(stored.rows, 0);
        } else {
            EXPECT_EQ(stored.height, 555);
            EXPECT_EQ(stored.width, 666);
            EXPECT_EQ(stored.language, 2);
        }
        form.reset();
        dm.reset();
        dialogs->clear();
        if (deleted)
            break;
        // The next start, in Swedish, says it in Swedish.
        show();
        withTable(&TDM::ConfigTable, [](db::Table& t) {
            t.edit();
            t.fieldByName("H_Main").setAsInteger(444);
            t.post();
        });
        form->close();
        EXPECT_EQ(dialogs->texts(),
                  QStringList{"Inställningarna ändrades av ett annat program; fönstrets storlek "
                              "och språket från den här gången har inte sparats."});
        EXPECT_EQ(storedSettings().height, 444);
        form.reset();
        dm.reset();
        dialogs->clear();
        kit::setInterfaceLanguage(-1);
    }
}
