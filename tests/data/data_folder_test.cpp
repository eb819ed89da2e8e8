/*
 * Checks how a data folder comes into being on disk: which table files are made, what they start
 * with, and what stays untouched when files or an alias are already there. The tests call the data
 * functions and then look at the result from outside, through a read-only SQLite connection or by
 * comparing file contents, so no table class of the program takes part. The alias file is shared
 * between tests, which is why those that depend on it first remove or overwrite it.
 */
#include "data/data_folder.h"
#include "data/schema.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "test_home.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Hashes the whole content, so equal digests before and after a call mean that the bytes are the
// same.
QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Gives the first column of the first row, or -1 when the statement cannot be prepared or yields
// no row. A count query yields a row even for an empty table, so 0 means "no rows" and -1 means
// "the query could not run".
int countRows(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return n;
}

} // namespace

TEST(DataFolder, NewFolderHoldsTheElevenTablesWithTheirStartingContents) {
    const QString folder = testing_support::makeFolder("ny") + "/Data";
    EXPECT_EQ(data::makeDataFolder(folder).size(), 11);
    for (const data::TableSchema& s : data::schemas())
        EXPECT_TRUE(QFile::exists(folder + "/" + s.fileName)) << s.fileName.toStdString();
    for (const data::TableSchema& s : data::journalSchemas())
        EXPECT_TRUE(QFile::exists(folder + "/" + s.fileName)) << s.fileName.toStdString();
    EXPECT_EQ(countRows(folder + "/Dagbog.db", "SELECT count(*) FROM Dagbog"), 0);
    EXPECT_EQ(countRows(folder + "/Opgaver.db", "SELECT count(*) FROM Opgaver"), 0);
    EXPECT_GE(countRows(folder + "/Navne.db", "SELECT count(*) FROM Navne"), 300);
    EXPECT_GE(countRows(folder + "/Familie.db", "SELECT count(*) FROM Familie"), 30);
    EXPECT_GE(countRows(folder + "/Plantetype.db", "SELECT count(*) FROM Plantetype"), 12);
    EXPECT_EQ(countRows(folder + "/Navne.db",
                        "SELECT count(*) FROM Navne WHERE Navn IS NULL OR Latin IS NULL"),
              0);
    EXPECT_EQ(countRows(folder + "/Config.DB", "SELECT count(*) FROM Config WHERE Sprog = -1 AND "
                                               "W_Main = 1032 AND H_Main = 770"),
              1);
    EXPECT_EQ(countRows(folder + "/Planter.db", "SELECT count(*) FROM Planter"), 0);
    // Here -1 is the wanted answer: the table has no column Ialt, so the statement fails to
    // prepare.
    EXPECT_EQ(countRows(folder + "/Materialer.db", "SELECT count(*) FROM Materialer WHERE "
                                                   "Notater IS NULL AND Ialt IS NULL"),
              -1)
        << "the line total is never stored";
}

TEST(DataFolder, ExistingFilesAreNeverChanged) {
    const QString folder = testing_support::makeFolder("delvis");
    data::makeDataFolder(folder);
    QFile::remove(folder + "/Navne.db");
    // Familie.db now holds plain text instead of a database. makeDataFolder has to go by the file
    // being there, not by whether it can be read as a table.
    QFile own(folder + "/Familie.db");
    own.open(QIODevice::WriteOnly);
    own.write("not a table of ours");
    own.close();
    const QByteArray familyBefore = digest(folder + "/Familie.db");
    const QByteArray configBefore = digest(folder + "/Config.DB");

    // The returned list names just the files made in this call, so a folder lacking one file gives
    // one name.
    EXPECT_EQ(data::makeDataFolder(folder), QStringList{"Navne.db"});
    EXPECT_EQ(digest(folder + "/Familie.db"), familyBefore);
    EXPECT_EQ(digest(folder + "/Config.DB"), configBefore);
    EXPECT_TRUE(data::makeDataFolder(folder).isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 11);
}

TEST(DataFolder, DefaultAliasIsMadeOnceAndThenKept) {
    QFile::remove(db::alias::aliasFilePath());
    const QString made = data::ensureDefaultAlias();
    EXPECT_EQ(made, QDir(testing_support::homeDir()).filePath(".local/share/Verdalo/Data"));
    EXPECT_EQ(db::alias::path("Zudev"), made);
    EXPECT_TRUE(QFile::exists(made + "/Planter.db"));

    const QString elsewhere = testing_support::makeFolder("andetsteds");
    db::alias::setPath("Zudev", elsewhere);
    EXPECT_EQ(data::ensureDefaultAlias(), elsewhere); // the user's choice stays
    EXPECT_FALSE(QFile::exists(elsewhere + "/Planter.db"));
}

// The start-up never rewrites an alias file that exists: one it cannot read, or one
// without the alias, is an error, and no data folder is made.
TEST(DataFolder, AnExistingAliasFileIsNeverRewritten) {
    // The first text needs its explicit length because it begins with a zero byte, where a plain C
    // string would end.
    const std::vector<QByteArray> contents{
        QByteArray("\0[Zudev]\nPATH=/srv/haven/Data\n", 29),
        "rod\n[Zudev]\nPATH=/srv/haven/Data\n",
        "[Andet]\nPATH=/srv/andet\n",
    };
    const QString defaultFolder = data::defaultDataFolder();
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.toStdString());
        // An earlier test may have made this folder, so it is cleared for the check at the end of
        // the loop to mean something.
        QDir(defaultFolder).removeRecursively();
        QFile file(db::alias::aliasFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_THROW(data::ensureDefaultAlias(), db::EngineError);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content);
        file.close();
        EXPECT_FALSE(QFileInfo::exists(defaultFolder));
    }
}
