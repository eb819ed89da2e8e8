// The journal window of a plant: entries and tasks added by typing, "Udført", and
// the "Dagbog" button and the journal question of the registration window.
#include "journal/dagbog_form.h"
#include "journal_fixture.h"
#include "kit/buttons.h"
#include "kit/combo_box.h"
#include "kit/date_edit.h"
#include "kit/db_navigator.h"
#include "kit/edit.h"
#include "kit/label.h"
#include "plants/reg_form.h"
#include "projects/have_form.h"

namespace {

using kit::MessageIcon;

// Holds both windows as members, not as locals of a test, so that closeWindows() can destroy them
// when the base fixture calls for it.
class DagbogFormTest : public JournalWindowTest {
protected:
    void closeWindows() override {
        form.reset();
        reg.reset();
    }

    // Replaces an earlier journal window, if there is one, and handles the pending events so that
    // the window is up before a test types into it. The tests then use the form member directly.
    TDagbogForm& open(const data::OwnerRef& owner) {
        form = std::make_unique<TDagbogForm>(source.get(), owner);
        form->show();
        QApplication::processEvents();
        return *form;
    }

    // Replaces the text through key events, as a user would, so that the edit's own key handling
    // and signals run. Fields that already hold a value need this; keyClicks() alone would add to
    // it.
    static void retype(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<TDagbogForm> form;
    std::unique_ptr<TRegForm> reg;
};

TEST_F(DagbogFormTest, AHarvestIsRecordedWithItsAmountUnderThePlant) {
    // The variable holds the number of the second plant, "Æble". With two plants stored, an entry
    // filed under the first one's number would show.
    const int rose = addPlants({"Rose", "Æble"})[1];
    open({data::Owner::Plant, rose});
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Æble (%1)").arg(rose));
    // The value is the stored code, not the text on screen: the table later gives "HOESTET" as
    // Slags and "høstet" as Slagsnavn.
    form->ComboBox1->setValue(QStringLiteral("HOESTET"));
    QTest::keyClicks(form->Edit1, QString::fromUtf8("Første æbler"));
    // Typed with the decimal sign of the locale in use, for example "2,5" under a Danish one, so
    // the test does not depend on the desktop's settings.
    QTest::keyClicks(form->Edit2, QLocale().toString(2.5));
    QTest::keyClicks(form->Edit3, "kg");
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    ASSERT_EQ(journal().recordCount(), 1);
    EXPECT_EQ(journal().fieldByName("Ejer").asString(), "P");
    EXPECT_EQ(journal().fieldByName("Regnr").asInteger(), rose);
    EXPECT_EQ(journal().fieldByName("Dato").asDate(), today());
    EXPECT_EQ(journal().fieldByName("Slags").asString(), "HOESTET");
    EXPECT_EQ(journal().fieldByName("Slagsnavn").asString(), QString::fromUtf8("høstet"));
    EXPECT_EQ(journal().fieldByName("Tekst").asString(), QString::fromUtf8("Første æbler"));
    EXPECT_DOUBLE_EQ(journal().fieldByName("Maengde").asFloat(), 2.5);
    EXPECT_EQ(journal().fieldByName("Enhed").asString(), "kg");
    // A stored entry leaves the text field empty, ready for the next one.
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(DagbogFormTest, BadInputIsRefusedWithAMessageAndNothingIsStored) {
    open({data::Owner::Garden, 0});
    struct Case {
        std::function<void()> type;
        // The field that must have the focus after the refusal, so that the user can correct it at
        // once.
        QLineEdit* focus;
        const char* message;
    };
    // The focus pointers are read while this array is built, so open() has to come before it. The
    // lambdas run later, in the loop, and use the window as the previous case left it.
    const Case cases[] = {
        {[&] { retype(form->Edit2, "to kilo"); }, form->Edit2, "Mængden skal være et tal."},
        {[&] {
             // Takes away the "to kilo" of the case before, so that the missing date is the one
             // thing wrong.
             form->Edit2->clear();
             form->DateEdit1->setDate({});
         },
         form->DateEdit1, "Skriv en dato."},
    };
    for (const Case& c : cases) {
        dialogs->messages.clear();
        c.type();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // Comparing the whole list also shows that a single warning came, not one per field.
        EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
    // Puts back the date that the last case removed, so that the 0 in Edit5 is the one bad input
    // left.
    form->DateEdit1->setDate(today());
    QTest::keyClicks(form->Edit4, "Beskær roserne");
    retype(form->Edit5, "0");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // The list was not cleared after the loop and still holds the date warning, so the newest
    // message is the one to look at.
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning).back(),
              QString::fromUtf8("Skriv et helt tal fra 1 til 999 ved \"Hver\"."));
    EXPECT_EQ(journal().storedRowCount(), 0);
    EXPECT_EQ(tasks().storedRowCount(), 0);
}

// A weekly task planned for today, done today: the entry is in the journal and the
// task comes back in a week.
TEST_F(DagbogFormTest, AWeeklyTaskDoneWritesTheJournalAndComesBackNextWeek) {
    const int rose = addPlants({"Rose"})[0];
    open({data::Owner::Plant, rose});
    QTest::keyClicks(form->Edit4, "Vand krukken");
    form->ComboBox2->setValue(QStringLiteral("VANDET"));
    form->ComboBox3->setValue(int(data::Repeat::Weeks));
    // Together with the choice of weeks this means every 1 week; the edit takes 1 to 999, as the
    // refusal test above shows.
    retype(form->Edit5, "1");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    ASSERT_EQ(tasks().recordCount(), 1);
    EXPECT_EQ(tasks().fieldByName("Gentagelse").asString(), "UGER");
    // The test sets no start date, so today comes from the window itself.
    EXPECT_EQ(tasks().fieldByName("Naeste").asDate(), today());
    EXPECT_EQ(tasks().fieldByName("Status").asString(), "i dag");
    EXPECT_EQ(tasks().fieldByName("Hvem").asString(), QStringLiteral("Rose (%1)").arg(rose));

    // Acts on the current row, which is the task just added. One click has two results: the due
    // date moves from today by 1 × 7 days, and the journal gets an entry with the task's kind and
    // text.
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    EXPECT_EQ(tasks().fieldByName("Naeste").asDate(), today().addDays(7));
    EXPECT_EQ(tasks().fieldByName("Udfoert").asDate(), today());
    ASSERT_EQ(journal().recordCount(), 1);
    EXPECT_EQ(journal().fieldByName("Slags").asString(), "VANDET");
    EXPECT_EQ(journal().fieldByName("Tekst").asString(), "Vand krukken");
    EXPECT_TRUE(dialogs->messages.empty());
}

// Each journal shows its own owner's rows only.
TEST_F(DagbogFormTest, TheWindowShowsOnlyItsOwnersEntries) {
    const std::vector<int> numbers = addPlants({"Rose", "Lilje"});
    for (int regnr : numbers)
        data::addJournalEntry(journal(), {.owner = {data::Owner::Plant, regnr}, .date = today()});
    // Plants and projects are numbered separately, so a project can share a plant's number; kind
    // and number together name the owner.
    data::addJournalEntry(journal(),
                          {.owner = {data::Owner::Project, numbers[0]}, .date = today()});
    open({data::Owner::Plant, numbers[1]});
    // Three entries are stored, but the open window has narrowed the table to the one of the
    // second plant.
    EXPECT_EQ(journal().recordCount(), 1);
    EXPECT_EQ(journal().fieldByName("Regnr").asInteger(), numbers[1]);
}

TEST_F(DagbogFormTest, TheDagbogButtonWaitsUntilANewPlantIsStored) {
    addPlants({"Rose"});
    reg = std::make_unique<TRegForm>(source.get());
    reg->show();
    EXPECT_TRUE(reg->SpeedButton4->isEnabled());
    plants().insert();
    // Between insert() and post() the new plant is not stored yet, so the button is off; post()
    // turns it on again without the window being reopened.
    EXPECT_FALSE(reg->SpeedButton4->isEnabled());
    plants().fieldByName("Plantenavn").setAsString("Lilje");
    plants().fieldByName("Antal").setAsFloat(1);
    plants().post();
    EXPECT_TRUE(reg->SpeedButton4->isEnabled());
    // Placed in free space: it overlaps none of the window's other controls.
    const QRect place = reg->SpeedButton4->geometry();
    // Direct children only, because geometry() is relative to the parent: rectangles from deeper
    // levels have another origin and could not be compared with the button's.
    for (QWidget* other : reg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != reg->SpeedButton4 && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(place)) << other->objectName().toStdString();
        }
    }
}

