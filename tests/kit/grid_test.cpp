// The data grid against real tables: following the table, moves by keyboard and
// mouse, editing, appending, dropping an empty new row, deleting, many rows.
#include "kit/buttons.h"
#include "kit/db_grid.h"
#include "kit/db_navigator.h"
#include "kit/form.h"
#include "kit/language.h"
#include "kit_fixture.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {

using kit::MessageIcon;

class Grids : public KitTest {
protected:
    // The tests address columns by number: 0 is Regnr, 1 Plantenavn, 2 Pris. A column added
    // without a caption shows its field name as header.
    kit::DBGrid* plantGrid(bool readOnly) {
        auto* grid = form.add<kit::DBGrid>(
            {.name = "DBGrid1", .at = {0, 0, 600, 300}, .source = &plantSource});
        grid->columns()->add("Regnr", "Regnr.");
        grid->columns()->add("Plantenavn");
        grid->columns()->add("Pris");
        grid->setReadOnly(readOnly);
        show();
        return grid;
    }

    kit::DBGrid* familyGrid() {
        auto* grid = form.add<kit::DBGrid>(
            {.name = "DBGrid1", .at = {0, 0, 216, 300}, .source = &familySource});
        grid->columns()->add("Familie", "Plantefamilie");
        show();
        return grid;
    }

    // Keys and focus need an active window, hence the wait. A failed ASSERT here returns from this
    // helper only; the test that called it goes on.
    void show() {
        form.setClientSize(700, 400);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The open cell editor, or nullptr (a closed one is hidden until it is deleted).
    static QLineEdit* editor(kit::DBGrid* grid) {
        // Cell editors are children of the viewport. Several can exist at once while old ones
        // await deletion, so hidden ones are skipped.
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>()) {
            if (!e->isHidden())
                return e;
        }
        return nullptr;
    }

    // Types into the current cell as a user does: the first key opens the editor.
    static void typeInCell(kit::DBGrid* grid, const QString& text) {
        // The text must not be empty, and its first character must exist in Latin-1. For
        // "Vildrose" the grid gets "V" and opens the editor, which then gets "ildrose". The text
        // stays in the open editor; the caller decides how it is committed.
        grid->setFocus();
        QTest::keyClick(grid, text.at(0).toLatin1());
        QLineEdit* e = editor(grid);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, text.mid(1));
    }

    static void clickRow(kit::DBGrid* grid, int row) {
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // grid. The row must be scrolled into view for the click to hit it.
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QStringList familyNames() const {
        // Read from the table, not from the grid, so the tests compare what was really stored.
        QStringList names;
        for (int row = 0; row < families->rowCount(); ++row)
            names.append(families->rowDisplayText(row, 0));
        return names;
    }

    // As a member of the derived class the form is destroyed before the members of KitTest, so its
    // controls go first.
    kit::Form form;
};

TEST_F(Grids, CurrentRowFollowsTheTableAndTheTableFollowsAClick) {
    openThreePlants();
    kit::DBGrid* grid = plantGrid(true);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Regnr.");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Plantenavn");
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "Lilje");
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(),
              plants->fieldByName("Pris").displayText());
    EXPECT_EQ(grid->currentIndex().row(), 0);

    // First the table moves and the grid must follow, then the click and the key move the grid and
    // the table must follow.
    plants->last();
    EXPECT_EQ(grid->currentIndex().row(), 2);
    clickRow(grid, 1);
    EXPECT_EQ(currentRegnr(), 2);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(currentRegnr(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 0);

    QTest::keyClick(grid, 'x'); // read-only: typing edits nothing
    EXPECT_EQ(plants->state(), db::TableState::Browse);
    EXPECT_EQ(editor(grid), nullptr);
}

TEST_F(Grids, ColumnsCanBeResizedAndDefaultToTheFields) {
    openFamilies({"Rosaceae"});
    auto* grid = form.add<kit::DBGrid>({.name = "DBGrid2", .source = &familySource});
    // No columns were added, so the grid makes one for the table's single field.
    EXPECT_TRUE(grid->columns()->defaults());
    ASSERT_EQ(grid->columns()->count(), 1);
    EXPECT_EQ(grid->columns()->column(0)->title()->caption(), "Familie");
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // Width is tied both ways: dragging the header changes the column object, and setting the
    // column changes the header.
    grid->horizontalHeader()->resizeSection(0, 150);
    EXPECT_EQ(grid->columns()->column(0)->width(), 150);
    grid->columns()->column(0)->setWidth(90);
    EXPECT_EQ(grid->columnWidth(0), 90);
}

