#include "db_fixture.h"

#include <QProcess>
#include <csignal>
#include <sqlite3.h>

// A writer killed in the middle of its work loses nothing it reported as posted,
// and leaves a sound file.
TEST_F(DbTest, PostsSurviveAKilledWriter) {
    makePlants(); // the empty table file
    QProcess writer;
    writer.start(qEnvironmentVariable("VERDALO_PROGRAM_DIR") + "/db_crash_writer");
    ASSERT_TRUE(writer.waitForStarted());
    int lastReported = 0;
    QByteArray pending;
    while (lastReported < 150 && writer.waitForReadyRead(20000)) {
        pending += writer.readAllStandardOutput();
        const int cut = pending.lastIndexOf('\n');
        if (cut >= 0) {
            const QList<QByteArray> lines = pending.left(cut).split('\n');
            lastReported = lines.last().toInt();
        }
    }
    // A writer that ended by itself has no process left (and 0 would name ours).
    ASSERT_GT(writer.processId(), 0) << writer.readAllStandardError().toStdString();
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished();
    pending += writer.readAllStandardOutput();
    for (const QByteArray& line : pending.split('\n'))
        if (line.toInt() > lastReported)
            lastReported = line.toInt();
    ASSERT_GE(lastReported, 150);

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(pathOf("Planter.db").toUtf8(), &raw, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(raw);

    auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
    plants->open();
    const std::vector<int> numbers = column(*plants, "Regnr");
    ASSERT_GE(int(numbers.size()), lastReported);
    for (int n = 1; n <= lastReported; ++n)
        ASSERT_EQ(numbers[n - 1], n);
}

// A closed table leaves its file whole and alone in the folder: what was posted is
// in the file itself, no journal files stay beside it, and a program that reads it
// afterwards (the backup at exit does) makes none either. While another connection
// still uses the file, SQLite keeps the journal for it until that one closes too.
TEST_F(DbTest, AClosedTableLeavesItsFileWholeWithoutJournalFiles) {
    const auto journalFiles = [this](const QString& file) {
        QStringList found;
        for (const char* suffix : {"-wal", "-shm"})
            if (QFile::exists(pathOf(file) + suffix))
                found << file + suffix;
        return found;
    };
    const auto countWithoutJournal = [this](const QString& file) {
        // A copy of the file alone, as a user copying the folder by hand may make it.
        const QString copy = pathOf("copy-" + file);
        QFile::remove(copy);
        if (!QFile::copy(pathOf(file), copy))
            return -1;
        sqlite3* raw = nullptr;
        sqlite3_open_v2(("file:" + copy + "?immutable=1").toUtf8(), &raw,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(raw, "SELECT count(*) FROM Planter", -1, &count, nullptr);
        const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(raw);
        QFile::remove(copy);
        return rows;
    };

    for (const bool otherConnection : {false, true}) {
        SCOPED_TRACE(otherConnection);
        const QString file = otherConnection ? "Planter2.db" : "Planter.db";
        auto plants = makeTable(file, plantFields(), {"Regnr"});
        plants->open();
        sqlite3* other = nullptr;
        if (otherConnection) {
            ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf(file)), &other), SQLITE_OK);
            sqlite3_exec(other, "SELECT count(*) FROM Planter2", nullptr, nullptr, nullptr);
        }
        for (int n = 1; n <= 3; ++n) {
            plants->append();
            plants->fieldByName("Regnr").setAsInteger(n);
            plants->fieldByName("Plantenavn").setAsString("Rose");
            plants->post();
        }
        plants->close();

        if (!otherConnection) {
            EXPECT_EQ(journalFiles(file), QStringList{});
            EXPECT_EQ(countWithoutJournal(file), 3);
            sqlite3* reader = nullptr;
            ASSERT_EQ(sqlite3_open_v2(("file:" + pathOf(file) + "?mode=ro").toUtf8(), &reader,
                                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
                      SQLITE_OK);
            sqlite3_exec(reader, "SELECT count(*) FROM Planter", nullptr, nullptr, nullptr);
            sqlite3_close(reader);
            EXPECT_EQ(journalFiles(file), QStringList{});
        } else {
            // Still in use: the journal stays for the other connection, which closes it.
            EXPECT_FALSE(journalFiles(file).isEmpty());
            sqlite3_close(other);
            EXPECT_EQ(journalFiles(file), QStringList{});
        }
        plants->open();
        EXPECT_EQ(column(*plants, "Regnr"), (std::vector<int>{1, 2, 3}));
        plants->close();
    }
}
