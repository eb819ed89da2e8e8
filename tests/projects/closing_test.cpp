// The projects window's close step: which projects (and materials) are saved or
// dropped, the number a dropped new project gives back, the message in each
// language, the window size, and saves that fail.
#include "kit/db_grid.h"
#include "projects_fixture.h"

namespace {

using kit::MessageIcon;

TEST_F(ProjectsTest, NewProjectWithoutNameGivesItsNumberBack) {
    addProjects({{"Hæk"}, {"Højbed"}});
    open();
    click(have->Button1);
    EXPECT_EQ(projects().state(), db::TableState::Insert);
    EXPECT_EQ(projects().fieldByName("Regnr").asInteger(), 3);
    EXPECT_EQ(projects().fieldByName("Planlagt").asString(), "Nej");
    EXPECT_EQ(QApplication::focusWidget(), have->DBEdit1);
    type(have->DBEdit5, "Baghaven");

    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{kNoProjectNameDansk});
    EXPECT_EQ(projects().state(), db::TableState::Browse);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr"}), (QStringList{"1", "2"}));
    EXPECT_EQ(lastProjectNumber(), 2);

    open();
    click(have->Button1); // the next new project gets the same number
    EXPECT_EQ(projects().fieldByName("Regnr").asInteger(), 3);
    type(have->DBEdit1, "Drivhus");
    afslut();
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr", "Arbejdet", "Planlagt"}),
              (QStringList{"1|Hæk|Nej", "2|Højbed|Nej", "3|Drivhus|Nej"}));
}

// With no project in view the name is empty: the message, nothing dropped, and the
// window size is stored all the same.
TEST_F(ProjectsTest, ClosingWithNoProjectInViewShowsTheMessageAndStoresTheSize) {
    addProjects({{"Hæk"}});
    projects().setFilter("Planlagt = 'Ja'");
    open();
    kit::setOuterSize(have.get(), QSize(1100, 800));
    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{kNoProjectNameDansk});
    EXPECT_EQ(dm->ConfigTable->fieldByName("H_Have").asInteger(), 800);
    EXPECT_EQ(dm->ConfigTable->fieldByName("W_Have").asInteger(), 1100);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet"}), QStringList{"Hæk"});
    EXPECT_EQ(lastProjectNumber(), 1);
}

// An existing project whose name was erased keeps its stored name, and with it its
// materials; the rest of the pending change goes too.
TEST_F(ProjectsTest, ErasedNameOfAnExistingProjectIsNotSaved) {
    addProjects({{"Hæk"}});
    addMaterials({{"Grus", 2, 10}});
    open();
    erase(have->DBEdit1);
    type(have->DBEdit5, "Forhaven");
    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{kNoProjectNameDansk});
    EXPECT_EQ(projects().state(), db::TableState::Browse);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet", "Placering"}), QStringList{"Hæk|"});
    EXPECT_EQ(materials().recordCount(), 1);
    EXPECT_EQ(lastProjectNumber(), 1);
}

// Closing by the close box reads what is typed but not yet written, in an edit or
// in a cell of the project list.
TEST_F(ProjectsTest, TheCloseBoxSavesWhatIsTypedInTheEditsAndTheList) {
    addProjects({{"Hæk"}});
    open();
    click(have->Button1);
    type(have->DBEdit1, "Drivhus");
    have->close();
    EXPECT_FALSE(have->isVisible());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet"}), (QStringList{"Hæk", "Drivhus"}));

    // A name erased in the list's cell is not saved either.
    open();
    projects().first();
    kit::DBGrid* grid = have->DBGrid1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* cell = QApplication::focusWidget();
    ASSERT_NE(cell, grid);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_Backspace);
    have->close();
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{kNoProjectNameDansk});
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet"}), (QStringList{"Hæk", "Drivhus"}));
}

// A material still being entered when the window closes is saved with its project;
// one typed for a project that is dropped goes with it.
TEST_F(ProjectsTest, APendingMaterialFollowsItsProjectAtClose) {
    addProjects({{"Hæk"}});
    open();
    click(have->Button5);
    click(have->Button6);
    type(have->DBEdit3, "Grus");
    type(have->DBEdit14, "2");
    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Regnr", "Arbejdet", "Materialer", "Antal"}),
              QStringList{"1|Hæk|Grus|2"});

    open();
    click(have->Button1);
    click(have->Button5);
    click(have->Button6);
    type(have->DBEdit3, "Sand");
    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(materials().state(), db::TableState::Browse);
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Materialer"}), QStringList{"Grus"});
    EXPECT_EQ(lastProjectNumber(), 1);
}

