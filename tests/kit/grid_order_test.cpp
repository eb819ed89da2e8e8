// The grid's own order of its rows and what a user makes of its columns: the order
// by a field (texts as the engine orders keys, numbers, money and dates as such,
// empty values last, equal values in the table's order), a heading click, a new
// row last until stored, a posted row in its place, and the columns shown, moved
// and kept in the settings file.
#include "db/alias.h"
#include "kit/db_grid.h"
#include "kit/form.h"
#include "kit/grid_order.h"
#include "kit/grid_shape.h"
#include "kit_fixture.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QTest>

namespace {

class GridOrder : public KitTest {
protected:
    // The tests of this program share one home: what one test's grids kept goes with it.
    void SetUp() override {
        KitTest::SetUp();
        forgetGrids();
    }
    void TearDown() override {
        KitTest::TearDown();
        forgetGrids();
    }
    static QSettings settings() {
        return QSettings(QFileInfo(db::alias::aliasFilePath()).dir().filePath("Zudev.ini"),
                         QSettings::IniFormat);
    }
    static void forgetGrids() {
        for (const char* group : {"Form1.DBGrid1", "Form2.DBGrid1", "Form3.DBGrid1"})
            settings().remove(group);
    }

    // The Regnr of the display rows in an order.
    std::vector<int> regnrs(const std::vector<int>& rows) const {
        std::vector<int> out;
        const int field = plants->fieldByName("Regnr").index();
        for (int row : rows)
            out.push_back(plants->rowValue(row, field).toInt());
        return out;
    }
    std::vector<int> sorted(const char* field, bool descending) const {
        return regnrs(
            kit::sortedDisplayRows(*plants, plants->fieldByName(field).index(), descending));
    }

    // The Regnr of the rows a grid shows, top to bottom.
    static std::vector<int> shown(const kit::DBGrid* grid) {
        std::vector<int> out;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            out.push_back(grid->model()->index(row, 0).data().toInt());
        return out;
    }

    kit::DBGrid* grid(bool readOnly) {
        auto* g = form.add<kit::DBGrid>(
            {.name = "DBGrid1", .at = {0, 0, 600, 300}, .source = &plantSource});
        g->columns()->add("Regnr", "Regnr.");
        g->columns()->add("Plantenavn");
        g->columns()->add("Pris");
        g->columns()->add("Plantet");
        g->setReadOnly(readOnly);
        form.setClientSize(700, 400);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return g;
    }

