#include "db/access.h"
#include "db_fixture.h"
#include "plain_user.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <sys/stat.h>

using db::EngineError;
using db::ReadOnlyCause;

namespace {

// Sorted by name, so that a whole listing can be compared with ==. A -wal or -shm file next to
// Planter.db would show up here as an extra entry.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// ASSERT_EQ returns from this helper only: a failed chmod is recorded as a failure, but the caller
// runs on.
void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every write of the table is refused with the read-only error naming `cause`,
// and nothing changes.
void expectEveryWriteRefused(db::Table& table, ReadOnlyCause cause) {
    const int rows = table.recordCount();
    // The handler proves that a refused insert or append stops before the after-insert event. It
    // is checked once, after all four writes.
    bool afterInsertRan = false;
    table.setAfterInsert([&](db::Table&) { afterInsertRan = true; });
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"insert", [&] { table.insert(); }},
        {"append", [&] { table.append(); }},
        {"edit", [&] { table.edit(); }},
        {"delete", [&] { table.remove(); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        try {
            write();
            ADD_FAILURE() << "allowed";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.errorCode(), db::ReadOnly) << e.what();
            EXPECT_EQ(e.values().cause, cause);
            EXPECT_EQ(e.values().table, table.tableName());
        }
        // Checked after each write, because a refused one must not leave an edit or insert pending
        // for the next to settle.
        EXPECT_EQ(table.state(), db::TableState::Browse);
        EXPECT_EQ(table.recordCount(), rows);
    }
    EXPECT_FALSE(afterInsertRan);
}

} // namespace

TEST_F(DbTest, TablesThatCannotBeWrittenOpenReadOnlyWithoutJournalFiles) {
    struct Case {
        const char* what;
        // Runs after Planter.db has been made and closed, since a file or folder without write
        // permission could not be filled afterwards.
        std::function<void(const QString& folder)> prepare;
        ReadOnlyCause cause;
    };
    const std::vector<Case> cases = {
        {"alias held by another program",
         [](const QString&) { db::setAliasReadOnly("Zudev", ReadOnlyCause::HeldByOtherProgram); },
         ReadOnlyCause::HeldByOtherProgram},
        {"table file not writable", [](const QString& f) { setMode(f + "/Planter.db", 0444); },
         ReadOnlyCause::FileNotWritable},
        {"data folder not writable", [](const QString& f) { setMode(f, 0555); },
         ReadOnlyCause::FolderNotWritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runAsPlainUser(folder, [&](const QString& data) {
            QDir(data).removeRecursively();
            QDir().mkpath(data);
            folder = data;
            db::alias::setPath("Zudev", data);
            // Cleared before the file is made, so that the cause found below comes from this
            // case's prepare step alone.
            db::setAliasReadOnly("Zudev", ReadOnlyCause::None);
            makePlants({{1, "Rose", {}, {}, {}, {}}, {2, "Tulipan", {}, {}, {}, {}}})->close();
            const QByteArray before = contentsOf(pathOf("Planter.db"));
            c.prepare(data);

            auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
            plants->open();
            EXPECT_EQ(texts(*plants, "Plantenavn"), QStringList({"Rose", "Tulipan"}));
            EXPECT_EQ(plants->readOnlyCause(), c.cause);
            // Only the first case marks the alias itself. In the other two prepare just changes a
            // mode, yet the alias must report the same cause as the table.
            EXPECT_EQ(db::aliasReadOnlyCause("Zudev"), c.cause);
            expectEveryWriteRefused(*plants, c.cause);
            // Looked at while the table is open and again after the close, because SQLite's
            // journal files may exist only in between.
            EXPECT_EQ(filesIn(data), QStringList({"Planter.db"}));
            plants->close();
            EXPECT_EQ(filesIn(data), QStringList({"Planter.db"}));
            EXPECT_EQ(contentsOf(pathOf("Planter.db")), before);
            // Entries cannot be removed from a folder with mode 0555, so the write bit has to come
            // back before any cleanup.
            setMode(data, 0755);
        });
        db::setAliasReadOnly("Zudev", ReadOnlyCause::None);
    }
}

TEST_F(DbTest, AReadOnlyTableShowsThePostsStillInItsJournal) {
    runAsPlainUser(folder, [&](const QString& data) {
        folder = data;
        db::alias::setPath("Zudev", data);
        makePlants({{1, "Rose", {}, {}, {}, {}}})->close();
        // Another program's posts that are in the journal only.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf("Planter.db")), &other), SQLITE_OK);
        // Without automatic checkpoints the inserted row stays in the -wal file and is not moved
        // into Planter.db.
        sqlite3_exec(other, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        ASSERT_EQ(sqlite3_exec(other, "INSERT INTO Planter (Regnr, Plantenavn) VALUES (2, 'Iris')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Taken while the other connection is open, so the list includes its journal files. The
        // read-only table may neither add to them nor remove them.
        const QStringList filesBefore = filesIn(data);
        db::setAliasReadOnly("Zudev", ReadOnlyCause::HeldByOtherProgram);

        auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
        plants->open();
        EXPECT_EQ(texts(*plants, "Plantenavn"), QStringList({"Rose", "Iris"}));
        plants->close();
        EXPECT_EQ(filesIn(data), filesBefore);
        // Closed last: when the last connection closes, SQLite normally moves the journal into the
        // main file and deletes it, and then Iris would no longer be in the journal only.
        sqlite3_close(other);
    });
    db::setAliasReadOnly("Zudev", ReadOnlyCause::None);
}

TEST_F(DbTest, ATableMadeWritableAgainSavesNormally) {
    runAsPlainUser(folder, [&](const QString& data) {
        folder = data;
        db::alias::setPath("Zudev", data);
        makePlants({{1, "Rose", {}, {}, {}, {}}})->close();
        // Journal files left read-only by an earlier program that read the file
        // while another had left it in WAL mode.
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf("Planter.db")), &writer), SQLITE_OK);
        sqlite3_exec(writer, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_close(writer);
        setMode(pathOf("Planter.db"), 0444);
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(pathOf("Planter.db")), &reader,
                                  SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_exec(reader, "SELECT count(*) FROM Planter", nullptr, nullptr, nullptr);
        sqlite3_close(reader);
        ASSERT_TRUE(QFile::exists(pathOf("Planter.db-shm")));

        auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
        plants->open();
        EXPECT_EQ(plants->readOnlyCause(), ReadOnlyCause::FileNotWritable);
        plants->close();

        setMode(pathOf("Planter.db"), 0644);
        db::setAliasReadOnly("Zudev", ReadOnlyCause::None);
        plants->open();
        EXPECT_EQ(plants->readOnlyCause(), ReadOnlyCause::None);
        plants->append();
        plants->fieldByName("Regnr").setAsInteger(2);
        plants->fieldByName("Plantenavn").setAsString("Iris");
        plants->post();
        plants->close();
        plants->open();
        EXPECT_EQ(texts(*plants, "Plantenavn"), QStringList({"Rose", "Iris"}));
    });
    db::setAliasReadOnly("Zudev", ReadOnlyCause::None);
}
