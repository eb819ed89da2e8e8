// The materials panel: opening and closing it in every language, adding, saving and
// deleting materials of the current project, the link by number and name, and the
// project's total with the locale's decimal separator.
#include "data/material_repairs.h"
#include "kit/db_grid.h"
#include "kit/db_text.h"
#include "projects_fixture.h"

#include <QLocale>

namespace {

using kit::MessageIcon;

bool panelOpen(const THaveForm& form) {
    return form.Panel3->isVisible() && !form.SpeedButton3->isVisible() &&
           !form.DBText1->isVisible() && !form.Label13->isVisible();
}

bool panelClosed(const THaveForm& form) {
    return !form.Panel3->isVisible() && form.SpeedButton3->isVisible() &&
           form.DBText1->isVisible() && form.Label13->isVisible();
}

// The two materials of the edge case, entered with the second one current.
class Total : public ProjectsTest {
protected:
    void SetUp() override {
        ProjectsTest::SetUp();
        addProjects({{"Hæk"}, {"Højbed"}});
        projects().first();
        addMaterials({{"Fliser", 2, 10.00}, {"Grus", 3, 5.50}});
        materials().first();
    }
    void TearDown() override {
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
        ProjectsTest::TearDown();
    }
};

TEST_F(Total, IsShownWithTheLocalesDecimalSeparator) {
    for (const auto& [locale, shown] :
         {std::pair{QLocale(QLocale::Danish, QLocale::Denmark), "36,5"},
          std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "36.5"}}) {
        SCOPED_TRACE(shown);
        QLocale::setDefault(locale);
        projects().first();
        materials().first();
        open();
        EXPECT_EQ(have->Label8->caption(), "0"); // nothing computed before the panel opens
        click(have->Button5);
        EXPECT_EQ(have->Label8->caption(), shown);
        // Each material counted once; afterwards the last one is current.
        EXPECT_EQ(materials().fieldByName("Materialer").asString(), "Grus");
        EXPECT_EQ(have->DBGrid2->model()->rowCount(), 2);
        EXPECT_EQ(projects().fieldByName("Pris").asFloat(), 0.0); // never stored in the project
        have.reset();
    }
}

TEST_F(Total, IsZeroForAProjectWithoutMaterials) {
    projects().last();
    open();
    click(have->Button5);
    EXPECT_EQ(have->DBGrid2->model()->rowCount(), 0);
    EXPECT_EQ(have->Label8->caption(), "0");
}

// The total follows the current project; editing a material changes it only on
// "Gem" and "Slet materiale".
TEST_F(Total, FollowsTheProjectAndIsComputedOnGemAndOnSletMateriale) {
    open();
    click(have->Button5);
    EXPECT_EQ(have->Label8->caption(), "36,5");

    type(have->DBEdit14, "0"); // Antal 3 becomes 30
    EXPECT_EQ(have->Label8->caption(), "36,5");
    projects().last(); // another project: the pending material is saved, and it has none
    EXPECT_EQ(have->DBGrid2->model()->rowCount(), 0);
    EXPECT_EQ(have->Label8->caption(), "0");
    projects().first();
    EXPECT_EQ(have->Label8->caption(), "185");
    click(have->Button1); // a new project has cost nothing yet
    EXPECT_EQ(have->Label8->caption(), "0");
    projects().cancel();
    EXPECT_EQ(have->Label8->caption(), "185");

    click(have->Button7);
    EXPECT_EQ(have->Label8->caption(), "185");
    EXPECT_EQ(materials().state(), db::TableState::Browse);

    dialogs->answer(kit::Answer::No);
    materials().first();
    type(have->DBEdit14, "0"); // 2 becomes 20, left unsaved ...
    click(have->Button8);      // ... and saved when the total moves through the list
    EXPECT_EQ(have->Label8->caption(), "365");
}

TEST_F(Total, ClosingThePanelSavesAHalfEnteredMaterial) {
    open();
    click(have->Button5);
    click(have->Button6);
    EXPECT_EQ(QApplication::focusWidget(), have->DBEdit3);
    EXPECT_EQ(materials().state(), db::TableState::Insert);
    type(have->DBEdit3, "Kantsten");
    type(have->DBEdit14, "4");
    click(have->Button5);
    EXPECT_TRUE(panelClosed(*have));
    EXPECT_EQ(materials().state(), db::TableState::Browse);
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Regnr", "Arbejdet", "Materialer", "Antal"}),
              (QStringList{"1|Hæk|Fliser|2", "1|Hæk|Grus|3", "1|Hæk|Kantsten|4"}));
}

// "Tilføj materiale" and "Gem": the new material belongs to the current project.
TEST_F(Total, AddedMaterialsBelongToTheCurrentProject) {
    projects().last();
    open();
    click(have->Button5);
    click(have->Button6);
    type(have->DBEdit3, "Spagnum");
    type(have->DBEdit14, "3");
    type(have->DBEdit15, "12,50");
    type(have->DBEdit16, "Plantorama");
    click(have->Button7);
    EXPECT_EQ(materials().fieldByName("Ialt").asFloat(), 37.5);
    EXPECT_EQ(have->Label8->caption(), "37,5");
    EXPECT_EQ(
        storedRows(&TDM::MaterialeTable, {"Regnr", "Arbejdet", "Materialer", "Forhandler"}).last(),
        QString::fromUtf8("2|Højbed|Spagnum|Plantorama"));
}

TEST_F(Total, SletMaterialeAsksAndDeletesOnlyTheCurrentMaterial) {
    const QString dansk = QString::fromUtf8("Er du sikker på, at du vil slette Fliser ?");
    const QString english = QString::fromUtf8("Are you sure, you want to delete Fliser ?");
    const QString deutsch =
        QString::fromUtf8("Sind Sie sicher, dass Sie diesen Materialen löschen möchten Fliser ?");
    struct Case {
        int language;
        kit::Answer answer;
        QStringList questions;
        QStringList left;
        const char* total;
    };
    const std::vector<Case> cases{
        {-1, kit::Answer::No, {dansk}, {"Fliser", "Grus"}, "36,5"},
        {0, kit::Answer::No, {english}, {"Fliser", "Grus"}, "36,5"},
        {1, kit::Answer::No, {dansk}, {"Fliser", "Grus"}, "36,5"},
        {2, kit::Answer::No, {dansk}, {"Fliser", "Grus"}, "36,5"},
        {3, kit::Answer::No, {deutsch}, {"Fliser", "Grus"}, "36,5"},
        {4, kit::Answer::Yes, {}, {"Fliser", "Grus"}, "36,5"},
        {-1, kit::Answer::Yes, {dansk}, {"Grus"}, "16,5"},
    };
    source->SetLanguages({"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng",
                          "Deutsch=Deutsch.lng", "Polski=Polski.lng"});
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        source->SetActiveLanguage(c.language);
        have->Label8->setCaption("?");
        materials().first();
        dialogs->clear();
        dialogs->answer(c.answer);
        click(have->Button8);
        EXPECT_EQ(dialogs->texts(MessageIcon::Question), c.questions);
        EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Materialer"}), c.left);
        EXPECT_EQ(have->Label8->caption(), c.total); // computed also without a question
    }
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet"}), (QStringList{"Hæk", "Højbed"}));
}

// Without materials Yes meets the table's error, and the total is left as it was.
TEST_F(Total, SletMaterialeWithoutMaterialsReportsAndLeavesTheTotal) {
    projects().last();
    open();
    click(have->Button5);
    have->Label8->setCaption("7");
    dialogs->answer(kit::Answer::Yes);
    click(have->Button8);
    EXPECT_EQ(dialogs->texts(MessageIcon::Question),
              QStringList{QString::fromUtf8("Er du sikker på, at du vil slette  ?")});
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_EQ(have->Label8->caption(), "7");
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Materialer"}), (QStringList{"Fliser", "Grus"}));
}

// Renamed in the edit or in the list, the project keeps its materials: they take
// its new name once the project is saved; the other project's stay as they are.
TEST_F(Total, ARenamedProjectKeepsItsMaterials) {
    projects().last();
    addMaterials({{"Spagnum", 1, 40}});
    projects().first();
    open();
    click(have->Button5);
    erase(have->DBEdit1);
    type(have->DBEdit1, "Bøgehæk");
    click(have->Button2);
    EXPECT_EQ(have->DBGrid2->model()->rowCount(), 2);
    EXPECT_EQ(have->Label8->caption(), "36,5");
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Regnr", "Arbejdet", "Materialer"}),
              (QStringList{"1|Bøgehæk|Fliser", "1|Bøgehæk|Grus", "2|Højbed|Spagnum"}));

    kit::DBGrid* grid = have->DBGrid1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* cell = QApplication::focusWidget();
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, "Ligusterhæk");
    QTest::keyClick(cell, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Down); // leaving the row saves it
    EXPECT_EQ(projects().fieldByName("Arbejdet").asString(), "Højbed");
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Regnr", "Arbejdet", "Materialer"}),
              (QStringList{"1|Ligusterhæk|Fliser", "1|Ligusterhæk|Grus", "2|Højbed|Spagnum"}));
    EXPECT_EQ(have->Label8->caption(), "40");
    EXPECT_TRUE(dialogs->messages.empty());
}

// The project is written before its materials: when the materials cannot be
// written, the renamed project is kept, the failure is shown, and the next start
// attaches them.
TEST_F(Total, MaterialsLeftUnderTheOldNameAreAttachedAtTheNextStart) {
    open();
    refuseWrites(materials());
    erase(have->DBEdit1);
    type(have->DBEdit1, "Bøgehæk");
    click(have->Button2);
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_EQ(projects().state(), db::TableState::Browse);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet"}).first(), "Bøgehæk");
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Arbejdet"}), (QStringList{"Hæk", "Hæk"}));
    have.reset();
    allowWrites(materials());

    const data::MaterialRepairs repairs = data::repairMaterials(*dm);
    EXPECT_EQ(repairs.renamed, 2);
    EXPECT_EQ(repairs.withoutProject, 0);
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Arbejdet"}), (QStringList{"Bøgehæk", "Bøgehæk"}));
    EXPECT_EQ(data::repairMaterials(*dm).renamed, 0); // once
}

// "Tilføj materiale" and the list refuse a material while no project is current:
// it would be stored under no project, never to be seen again.
TEST_F(ProjectsTest, NoMaterialWithoutACurrentProject) {
    addProjects({{"Hæk"}});
    open();
    click(have->RadioButton1); // no planned projects: none in view
    ASSERT_TRUE(projects().isEmpty());
    click(have->Button5);
    click(have->Button6);
    QTest::keyClick(have->DBGrid2, Qt::Key_Down);
    click(have->Button7);
    const QString refusal = QString::fromUtf8("Vælg eller opret først et anlæg.");
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning), (QStringList{refusal, refusal}));
    EXPECT_EQ(materials().state(), db::TableState::Browse);
    EXPECT_TRUE(storedRows(&TDM::MaterialeTable, {"Materialer"}).isEmpty());

    click(have->RadioButton3);
    click(have->Button6);
    EXPECT_EQ(materials().state(), db::TableState::Insert);
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning).size(), 2);
}

// The panel opens and closes by Button5's caption, which the language file gives it.
TEST_F(ProjectsTest, ThePanelOpensAndClosesInEveryLanguage) {
    writeLanguageFiles({
        {"English.lng",
         {"Button5.Caption=\"Usage of materials\"", "Label7.Caption=\"The project has cost:\""}},
        {"Norsk.lng", {"Button5.Caption=\"Forbrug af materialer\""}},
        {"Svensk.lng", {"Button5.Caption=\"Forbrug af materialer\""}},
        {"Deutsch.lng", {"Button5.Caption=\"Materialienverbrauch\""}},
    });
    struct Case {
        int language;
        const char* opening;
        const char* closing;
    };
    const std::vector<Case> cases{
        {-1, "Forbrug af materialer", "Luk forbrug af materialer"},
        {0, "Usage of materials", "Close materials"},
        {1, "Forbrug af materialer", "Luk forbrug af materialer"},
        {2, "Forbrug af materialer", "Luk forbrug af materialer"},
        {3, "Materialienverbrauch", "Materialienverbrauch schliessen"},
    };
    addProjects({{"Hæk"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        source->SetActiveLanguage(c.language);
        open();
        EXPECT_EQ(have->Button5->caption(), c.opening);
        EXPECT_TRUE(panelClosed(*have));
        for (int round = 0; round < 2; ++round) {
            click(have->Button5);
            EXPECT_TRUE(panelOpen(*have));
            EXPECT_EQ(have->Button5->caption(), c.closing);
            click(have->Button5);
            EXPECT_TRUE(panelClosed(*have));
            EXPECT_EQ(have->Button5->caption(), c.opening);
        }
        if (c.language == 0) {
            EXPECT_EQ(have->Label7->caption(), "The project has cost:");
        }
        have.reset();
    }
}

// A language file that marks a mnemonic in the caption still opens the panel.
TEST_F(ProjectsTest, ACaptionWithAMnemonicMarkOpensThePanel) {
    writeLanguageFiles({{"English.lng", {"Button5.Caption=\"Usage of &materials\""}}});
    source->SetActiveLanguage(0);
    addProjects({{"Hæk"}});
    open();
    ASSERT_EQ(have->Button5->caption(), "Usage of &materials");
    click(have->Button5);
    EXPECT_TRUE(panelOpen(*have));
    click(have->Button5);
    EXPECT_TRUE(panelClosed(*have));
}

// A language without texts of its own never opens the panel.
TEST_F(ProjectsTest, ALanguageBeyondTheFiveNeverOpensThePanel) {
    source->SetLanguages({"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng",
                          "Deutsch=Deutsch.lng", "Polski=Polski.lng"});
    source->SetActiveLanguage(4);
    addProjects({{"Hæk"}});
    open();
    click(have->Button5);
    EXPECT_TRUE(panelClosed(*have));
    EXPECT_EQ(have->Button5->caption(), "Forbrug af materialer");
}

} // namespace
