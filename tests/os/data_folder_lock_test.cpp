// The data folder's writer lock: taken when free or left by a program of this
// machine that has gone; never taken from a live holder; a holder that cannot be
// checked (another machine, an unreadable lock file) only by breaking the lock.
#include "os/data_folder_lock.h"
#include "plain_user.h"
#include "test_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

using Result = os::DataFolderLock::Result;

void writeLockFile(const QString& folder, const QByteArray& content) {
    QFile file(folder + "/Zudev.lock");
    // Failure returns from this helper only, so the calling test continues. The file is flushed
    // and closed when it goes out of scope, before the caller creates a lock.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The process id of a program that has ended.
qint64 endedProcess() {
    QProcess process;
    process.start("true", {});
    EXPECT_TRUE(process.waitForFinished());
    return process.processId() ? process.processId() : 999999;
}

TEST(DataFolderLock, ALiveHolderOfThisMachineKeepsItAndIsNamed) {
    const QString folder = testing_support::makeFolder("live");
    os::DataFolderLock first(folder);
    ASSERT_EQ(first.tryTake(), Result::Taken);
    EXPECT_TRUE(QFile::exists(folder + "/Zudev.lock"));

    // Both lock objects live in the same process, so this shows that the lock belongs to one
    // object and not to the process as a whole. The holder that the second one reports therefore
    // has this test's own process id.
    os::DataFolderLock second(folder);
    EXPECT_EQ(second.tryTake(), Result::Held);
    const os::LockHolder holder = second.holder();
    EXPECT_EQ(holder.host, QSysInfo::machineHostName());
    EXPECT_EQ(holder.pid, QCoreApplication::applicationPid());
    EXPECT_FALSE(holder.user.isEmpty());
    // The difference is taken without its sign and may be up to a minute, so a slow run or a
    // rounded time stamp does not fail the test.
    EXPECT_LE(qAbs(holder.since.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_FALSE(holder.uncheckable);

    first.release();
    EXPECT_FALSE(QFile::exists(folder + "/Zudev.lock"));
    // An object that was refused earlier can simply try again once the holder has released the
    // lock.
    EXPECT_EQ(second.tryTake(), Result::Taken);
}

TEST(DataFolderLock, LeftLocksAreTakenOnlyWhenTheirHolderIsKnownToBeGone) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray gone = QByteArray::number(endedProcess());
    const QByteArray alive = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    struct Case {
        const char* what;
        QByteArray content;
        Result result;
        bool uncheckable;
    };
    // The filled files have four lines: process id, program name, host name and machine id. The
    // fourth case differs from the live one only in its machine id, which is enough to make the
    // holder uncheckable: the process id then says nothing about a program running here.
    const std::vector<Case> cases{
        {"a program of this machine that has gone",
         gone + "\nzudev\n" + host + "\n" + machine + "\n", Result::Taken, false},
        {"a live program of this machine",
         alive + "\n" + self + "\n" + host + "\n" + machine + "\n", Result::Held, false},
        {"another machine", alive + "\nzudev\nhavehuset\n0123456789abcdef\n", Result::Held, true},
        {"the same host name on another machine",
         alive + "\n" + self + "\n" + host + "\n0123456789abcdef\n", Result::Held, true},
        {"an empty lock file", "", Result::Held, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = testing_support::makeFolder("left");
        writeLockFile(folder, c.content);
        // The file is dated a year back after writing, since writing would renew its time. The
        // live and uncheckable cases still expect Held, so age alone must not free a lock.
        // ReadWrite without Truncate keeps the content.
        QFile file(folder + "/Zudev.lock");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addYears(-1),
                                     QFileDevice::FileModificationTime));
        file.close();
        os::DataFolderLock lock(folder);
        ASSERT_EQ(lock.tryTake(), c.result);
        // Once the lock is taken there is no foreign holder left to examine.
        if (c.result == Result::Taken)
            continue;
        EXPECT_EQ(lock.holder().uncheckable, c.uncheckable);
        // Breaking is tried only for holders that cannot be checked; the live one is left alone.
        // Afterwards holder() must name this process instead of the one in the old file.
        if (c.uncheckable) {
            EXPECT_EQ(lock.breakAndTake(), Result::Taken);
            EXPECT_TRUE(lock.isTaken());
            EXPECT_EQ(lock.holder().pid, QCoreApplication::applicationPid());
        }
    }
}

// A folder that cannot be written: a lock left by a program that has gone is no
// holder to name (the data can only be read, as the folder says), a live one is.
TEST(DataFolderLock, OnAReadOnlyFolderOnlyALiveHolderIsNamedAsOne) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray gone = QByteArray::number(endedProcess());
    const QByteArray alive = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    runAsPlainUser(testing_support::makeFolder("read-only"), [&](const QString& folder) {
        struct Case {
            const char* what;
            QByteArray content;
            Result result;
        };
        const std::vector<Case> cases{
            {"a program that has gone", gone + "\nzudev\n" + host + "\n" + machine + "\n",
             Result::NotPossible},
            {"a live program", alive + "\n" + self + "\n" + host + "\n" + machine + "\n",
             Result::Held},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            writeLockFile(folder, c.content);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            os::DataFolderLock lock(folder);
            EXPECT_EQ(lock.tryTake(), c.result);
            EXPECT_FALSE(lock.isTaken());
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
}

} // namespace
