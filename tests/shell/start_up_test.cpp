// The start-up path before the tables open: the data folder's writer lock, what the
// user is told and asked when another program holds it, and read-only browsing.
#include "db/access.h"
#include "db/sqlite/table_files_ahead.h"
#include "kit/buttons.h"
#include "kit/engine_messages.h"
#include "kit/language.h"
#include "kit/menu.h"
#include "os/data_folder_lock.h"
#include "plain_user.h"
#include "shell/start_up.h"
#include "shell_fixture.h"

#include <QDir>
#include <QLocale>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

namespace {

using Outcome = DataFolderStart::Outcome;
using kit::MessageIcon;

class StartUpTest : public ShellTest {
protected:
    void TearDown() override {
        ShellTest::TearDown();
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
        db::alias::setNetworkDirectory(QStringLiteral("Zudev"), QString());
        kit::setInterfaceLanguage(-1);
    }

    db::ReadOnlyCause readOnly() const { return db::aliasReadOnlyCause(QStringLiteral("Zudev")); }

    void writeLockFile(const QByteArray& content) {
        QFile file(folder + "/Zudev.lock");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void storeLanguage(int language) {
        withTable(&TDM::ConfigTable, [&](db::Table& t) {
            t.edit();
            t.fieldByName("Sprog").setAsInteger(language);
            t.post();
        });
    }

    kit::testing::ScriptedDialogs& scripted() { return dialogs.dialogs(); }
};

TEST_F(StartUpTest, AFreeFolderIsLockedWhileTheProgramRuns) {
    {
        DataFolderStart start;
        EXPECT_EQ(start.open(), Outcome::Write);
        EXPECT_TRUE(QFile::exists(folder + "/Zudev.lock"));
        EXPECT_EQ(readOnly(), db::ReadOnlyCause::None);
        EXPECT_TRUE(dialogs->messages.empty());
    }
    EXPECT_FALSE(QFile::exists(folder + "/Zudev.lock"));
}

// The network directory recorded with the alias (by the setup program's Sarnop)
// holds the lock, so machines sharing the data folder meet there. One that cannot
// be used leaves the data read-only, with its reason: the lock is never taken in
// another folder, where the other machines would not see it.
TEST_F(StartUpTest, TheAliasesNetworkDirectoryHoldsTheLock) {
    const QString network = testing_support::makeFolder(QStringLiteral("faelles"));
    db::alias::setNetworkDirectory(QStringLiteral("Zudev"), network);
    {
        DataFolderStart start;
        EXPECT_EQ(start.open(), Outcome::Write);
        EXPECT_TRUE(QFile::exists(network + "/Zudev.lock"));
        EXPECT_FALSE(QFile::exists(folder + "/Zudev.lock"));

        dialogs->chooseNext(0);
        DataFolderStart second;
        EXPECT_EQ(second.open(), Outcome::Browse);
        EXPECT_EQ(readOnly(), db::ReadOnlyCause::HeldByOtherProgram);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_TRUE(dialogs->messages.front().text.contains(network));
    }
    db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
    dialogs->clear();

    const QString unmounted = network + "/ikke-monteret";
    db::alias::setNetworkDirectory(QStringLiteral("Zudev"), unmounted);
    DataFolderStart start;
    EXPECT_EQ(start.open(), Outcome::Browse);
    EXPECT_EQ(readOnly(), db::ReadOnlyCause::LockFolderUnusable);
    EXPECT_FALSE(QFileInfo::exists(unmounted));
    EXPECT_FALSE(QFile::exists(folder + "/Zudev.lock"));
    start.tellIfReadOnly();
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Dataene kan ses, men ikke ændres: netværksmappen til låsen kan ikke "
                          "bruges."});
}

// A start looked up ahead on workers ends as one looked up on the spot. The lock is
// only taken after the single-instance check: looking ahead leaves it free, a lock
// let go of since is taken, and one still held is asked about. The table files wait
// for the module's tables where the folder had no lock file.
TEST_F(StartUpTest, AStartLookedUpAheadEndsAsOneLookedUpOnTheSpot) {
    struct Case {
        const char* what;
        bool heldAhead;
        bool heldAtOpen;
        Outcome outcome;
        size_t filesAhead;
    };
    for (const Case& c : {Case{"free", false, false, Outcome::Write, 9},
                          Case{"let go of since", true, false, Outcome::Write, 0},
                          Case{"still held", true, true, Outcome::Browse, 0}}) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        dialogs->chooseNext(0);
        auto other = std::make_unique<os::DataFolderLock>(folder);
        if (c.heldAhead) {
            ASSERT_EQ(other->tryTake(), os::DataFolderLock::Result::Taken);
        }
        DataFolderStart start;
        start.prepareAhead();
        std::unique_ptr<db::TableFilesAhead> ahead = start.takeTablesAhead();
        if (!c.heldAhead) {
            os::DataFolderLock probe(folder);
            EXPECT_EQ(probe.tryTake(), os::DataFolderLock::Result::Taken);
        }
        if (!c.heldAtOpen)
            other.reset();
        start.takeLockAhead();
        EXPECT_EQ(start.open(), c.outcome);
        EXPECT_EQ(dialogs->messages.size(), c.heldAtOpen ? 1u : 0u);
        EXPECT_EQ(ahead ? ahead->untaken() : 0u, c.filesAhead);
        if (ahead) {
            TDM module;
            for (db::Table* table : module.tablesInOpeningOrder())
                table->open();
            EXPECT_EQ(ahead->untaken(), 0u);
        }
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
    }
}

