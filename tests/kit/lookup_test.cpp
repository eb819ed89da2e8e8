// Lookup lists, bound to a field and unbound, choosing by mouse and keyboard.
#include "kit/db_lookup_combo_box.h"
#include "kit/form.h"
#include "kit_fixture.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

class LookupLists : public KitTest {
protected:
    // Chooses an entry the way a user does: drop the list down and click it.
    static void pick(kit::DBLookupComboBox* box, const QString& text) {
        // The list must be open before the click, since the row's rectangle comes from the
        // laid-out view.
        box->showPopup();
        // Finds the first entry with this text, so where a name occurs twice the upper one is
        // clicked.
        const int row = box->findText(text);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_GE(row, 0) << text.toStdString();
        QAbstractItemView* view = box->view();
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the view.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Opens and closes the list before reading it, so the result is what a user would see now,
    // even if the table has changed since the last time.
    static QStringList entries(kit::DBLookupComboBox* box) {
        box->showPopup();
        box->hidePopup();
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all.append(box->itemText(i));
        return all;
    }

    // Belongs to the derived class, so the form and its controls are destroyed before the tables
    // and sources of KitTest that they are bound to.
    kit::Form form;
};

TEST_F(LookupLists, BoundListShowsTheFieldAndStoresTheChoice) {
    openThreePlants();
    openFamilies({"Rosaceae", "Liliaceae", "Asteraceae"});
    auto* family = form.add<kit::DBLookupComboBox>({.name = "DBLookupComboBox1",
                                                    .at = {15, 158, 396, 21},
                                                    .source = &plantSource,
                                                    .field = "Familie"});
    // Two tables are at work: the source and field above say where a choice is stored, the list
    // source and list field say where the entries come from.
    family->setListSource(&familySource);
    family->setListField("Familie");
    form.show();

    EXPECT_EQ(family->currentText(), "Rosaceae");
    // The names were given in another order and come out sorted, which is the order of the table's
    // key.
    EXPECT_EQ(entries(family), QStringList({"Asteraceae", "Liliaceae", "Rosaceae"}));
    plants->next();
    EXPECT_EQ(family->currentText(), "Liliaceae");

    QSignalSpy clicked(family, &kit::DBLookupComboBox::clicked);
    // Nobody called edit() first: the choice itself puts the plants table in edit state and writes
    // the field, but the record is not posted yet.
    pick(family, "Asteraceae");
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(plants->state(), db::TableState::Edit);
    EXPECT_EQ(plantValue("Familie"), "Asteraceae"); // the shown value is the stored one
    EXPECT_EQ(families->fieldByName("Familie").asString(), "Asteraceae"); // the list moved
    // Posting makes Asteraceae the stored value, so the cancel further down returns to it and not
    // to Liliaceae.
    plants->post();

    plants->edit();
    plants->fieldByName("Familie").setValue("Ukendt");
    EXPECT_EQ(family->currentText(), ""); // not in the list: nothing shown
    plants->cancel();
    EXPECT_EQ(family->currentText(), "Asteraceae");
}

TEST_F(LookupLists, NewListEntriesAreOfferedAtOnce) {
    openThreePlants();
    openFamilies({"Rosaceae"});
    auto* family = form.add<kit::DBLookupComboBox>(
        {.name = "DBLookupComboBox1", .source = &plantSource, .field = "Familie"});
    family->setListSource(&familySource);
    family->setListField("Familie");
    EXPECT_EQ(entries(family), QStringList({"Rosaceae"}));
    // The entry is added through the table alone; the box is not told to reload.
    families->append();
    families->fieldByName("Familie").setValue("Liliaceae");
    families->post();
    EXPECT_EQ(entries(family), QStringList({"Liliaceae", "Rosaceae"}));
    // The second plant's family was missing from the list until the post, so the box could not
    // have shown it before.
    plants->next();
    EXPECT_EQ(family->currentText(), "Liliaceae");
}

TEST_F(LookupLists, UnboundListMovesItsTableToTheFirstMatch) {
    openPlants({{1, "Rose", "Rosaceae"},
                {2, "Lilje", "Liliaceae"},
                {3, "Rose", "Rosaceae"},
                {4, "Tulipan", "Liliaceae"}});
    // Without a source and field the box stores nothing, and a choice only moves the list's own
    // table. The underscore keeps the variable from hiding the helper pick().
    auto* pick_ =
        form.add<kit::DBLookupComboBox>({.name = "DBLookupComboBox1", .at = {540, 345, 196, 21}});
    pick_->setListSource(&plantSource);
    pick_->setListField("Plantenavn");
    form.show();
    EXPECT_EQ(pick_->currentText(), "");
    EXPECT_EQ(entries(pick_), QStringList({"Rose", "Lilje", "Rose", "Tulipan"})); // table order

    // Starts from record 4, so that ending on record 1 proves the table moved, and to the first of
    // the two Roses.
    plants->last();
    QSignalSpy clicked(pick_, &kit::DBLookupComboBox::clicked);
    pick(pick_, "Rose");
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(currentRegnr(), 1); // the first Rose
    EXPECT_EQ(pick_->keyValue(), "Rose");
    // Moving is all that happened: no edit was begun.
    EXPECT_EQ(plants->state(), db::TableState::Browse);

    pick(pick_, "Tulipan");
    EXPECT_EQ(currentRegnr(), 4);
    // A null key empties the box.
    pick_->setKeyValue(QVariant());
    EXPECT_EQ(pick_->currentText(), "");

    plants->setFilter("Familie = 'Liliaceae'");
    EXPECT_EQ(entries(pick_), QStringList({"Lilje", "Tulipan"})); // the filter applies
}

// A list over two fields shows them side by side and keeps the pair, so rows that
// share their first field are told apart and the row chosen is the row moved to,
// also when a pending row is posted first and shifts the others.
TEST_F(LookupLists, UnboundListOverTwoFieldsPicksTheRowItself) {
    openPlants({{1, "Rose", "Rosaceae"},
                {2, "Lilje", "Liliaceae"},
                {3, "Rose", "Caninae"},
                {4, "Tulipan", QVariant()},
                {5, "Skovstjerne", "Kodriverfamilien, underfamilien Myrsinoideae"}});
    auto* box =
        form.add<kit::DBLookupComboBox>({.name = "DBLookupComboBox3", .at = {10, 10, 241, 21}});
    box->setListSource(&plantSource);
    box->setListField("Plantenavn;Familie");
    box->setKeyField("Plantenavn;Familie");
    form.show();
    const QString dash = QString::fromUtf8(" – ");
    EXPECT_EQ(entries(box),
              QStringList({"Rose" + dash + "Rosaceae", "Lilje" + dash + "Liliaceae",
                           "Rose" + dash + "Caninae", "Tulipan",
                           "Skovstjerne" + dash + "Kodriverfamilien, underfamilien Myrsinoideae"}));
    EXPECT_FALSE(box->keyValue().isValid());
    // The dropped-down list is wide enough for its longest entry, wider than the box.
    box->showPopup();
    const int longest = box->view()->fontMetrics().horizontalAdvance(box->itemText(4));
    EXPECT_GT(longest, box->width());
    EXPECT_GE(box->view()->viewport()->width(), longest);
    box->hidePopup();

    pick(box, "Rose" + dash + "Caninae");
    EXPECT_EQ(currentRegnr(), 3);
    EXPECT_EQ(box->keyValue(), QVariant(QVariantList{"Rose", "Caninae"}));
    pick(box, "Rose" + dash + "Rosaceae");
    EXPECT_EQ(currentRegnr(), 1);
    pick(box, "Tulipan");
    EXPECT_EQ(currentRegnr(), 4);

    // A new row pending at the top that belongs at the end: choosing posts it, and
    // finds the row where the rows then stand.
    plants->first();
    plants->insert();
    plants->fieldByName("Regnr").setAsInteger(6);
    plants->fieldByName("Plantenavn").setAsString("Anemone");
    pick(box, "Rose" + dash + "Caninae");
    EXPECT_EQ(plants->state(), db::TableState::Browse);
    EXPECT_EQ(plants->recordCount(), 6);
    EXPECT_EQ(currentRegnr(), 3);
    EXPECT_EQ(box->currentText(), "Rose" + dash + "Caninae");
}

TEST_F(LookupLists, ArrowKeysChooseLikeAClick) {
    openThreePlants();
    openFamilies({"Asteraceae", "Liliaceae", "Rosaceae"});
    auto* family =
        form.add<kit::DBLookupComboBox>({.name = "DBLookupComboBox2", .at = {10, 40, 151, 21}});
    family->setListSource(&familySource);
    family->setListField("Familie");
    QSignalSpy clicked(family, &kit::DBLookupComboBox::clicked);
    // The list stays closed. With nothing chosen yet the first Down takes entry 0 and the next one
    // entry 1, and the list's table moves along.
    QTest::keyClick(family, Qt::Key_Down);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(family->currentText(), "Asteraceae");
    QTest::keyClick(family, Qt::Key_Down);
    EXPECT_EQ(family->currentText(), "Liliaceae");
    EXPECT_EQ(families->fieldByName("Familie").asString(), "Liliaceae");
}

// The dropped-down list opens right below its box (above it where the screen has
// no room below), shows the list's row count (8 unless the window sets another)
// and never covers the box, whatever entry is current.
TEST_F(LookupLists, TheListDropsDownBelowItsBoxWithItsRowCount) {
    QStringList names;
    // Two digits with a leading zero make the order by text equal the order by number, so "Familie
    // 30" lies at row 30.
    for (int i = 0; i < 48; ++i)
        names << QStringLiteral("Familie %1").arg(i, 2, 10, QLatin1Char('0'));
    openThreePlants();
    openFamilies(names);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        int top;  // of the box in the window
        int rows; // the window's row count; 0 keeps the kit's
        int shownRows;
        bool above;
    };
    // In the last case the box starts 120 pixels above the screen's lower end and is 21 high. That
    // leaves about 99 pixels below it, too few for eight rows of usual height, so the list has to
    // open upwards.
    const Case cases[] = {
        {"near the top", 20, 0, 8, false},
        {"27 rows", 20, 27, 27, false},
        {"near the bottom", screen.height() - 120, 0, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::Form window;
        window.setClientSize(300, screen.height() - 60);
        window.move(screen.topLeft());
        auto* box = window.add<kit::DBLookupComboBox>({.name = "DBLookupComboBox1",
                                                       .at = {10, c.top, 200, 21},
                                                       .source = &plantSource,
                                                       .field = "Familie"});
        box->setListSource(&familySource);
        box->setListField("Familie");
        if (c.rows)
            box->setProperty("DropDownRows", c.rows);
        window.show();
        // The box's place on the screen is needed below, and it is settled only once the window is
        // really shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The current entry lies deep in the list: it must not pull the list up.
        plants->edit();
        plants->fieldByName("Familie").setValue("Familie 30");

        box->showPopup();
        QAbstractItemView* view = box->view();
        // The view sits inside a popup window of its own. That window's geometry is in screen
        // coordinates, so the box is mapped to the screen as well before the two are compared.
        QWidget* popup = view->window();
        ASSERT_TRUE(popup->isVisible());
        const QRect boxRect(box->mapToGlobal(QPoint(0, 0)), box->size());
        const QRect listRect = popup->geometry();
        if (c.above)
            EXPECT_LE(listRect.bottom(), boxRect.top());
        else
            EXPECT_GE(listRect.top(), boxRect.bottom());
        // QRect's bottom is the last row of pixels inside, so a list that touches the box already
        // differs by 1: a box at 20 with height 21 ends at 40 and the list starts at 41. One more
        // pixel is allowed.
        EXPECT_LE(std::abs(c.above ? boxRect.top() - listRect.bottom()
                                   : listRect.top() - boxRect.bottom()),
                  2);
        const int rowHeight = view->sizeHintForRow(0);
        // The division drops a rest smaller than a row: 165 pixels with rows of 20 count as 8. It
        // takes all rows to be as high as the first.
        EXPECT_EQ(view->viewport()->height() / rowHeight, c.shownRows);
        // With eight rows shown, row 30 is visible only if the list scrolled to it.
        EXPECT_EQ(view->currentIndex().row(), 30); // the current entry is in sight
        EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        box->hidePopup();
        // Ends the edit, so the next case can begin its own from the stored record.
        plants->cancel();
    }
}

} // namespace
