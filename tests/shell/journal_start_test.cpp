// The main window and the garden journal: the journal's tables made at the start of
// a data folder that lacks them, the notice of the tasks due in the bottom band, and
// Ctrl+T for the task list.
#include "data/journal.h"
#include "db/table.h"
#include "kit/label.h"
#include "shell_fixture.h"

#include <QDateTime>
#include <QTest>
#include <QTimer>

namespace {

QDate today() {
    return data::localDay(QDateTime::currentDateTime());
}

class JournalStartTest : public ShellTest {
protected:
    void addTasks(const std::vector<QDate>& dates) {
        TDM* const program = DM;
        {
            TDM module;
            module.openJournalTables();
            for (const QDate& date : dates) {
                data::NewTask task;
                task.text = QStringLiteral("Opgave");
                task.start = date;
                data::addTask(*module.OpgaverTable, task);
            }
            module.closeTables();
        }
        DM = program;
    }
};

TEST_F(JournalStartTest, AFolderOfAnEarlierVersionGetsTheJournalAtStart) {
    addPlants({{"Rose", "Rosenfamilien"}});
    QFile::remove(folder + "/Dagbog.db");
    QFile::remove(folder + "/Opgaver.db");
    show();
    EXPECT_TRUE(QFile::exists(folder + "/Dagbog.db"));
    EXPECT_TRUE(QFile::exists(folder + "/Opgaver.db"));
    EXPECT_TRUE(dm->journalOpen());
    EXPECT_TRUE(form->Label2->text().isEmpty());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(dm->PlanteTable->recordCount(), 1);
    form->close();
}

TEST_F(JournalStartTest, TheBottomBandTellsOfTasksDueAndCtrlTOpensTheList) {
    addTasks({today(), today().addDays(-2), today().addDays(-9), today().addDays(3)});
    show();
    EXPECT_EQ(form->Label2->text(), "1 opgave i dag, 2 opgaver er forsinket");

    QString opened;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(opened, "OpgaveForm");
    form->close();
}

} // namespace
