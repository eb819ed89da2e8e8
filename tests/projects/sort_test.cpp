// The projects grid sorted by a heading: a new project stays last until it is
// stored, then takes its place; the order is there again at the next opening.
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "projects_fixture.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>

namespace {

class ProjectsSortTest : public ProjectsTest {
protected:
    void SetUp() override {
        ProjectsTest::SetUp();
        forgetGrid();
    }
    void TearDown() override {
        ProjectsTest::TearDown();
        forgetGrid();
    }
    static void forgetGrid() {
        QSettings(QFileInfo(db::alias::aliasFilePath()).dir().filePath("Zudev.ini"),
                  QSettings::IniFormat)
            .remove("HaveForm.DBGrid1");
    }

    QStringList gridNames() const {
        QStringList names;
        const QAbstractItemModel* model = have->DBGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 1).data().toString();
        return names;
    }

    void clickHeading(int column) {
        QHeaderView* header = have->DBGrid1->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
};

TEST_F(ProjectsSortTest, ANewProjectStaysLastUntilItIsStoredAndTheOrderIsKept) {
    addProjects({{.name = "Stendige"}, {.name = "Bed ved hækken"}, {.name = "Kompost"}});
    THaveForm& window = open();
    clickHeading(1); // Betegnelse
    EXPECT_EQ(gridNames(), (QStringList{"Bed ved hækken", "Kompost", "Stendige"}));

    click(window.Button1); // "Ny registrering"
    ASSERT_EQ(projects().state(), db::TableState::Insert);
    type(window.DBEdit1, "Anemonebed");
    // The edit writes its name into the row when the row is stored.
    EXPECT_EQ(gridNames(), (QStringList{"Bed ved hækken", "Kompost", "Stendige", ""}));
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 3);

    click(window.Button2); // "Gem"
    EXPECT_EQ(projects().state(), db::TableState::Browse);
    EXPECT_EQ(gridNames(), (QStringList{"Anemonebed", "Bed ved hækken", "Kompost", "Stendige"}));
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 0);
    EXPECT_EQ(projects().fieldByName("Arbejdet").asString(), "Anemonebed");

    clickHeading(1); // descending
    EXPECT_EQ(gridNames(), (QStringList{"Stendige", "Kompost", "Bed ved hækken", "Anemonebed"}));
    afslut();
    open();
    EXPECT_EQ(gridNames(), (QStringList{"Stendige", "Kompost", "Bed ved hækken", "Anemonebed"}));
    EXPECT_EQ(have->DBGrid1->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

} // namespace