TEST_F(Grids, EditingACellPutsTheTableIntoEditingAndMovingPostsIt) {
    openThreePlants();
    kit::DBGrid* grid = plantGrid(false);
    grid->setCurrentIndex(grid->model()->index(0, 1));
    typeInCell(grid, "Vildrose");
    EXPECT_EQ(plants->state(), db::TableState::Edit);
    // The key goes to the editor because that is where the focus is while a cell is open. One
    // press writes the text, posts row 0 and moves on to Regnr 2.
    QTest::keyClick(editor(grid), Qt::Key_Down); // leaving the row posts by the browse-mode rule
    EXPECT_EQ(plants->state(), db::TableState::Browse);
    EXPECT_EQ(currentRegnr(), 2);
    EXPECT_EQ(plants->rowDisplayText(0, 1), "Vildrose");

    // Opening a cell without typing changes nothing: the move cancels nothing and posts nothing.
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(plants->state(), db::TableState::Browse);
    EXPECT_EQ(currentRegnr(), 3);
}

TEST_F(Grids, PendingCellTextIsWrittenBeforeThePost) {
    openFamilies({"Liliaceae", "Rosaceae"});
    kit::DBGrid* grid = familyGrid();
    auto* navigator = form.add<kit::DBNavigator>(
        {.name = "DBNavigator1", .at = {0, 300, 216, 25}, .source = &familySource});
    navigator->setVisibleButtons(
        {kit::DBNavigator::Insert, kit::DBNavigator::Delete, kit::DBNavigator::Post});
    navigator->press(kit::DBNavigator::Insert);
    // The new row is counted before it is posted: two stored rows and one being inserted.
    EXPECT_EQ(grid->model()->rowCount(), 3);
    typeInCell(grid, "Asteraceae");
    navigator->press(kit::DBNavigator::Post); // the open cell is written first
    EXPECT_EQ(families->state(), db::TableState::Browse);
    EXPECT_EQ(familyNames(), QStringList({"Asteraceae", "Liliaceae", "Rosaceae"}));
    // The rows are ordered by key, so the posted "Asteraceae" sorts first and the grid must follow
    // it there.
    EXPECT_EQ(grid->currentIndex().row(), 0); // on the posted row in its place
}

TEST_F(Grids, DownOnTheLastRowAppendsAndAnEmptyNewRowIsDropped) {
    openFamilies({"Liliaceae", "Rosaceae"});
    kit::DBGrid* grid = familyGrid();
    // The grid starts on row 0 of two, so the first Down only moves to row 1 and the second one
    // appends, giving row 2.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(families->state(), db::TableState::Browse);
    QTest::keyClick(grid, Qt::Key_Down); // past the last row
    EXPECT_EQ(families->state(), db::TableState::Insert);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    QTest::keyClick(grid, Qt::Key_Down); // an empty new row does not append another
    EXPECT_EQ(grid->model()->rowCount(), 3);

    QTest::keyClick(grid, Qt::Key_Up); // leaving it empty drops it
    EXPECT_EQ(families->state(), db::TableState::Browse);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(familyNames(), QStringList({"Liliaceae", "Rosaceae"}));
    EXPECT_EQ(grid->currentIndex().row(), 1);

    // Dropping the new row left the grid on the last row, so a single Down appends again.
    QTest::keyClick(grid, Qt::Key_Down);
    ASSERT_EQ(families->state(), db::TableState::Insert);
    clickRow(grid, 0); // leaving by the mouse drops it as well
    EXPECT_EQ(families->state(), db::TableState::Browse);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(families->fieldByName("Familie").asString(), "Liliaceae");
    EXPECT_EQ(grid->currentIndex().row(), 0);

    // The click left the grid on row 0; Ctrl+End returns to the last row so that Down appends.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Down);
    typeInCell(grid, "Poaceae");
    QTest::keyClick(editor(grid), Qt::Key_Up); // a typed new row is posted
    // "Poaceae" was typed at the end but sorts between the other two once posted.
    EXPECT_EQ(familyNames(), QStringList({"Liliaceae", "Poaceae", "Rosaceae"}));
}

TEST_F(Grids, AFailedPostKeepsTheGridOnItsRow) {
    openFamilies({"Liliaceae", "Rosaceae"});
    kit::DBGrid* grid = familyGrid();
    // Row 0 changes from "Liliaceae" to "Rosaceae", which row 1 already holds, so the post must
    // fail.
    typeInCell(grid, "Rosaceae"); // the key of the next row
    QTest::keyClick(editor(grid), Qt::Key_Down);
    ASSERT_EQ(dialogs->texts(MessageIcon::Error).size(), 1); // the engine's key violation
    EXPECT_EQ(families->state(), db::TableState::Edit);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    // The failed post leaves an editor open on the row. One Escape is enough to bring "Liliaceae"
    // back, since no unwritten text is left to discard first.
    QTest::keyClick(editor(grid), Qt::Key_Escape); // the cell was written: this cancels the row
    EXPECT_EQ(families->state(), db::TableState::Browse);
    EXPECT_EQ(editor(grid), nullptr);
    EXPECT_EQ(familyNames(), QStringList({"Liliaceae", "Rosaceae"}));
}

