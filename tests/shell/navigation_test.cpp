// The choice panel and the plant list of the main window.
#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "localize/form_localizer.h"
#include "localize/language_source.h"
#include "overview/oversigt_form.h"
#include "plants/def_form.h"
#include "plants/navne_form.h"
#include "plants/reg_form.h"
#include "projects/have_form.h"
#include "shell_fixture.h"

#include <QAbstractItemView>
#include <QTest>
#include <QTimer>

namespace {

// Works the main window's choice panel with mouse clicks, key strokes and menu triggers, and
// checks which controls show, which window opens and where the plants table stands. A PanelState
// is a snapshot of four controls, taken by panelOf and compared with kClosed or kOpen. The windows
// behind the buttons are modal and hold up the call that opens them, so a test first queues its
// action with onModal or lukOnRegistration and then clicks. The plant list depends on the filter
// of the plants table, which outlasts the window that set it.
struct PanelState {
    bool registrationButton;
    bool label;
    bool list;
    bool newPlantButton;
    bool operator==(const PanelState&) const = default;
};

// Lets GoogleTest print a failed comparison with the names of the controls.
std::ostream& operator<<(std::ostream& out, const PanelState& s) {
    return out << "{SpeedButton1 " << s.registrationButton << ", Label1 " << s.label
               << ", DBLookupComboBox1 " << s.list << ", SpeedButton3 " << s.newPlantButton << "}";
}

// isVisible() is true only when the parents are shown too, so show() has to come first; before it
// all four would be false, which is neither kClosed nor kOpen.
PanelState panelOf(const THovedForm& f) {
    return {f.SpeedButton1->isVisible(), f.Label1->isVisible(), f.DBLookupComboBox1->isVisible(),
            f.SpeedButton3->isVisible()};
}

// Runs `act` on the modal window of class W that the next event loop shows (call
// before the action that opens it); `seen` tells whether it came.
template <class W> void onModal(std::function<void(W&)> act, bool* seen = nullptr) {
    // The timer fires in the event loop that the modal window starts, after onModal has returned.
    // So the action is moved into the lambda, while `seen` and whatever the action captures by
    // reference must live until the window closes.
    QTimer::singleShot(0, [act = std::move(act), seen] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda: the action is not run and `seen` stays
        // false.
        ASSERT_NE(window, nullptr);
        if (seen)
            *seen = true;
        act(*window);
    });
}

// The registration window closed with "Luk".
void lukOnRegistration(bool* seen = nullptr) {
    onModal<TRegForm>([](TRegForm& r) { QTest::mouseClick(r.SpeedButton2, Qt::LeftButton); }, seen);
}

// The registration button and the other three controls take turns: it is visible just when they
// are hidden.
const PanelState kClosed{true, false, false, false};
const PanelState kOpen{false, true, true, true};

// The names the drop-down offers when the user opens it.
QStringList offered(kit::DBLookupComboBox* box) {
    box->showPopup();
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    // Closing the popup chooses nothing, so the panel stays open and choose() can follow.
    box->hidePopup();
    return names;
}

// Opens the drop-down and clicks the entry at `index`.
void choose(kit::DBLookupComboBox* box, int index) {
    // The index counts in the list as it is offered now, so under a filter it is a position among
    // the remaining plants.
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    ASSERT_TRUE(entry.isValid());
    // visualRect() is in viewport coordinates, and an item view takes its mouse events there, so
    // the click goes to the viewport and not to the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
}

} // namespace