    static void clickHeading(kit::DBGrid* grid, int column) {
        QHeaderView* header = grid->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    // The menu of the headings, as a right-click on a heading opens it.
    static QMenu* headingMenu(kit::DBGrid* grid, int column) {
        QHeaderView* header = grid->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    static QAction* action(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    kit::Form form;
};

// Regnr, name, family, planted, price (ten-thousandths).
std::vector<std::vector<QVariant>> garden() {
    return {
        {1, "Ørnebregne", "", QDate(2021, 5, 1), 250000},
        {2, "aalborg-rose", "", QDate(2019, 3, 2), QVariant()},
        {3, "Æble", "", QVariant(), 1000000},
        {4, "Åkande", "", QDate(2020, 1, 1), 250000},
        {5, "", "", QDate(2019, 3, 2), 90000},
        {6, "Zinnia", "", QDate(2021, 5, 1), 1000000},
        {7, "Aalborg-rose", "", QVariant(), 0},
        {8, "abe", "", QDate(2018, 12, 31), 250000},
        {9, "Bøg", "", QDate(2020, 1, 1), QVariant()},
    };
}

TEST_F(GridOrder, SortsByTextsNumbersMoneyAndDatesWithEmptyValuesLast) {
    openPlants(garden());
    const struct {
        const char* field;
        bool descending;
        std::vector<int> regnrs;
    } cases[] = {
        // "Aa" is two letters a, not å; letter case orders only equal texts; æ ø å after z.
        {"Plantenavn", false, {7, 2, 8, 9, 6, 3, 1, 4, 5}},
        {"Plantenavn", true, {4, 1, 3, 6, 9, 8, 2, 7, 5}},
        // Equal prices keep the table's order either way; no price last.
        {"Pris", false, {7, 5, 1, 4, 8, 3, 6, 2, 9}},
        {"Pris", true, {3, 6, 1, 4, 8, 5, 7, 2, 9}},
        {"Plantet", false, {8, 2, 5, 4, 9, 1, 6, 3, 7}},
        {"Plantet", true, {1, 6, 4, 9, 2, 5, 8, 3, 7}},
        {"Regnr", true, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sorted(c.field, c.descending), c.regnrs)
            << c.field << (c.descending ? " descending" : " ascending");
}

TEST_F(GridOrder, HeadingClicksSortUpDownAndBackWhileTheTableKeepsItsOrder) {
    openPlants(garden());
    kit::DBGrid* g = grid(true);
    new kit::GridShape(g, "Form3.DBGrid1");
    clickHeading(g, 2); // Pris
    // The click neither moves the table nor selects the column.
    EXPECT_EQ(currentRegnr(), 1);
    EXPECT_EQ(g->currentIndex().row(), 2);
    EXPECT_EQ(g->selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(shown(g), (std::vector<int>{7, 5, 1, 4, 8, 3, 6, 2, 9}));
    EXPECT_EQ(g->horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(g->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeading(g, 2);
    EXPECT_EQ(shown(g), (std::vector<int>{3, 6, 1, 4, 8, 5, 7, 2, 9}));
    EXPECT_EQ(g->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The table itself is still in its key order.
    plants->first();
    EXPECT_EQ(currentRegnr(), 1);

    // The grid's cursor is the table's row wherever it is shown.
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1));
    EXPECT_EQ(currentRegnr(), 3);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(currentRegnr(), 6);
    plants->locate("Regnr", 9);
    EXPECT_EQ(g->currentIndex().row(), 8);

    clickHeading(g, 2);
    EXPECT_EQ(shown(g), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(g->horizontalHeader()->isSortIndicatorShown());
    EXPECT_TRUE(g->sortField().isEmpty());
}

TEST_F(GridOrder, ANewRowStaysLastUntilStoredAndAPostedRowMovesToItsPlace) {
    openPlants(garden());
    kit::DBGrid* g = grid(false);
    g->setSort("Plantenavn", false);
    EXPECT_EQ(shown(g), (std::vector<int>{7, 2, 8, 9, 6, 3, 1, 4, 5}));

    // Down on the last row appends a row: it stays last while it is typed.
    g->setFocus();
    g->setCurrentIndex(g->model()->index(8, 1));
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(plants->state(), db::TableState::Insert);
    EXPECT_EQ(g->currentIndex().row(), 9);
    plants->fieldByName("Regnr").setAsInteger(10);
    plants->fieldByName("Plantenavn").setAsString("Birk");
    EXPECT_EQ(g->model()->rowCount(), 10);
    EXPECT_EQ(shown(g).back(), 10);
    plants->post();
    EXPECT_EQ(shown(g), (std::vector<int>{7, 2, 8, 10, 9, 6, 3, 1, 4, 5}));
    EXPECT_EQ(g->currentIndex().row(), 3);

    // An edited name moves its row when it is posted.
    plants->locate("Regnr", 6);
    plants->edit();
    plants->fieldByName("Plantenavn").setAsString("Ager");
    plants->post();
    EXPECT_EQ(shown(g), (std::vector<int>{7, 2, 8, 6, 10, 9, 3, 1, 4, 5}));
    EXPECT_EQ(g->currentIndex().row(), 3);
    EXPECT_EQ(currentRegnr(), 6);
}

// A click on another row posts the row typed into; the row takes its place in the
// order and the cursor is on the plant clicked, wherever that is shown now.
TEST_F(GridOrder, AClickAfterTypingLandsOnThePlantClicked) {
    openPlants(garden());
    kit::DBGrid* g = grid(false);
    g->setSort("Plantenavn", false); // 7 2 8 9 6 3 1 4 5
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1)); // Aalborg-rose
    QTest::keyClick(g, 'Z');                     // opens the cell with the letter typed
    QTest::keyClick(QApplication::focusWidget(), 'z');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(plants->isEditing());
    const QRect zinnia = g->visualRect(g->model()->index(4, 1)); // Zinnia, 6
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, zinnia.center());
    EXPECT_EQ(shown(g), (std::vector<int>{2, 8, 9, 6, 7, 3, 1, 4, 5}));
    EXPECT_EQ(currentRegnr(), 6);
    EXPECT_EQ(g->currentIndex().row(), 3);
}

// A heading clicked while a cell is open keeps what was typed there.
TEST_F(GridOrder, AHeadingClickedWithACellOpenKeepsWhatWasTyped) {
    openPlants(garden());
    kit::DBGrid* g = grid(false);
    new kit::GridShape(g, "Form3.DBGrid1");
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1)); // Ørnebregne
    QTest::keyClick(g, 'E');
    QTest::keyClick(QApplication::focusWidget(), 'g');
    clickHeading(g, 1);
    EXPECT_EQ(g->sortField(), "Plantenavn");
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "Eg");
    plants->post();
    EXPECT_EQ(shown(g), (std::vector<int>{7, 2, 8, 9, 1, 6, 3, 4, 5}));
}

using GridShapes = GridOrder;

TEST_F(GridShapes, TheMenuShowsHidesAndMovesColumnsAndEveryChoiceIsKept) {
    openPlants(garden());
    kit::DBGrid* g = grid(true);
    auto* shape = new kit::GridShape(g, "Form1.DBGrid1");
    shape->restore();
    EXPECT_EQ(shape->shownFields(), (QStringList{"Regnr", "Plantenavn", "Pris", "Plantet"}));

    // Every field is offered, the ones without a column too.
    QMenu* menu = headingMenu(g, 1);
    for (const char* field : {"Regnr.", "Plantenavn", "Familie", "Plantet", "Pris", "Notater"})
        EXPECT_NE(action(menu, field), nullptr);
    action(menu, "Plantet")->trigger(); // hidden
    menu->close();
    menu = headingMenu(g, 1);
    action(menu, "Notater")->trigger(); // a column of its own, at the end
    menu->close();
    menu = headingMenu(g, 1);
    action(menu, "Flyt kolonnen til venstre")->trigger();
    menu->close();
    menu = headingMenu(g, 2);
    action(menu, "Sorter faldende efter Pris")->trigger();
    menu->close();
    g->horizontalHeader()->resizeSection(0, 77); // as a drag of its edge
    shape->store();
    EXPECT_EQ(shape->shownFields(), (QStringList{"Plantenavn", "Regnr", "Pris", "Notater"}));
    EXPECT_EQ(shown(g).front(), 3);

    // The localizer still titles the columns by their design places.
    EXPECT_EQ(g->columns()->column(0)->fieldName(), "Regnr");
    EXPECT_EQ(g->horizontalHeader()->visualIndex(0), 1);

    // A grid made again, as the next opening of the window makes it, gets it all back.
    delete g;
    kit::DBGrid* again = grid(true);
    auto* restored = new kit::GridShape(again, "Form1.DBGrid1");
    restored->restore();
    EXPECT_EQ(restored->shownFields(), (QStringList{"Plantenavn", "Regnr", "Pris", "Notater"}));
    EXPECT_EQ(again->sortField(), "Pris");
    EXPECT_TRUE(again->sortDescending());
    EXPECT_EQ(shown(again).front(), 3);
    EXPECT_EQ(again->horizontalHeader()->sectionSize(0), 77);
    EXPECT_EQ(again->horizontalHeader()->sortIndicatorSection(), 2);

    // "Standardkolonner": the design's columns, places and widths; the order stays.
    const int designed = grid(true)->horizontalHeader()->sectionSize(0);
    menu = headingMenu(again, 1);
    action(menu, "Standardkolonner")->trigger();
    menu->close();
    EXPECT_EQ(restored->shownFields(), (QStringList{"Regnr", "Plantenavn", "Pris", "Plantet"}));
    EXPECT_EQ(again->horizontalHeader()->sectionSize(0), designed);
    EXPECT_EQ(again->sortField(), "Pris");
    QSettings kept = settings();
    EXPECT_FALSE(kept.contains("Form1.DBGrid1/Columns"));
    EXPECT_EQ(kept.value("Form1.DBGrid1/Sort").toString(), "Pris");
}

TEST_F(GridShapes, AHeadingDraggedElsewhereMovesOnlyWhereTheColumnIsShown) {
    openPlants(garden());
    kit::DBGrid* g = grid(true);
    auto* shape = new kit::GridShape(g, "Form1.DBGrid1");
    QHeaderView* header = g->horizontalHeader();
    const auto middle = [header](int column) {
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
    };
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, middle(0));
    QTest::mouseMove(header->viewport(), middle(1));
    QTest::mouseMove(header->viewport(), middle(2) + QPoint(5, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, middle(2) + QPoint(5, 0));
    EXPECT_EQ(shape->shownFields(), (QStringList{"Plantenavn", "Pris", "Regnr", "Plantet"}));
    // A drag is no click: the rows keep their order.
    EXPECT_TRUE(g->sortField().isEmpty());
    // The columns keep their design places, where the localizer titles them.
    EXPECT_EQ(g->columns()->column(0)->fieldName(), "Regnr");
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), "Regnr.");
    EXPECT_EQ(settings().value("Form1.DBGrid1/Columns").toStringList(),
              (QStringList{"Plantenavn", "Pris", "Regnr", "Plantet"}));
}