// Nothing is looked up ahead before the first start has made the alias file: the
// data folder is only made once the program knows it is the only copy.
TEST_F(StartUpTest, AFirstStartMakesNothingAhead) {
    ASSERT_TRUE(QFile::remove(db::alias::aliasFilePath()));
    const QString made = data::defaultDataFolder();
    ASSERT_TRUE(QDir(made).removeRecursively());
    DataFolderStart start;
    start.prepareAhead();
    EXPECT_FALSE(start.takeTablesAhead());
    EXPECT_FALSE(QFileInfo::exists(made));
    EXPECT_FALSE(QFileInfo::exists(db::alias::aliasFilePath()));
    EXPECT_EQ(start.open(), Outcome::Write);
    EXPECT_TRUE(QFileInfo::exists(made + "/Config.DB"));
    EXPECT_EQ(db::alias::path(QStringLiteral("Zudev")), made);
}

// Another program of this machine holds the lock: the user is told who holds it
// and since when, in the language chosen last, and may only look or quit.
TEST_F(StartUpTest, AHeldLockOffersLookingOrQuitting) {
    storeLanguage(0);
    os::DataFolderLock other(folder);
    ASSERT_EQ(other.tryTake(), os::DataFolderLock::Result::Taken);
    const os::LockHolder holder = other.holder();

    struct Case {
        int choice;
        Outcome outcome;
        db::ReadOnlyCause cause;
    };
    for (const Case& c : {Case{0, Outcome::Browse, db::ReadOnlyCause::HeldByOtherProgram},
                          Case{1, Outcome::Quit, db::ReadOnlyCause::HeldByOtherProgram}}) {
        SCOPED_TRACE(c.choice);
        dialogs->clear();
        dialogs->chooseNext(c.choice);
        DataFolderStart start;
        EXPECT_EQ(start.open(), c.outcome);
        EXPECT_EQ(readOnly(), c.cause);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const kit::Message& asked = dialogs->messages.front();
        EXPECT_EQ(asked.choices, QStringList({"Look at the data", "Quit"}));
        EXPECT_TRUE(asked.text.startsWith("The data in " + QDir::toNativeSeparators(folder) +
                                          " is already in use by Zudev of the user " + holder.user +
                                          " on the machine " + holder.host + " (since " +
                                          QLocale().toString(holder.since, QLocale::ShortFormat)))
            << asked.text.toStdString();
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
    }
    // The holder keeps its lock.
    EXPECT_TRUE(other.isTaken());
    EXPECT_EQ(other.holder().pid, holder.pid);
}

