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
