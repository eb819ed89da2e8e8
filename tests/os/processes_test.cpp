#include "os/processes.h"
#include "waiting_programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr uid_t kRoot = 0;
constexpr uid_t kUser = 1000;
constexpr uid_t kOtherUser = 1001;
const QString kTool = QStringLiteral("Trelvik.exe");
// The name of the copies the real-process test starts and ends: one no other test
// program uses, since the tests may run side by side as one user.
const QString kRunningTool = QStringLiteral("Vandingsur.exe");

} // namespace

// Which processes are the user's own copies of a program, over (user, program
// name): the tests run as root on the build machine, so the user's own processes
// must be told from everybody else's by the users they run as, not by whether a
// signal would be allowed.
TEST(OwnCopies, AreTheUsersOwnProcessesOfThatProgramName) {
    struct Case {
        const char* what;
        uid_t real, effective, saved;
        const char* firstWord;
        const char* executable;
        uid_t user;
        bool counts;
    };
    const Case cases[] = {
        {"started by its path", kUser, kUser, kUser, "/opt/tindrel/Trelvik.exe",
         "/opt/tindrel/trelvik", kUser, true},
        {"started from another folder", kUser, kUser, kUser, "/home/u/old/Trelvik.exe", "", kUser,
         true},
        {"started by its bare name", kUser, kUser, kUser, "Trelvik.exe", "", kUser, true},
        {"name in other letter case", kUser, kUser, kUser, "/tmp/TRELVIK.EXE", "", kUser, true},
        {"only its program file has the name", kUser, kUser, kUser, "trelvik: working",
         "/usr/lib/tindrel/trelvik.exe", kUser, true},
        {"another program", kUser, kUser, kUser, "/usr/bin/trelvik", "/usr/bin/trelvik", kUser,
         false},
        {"a name that only begins alike", kUser, kUser, kUser, "/tmp/Trelvik.exe.old", "", kUser,
         false},
        {"the name is a folder on its path", kUser, kUser, kUser, "/tmp/Trelvik.exe/run", "", kUser,
         false},
        {"another user's copy", kOtherUser, kOtherUser, kOtherUser, "/tmp/Trelvik.exe", "", kUser,
         false},
        {"root's copy, seen by a user", kRoot, kRoot, kRoot, "/tmp/Trelvik.exe", "", kUser, false},
        {"a user's copy, seen by root", kUser, kUser, kUser, "/tmp/Trelvik.exe", "", kRoot, false},
        {"root's own copy, seen by root", kRoot, kRoot, kRoot, "/tmp/Trelvik.exe", "", kRoot, true},
        {"the user's copy running with root's rights", kUser, kRoot, kRoot, "/tmp/Trelvik.exe", "",
         kUser, false},
        {"the user's copy that took another user's rights", kUser, kUser, kOtherUser,
         "/tmp/Trelvik.exe", "", kUser, false},
        {"a kernel thread", kRoot, kRoot, kRoot, "", "", kRoot, false},
    };
    for (const Case& c : cases) {
        os::ProcessEntry entry;
        entry.realUser = c.real;
        entry.effectiveUser = c.effective;
        entry.savedUser = c.saved;
        entry.firstWord = QString::fromUtf8(c.firstWord);
        entry.executable = QString::fromUtf8(c.executable);
        EXPECT_EQ(os::isOwnCopyOf(entry, c.user, kTool), c.counts) << c.what;
    }
    os::ProcessEntry named;
    named.firstWord = kTool;
    EXPECT_FALSE(os::isOwnCopyOf(named, kRoot, QString())) << "an empty name matches nothing";
}

TEST(OwnCopies, TheProcessListShowsThisProcessAsItRuns) {
    const auto processes = os::runningProcesses();
    ASSERT_TRUE(processes.has_value());
    const auto self = std::find_if(processes->begin(), processes->end(),
                                   [](const os::ProcessEntry& p) { return p.pid == getpid(); });
    ASSERT_NE(self, processes->end());
    EXPECT_EQ(self->realUser, getuid());
    EXPECT_EQ(os::fileNamePart(self->executable), QStringLiteral("os_tests"));
    EXPECT_EQ(os::fileNamePart(self->firstWord), QStringLiteral("os_tests"));
}

// Real processes: the user's copy ends; a program of another name, and (when the
// tests run as root) a copy that runs as another user, keep running. The result
// tells whether a request went out.
TEST(TerminateByName, EndsTheUsersOwnCopiesOnly) {
    QTemporaryDir shared; // a folder another user can reach, for that user's copy
    ASSERT_TRUE(shared.isValid());
    QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                             QFile::ExeOther);
    const QString home = QDir::homePath();
    const QStringList copies = {home + "/a/" + kRunningTool};
    const QString otherProgram = home + "/c/Vandingsur";
    for (const QString& path : copies + QStringList{otherProgram})
        waiting_programs::linkAs(path);

    std::vector<std::unique_ptr<QProcess>> running;
    const auto start = [&running](const QString& program, const QStringList& arguments = {}) {
        running.push_back(std::make_unique<QProcess>());
        running.back()->start(program, arguments);
        EXPECT_TRUE(running.back()->waitForStarted()) << program.toStdString();
        return running.back().get();
    };
    QList<QProcess*> mustEnd;
    for (const QString& path : copies)
        mustEnd << start(path);
    QList<QProcess*> mustRun{start(otherProgram)};
    if (getuid() == 0) {
        const QString othersCopy = shared.filePath(kRunningTool);
        waiting_programs::linkAs(othersCopy);
        mustRun << start(QStringLiteral("setpriv"),
                         {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), othersCopy});
    }
    // Every copy must have started its own program before the list is read.
    QTest::qWait(300);
    for (QProcess* process : mustRun)
        ASSERT_EQ(process->state(), QProcess::Running);

    EXPECT_TRUE(os::terminateProcessesByName(kRunningTool));
    for (QProcess* process : mustEnd) {
        EXPECT_TRUE(process->waitForFinished(10000));
        EXPECT_EQ(process->exitStatus(), QProcess::CrashExit); // ended by SIGTERM
    }
    QTest::qWait(300);
    for (QProcess* process : mustRun)
        EXPECT_EQ(process->state(), QProcess::Running) << process->program().toStdString();

    EXPECT_FALSE(os::terminateProcessesByName(kRunningTool)) << "nothing was left to end";
    for (QProcess* process : mustRun) {
        process->kill();
        process->waitForFinished();
    }
}