// A lock of another machine, or one whose holder cannot be read, may be removed,
// but only after the user has confirmed it.
TEST_F(StartUpTest, ALockThatCannotBeCheckedIsRemovedOnlyAfterConfirming) {
    struct Case {
        const char* what;
        QByteArray lock;
        QString shownHost;
    };
    const std::vector<Case> cases{
        {"another machine", "4242\nzudev\nhavehuset\n0123456789abcdef\n", "havehuset"},
        {"an empty lock file", "", "ukendt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLockFile(c.lock);

        // Asked to remove it, then not confirmed: asked again; then quit.
        dialogs->clear();
        dialogs->chooseNext(1);
        dialogs->answer(kit::Answer::No);
        dialogs->chooseNext(2);
        {
            DataFolderStart start;
            EXPECT_EQ(start.open(), Outcome::Quit);
        }
        ASSERT_EQ(dialogs->messages.size(), 3u);
        EXPECT_EQ(dialogs->messages[0].choices,
                  QStringList({"Se dataene", "Fjern låsen", "Afslut"}));
        EXPECT_TRUE(dialogs->messages[0].text.contains("på maskinen " + c.shownHost));
        EXPECT_TRUE(
            dialogs->messages[0].text.endsWith("Kører Zudev ikke længere på " + c.shownHost +
                                               ", kan du fjerne låsen og bruge dataene her."));
        EXPECT_TRUE(dialogs->messages[1].text.startsWith("Fjern kun låsen, hvis Zudev ikke "
                                                         "længere kører på " +
                                                         c.shownHost));
        EXPECT_EQ(dialogs->messages[2].text, dialogs->messages[0].text);
        QFile lock(folder + "/Zudev.lock");
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        EXPECT_EQ(lock.readAll(), c.lock); // untouched
        lock.close();

        // Confirmed: this program becomes the writer.
        dialogs->clear();
        dialogs->chooseNext(1);
        dialogs->answer(kit::Answer::Yes);
        DataFolderStart start;
        EXPECT_EQ(start.open(), Outcome::Write);
        EXPECT_EQ(readOnly(), db::ReadOnlyCause::None);
        os::DataFolderLock probe(folder);
        EXPECT_EQ(probe.tryTake(), os::DataFolderLock::Result::Held);
        EXPECT_EQ(probe.holder().host, QSysInfo::machineHostName());
    }
}

// Browsing read-only: the tables open without journal files, and closing the main
// window writes nothing.
TEST_F(StartUpTest, BrowsingLeavesTheDataFolderUntouched) {
    os::DataFolderLock other(folder);
    ASSERT_EQ(other.tryTake(), os::DataFolderLock::Result::Taken);
    const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);
    QByteArray config;
    {
        QFile file(folder + "/Config.DB");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        config = file.readAll();
    }
    dialogs->chooseNext(0);
    DataFolderStart start;
    ASSERT_EQ(start.open(), Outcome::Browse);
    dialogs->clear();
    show();
    EXPECT_TRUE(dialogs->messages.empty());
    start.tellIfReadOnly();
    EXPECT_TRUE(dialogs->messages.empty()); // the user knows already

    // "Ny plante" is refused with the read-only message; no registration window opens.
    bool windowOpened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            windowOpened = true;
            modal->close();
        }
    });
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(windowOpened);
    EXPECT_EQ(dialogs->texts(),
              QStringList{kit::readOnlyMessage(db::ReadOnlyCause::HeldByOtherProgram)});
    dialogs->clear();

    // A language chosen from the menu changes the interface, and is not stored.
    form->Sprog1->item(1)->trigger(); // English
    EXPECT_EQ(form->Help->plainCaption(), "Help");
    EXPECT_TRUE(form->Help->hint().endsWith("Help/Engelsk/index.html"));
    EXPECT_TRUE(dialogs->messages.empty());

    kit::setOuterSize(form.get(), QSize(900, 700));
    form->close();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), before);
    QFile file(folder + "/Config.DB");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), config);
}

// Data that opens read-only because the folder or a table file cannot be written:
// the user is told once, after the tables opened, why; nothing is written into the
// folder, not even the lock or a journal.
TEST_F(StartUpTest, ReadOnlyDataIsExplainedOnce) {
    struct Case {
        const char* what;
        const char* blocked; // made read-only in the data folder ("" the folder itself)
        Outcome outcome;
        QString told;
    };
    const std::vector<Case> cases{
        {"folder", "", Outcome::Browse,
         "Dataene kan ses, men ikke ændres: datamappen er skrivebeskyttet."},
        {"table file", "Planter.db", Outcome::Write,
         "Dataene kan ses, men ikke ændres: en tabelfil i datamappen er skrivebeskyttet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runAsPlainUser(
            testing_support::makeFolder(QStringLiteral("plain-") + c.what),
            [&](const QString& data) {
                data::makeDataFolder(data);
                db::alias::setPath(QStringLiteral("Zudev"), data);
                const QString blocked = QDir(data).filePath(c.blocked);
                ASSERT_EQ(::chmod(QFile::encodeName(blocked).constData(), *c.blocked ? 0444 : 0555),
                          0);
                const QStringList before = QDir(data).entryList(QDir::Files);

                DataFolderStart start;
                EXPECT_EQ(start.open(), c.outcome);
                TDM module;
                for (db::Table* table : module.tablesInOpeningOrder())
                    table->open();
                EXPECT_TRUE(dialogs->messages.empty());
                start.tellIfReadOnly();
                EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{c.told});
                module.closeTables();
                EXPECT_EQ(dialogs->messages.size(), 1u);
                if (!*c.blocked) {
                    EXPECT_EQ(QDir(data).entryList(QDir::Files), before);
                }
                EXPECT_FALSE(QFile::exists(blocked + "-wal"));
                EXPECT_FALSE(QFile::exists(blocked + "-shm"));
            });
    }
}

} // namespace
