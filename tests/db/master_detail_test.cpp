/*
 * Links a materials table to a projects table over two fields and checks that the materials shown
 * follow the current project. Moving or editing the master decides which detail rows are visible,
 * and the tests read these back in index order. They also cover the values a new detail row takes
 * from the master, a pending detail row when the master moves, and a master whose controls are
 * disabled. The link is set before either table is opened, and each test begins on project 1.
 */
#include "db_fixture.h"

using db::FieldType;

namespace {

class MasterDetailTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        projects = makeTable("Zudev.DB",
                             {{"Regnr", FieldType::Integer}, {"Arbejdet", FieldType::String, 100}},
                             {"Regnr"}, {{1, "Hæk"}, {2, "Sti"}, {3, "Tomt"}});
        // The rows are stored out of key order, so the expected lists also prove sorting. "Andet
        // navn" shares number 2 with "Sti" but not the name, and would show up there if only Regnr
        // were compared.
        materials = makeTable("Materialer.db",
                              {{"Regnr", FieldType::Integer},
                               {"Arbejdet", FieldType::String, 100},
                               {"Materialer", FieldType::String, 40},
                               {"Forhandler", FieldType::String, 50}},
                              {"Regnr", "Arbejdet", "Materialer", "Forhandler"},
                              {{2, "Sti", "Grus", "Stark"},
                               {1, "Hæk", "Bøgeplanter", "Planteskolen"},
                               {2, "Sti", "Fliser", "Bauhaus"},
                               {1, "Hæk", "Kompost", "Stark"},
                               {2, "Andet navn", "Sten", "Stark"}});
        projectSource.setDataSet(projects.get());
        materials->setIndexFieldNames("Regnr;Arbejdet");
        // The master's fields pair by position with the index fields set just before: Regnr with
        // Regnr, Arbejdet with Arbejdet.
        materials->setMasterSource(&projectSource, "Regnr;Arbejdet");
        projects->open();
        materials->open();
    }

    std::unique_ptr<db::Table> projects, materials;
    // Declared after the tables, so it is destroyed before the project table whose pointer it was
    // given.
    db::DataSource projectSource;
};

} // namespace

TEST_F(MasterDetailTest, DetailFollowsTheMaster) {
    EXPECT_EQ(texts(*materials, "Materialer"), (QStringList{"Bøgeplanter", "Kompost"}));
    projects->next();
    EXPECT_EQ(texts(*materials, "Materialer"), (QStringList{"Fliser", "Grus"}));
    EXPECT_EQ(materials->recordCount(), 2);
    // Project 3 has no materials, so the detail must become empty and not keep the rows of project
    // 2.
    projects->next();
    EXPECT_TRUE(materials->isEmpty());
    projects->first();
    EXPECT_EQ(materials->recordCount(), 2);
}

TEST_F(MasterDetailTest, NewDetailRowsTakeTheMastersFields) {
    projects->next();
    materials->append();
    EXPECT_EQ(materials->fieldByName("Regnr").asInteger(), 2);
    EXPECT_EQ(materials->fieldByName("Arbejdet").asString(), "Sti");
    EXPECT_FALSE(materials->modified()); // the link's values are no change of the user's
    materials->fieldByName("Materialer").setAsString("Kantsten");
    materials->post();
    EXPECT_EQ(texts(*materials, "Materialer"), (QStringList{"Fliser", "Grus", "Kantsten"}));

    // The same material from another dealer is a line of its own.
    materials->append();
    materials->fieldByName("Materialer").setAsString("Grus");
    materials->fieldByName("Forhandler").setAsString("Bauhaus");
    // Forhandler is part of the key, so a second "Grus" is no duplicate. With "Kantsten" that
    // makes 2 + 2 = 4 rows.
    materials->post();
    EXPECT_EQ(materials->recordCount(), 4);
}

TEST_F(MasterDetailTest, RenamedProjectLosesItsMaterials) {
    projects->edit();
    projects->fieldByName("Arbejdet").setAsString("Ny hæk");
    // Not yet posted: the link goes by the value in the master's edited row, not by the stored
    // one.
    EXPECT_TRUE(materials->isEmpty());
    projects->post();
    EXPECT_TRUE(materials->isEmpty());
    projects->edit();
    projects->fieldByName("Arbejdet").setAsString("Hæk");
    projects->post();
    // The materials kept the old name all along, so giving the project its name back is enough to
    // find both again.
    EXPECT_EQ(materials->recordCount(), 2);
}

TEST_F(MasterDetailTest, PendingDetailChangeIsSettledWhenTheMasterMoves) {
    materials->append();
    materials->fieldByName("Materialer").setAsString("Hækkesaks");
    // Leaving the project posts the pending material under project 1, where it is found after
    // coming back.
    projects->next();
    projects->first();
    EXPECT_EQ(texts(*materials, "Materialer"),
              (QStringList{"Bøgeplanter", "Hækkesaks", "Kompost"}));
}

TEST_F(MasterDetailTest, DetailFollowsWhileTheMastersControlsAreFrozen) {
    projects->disableControls();
    projects->next();
    EXPECT_EQ(materials->recordCount(), 2);
    // The detail stands on the first row of the new project, in index order, while the controls
    // are still off.
    EXPECT_EQ(materials->fieldByName("Materialer").asString(), "Fliser");
    projects->enableControls();
}
