#include "kit/status_bar.h"
#include "setup_fixture.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QWindow>
#include <functional>
#include <map>

namespace {

const QString kTrelvik = QStringLiteral("Trelvik.exe");
const QString kSarnop = QStringLiteral("Sarnop.exe");

QString toolPath(const QString& tool) {
    return os::programFolder() + tool;
}

// The noted start of a tool from the program's folder; 0 when there was none.
pid_t startedCopy(const QString& tool) {
    for (const waiting_programs::Start& start : waiting_programs::startsNoted())
        if (start.firstWord == toolPath(tool))
            return start.pid;
    return 0;
}

pid_t waitForStart(const QString& tool) {
    pid_t pid = 0;
    return QTest::qWaitFor([&] { return (pid = startedCopy(tool)) != 0; }, 10000) ? pid : 0;
}

// Whether a copy run by the test has ended (or ends within ten seconds).
bool ended(QProcess& copy) {
    return copy.state() == QProcess::NotRunning || copy.waitForFinished(10000);
}

// A copy of the waiting program run by the test under a name, in a folder.
std::unique_ptr<QProcess> runCopy(const QString& path) {
    waiting_programs::linkAs(path);
    auto process = std::make_unique<QProcess>();
    process->start(path, {});
    EXPECT_TRUE(process->waitForStarted()) << path.toStdString();
    return process;
}

} // namespace

// The whole walk, by mouse and by keyboard: exactly one step button is enabled at a
// time and has the keyboard focus, each step writes its status text and shows its
// check mark, the tools are started from the program's folder and ended again, and
// "Afslut" shows the thanks and closes the window.
TEST_F(SetupWindow, TheStepsRunInTheirOrderWithOneButtonEnabledAtATime) {
    EXPECT_EQ(enabledSteps(), QStringList{"Trin1"});
    EXPECT_EQ(form->StatusBar1->simpleText(), TForm1::startingStatusText());
    EXPECT_EQ(shownMarks(), QStringList{});
    EXPECT_EQ(QApplication::focusWidget(), form->Trin1);

    enum class Press { Mouse, Space, Return };
    pid_t trelvik = 0;
    pid_t sarnop = 0;
    const struct {
        kit::Button* step;
        Press press;
        const char* enabledAfter;
        const char* status;
        QStringList marks;
        std::function<void()> toolCheck;
    } walk[] = {
        {form->Trin1,
         Press::Mouse,
         "Trin2",
         "Trin 1 udført - Gå til Trin 2",
         {"But1"},
         [&] { EXPECT_NE(trelvik = waitForStart(kTrelvik), 0) << "Trelvik.exe was not started"; }},
        {form->Trin2,
         Press::Space,
         "Trin3",
         "Trin 2 udført - Gå til Trin 3",
         {"But1", "But2"},
         [&] { EXPECT_TRUE(waiting_programs::waitForEnd(trelvik)) << "Trelvik.exe still runs"; }},
        {form->Trin3,
         Press::Return,
         "Trin4",
         "Trin 3 udført - Gå til Trin 4",
         {"But1", "But2", "But3"},
         [&] { EXPECT_NE(sarnop = waitForStart(kSarnop), 0) << "Sarnop.exe was not started"; }},
        {form->Trin4,
         Press::Mouse,
         "Trin5",
         "Opsætning er udført - Klik på Afslut",
         {"But1", "But2", "But3", "But4"},
         [&] { EXPECT_TRUE(waiting_programs::waitForEnd(sarnop)) << "Sarnop.exe still runs"; }},
    };
    for (const auto& step : walk) {
        SCOPED_TRACE(step.step->objectName().toStdString());
        if (step.press == Press::Mouse)
            QTest::mouseClick(step.step, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(),
                            step.press == Press::Space ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_EQ(enabledSteps(), QStringList{step.enabledAfter});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), step.enabledAfter);
        EXPECT_EQ(form->StatusBar1->simpleText(), QString::fromUtf8(step.status));
        EXPECT_EQ(shownMarks(), step.marks);
        step.toolCheck();
        // A finished step cannot be repeated, and a check mark does nothing.
        QTest::mouseClick(step.step, Qt::LeftButton);
        QTest::mouseClick(form->But1, Qt::LeftButton);
        EXPECT_EQ(enabledSteps(), QStringList{step.enabledAfter});
    }
    EXPECT_EQ(waiting_programs::startsNoted().size(), 2) << "each tool is started once";
    EXPECT_TRUE(dialogs->messages.empty());

    QTest::mouseClick(form->Trin5, Qt::LeftButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, kit::MessageIcon::Information);
    EXPECT_FALSE(form->isVisible()) << "Afslut closes the window";
}