TEST_F(Grids, KeyboardDeleteAsksFirst) {
    openFamilies({"Asteraceae", "Liliaceae", "Rosaceae"});
    kit::DBGrid* grid = familyGrid();
    QTest::keyClick(grid, Qt::Key_Down);
    // The answer is set before the key, because the question is asked while the key press is being
    // handled.
    dialogs->answer(kit::Answer::No);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(families->recordCount(), 3);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].buttons, kit::MessageButtons::YesNo);

    dialogs->answer(kit::Answer::Yes);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(familyNames(), QStringList({"Asteraceae", "Rosaceae"}));
    // Row 1 was deleted, and "Rosaceae" moved up into its place, so the index stays 1.
    EXPECT_EQ(grid->currentIndex().row(), 1);

    grid->setReadOnly(true);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier); // a read-only grid deletes nothing
    EXPECT_EQ(families->recordCount(), 2);
    // Still two messages: the read-only grid does not even ask.
    EXPECT_EQ(dialogs->messages.size(), 2u);
}

// With a cell open, Ctrl+Delete deletes the row as it does with the cell closed,
// wherever the text cursor stands and whatever was typed; answered No, the cell
// stays open with its text.
TEST_F(Grids, CtrlDeleteInAnOpenCellAsksAndDeletesTheRow) {
    struct Case {
        const char* what;
        Qt::Key cursor;
        const char* typed;
        bool newRow;
    };
    const Case cases[] = {
        {"cursor at the start", Qt::Key_Home, "", false},
        {"cursor at the end", Qt::Key_End, "", false},
        {"after typing", Qt::Key_End, "xyz", false},
        {"in a new row", Qt::Key_End, "Zzz", true},
    };
    openFamilies({"Asteraceae", "Brassicaceae", "Liliaceae", "Poaceae", "Rosaceae"});
    kit::DBGrid* grid = familyGrid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        families->first();
        families->next();
        const QStringList before = familyNames();
        const QString current = families->fieldByName("Familie").asString();
        if (c.newRow)
            QTest::keyClick(grid, Qt::Key_Insert);
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* cell = editor(grid);
        ASSERT_NE(cell, nullptr);
        QTest::keyClick(cell, c.cursor);
        QTest::keyClicks(cell, c.typed);
        const QString text = cell->text();
        dialogs->clear();

        dialogs->answer(kit::Answer::No);
        QTest::keyClick(cell, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(dialogs->texts(MessageIcon::Question), QStringList{"Slet denne post?"});
        ASSERT_EQ(editor(grid), cell);
        EXPECT_EQ(cell->text(), text);
        EXPECT_EQ(families->recordCount(), before.size());

        dialogs->answer(kit::Answer::Yes);
        QTest::keyClick(cell, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(editor(grid), nullptr);
        EXPECT_EQ(families->state(), db::TableState::Browse);
        QStringList after = before;
        if (!c.newRow)
            after.removeOne(current);
        EXPECT_EQ(familyNames(), after);
        EXPECT_EQ(dialogs->messages.size(), 2u);
    }
}

// In a one-field list the field is the row's name: emptying it is refused with a
// message however the cell is left, and the name stays. (A new row nothing was
// given to is dropped without a word, as the definitions window shows.)
TEST_F(Grids, AnEmptiedNameIsRefused) {
    struct Case {
        const char* what;
        int language;
        std::function<void(kit::DBGrid*)> leave;
        const char* message;
    };
    const std::vector<Case> cases{
        {"Down", -1, [](kit::DBGrid* g) { QTest::keyClick(editor(g), Qt::Key_Down); },
         "Navnet må ikke være tomt."},
        {"Enter", 0, [](kit::DBGrid* g) { QTest::keyClick(editor(g), Qt::Key_Return); },
         "The name must not be empty."},
        {"a click on another row", 1, [](kit::DBGrid* g) { clickRow(g, 0); },
         "Navnet kan ikke være tomt."},
        {"Tab", 2, [](kit::DBGrid* g) { QTest::keyClick(editor(g), Qt::Key_Tab); },
         "Namnet får inte vara tomt."},
        {"Up", 3, [](kit::DBGrid* g) { QTest::keyClick(editor(g), Qt::Key_Up); },
         "Der Name darf nicht leer sein."},
    };
    openFamilies({"Asteraceae", "Liliaceae", "Rosaceae"});
    kit::DBGrid* grid = familyGrid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::setInterfaceLanguage(c.language);
        families->first();
        families->next();
        QTest::keyClick(grid, Qt::Key_F2);
        ASSERT_NE(editor(grid), nullptr);
        QTest::keyClick(editor(grid), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor(grid), Qt::Key_Backspace);
        dialogs->clear();
        c.leave(grid);
        QApplication::processEvents(); // Enter commits the cell from the event loop
        EXPECT_EQ(dialogs->texts(MessageIcon::Error), QStringList{QString::fromUtf8(c.message)});
        if (QLineEdit* open = editor(grid))
            QTest::keyClick(open, Qt::Key_Escape);
        if (families->isEditing())
            families->cancel();
        EXPECT_EQ(familyNames(), QStringList({"Asteraceae", "Liliaceae", "Rosaceae"}));
    }
    kit::setInterfaceLanguage(-1);

    // A new row whose name was given and is then emptied is refused too.
    QTest::keyClick(grid, Qt::Key_Insert);
    typeInCell(grid, "Zzz");
    QTest::keyClick(editor(grid), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(families->state(), db::TableState::Insert);
    dialogs->clear();
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(editor(grid), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor(grid), Qt::Key_Backspace);
    QTest::keyClick(editor(grid), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(dialogs->texts(MessageIcon::Error),
              QStringList{QString::fromUtf8("Navnet må ikke være tomt.")});
    EXPECT_EQ(families->fieldByName("Familie").asString(), "Zzz");
}

// Following the table's row, reading the rows again after a filter or a save, the
// grid keeps its column and stays scrolled as far sideways as the user left it.
TEST_F(Grids, TheSidewaysPositionIsKeptOnMovesFiltersAndSaves) {
    openThreePlants();
    auto* grid =
        form.add<kit::DBGrid>({.name = "DBGrid1", .at = {0, 0, 240, 300}, .source = &plantSource});
    for (const char* field : {"Regnr", "Plantenavn", "Familie", "Plantet", "Pris", "Planlagt"})
        grid->columns()->add(field);
    show();
    QScrollBar* across = grid->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    // The cursor in the name column, then the grid scrolled to its far right, where
    // that column is out of sight.
    const QRect name = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, name.center());
    across->setValue(across->maximum());
    const int scrolled = across->value();
    ASSERT_FALSE(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));

    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"a move", [&] { plants->next(); }},
        {"a filter", [&] { plants->setFilter("Familie = 'Liliaceae'"); }},
        {"a save",
         [&] {
             plants->edit();
             plants->fieldByName("Planlagt").setAsString("Ja");
             plants->post();
         }},
        {"no filter", [&] { plants->setFilter(""); }},
        {"a deletion", [&] { plants->remove(); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        QApplication::processEvents();
        EXPECT_EQ(across->value(), scrolled);
        EXPECT_EQ(grid->currentIndex().row(), plants->recNo());
        EXPECT_EQ(grid->currentIndex().column(), 1);
    }
}

