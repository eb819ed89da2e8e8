// The choice panel and the plant list of the main window.
#include "kit/buttons.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "shell_fixture.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

struct PanelState {
    bool registrationButton;
    bool label;
    bool list;
    bool newPlantButton;
    bool operator==(const PanelState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PanelState& s) {
    return out << "{SpeedButton1 " << s.registrationButton << ", Label1 " << s.label
               << ", DBLookupComboBox1 " << s.list << ", SpeedButton3 " << s.newPlantButton << "}";
}

PanelState panelOf(const THovedForm& f) {
    return {f.SpeedButton1->isVisible(), f.Label1->isVisible(), f.DBLookupComboBox1->isVisible(),
            f.SpeedButton3->isVisible()};
}

const PanelState kClosed{true, false, false, false};
const PanelState kOpen{false, true, true, true};

// The names the drop-down offers when the user opens it.
QStringList offered(kit::DBLookupComboBox* box) {
    box->showPopup();
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    box->hidePopup();
    return names;
}

// Opens the drop-down and clicks the entry at `index`.
void choose(kit::DBLookupComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    ASSERT_TRUE(entry.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
}

} // namespace

TEST_F(ShellTest, ChoicePanelOpensOnRegistrationAndClosesOnEachWayOn) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}});
    show();
    EXPECT_EQ(panelOf(*form), kClosed);

    const std::vector<std::tuple<const char*, std::function<void(THovedForm&)>, PanelState>> cases{
        {"a plant chosen in the list", [](THovedForm& f) { choose(f.DBLookupComboBox1, 1); },
         kClosed},
        {"Ny plante", [](THovedForm& f) { QTest::mouseClick(f.SpeedButton3, Qt::LeftButton); },
         kClosed},
        {"Planteoversigt", [](THovedForm& f) { QTest::mouseClick(f.SpeedButton2, Qt::LeftButton); },
         kClosed},
        {"Haveanlæg", [](THovedForm& f) { QTest::mouseClick(f.SpeedButton5, Qt::LeftButton); },
         kClosed},
        {"Definitioner", [](THovedForm& f) { f.Definitioner1->trigger(); }, kOpen},
        {"Navne", [](THovedForm& f) { f.Navne1->trigger(); }, kOpen},
    };
    for (const auto& [what, act, after] : cases) {
        SCOPED_TRACE(what);
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        ASSERT_EQ(panelOf(*form), kOpen);
        act(*form);
        EXPECT_EQ(panelOf(*form), after);
        if (dm->PlanteTable->isEditing())
            dm->PlanteTable->cancel();
        if (after == kOpen)
            QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ShellTest, ChoosingADuplicatedNameMovesToTheFirstPlantOfThatName) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}, {"Rose", "Rosaceae"}});
    show();
    db::Table& plants = *dm->PlanteTable;
    plants.first();
    const int firstRose = plants.fieldByName("Regnr").asInteger();
    plants.last();
    ASSERT_NE(plants.fieldByName("Regnr").asInteger(), firstRose);

    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(offered(form->DBLookupComboBox1), QStringList({"Rose", "Lilje", "Rose"}));
    choose(form->DBLookupComboBox1, 2);
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), firstRose);
    EXPECT_EQ(plants.fieldByName("Plantenavn").asString(), "Rose");
    EXPECT_EQ(panelOf(*form), kClosed);
}

TEST_F(ShellTest, PlantListFollowsAFilterLeftOnThePlantsTable) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}, {"Tulipan", "Liliaceae"}});
    show();
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(offered(form->DBLookupComboBox1), QStringList({"Rose", "Lilje", "Tulipan"}));

    dm->PlanteTable->setFilter("Familie = 'Liliaceae'");
    EXPECT_EQ(offered(form->DBLookupComboBox1), QStringList({"Lilje", "Tulipan"}));
    choose(form->DBLookupComboBox1, 1);
    EXPECT_EQ(dm->PlanteTable->fieldByName("Plantenavn").asString(), "Tulipan");

    dm->PlanteTable->setFilter(QString());
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(offered(form->DBLookupComboBox1), QStringList({"Rose", "Lilje", "Tulipan"}));
}

TEST_F(ShellTest, NyPlanteStartsANumberedNewPlant) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}});
    show();
    db::Table& plants = *dm->PlanteTable;
    plants.last();
    const int highest = plants.fieldByName("Regnr").asInteger();

    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(plants.state(), db::TableState::Insert);
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), highest + 1);
    EXPECT_TRUE(plants.fieldByName("Plantenavn").isNull());
    EXPECT_EQ(panelOf(*form), kClosed);
    plants.cancel();
}
