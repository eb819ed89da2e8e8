#include "os/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using Outcome = os::SingleInstanceGuard::Outcome;

// Runs the probe program (another process) and returns its exit code, answering
// its request meanwhile as a running program does.
int runProbe(const QStringList& arguments) {
    QProcess probe;
    probe.start(QStringLiteral(INSTANCE_PROBE), arguments);
    if (!probe.waitForStarted())
        return -1;
    if (!QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 30000)) {
        probe.kill();
        probe.waitForFinished();
        return -1;
    }
    return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
}

// A copy of the probe that runs as the first copy of a title until it is killed.
class RunningProbe {
public:
    explicit RunningProbe(const QString& title) {
        process_.start(QStringLiteral(INSTANCE_PROBE), {title, QStringLiteral("--hold")});
        listening_ =
            process_.waitForStarted() &&
            QTest::qWaitFor([&] { return process_.readAllStandardOutput().contains("listening"); },
                            30000);
    }
    ~RunningProbe() { killHard(); }
    bool listening() const { return listening_; }
    // Ends it without any tidying up, as a crash or SIGKILL does.
    void killHard() {
        if (process_.state() != QProcess::NotRunning) {
            ::kill(pid_t(process_.processId()), SIGKILL);
            process_.waitForFinished();
        }
    }

private:
    QProcess process_;
    bool listening_ = false;
};

} // namespace

// Only a copy with exactly the same title (letter case and spaces count) is taken
// for a copy of the running program; it ends and the running one is told once.
TEST(SingleInstance, ALaterCopyOfTheSameTitleEndsAndOtherProgramsStart) {
    os::SingleInstanceGuard running(QStringLiteral("Zudev"));
    ASSERT_EQ(running.outcome(), Outcome::FirstCopy) << running.problem().toStdString();
    QSignalSpy broughtForward(&running, &os::SingleInstanceGuard::broughtForward);

    const struct {
        const char* title;
        int exitCode; // of the probe: 0 it runs, 1 it ends as a later copy
    } cases[] = {
        {"Zudev", 1}, {"zudev", 0}, {"ZUDEV", 0}, {"Zudev ", 0}, {"Tindrel opsætning", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runProbe({QString::fromUtf8(c.title)}), c.exitCode) << c.title;
    EXPECT_EQ(broughtForward.count(), 1);

    // Nobody but the user can reach the socket.
    const QFileInfo socket(os::SingleInstanceGuard::socketPath(QStringLiteral("Zudev")));
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
    EXPECT_EQ(socket.permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

// The program that is asked to come forward restores its most recently active
// window, or the modal window that is open, and the windows under it.
TEST(SingleInstance, TheRunningCopyBringsItsLastActiveWindowForward) {
    os::SingleInstanceGuard running(QStringLiteral("Zudev"));
    ASSERT_EQ(running.outcome(), Outcome::FirstCopy) << running.problem().toStdString();

    QWidget main;
    main.setWindowTitle(QStringLiteral("main"));
    main.show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.show();
    for (QWidget* w : {&main, &other}) { // the user works in main, then in other
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    other.setWindowState(Qt::WindowMinimized);

    EXPECT_EQ(runProbe({QStringLiteral("Zudev")}), 1);
    EXPECT_FALSE(other.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));

    // A modal window open over a minimised main window: both come back, the
    // modal one in front.
    QDialog modal(&main);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    main.setWindowState(Qt::WindowMinimized);
    modal.setWindowState(Qt::WindowMinimized);

    EXPECT_EQ(runProbe({QStringLiteral("Zudev")}), 1);
    EXPECT_FALSE(main.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(modal.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&modal));
}

// A copy that ended without tidying up leaves its socket behind; the next start
// runs as the first copy, and a copy that runs in another process is found.
TEST(SingleInstance, ACopyInAnotherProcessIsFoundUntilItIsKilled) {
    RunningProbe first(QStringLiteral("Zudev"));
    ASSERT_TRUE(first.listening());
    {
        os::SingleInstanceGuard later(QStringLiteral("Zudev"));
        EXPECT_EQ(later.outcome(), Outcome::OtherCopyRuns);
    }
    first.killHard();
    ASSERT_TRUE(QFileInfo::exists(os::SingleInstanceGuard::socketPath(QStringLiteral("Zudev"))));

    os::SingleInstanceGuard next(QStringLiteral("Zudev"));
    EXPECT_EQ(next.outcome(), Outcome::FirstCopy) << next.problem().toStdString();
    EXPECT_EQ(runProbe({QStringLiteral("Zudev")}), 1);
}

TEST(SingleInstance, AProgramWithoutTitleIsNotGuarded) {
    os::SingleInstanceGuard guard{QString()};
    EXPECT_EQ(guard.outcome(), Outcome::Unguarded);
    EXPECT_FALSE(guard.otherCopyRuns());
}
