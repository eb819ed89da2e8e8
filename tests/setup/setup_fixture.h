#pragma once

#include "kit/buttons.h"
#include "kit/testing/scripted_dialogs.h"
#include "os/program_folder.h"
#include "setup/form1.h"
#include "waiting_programs.h"

#include <QFile>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

// The setup window, shown, with the waiting program standing in for the two tools
// in the test program's own folder (Trelvik.exe and Sarnop.exe are links to it),
// so every start is noted and no real tool runs.
class SetupWindow : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(waiting_programs::logPath());
        qputenv("WAITING_PROGRAM_LOG", QFile::encodeName(waiting_programs::logPath()));
        qunsetenv("WAITING_PROGRAM_EXIT");
        for (const QString& tool : {QStringLiteral("Trelvik.exe"), QStringLiteral("Sarnop.exe")})
            waiting_programs::linkAs(os::programFolder() + tool);
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override {
        form.reset();
        for (const waiting_programs::Start& start : waiting_programs::startsNoted())
            if (!waiting_programs::hasEnded(start.pid))
                kill(start.pid, SIGKILL);
        qunsetenv("WAITING_PROGRAM_EXIT");
    }

    QList<kit::Button*> steps() const {
        return {form->Trin1, form->Trin2, form->Trin3, form->Trin4, form->Trin5};
    }
    QStringList enabledSteps() const {
        QStringList names;
        for (kit::Button* step : steps())
            if (step->isEnabled())
                names << step->objectName();
        return names;
    }
    QStringList shownMarks() const {
        QStringList names;
        for (kit::SpeedButton* mark : {form->But1, form->But2, form->But3, form->But4})
            if (mark->isVisible())
                names << mark->objectName();
        return names;
    }

    kit::testing::ScriptedDialogsScope dialogs;
    std::unique_ptr<TForm1> form;
};
