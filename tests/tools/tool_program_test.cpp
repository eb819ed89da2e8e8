#include "test_home.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

// The setup program ends its tools with SIGTERM: each ends cleanly, as after its
// window was closed, with success.
TEST(ToolPrograms, EndCleanlyWhenAskedToEnd) {
    for (const char* program : {TRELVIK_PROGRAM, SARNOP_PROGRAM}) {
        SCOPED_TRACE(program);
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(QString::fromLocal8Bit(program), {});
        ASSERT_TRUE(tool.waitForStarted());
        QTest::qWait(1000); // its window is up and its event loop runs
        ASSERT_EQ(tool.state(), QProcess::Running);
        tool.terminate();
        ASSERT_TRUE(tool.waitForFinished(10000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0);
    }
}
