// The overview's grid sorted by a heading and with the columns a user chooses: the
// plants table and its other users keep the key order, the name search and Enter
// go through the plants in the order shown, the printed list follows that order
// with the design's columns, and the choice is there again after a restart.
#include "kit/grid_shape.h"
#include "oversigt_fixture.h"
#include "report/preview_window.h"
#include "report_pages.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>

namespace {

using testing_support::texts;

class OversigtSortTest : public OversigtTest {
protected:
    // The tests of this program share one home: what one test's grid kept goes with it.
    void SetUp() override {
        OversigtTest::SetUp();
        forgetGrid();
    }
    void TearDown() override {
        OversigtTest::TearDown();
        forgetGrid();
    }
    static void forgetGrid() {
        QSettings(QFileInfo(db::alias::aliasFilePath()).dir().filePath("Zudev.ini"),
                  QSettings::IniFormat)
            .remove("OversigtForm.DBGrid1");
    }

    // Plants by name and price, in key order.
    void addPricedPlants() {
        addPlants({{.name = "Hunderose"},
                   {.name = "Tulipan"},
                   {.name = "Rosmarin"},
                   {.name = "Æblerose"},
                   {.name = "Primrose"}});
        const double prices[] = {45, 12.5, 30, 0, 12.5};
        plants().first();
        for (double price : prices) {
            plants().edit();
            plants().fieldByName("Pris").setAsFloat(price);
            plants().post();
            plants().next();
        }
        plants().first();
    }

    int columnOf(const char* field) const {
        for (int i = 0; i < form->DBGrid1->columns()->count(); ++i)
            if (form->DBGrid1->columns()->column(i)->fieldName() == QLatin1String(field))
                return i;
        return -1;
    }

    void clickHeading(const char* field) {
        QHeaderView* header = form->DBGrid1->horizontalHeader();
        const int column = columnOf(field);
        form->DBGrid1->scrollTo(form->DBGrid1->model()->index(0, column));
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    QMenu* headingMenu() {
        QHeaderView* header = form->DBGrid1->horizontalHeader();
        const QPoint at(10, header->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    void chooseInMenu(const QString& entry) {
        QMenu* menu = headingMenu();
        ASSERT_NE(menu, nullptr);
        QAction* found = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == entry)
                found = a;
        ASSERT_NE(found, nullptr) << entry.toStdString();
        found->trigger();
        menu->close();
    }

    // The names in the grid, top to bottom.
    QStringList gridNames() const {
        QStringList names;
        const QAbstractItemModel* model = form->DBGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, columnOf("Plantenavn")).data().toString();
        return names;
    }

    report::Page printed() {
        report::Document shown;
        onModal([&shown](QWidget* modal) {
            auto* preview = qobject_cast<report::PreviewWindow*>(modal);
            ASSERT_NE(preview, nullptr);
            shown = preview->document();
            preview->close();
        });
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        return shown.pages.at(0);
    }

    // The program ends and starts again: a new data module on the same folder.
    void restart() {
        form->close();
        form.reset();
        dm.reset();
        dm = std::make_unique<TDM>();
        for (db::Table* table : dm->tablesInOpeningOrder())
            table->open();
    }
};

TEST_F(OversigtSortTest, APriceHeadingSortsTheGridWhileTheTableKeepsItsKeyOrder) {
    addPricedPlants();
    TOversigtForm& window = open();
    const QStringList keyOrder{"Hunderose", "Tulipan", "Rosmarin", "Æblerose", "Primrose"};
    EXPECT_EQ(gridNames(), keyOrder);
    EXPECT_FALSE(window.DBGrid1->horizontalHeader()->isSortIndicatorShown());

    clickHeading("Pris");
    // Equal prices keep the table's order.
    EXPECT_EQ(gridNames(),
              (QStringList{"Æblerose", "Tulipan", "Primrose", "Rosmarin", "Hunderose"}));
    clickHeading("Pris");
    EXPECT_EQ(gridNames(),
              (QStringList{"Hunderose", "Rosmarin", "Tulipan", "Primrose", "Æblerose"}));
    // The main window's pick list and every other user of the table see the key order.
    EXPECT_EQ(shownNames(), keyOrder);
    clickHeading("Pris");
    EXPECT_EQ(gridNames(), keyOrder);
}

TEST_F(OversigtSortTest, EnterStepsThroughTheMatchesAndTheListPrintsInTheOrderShown) {
    addPricedPlants();
    TOversigtForm& window = open();
    clickHeading("Pris"); // Æblerose 0, Tulipan 12.5, Primrose 12.5, Rosmarin 30, Hunderose 45

    clickInto(window.Edit1);
    QTest::keyClicks(window.Edit1, "ros");
    EXPECT_EQ(current(), "Æblerose");
    const QStringList expected{"Primrose", "Rosmarin", "Hunderose", "Hunderose"};
    for (const QString& next : expected) {
        QTest::keyClick(window.Edit1, Qt::Key_Return);
        EXPECT_EQ(current(), next);
        EXPECT_EQ(window.DBGrid1->model()
                      ->index(window.DBGrid1->currentIndex().row(), columnOf("Plantenavn"))
                      .data()
                      .toString(),
                  next);
    }
    EXPECT_TRUE(dialogs->messages.empty());

    // The printed list: the order on screen, the design's columns whatever is shown.
    chooseInMenu("Plantefamilie");
    const report::Page page = printed();
    EXPECT_EQ(texts(page, "QRDBText1"),
              (QStringList{"Æblerose", "Tulipan", "Primrose", "Rosmarin", "Hunderose"}));
    EXPECT_EQ(texts(page, "QRDBText6").size(), 5);
    EXPECT_EQ(texts(page, "QRExpr1"), QStringList{"100,00"});
    // The last plant printed is the current one.
    EXPECT_EQ(current(), "Hunderose");
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 4);
}

TEST_F(OversigtSortTest, TheChosenColumnsAndOrderAreThereAgainAfterARestart) {
    addPricedPlants();
    open();
    const QStringList design = form->gridShape()->shownFields();
    EXPECT_EQ(design.size(), 23);
    EXPECT_FALSE(design.contains("Notater"));

    chooseInMenu("Latin");
    chooseInMenu("Notater");
    clickHeading("Pris");
    clickHeading("Pris");
    QStringList chosen = design;
    chosen.removeAll("Latin");
    chosen << "Notater";
    EXPECT_EQ(form->gridShape()->shownFields(), chosen);

    restart();
    open();
    EXPECT_EQ(form->gridShape()->shownFields(), chosen);
    EXPECT_EQ(form->DBGrid1->sortField(), "Pris");
    EXPECT_TRUE(form->DBGrid1->sortDescending());
    EXPECT_EQ(gridNames().front(), "Hunderose");
    EXPECT_EQ(form->DBGrid1->horizontalHeader()->sortIndicatorSection(), columnOf("Pris"));

    chooseInMenu("Standardkolonner");
    restart();
    open();
    EXPECT_EQ(form->gridShape()->shownFields(), design);
    EXPECT_EQ(form->DBGrid1->sortField(), "Pris");
}

} // namespace