TEST_F(GridShapes, TheKeyboardOpensTheMenuOfTheCurrentColumnToSortByIt) {
    openPlants(garden());
    kit::DBGrid* g = grid(true);
    new kit::GridShape(g, "Form1.DBGrid1");
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 3)); // Plantet
    QTest::keyClick(g, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->accessibleName(), "Kolonner");
    // The first entry sorts ascending by the current column.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(g->sortField(), "Plantet");
    EXPECT_EQ(shown(g), (std::vector<int>{8, 2, 5, 4, 9, 1, 6, 3, 7}));
}

TEST_F(GridShapes, NothingKeptLeavesTheDesignAndAnUnknownFieldIsPassedOver) {
    openPlants(garden());
    {
        QSettings kept = settings();
        kept.setValue("Form1.DBGrid1/Columns", QStringList{"Gone", "Pris:90"});
        kept.setValue("Form1.DBGrid1/Sort", "Gone");
    }
    kit::DBGrid* g = grid(true);
    auto* shape = new kit::GridShape(g, "Form1.DBGrid1");
    shape->restore();
    EXPECT_EQ(shape->shownFields(), QStringList{"Pris"});
    EXPECT_TRUE(g->sortField().isEmpty());

    kit::DBGrid* fresh = grid(true);
    auto* design = new kit::GridShape(fresh, "Form2.DBGrid1");
    design->restore();
    EXPECT_EQ(design->shownFields(), (QStringList{"Regnr", "Plantenavn", "Pris", "Plantet"}));
    EXPECT_FALSE(fresh->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(shown(fresh), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace
