#include "os/single_instance.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

// The real setup program started twice: the second copy ends by itself at once,
// with success, and the first keeps running.
TEST(SetupProgram, ASecondStartEndsAndLeavesTheFirstRunning) {
    const QString socket = os::SingleInstanceGuard::socketPath(QStringLiteral("Tindrel opsætning"));
    ASSERT_FALSE(socket.isEmpty());
    QProcess first;
    first.start(QStringLiteral(SETUP_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 30000))
        << "the first copy never started listening";

    QProcess second;
    second.start(QStringLiteral(SETUP_PROGRAM), {});
    ASSERT_TRUE(second.waitForFinished(30000)) << "the second copy did not end by itself";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(10000)) {
        first.kill();
        first.waitForFinished();
    }
}