TEST_F(ProjectsTest, TheNoNameMessageFollowsTheActiveLanguage) {
    const QString english = QString::fromUtf8(
        "You have not given the project a name!\n\rYour registration will be cancelled!");
    const QString deutsch = QString::fromUtf8("Die Anlage hat noch keinen Namen bekommen!\n\rDie "
                                              "Eintragung der neuen Anlage wird annuliert!");
    const std::vector<std::pair<int, QStringList>> cases{
        {-1, {kNoProjectNameDansk}}, {0, {english}}, {1, {kNoProjectNameDansk}},
        {2, {kNoProjectNameDansk}},  {3, {deutsch}}, {4, {}},
    };
    source->SetLanguages({"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng",
                          "Deutsch=Deutsch.lng", "Polski=Polski.lng"});
    addProjects({{"Hæk"}});
    for (const auto& [language, messages] : cases) {
        SCOPED_TRACE(language);
        source->SetActiveLanguage(language);
        open();
        click(have->Button1);
        dialogs->clear();
        have->close();
        EXPECT_EQ(dialogs->texts(MessageIcon::Information), messages);
        EXPECT_FALSE(have->isVisible());
        EXPECT_EQ(lastProjectNumber(), 1); // dropped with or without a message
        have.reset();
    }
}

TEST_F(ProjectsTest, WindowSizeIsRestoredOnShow) {
    db::Table& config = *dm->ConfigTable;
    config.edit();
    config.fieldByName("H_Have").setAsInteger(700);
    config.fieldByName("W_Have").setAsInteger(900);
    config.post();
    open();
    EXPECT_EQ(have->outerHeight(), 700);
    EXPECT_EQ(have->outerWidth(), 900);
}

// A duplicate number typed into the list: the data module's warning, and the
// window stays open with the change pending and the size not stored.
TEST_F(ProjectsTest, ADuplicateNumberKeepsTheWindowOpenForCorrection) {
    addProjects({{"Hæk"}, {"Højbed"}});
    projects().last();
    open();
    projects().edit();
    projects().fieldByName("Regnr").setAsInteger(1);
    kit::setOuterSize(have.get(), QSize(1000, 700));
    afslut();
    EXPECT_TRUE(have->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{kDuplicateKeyWarning});
    EXPECT_EQ(projects().state(), db::TableState::Edit);
    EXPECT_EQ(dm->ConfigTable->fieldByName("W_Have").asInteger(), 1032);

    dialogs->clear();
    projects().fieldByName("Regnr").setAsInteger(7);
    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr", "Arbejdet"}),
              (QStringList{"1|Hæk", "7|Højbed"}));
}

// Any other failed save at close is reported and keeps the window open with what
// was typed; when it fails again at the next close, the user is asked whether to
// drop it: No stays, Yes drops the project's and its material's change and closes.
TEST_F(ProjectsTest, AFailedSaveAtCloseIsReportedAndTheNextCloseOffersToDiscard) {
    const QString question =
        QString::fromUtf8("Ændringen kan ikke gemmes.\nVil du kassere den og lukke vinduet?");
    addProjects({{"Hæk"}});
    open();
    type(have->DBEdit5, "Forhaven");
    click(have->Button5);
    click(have->Button6);
    type(have->DBEdit3, "Grus");
    refuseWrites(projects());

    afslut();
    EXPECT_TRUE(have->isVisible());
    ASSERT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_TRUE(dialogs->texts(MessageIcon::Question).isEmpty());
    EXPECT_EQ(projects().state(), db::TableState::Edit);
    EXPECT_EQ(have->DBEdit5->text(), "Forhaven");

    dialogs->clear();
    dialogs->answer(kit::Answer::No);
    afslut();
    EXPECT_TRUE(have->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Question), QStringList{question});
    EXPECT_EQ(projects().state(), db::TableState::Edit);
    EXPECT_EQ(materials().state(), db::TableState::Insert);

    dialogs->clear();
    dialogs->answer(kit::Answer::Yes);
    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Question), QStringList{question});
    EXPECT_EQ(projects().state(), db::TableState::Browse);
    EXPECT_EQ(materials().state(), db::TableState::Browse);
    EXPECT_EQ(projects().fieldByName("Placering").asString(), "");
    allowWrites(projects());
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet", "Placering"}), QStringList{"Hæk|"});
    EXPECT_TRUE(storedRows(&TDM::MaterialeTable, {"Materialer"}).isEmpty());
}

// Once the change is saved after all, a later close saves again instead of asking.
TEST_F(ProjectsTest, AfterASuccessfulSaveTheNextCloseSavesAsUsual) {
    addProjects({{"Hæk"}});
    open();
    type(have->DBEdit5, "Forhaven");
    refuseWrites(projects());
    afslut();
    EXPECT_TRUE(have->isVisible());
    allowWrites(projects());
    click(have->Button2);
    EXPECT_EQ(projects().state(), db::TableState::Browse);

    dialogs->clear();
    type(have->DBEdit4, "Hegn");
    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Placering", "Kategori"}), QStringList{"Forhaven|Hegn"});
}

// The settings row never keeps the window open: its failure is shown once.
TEST_F(ProjectsTest, AFailedSizeStoreIsReportedButTheWindowCloses) {
    addProjects({{"Hæk"}});
    open();
    type(have->DBEdit5, "Forhaven");
    refuseWrites(*dm->ConfigTable);
    // A size that differs from the stored one, so the close has one to store.
    kit::setOuterSize(have.get(), QSize(900, 700));
    afslut();
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_EQ(dm->ConfigTable->state(), db::TableState::Browse);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Placering"}), QStringList{"Forhaven"});
}

} // namespace
