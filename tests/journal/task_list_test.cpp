// The task list: what it holds on a day, "Udført" and "Udsæt", and the main
// window's notice in the five languages.
#include "exchange/csv.h"
#include "journal/due_notice.h"
#include "journal/journal_lists.h"
#include "journal/kalender_form.h"
#include "journal/opgave_form.h"
#include "journal_fixture.h"
#include "kit/buttons.h"
#include "kit/label.h"
#include "kit/month_calendar.h"
#include "report/layout.h"
#include "report_pages.h"

#include <QTextCharFormat>

namespace {

// Besides the task window's tests, this fixture also serves the calendar and the printing tests
// further down, which need the open tables but leave form empty.
class TaskListTest : public JournalWindowTest {
protected:
    void closeWindows() override { form.reset(); }

    TOpgaveForm& open() {
        form = std::make_unique<TOpgaveForm>(source.get());
        form->show();
        QApplication::processEvents();
        return *form;
    }

    // Reads the task texts from the table, in the order and with the filter that the open window
    // has given it, so call it after open().
    QStringList shown() {
        QStringList texts;
        for (int row = 0; row < tasks().rowCount(); ++row)
            texts << tasks().rowDisplayText(row, tasks().fieldByName("Opgave").index());
        return texts;
    }

    std::unique_ptr<TOpgaveForm> form;
};

// The tasks are added out of date order, so the expected list also proves the sorting. Day 14 is
// still in and day 15 is out.
TEST_F(TaskListTest, OverdueDueAndTheNextFourteenDaysByDate) {
    const data::OwnerRef garden{data::Owner::Garden, 0};
    addTask(garden, "om 15 dage", data::Repeat::Once, today().addDays(15));
    addTask(garden, "om 14 dage", data::Repeat::Once, today().addDays(14));
    // Listed once, with its next date, although the weekly repeats on days 7 and 14 also fall
    // within the fourteen days.
    addTask(garden, "i dag", data::Repeat::Weeks, today());
    addTask(garden, "i går", data::Repeat::Once, today().addDays(-1));
    // A one-time task drops off the list when it is done, even though its date was today.
    const int done = addTask(garden, "udført", data::Repeat::Once, today());
    data::markTaskDone(*dm, done, today());
    open();
    EXPECT_EQ(shown(), QStringList({QString::fromUtf8("i går"), "i dag", "om 14 dage"}));
    // Sorting by date puts yesterday's task first, so this is the overdue row whose status is
    // checked.
    tasks().first();
    EXPECT_EQ(tasks().fieldByName("Status").asString(), "forsinket");
    EXPECT_EQ(tasks().fieldByName("Hvem").asString(), "Haven");
}

TEST_F(TaskListTest, DoneAndPostponedTasksMoveOn) {
    const data::OwnerRef garden{data::Owner::Garden, 0};
    const int weekly = addTask(garden, "Slå græs", data::Repeat::Weeks, today());
    const int once = addTask(garden, "Løft georginer", data::Repeat::Once, today());
    open();
    // The window's buttons act on the table's current row, so each click is preceded by a
    // locate().
    ASSERT_TRUE(tasks().locate("Nr", once));
    QTest::mouseClick(form->Button3, Qt::LeftButton); // a week later
    ASSERT_TRUE(tasks().locate("Nr", weekly));
    QTest::mouseClick(form->Button1, Qt::LeftButton); // done
    // Collects the due dates by task number from storedTaskDates(). A number that is not there
    // would give an invalid QDate from the map and so fail the comparison.
    std::map<int, QDate> due;
    for (const data::TaskDates& t : data::storedTaskDates(tasks()))
        due[t.nr] = t.due;
    EXPECT_EQ(due[once], today().addDays(7));
    EXPECT_EQ(due[weekly], today().addDays(7));
    // Two tasks were moved but one entry was written: "done" goes into the journal, postponing
    // does not.
    EXPECT_EQ(journal().storedRowCount(), 1);
    ASSERT_TRUE(tasks().locate("Nr", once));
    QTest::mouseClick(form->Button2, Qt::LeftButton); // a day later
    ASSERT_TRUE(data::goToNumber(tasks(), once));
    // Postponing counts from the task's own due date, not from today: the week made it day 7, and
    // one more day makes it day 8.
    EXPECT_EQ(tasks().fieldByName("Naeste").asDate(), today().addDays(8));
}

// "Eksporter kalender" writes every task with a date, also those beyond the list.
TEST_F(TaskListTest, TheCalendarExportHoldsEveryTaskWithADate) {
    const data::OwnerRef garden{data::Owner::Garden, 0};
    addTask(garden, QString::fromUtf8("Beskær roserne"), data::Repeat::Yearly, today());
    // Six months lie well beyond the fourteen days, so the list shows one task while the export
    // must hold two.
    addTask(garden, "Om et halvt år", data::Repeat::Once, today().addMonths(6));
    open();
    const QString path = testing_support::makeFolder("eksport") + "/Haveopgaver.ics";
    // Queued before the click, because the file dialog is asked for and answered while the click
    // is being handled.
    dialogs->chooseFileNext(path);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QFile file(path);
    // Opened without QIODevice::Text, which would turn "\r\n" into "\n" and make the check of the
    // line ends below fail.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 2);
    // The identifier is built from the task's number, here 1 as the first task stored. A calendar
    // uses it to recognise an event it has already imported.
    EXPECT_TRUE(text.contains("UID:opgave-1@verdalo.zudev\r\n"));
    // The line takes 33 bytes in UTF-8, below the 75 at which iCalendar folds a line, so it can be
    // looked for in one piece.
    EXPECT_TRUE(text.contains(QString::fromUtf8("SUMMARY:Beskær roserne – Haven").toUtf8()));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.startsWith("2 opgaver er gemt i"));
    EXPECT_EQ(tasks().recordCount(), 1) << "the list shows what it showed before";
}

TEST_F(TaskListTest, TheNoticeCountsTodaysAndOverdueTasks) {
    // The language is the index for setInterfaceLanguage(): -1 gives Danish, 0 to 3 give English,
    // Norwegian, Swedish and German. The cases cover singular and plural, a part left out when its
    // count is 0, and an empty notice when both are 0.
    const struct {
        int language;
        int today;
        int overdue;
        const char* notice;
    } cases[] = {
        {-1, 0, 0, ""},
        {-1, 1, 0, "1 opgave i dag"},
        {-1, 3, 0, "3 opgaver i dag"},
        {-1, 0, 2, "2 opgaver er forsinket"},
        {-1, 1, 1, "1 opgave i dag, 1 opgave er forsinket"},
        {0, 2, 1, "2 tasks today, 1 task is overdue"},
        {1, 1, 0, "1 oppgave i dag"},
        {2, 0, 3, "3 uppgifter är försenade"},
        {3, 2, 0, "2 Aufgaben heute"},
    };
    for (const auto& c : cases) {
        kit::setInterfaceLanguage(c.language);
        EXPECT_EQ(journal::dueNoticeFor(c.today, c.overdue), QString::fromUtf8(c.notice));
    }
    // The language holds for the whole program, so it must be set back before the Danish check
    // below and for later tests. EXPECT_EQ goes on after a failure, so a wrong text above does not
    // skip this line.
    kit::setInterfaceLanguage(-1);

    const data::OwnerRef garden{data::Owner::Garden, 0};
    addTask(garden, "a", data::Repeat::Once, today());
    addTask(garden, "b", data::Repeat::Once, today().addDays(-3));
    addTask(garden, "c", data::Repeat::Once, today().addDays(-1));
    addTask(garden, "d", data::Repeat::Once, today().addDays(1));
    // "a" is due today, "b" and "c" are overdue, and tomorrow's "d" counts in neither number.
    EXPECT_EQ(journal::dueNotice(*dm, today()), "1 opgave i dag, 2 opgaver er forsinket");
}

} // namespace

namespace {

// The month calendar: a weekly task on each of its days, an entry on its day, and a
// click on a day lists them.
TEST_F(TaskListTest, TheCalendarMarksAndListsTheDaysOfItsMonth) {
    // Starting on the 1st puts the weekly task on days 1, 8, 15, 22 and, where the month has it,
    // 29. Days 2, 3 and 8 used below exist in whatever month the test runs.
    const QDate first(today().year(), today().month(), 1);
    const int rose = addPlants({"Rose"})[0];
    addTask({data::Owner::Plant, rose}, "Vand", data::Repeat::Weeks, first);
    data::addJournalEntry(journal(), {.owner = {data::Owner::Plant, rose},
                                      .date = first.addDays(2),
                                      .kind = "HOESTET",
                                      .text = "Hyben"});
    // The map holds days with contents only, so the empty 2nd is missing from it. at() throws for
    // a missing day, which fails the test instead of comparing with an empty one.
    const std::map<QDate, journal::DayContents> month =
        journal::monthContents(*dm, first.year(), first.month());
    EXPECT_EQ(month.at(first).tasks, QStringList{QStringLiteral("Vand – Rose (%1)").arg(rose)});
    EXPECT_EQ(month.at(first.addDays(7)).tasks.size(), 1);
    EXPECT_FALSE(month.contains(first.addDays(1)));
    EXPECT_EQ(month.at(first.addDays(2)).entries,
              QStringList{QString::fromUtf8("høstet: Hyben – Rose (%1)").arg(rose)});

    TKalenderForm calendar(source.get());
    calendar.show();
    QApplication::processEvents();
    // Selecting the day, here from code, is what fills Label2 with that day's entries.
    calendar.MonthCalendar1->setSelectedDate(first.addDays(2));
    EXPECT_TRUE(calendar.Label2->text().contains(QString::fromUtf8("høstet: Hyben")));
    // The two marks are independent: bold stands for a task on the day, underline for an entry.
    EXPECT_TRUE(calendar.MonthCalendar1->dateTextFormat(first).font().bold());
    EXPECT_TRUE(calendar.MonthCalendar1->dateTextFormat(first.addDays(2)).font().underline());
}

} // namespace

namespace {

// The journal printed with its owner as sub-title and exported as the plants are.
TEST_F(TaskListTest, TheJournalPrintsAndExportsItsRowsAsShown) {
    const int rose = addPlants({"Rose"})[0];
    const data::OwnerRef owner{data::Owner::Plant, rose};
    // August is stored before March, while the list must come out by date: the pruning becomes
    // rows[0] and the harvest rows[1].
    data::addJournalEntry(journal(), {.owner = owner,
                                      .date = QDate(2027, 8, 2),
                                      .kind = "HOESTET",
                                      .text = "=hyben",
                                      .amount = 1.5,
                                      .unit = "kg"});
    data::addJournalEntry(journal(),
                          {.owner = owner, .date = QDate(2027, 3, 1), .kind = "BESKAARET"});
    // An entry of another owner, which the filter has to hold back: three are stored, two are
    // listed.
    data::addJournalEntry(journal(),
                          {.owner = {data::Owner::Garden, 0}, .date = QDate(2027, 3, 2)});
    // No journal window is open in this test, so the test sets the owner's filter that narrows the
    // rows.
    journal().setFilter(data::ownerFilter(owner));
    const journal::ShownList list = journal::journalList(journal(), QStringLiteral("Rose (1)"));
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0][1], QString::fromUtf8("beskåret"));
    EXPECT_EQ(list.rows[1][2], "=hyben");

    const report::Document document = report::layout(journal::listReport(list));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(testing_support::texts(page, "QRLabel1"), QStringList{"Dagbog"});
    EXPECT_EQ(testing_support::texts(page, "QRLabel3"), QStringList{"Rose (1)"});
    // Lines and cells are counted from 1 here, so Line2Cell2 is rows[1][1], the harvest's kind.
    EXPECT_EQ(testing_support::texts(page, "Line2Cell2"), QStringList{QString::fromUtf8("høstet")});
    // Joined with spaces, so that the check holds whether the cell is laid out as one text or as
    // amount and unit apart; under a Danish locale it reads "1,5 kg".
    EXPECT_EQ(testing_support::texts(page, "Line2Cell4").join(u' '),
              QStringLiteral("%1 kg").arg(QLocale().toString(1.5)));

    const QString path = testing_support::makeFolder("csv") + "/Dagbog.csv";
    // The return value is a message about what went wrong; empty means that the file was written.
    EXPECT_TRUE(journal::exportList(list, path).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const exchange::csv::Document read = exchange::csv::read(file.readAll());
    // The header and two rows, so a list row's record is found one place further on: rows[1] is
    // records[2].
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[0].fields,
              QStringList({"Dato", "Slags", "Tekst", QString::fromUtf8("Mængde")}));
    // A spreadsheet would take a cell that starts with "=" as a formula. The export puts an
    // apostrophe in front, and fromTextCell() takes it away again, so the text survives the round
    // trip.
    EXPECT_EQ(exchange::csv::fromTextCell(read.records[2].fields[2]), "=hyben");
    EXPECT_EQ(read.records[2].fields[2], "'=hyben") << "no formula for the spreadsheet";
}

} // namespace