TEST_F(SetupWindow, TheClosingMessageReadsExactlyAsDesigned) {
    EXPECT_EQ(TForm1::closingMessage(),
              QString::fromUtf8("Tak fordi du valgte et program fra Tindrel Software!\n\r\n\r"
                                "Du kan nu lægge \"Tindrel opsætning\" ikonet på dit skrivebord "
                                "i papirkurven."));
}

// The window asks for no close box, and Escape does nothing at any step.
TEST_F(SetupWindow, EscapeDoesNotCloseTheWindow) {
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowSystemMenuHint);
    for (kit::Button* step : steps()) {
        QTest::keyClick(form.get(), Qt::Key_Escape);
        ASSERT_TRUE(form->isVisible()) << "closed before " << step->objectName().toStdString();
        QTest::mouseClick(step, Qt::LeftButton);
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs->texts(), QStringList{TForm1::closingMessage()});
}

// A close box that the window manager draws anyway: before "Afslut" a click on it
// asks whether to leave. No keeps the window and its tools; Yes ends the tool a
// step started and has not yet ended (every copy of that name, as its step does),
// leaves other tools alone, and closes the window.
TEST_F(SetupWindow, TheCloseBoxAsksAndYesEndsTheStartedToolsFirst) {
    EXPECT_EQ(TForm1::leaveUnfinishedQuestion(),
              QString::fromUtf8("Opsætningen er ikke færdig. Vil du afslutte?"));
    const QString home = QDir::homePath();
    const struct {
        int stepsDone;
        QStringList mustEnd;
        QStringList mustRun;
    } cases[] = {
        {0, {}, {"Trelvik.exe", "Sarnop.exe"}}, {1, {"Trelvik.exe"}, {"Sarnop.exe"}},
        {2, {}, {"Trelvik.exe", "Sarnop.exe"}}, {3, {"Sarnop.exe"}, {"Trelvik.exe"}},
        {4, {}, {"Trelvik.exe", "Sarnop.exe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stepsDone);
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        dialogs->clear();
        for (int step = 0; step < c.stepsDone; ++step)
            QTest::mouseClick(steps()[step], Qt::LeftButton);
        // A copy of each tool from elsewhere, started after the steps.
        std::map<QString, std::unique_ptr<QProcess>> others;
        for (const QString& tool : {kTrelvik, kSarnop})
            others[tool] = runCopy(home + "/andet-sted/" + tool);
        const QStringList enabledBefore = enabledSteps();

        dialogs->answer(kit::Answer::No);
        form->windowHandle()->close();
        EXPECT_TRUE(form->isVisible()) << "No keeps the setup open";
        EXPECT_EQ(enabledSteps(), enabledBefore);
        QTest::qWait(200);
        for (const auto& [tool, copy] : others)
            EXPECT_EQ(copy->state(), QProcess::Running) << "No ended " << tool.toStdString();

        dialogs->answer(kit::Answer::Yes);
        form->windowHandle()->close();
        EXPECT_FALSE(form->isVisible()) << "Yes ends the setup";
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Question),
                  QStringList(2, TForm1::leaveUnfinishedQuestion()));
        EXPECT_EQ(dialogs->messages.size(), 2u);
        for (const QString& tool : c.mustEnd)
            EXPECT_TRUE(ended(*others[tool])) << tool.toStdString() << " still runs";
        QTest::qWait(200);
        for (const QString& tool : c.mustRun) {
            EXPECT_EQ(others[tool]->state(), QProcess::Running) << tool.toStdString() << " ended";
            others[tool]->kill();
            others[tool]->waitForFinished();
        }
    }
}