// Tab steps between the cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the
// controls after and before it, so the keyboard reaches the rest of the window.
TEST_F(Grids, CtrlTabLeavesTheGridBothWays) {
    openThreePlants();
    auto* before = form.add<kit::Button>({.name = "Button1", .at = {610, 10, 80, 25}});
    auto* grid =
        form.add<kit::DBGrid>({.name = "DBGrid1", .at = {0, 0, 600, 300}, .source = &plantSource});
    grid->columns()->add("Regnr", "Regnr.");
    grid->columns()->add("Plantenavn");
    auto* after = form.add<kit::Button>({.name = "Button2", .at = {610, 50, 80, 25}});
    show();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    ASSERT_TRUE(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->currentIndex().column(), 1);
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(after->hasFocus());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(Grids, FrozenTableLeavesTheGridAlone) {
    openThreePlants();
    kit::DBGrid* grid = plantGrid(true);
    // While controls are disabled the table moves from row 0 to 2 unseen; enabling them makes the
    // grid catch up in one step.
    plants->disableControls();
    plants->last();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    plants->enableControls();
    EXPECT_EQ(grid->currentIndex().row(), 2);
}

TEST_F(Grids, ManyRowsAreServedWithoutWidgetsPerRow) {
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(100000);
    // Numbers start at 1 and grid rows at 0, so the last row, 99999, is "Plante 100000".
    for (int i = 1; i <= 100000; ++i)
        rows.push_back({i, QStringLiteral("Plante %1").arg(i)});
    openPlants(rows);
    kit::DBGrid* grid = plantGrid(true);
    EXPECT_EQ(grid->model()->rowCount(), 100000);
    plants->last();
    EXPECT_EQ(grid->currentIndex().row(), 99999);
    EXPECT_TRUE(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
    EXPECT_EQ(grid->model()->index(99999, 1).data().toString(), "Plante 100000");
    // The bound covers every widget below the grid, far fewer than the rows, so it fails if rows
    // or cells ever get widgets of their own.
    EXPECT_LT(grid->findChildren<QWidget*>().size(), 40);
}

} // namespace