// Deleting a plant asks about its journal: Yes deletes it, No keeps it under the number.
TEST_F(DagbogFormTest, DeletingAPlantAsksAboutItsJournalAndTasks) {
    // Both plants get one entry and one task, so countOwned() starts at 2 for each. Yes brings it
    // to 0, and No leaves 2 although the plant itself is gone.
    const std::vector<int> numbers = addPlants({"Rose", "Lilje"});
    for (int regnr : numbers) {
        data::addJournalEntry(journal(), {.owner = {data::Owner::Plant, regnr}, .date = today()});
        addTask({data::Owner::Plant, regnr}, "Gød", data::Repeat::Once, today());
    }
    reg = std::make_unique<TRegForm>(source.get());
    reg->show();
    const struct {
        int regnr;
        kit::Answer answer;
        int left;
    } cases[] = {{numbers[0], kit::Answer::Yes, 0}, {numbers[1], kit::Answer::No, 2}};
    for (const auto& c : cases) {
        // The navigator deletes the current row, so the plant has to be made current first.
        ASSERT_TRUE(plants().locate("Regnr", c.regnr));
        dialogs->messages.clear();
        // Answers are queued before the click and used up in order: the first question is about
        // the plant, the second about its journal.
        dialogs->answer(kit::Answer::Yes); // delete the plant
        dialogs->answer(c.answer);         // and its journal?
        reg->DBNavigator1->press(kit::DBNavigator::Delete);
        // Stops the test here if the second question did not come, since the next line reads
        // messages[1].
        ASSERT_EQ(dialogs->messages.size(), 2u);
        EXPECT_EQ(dialogs->messages[1].text, QString::fromUtf8("Slet også dagbog og opgaver?"));
        EXPECT_EQ(data::countOwned(*dm, {data::Owner::Plant, c.regnr}), c.left);
    }
}

// The projects window: its "Dagbog" follows the current project, and "Slet" asks
// about the project's journal and tasks too.
TEST_F(DagbogFormTest, DeletingAProjectAsksAboutItsJournal) {
    db::Table& projects = *dm->HaveTable;
    projects.append();
    projects.fieldByName("Arbejdet").setAsString(QString::fromUtf8("Hæk"));
    projects.post();
    // Read after post(): the test sets no number itself but takes the one the stored row has.
    const int regnr = projects.fieldByName("Regnr").asInteger();
    data::addJournalEntry(journal(), {.owner = {data::Owner::Project, regnr}, .date = today()});
    addTask({data::Owner::Project, regnr}, "Klip hækken", data::Repeat::Months, today());
    // A local window is enough here; it is destroyed at the end of the test body, before the
    // fixture is torn down.
    auto have = std::make_unique<THaveForm>(source.get());
    have->show();
    QApplication::processEvents();
    EXPECT_TRUE(have->SpeedButton4->isEnabled());
    dialogs->answer(kit::Answer::Yes); // delete the project
    dialogs->answer(kit::Answer::Yes); // and its journal
    QTest::mouseClick(have->Button3, Qt::LeftButton);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, QString::fromUtf8("Slet også dagbog og opgaver?"));
    EXPECT_EQ(data::countOwned(*dm, {data::Owner::Project, regnr}), 0);
    EXPECT_FALSE(have->SpeedButton4->isEnabled()) << "no project left";
}

} // namespace