// "Trin 2" ends every running Trelvik.exe of the user: the one step 1 started, one
// started from another folder and one whose name differs in letter case; programs
// of other names keep running.
TEST_F(SetupWindow, Trin2EndsEveryRunningTrelvik) {
    const QString home = QDir::homePath();
    std::unique_ptr<QProcess> mustEnd[] = {runCopy(home + "/andet-sted/Trelvik.exe"),
                                           runCopy(home + "/store-bogstaver/TRELVIK.EXE")};
    std::unique_ptr<QProcess> mustRun[] = {runCopy(home + "/andet-program/Trelvik"),
                                           runCopy(home + "/andet-program/Sarnop.exe")};
    QTest::mouseClick(form->Trin1, Qt::LeftButton);
    const pid_t started = waitForStart(kTrelvik);
    ASSERT_NE(started, 0);

    QTest::mouseClick(form->Trin2, Qt::LeftButton);
    EXPECT_TRUE(waiting_programs::waitForEnd(started));
    for (const auto& copy : mustEnd)
        EXPECT_TRUE(ended(*copy)) << copy->program().toStdString();
    QTest::qWait(200);
    for (const auto& other : mustRun) {
        EXPECT_EQ(other->state(), QProcess::Running) << other->program().toStdString();
        other->kill();
        other->waitForFinished();
    }
    EXPECT_EQ(enabledSteps(), QStringList{"Trin3"});
}

// A tool that has already ended by itself: "Trin 2" changes only the buttons, the
// status text and the check mark, and reports nothing.
TEST_F(SetupWindow, Trin2AfterTheToolEndedByItselfOnlyMovesOn) {
    qputenv("WAITING_PROGRAM_EXIT", "1");
    QTest::mouseClick(form->Trin1, Qt::LeftButton);
    const pid_t started = waitForStart(kTrelvik);
    ASSERT_NE(started, 0);
    ASSERT_TRUE(waiting_programs::waitForEnd(started));
    qunsetenv("WAITING_PROGRAM_EXIT");
    const std::unique_ptr<QProcess> sarnop = runCopy(QDir::homePath() + "/anden/Sarnop.exe");

    QTest::mouseClick(form->Trin2, Qt::LeftButton);
    EXPECT_EQ(enabledSteps(), QStringList{"Trin3"});
    EXPECT_EQ(form->StatusBar1->simpleText(), QStringLiteral("Trin 2 udført - Gå til Trin 3"));
    EXPECT_EQ(shownMarks(), (QStringList{"But1", "But2"}));
    EXPECT_TRUE(dialogs->messages.empty());
    QTest::qWait(200);
    EXPECT_EQ(sarnop->state(), QProcess::Running);
    sarnop->kill();
    sarnop->waitForFinished();
}

// Without the tool in the program's folder, step 1 still counts as done.
TEST_F(SetupWindow, AMissingToolStillLetsItsStepCountAsDone) {
    QFile::remove(toolPath(kTrelvik));
    QTest::mouseClick(form->Trin1, Qt::LeftButton);
    EXPECT_EQ(enabledSteps(), QStringList{"Trin2"});
    EXPECT_EQ(form->StatusBar1->simpleText(), QStringLiteral("Trin 1 udført - Gå til Trin 2"));
    EXPECT_EQ(shownMarks(), QStringList{"But1"});
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(waiting_programs::startsNoted().isEmpty());
}