TEST_F(ShellTest, ChoicePanelOpensOnRegistrationAndClosesOnEachWayOn) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}});
    show();
    EXPECT_EQ(panelOf(*form), kClosed);

    // Each case has a name for the trace, a way on from the open panel and the state that the
    // panel must have afterwards.
    const std::vector<std::tuple<const char*, std::function<void(THovedForm&)>, PanelState>> cases{
        {"a plant chosen in the list",
         [](THovedForm& f) {
             // Choosing a plant opens the registration window, so its closing is queued before the
             // choice.
             lukOnRegistration();
             choose(f.DBLookupComboBox1, 1);
         },
         kClosed},
        {"Ny plante",
         [](THovedForm& f) {
             lukOnRegistration();
             QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
         },
         kClosed},
        {"Planteoversigt",
         [](THovedForm& f) {
             onModal<TOversigtForm>([&f](TOversigtForm& o) {
                 EXPECT_EQ(panelOf(f), kClosed); // closed before the overview opens
                 o.close();
             });
             QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
         },
         kClosed},
        {"Haveanlæg",
         [](THovedForm& f) {
             onModal<THaveForm>([](THaveForm& h) { h.close(); });
             QTest::mouseClick(f.SpeedButton5, Qt::LeftButton);
         },
         kClosed},
        {"Definitioner",
         [](THovedForm& f) {
             // The definitions and names windows, opened from the menu, leave the panel open,
             // unlike the ways on above.
             onModal<TDefForm>([](TDefForm& d) { d.close(); });
             f.Definitioner1->trigger();
         },
         kOpen},
        {"Navne",
         [](THovedForm& f) {
             onModal<TNavneForm>([](TNavneForm& n) { n.close(); });
             f.Navne1->trigger();
         },
         kOpen},
    };
    for (const auto& [what, act, after] : cases) {
        SCOPED_TRACE(what);
        // Needs a closed panel, because the button is hidden while the panel is open; the end of
        // the loop sees to that for the next case.
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        ASSERT_EQ(panelOf(*form), kOpen);
        act(*form);
        EXPECT_EQ(panelOf(*form), after);
        // An edit that a case leaves behind is dropped, so the next case does not start with a
        // half-entered plant.
        if (dm->PlanteTable->isEditing())
            dm->PlanteTable->cancel();
        if (after == kOpen) { // the overview closes the panel
            onModal<TOversigtForm>([](TOversigtForm& o) { o.close(); });
            QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
        }
    }
    // Only "Luk" on the abandoned new plant spoke, and the projects window closed
    // without any project (its no-name message).
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information).size(), 2);
    // The same number as the information texts, so there was no message of another kind.
    EXPECT_EQ(dialogs->messages.size(), 2u);
}

TEST_F(ShellTest, ChoosingADuplicatedNameMovesToTheFirstPlantOfThatName) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}, {"Rose", "Rosaceae"}});
    show();
    db::Table& plants = *dm->PlanteTable;
    plants.first();
    const int firstRose = plants.fieldByName("Regnr").asInteger();
    plants.last();
    // Makes sure that the two roses differ in number; otherwise the checks below could not tell
    // them apart.
    ASSERT_NE(plants.fieldByName("Regnr").asInteger(), firstRose);

    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(offered(form->DBLookupComboBox1), QStringList({"Rose", "Lilje", "Rose"}));
    int shownNumber = 0;
    onModal<TRegForm>([&](TRegForm& r) {
        shownNumber = plants.fieldByName("Regnr").asInteger();
        EXPECT_EQ(r.DBEdit1->text(), "Rose");
        r.close();
    });
    // Position 2 is the second "Rose", yet the move goes by name and stops at the first record
    // with it.
    choose(form->DBLookupComboBox1, 2);
    EXPECT_EQ(shownNumber, firstRose); // the registration window opened on it
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), firstRose);
    EXPECT_EQ(plants.fieldByName("Plantenavn").asString(), "Rose");
    EXPECT_EQ(panelOf(*form), kClosed);
}

TEST_F(ShellTest, PlantListFollowsAFilterLeftOnThePlantsTable) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}, {"Tulipan", "Liliaceae"}});
    show();
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(offered(form->DBLookupComboBox1), QStringList({"Rose", "Lilje", "Tulipan"}));

    // Set while the panel is open; the next opening of the drop-down has to show it.
    dm->PlanteTable->setFilter("Familie = 'Liliaceae'");
    EXPECT_EQ(offered(form->DBLookupComboBox1), QStringList({"Lilje", "Tulipan"}));
    lukOnRegistration();
    // Position 1 is "Tulipan" in the narrowed list but "Lilje" in the full one, so the name below
    // tells which list the choice was made from.
    choose(form->DBLookupComboBox1, 1);
    EXPECT_EQ(dm->PlanteTable->fieldByName("Plantenavn").asString(), "Tulipan");

    dm->PlanteTable->setFilter(QString());
    // The choice closed the panel, so it has to be opened again before the list can be read.
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(offered(form->DBLookupComboBox1), QStringList({"Rose", "Lilje", "Tulipan"}));
}

// The overview's selection is the plants table's filter: it narrows the plant list
// of the choice panel after the overview closed, until the overview shows again.
TEST_F(ShellTest, TheOverviewsSelectionNarrowsThePlantListUntilItOpensAgain) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}, {"Tulipan", "Liliaceae"}});
    // The overview's family list is searched for "Liliaceae" below, so the family gets a record of
    // its own besides the plants that name it.
    withTable(&TDM::FamilieTable, [](db::Table& t) {
        t.append();
        t.fieldByName("Familie").setAsString("Liliaceae");
        t.post();
    });
    show();
    onModal<TOversigtForm>([](TOversigtForm& o) {
        o.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
        kit::DBLookupComboBox* families = o.DBLookupComboBox1;
        families->showPopup();
        QAbstractItemView* view = families->view();
        // This only moves the highlight; the Return key below makes the choice.
        view->setCurrentIndex(view->model()->index(families->findText("Liliaceae"), 0));
        QTest::keyClick(view, Qt::Key_Return);
        // Lets events run until the popup is gone, so that the count is read after the choice has
        // been handled.
        EXPECT_TRUE(QTest::qWaitFor([view] { return !view->window()->isVisible(); }));
        EXPECT_EQ(o.Label6->caption(), "I alt 2 planter");
        o.close();
    });
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(offered(form->DBLookupComboBox1), QStringList({"Lilje", "Tulipan"}));

    // Opening and closing the overview without choosing anything is enough to bring back the full
    // list.
    onModal<TOversigtForm>([](TOversigtForm& o) { o.close(); });
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(offered(form->DBLookupComboBox1), QStringList({"Rose", "Lilje", "Tulipan"}));
}

// "Ny plante" starts a numbered new plant and opens the registration window on it;
// what becomes of the plant is the registration window's decision.
TEST_F(ShellTest, NyPlanteOpensTheRegistrationWindowOnANumberedNewPlant) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}});
    show();
    db::Table& plants = *dm->PlanteTable;
    plants.last();
    const int highest = plants.fieldByName("Regnr").asInteger();

    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    bool seen = false;
    onModal<TRegForm>(
        [&](TRegForm& r) {
            // The window opens on a record that is not yet posted but already has its number.
            EXPECT_EQ(plants.state(), db::TableState::Insert);
            EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), highest + 1);
            EXPECT_TRUE(plants.fieldByName("Plantenavn").isNull());
            EXPECT_TRUE(form->SpeedButton3->isVisible()); // the panel closes afterwards
            QTest::keyClicks(r.DBEdit1, "Tulipan");
            QTest::mouseClick(r.SpeedButton2, Qt::LeftButton);
        },
        &seen);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(panelOf(*form), kClosed);
    // "Luk" posted the named plant, so the table is back to browsing and stands on it.
    EXPECT_EQ(plants.state(), db::TableState::Browse);
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), highest + 1);
    EXPECT_EQ(plants.fieldByName("Plantenavn").asString(), "Tulipan");
    EXPECT_TRUE(dialogs->messages.empty());

    // Abandoned by "Luk" without a name: the number is handed out again.
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    lukOnRegistration();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(panelOf(*form), kClosed);
    // The two plants from the start and "Tulipan"; the abandoned one left no record.
    EXPECT_EQ(plants.recordCount(), 3);
    plants.insert();
    // With a highest number of 2, "Tulipan" got 3, the abandoned plant gave its 4 back, and this
    // insert gets 4 again.
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), highest + 2);
    plants.cancel();
}

TEST_F(ShellTest, DefinitionerOpensTheDefinitionsWindowWithTheProgramsLanguage) {
    show();
    bool seen = false;
    onModal<TDefForm>(
        [&](TDefForm& d) {
            // Compares pointers: the window must use the main window's own language source, not
            // another one with the same settings.
            EXPECT_EQ(d.QFormLocalizer1->Source(), form->QLanguageSource1);
            EXPECT_EQ(d.DBGrid1->dataSource(), dm->FamilieSource);
            d.close();
        },
        &seen);
    form->Definitioner1->trigger();
    // The expectations above sit in the queued action, so without this check a window that never
    // opened could go unnoticed.
    EXPECT_TRUE(seen);
    EXPECT_EQ(panelOf(*form), kClosed);
}
