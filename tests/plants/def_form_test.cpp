// The definitions window: the two lists with their grids and navigators, the
// duplicate warning, and what the lists mean for the registration window.
#include "db/table.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_navigator.h"
#include "kit/panel.h"
#include "localize/form_localizer.h"
#include "plants/def_form.h"
#include "reg_fixture.h"

#include <QHeaderView>
#include <QLineEdit>

namespace {

using kit::MessageIcon;

class Definitions : public RegFormTest {
protected:
    void closeWindows() override {
        def.reset();
        RegFormTest::closeWindows();
    }

    TDefForm& openDefinitions() {
        def = std::make_unique<TDefForm>(source.get());
        def->show();
        QApplication::setActiveWindow(def.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(def.get()));
        return *def;
    }

    // Types a name into the grid's current cell as a user does.
    static void typeInCell(kit::DBGrid* grid, const QString& text) {
        grid->setFocus();
        QTest::keyClick(grid, text.at(0).toLatin1());
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (!e->isHidden())
                editor = e;
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
    }

    // Inserts a new row with the navigator, types the name and posts it.
    void addWith(kit::DBGrid* grid, kit::DBNavigator* navigator, const QString& name) {
        navigator->press(kit::DBNavigator::Insert);
        typeInCell(grid, name);
        navigator->press(kit::DBNavigator::Post);
    }

    // The window's two lists: families, then plant types.
    struct ListControls {
        kit::DBGrid* grid;
        kit::DBNavigator* navigator;
        db::Table* table;
    };
    std::vector<ListControls> listControls() const {
        return {{def->DBGrid1, def->DBNavigator1, dm->FamilieTable},
                {def->DBGrid2, def->DBNavigator2, dm->TypeTable}};
    }

    QStringList offered(kit::DBLookupComboBox* box) {
        box->showPopup();
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        box->hidePopup();
        return names;
    }

    std::unique_ptr<TDefForm> def;
};

TEST_F(Definitions, TwoListsOfFixedWidthWithTheirNavigators) {
    openDefinitions();
    EXPECT_EQ(def->objectName(), "DefForm");
    EXPECT_EQ(def->caption(), "Definitioner");
    EXPECT_EQ(def->size(), QSize(433, 446));
    EXPECT_TRUE(def->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(def->windowFlags() & Qt::WindowMinimizeButtonHint);

    struct List {
        kit::Panel* panel;
        kit::DBGrid* grid;
        kit::DBNavigator* navigator;
        db::DataSource* source;
        const char* field;
        const char* title;
        int left;
    };
    const std::vector<List> lists{
        {def->Panel1, def->DBGrid1, def->DBNavigator1, dm->FamilieSource, "Familie",
         "Plantefamilie", 0},
        {def->Panel2, def->DBGrid2, def->DBNavigator2, dm->TypeSource, "Plantetype", "Plantetype",
         216},
    };
    // Made smaller, it stays at its design size: the lists keep their width.
    def->resize(200, 150);
    QApplication::processEvents();
    EXPECT_EQ(def->size(), QSize(433, 446));
    for (const QSize size : {QSize(433, 446), QSize(700, 600)}) {
        def->resize(size);
        QApplication::processEvents();
        for (const List& l : lists) {
            SCOPED_TRACE(l.field);
            EXPECT_EQ(l.panel->geometry(), QRect(l.left, 0, 216, size.height()));
            EXPECT_EQ(l.grid->parentWidget(), l.panel);
            EXPECT_EQ(l.grid->dataSource(), l.source);
            EXPECT_FALSE(l.grid->readOnly());
            ASSERT_EQ(l.grid->columns()->count(), 1);
            EXPECT_EQ(l.grid->columns()->column(0)->fieldName(), l.field);
            EXPECT_EQ(l.grid->columns()->column(0)->title()->caption(), l.title);
            EXPECT_TRUE(l.grid->confirmDelete());
            EXPECT_TRUE(l.grid->tabKeyNavigation());
            EXPECT_EQ(l.navigator->dataSource(), l.source);
            EXPECT_EQ(l.navigator->height(), 25);
            EXPECT_EQ(l.navigator->geometry().bottom(), l.panel->contentsRect().bottom());
            EXPECT_EQ(l.grid->geometry().bottom() + 1, l.navigator->geometry().top());
            for (int b = 0; b < kit::DBNavigator::kButtonCount; ++b) {
                const auto button = kit::DBNavigator::Button(b);
                EXPECT_EQ(l.navigator->isButtonVisible(button),
                          button == kit::DBNavigator::Insert ||
                              button == kit::DBNavigator::Delete ||
                              button == kit::DBNavigator::Post);
            }
        }
    }
    EXPECT_EQ(def->QFormLocalizer1->PropNames(), (QStringList{"Caption", "Hint", "Columns"}));
    EXPECT_EQ(def->QFormLocalizer1->Source(), source.get());
    EXPECT_EQ(def->findComponent(u"FormResizer1"), nullptr);
}

// A name already in the list: the data module's warning, the row stays in editing
// and the window stays open; nothing is saved.
TEST_F(Definitions, ADuplicateFamilyOrTypeIsWarnedAboutAndNotSaved) {
    openDefinitions();
    for (const ListControls& c : listControls()) {
        SCOPED_TRACE(c.table->tableName().toStdString());
        c.table->first();
        const QString existing = c.table->field(0).asString();
        const int rows = c.table->recordCount();
        dialogs->clear();
        addWith(c.grid, c.navigator, existing);
        EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{kDuplicateKeyWarning});
        EXPECT_EQ(c.table->state(), db::TableState::Insert);
        EXPECT_TRUE(def->isVisible());
        c.table->cancel();
        EXPECT_EQ(c.table->recordCount(), rows);
    }
}

TEST_F(Definitions, ANewFamilyIsOfferedAtOnceByTheRegistrationWindow) {
    openDefinitions();
    addWith(def->DBGrid1, def->DBNavigator1, "Zamiaceae");
    addWith(def->DBGrid2, def->DBNavigator2, "Palme");
    EXPECT_TRUE(dialogs->messages.empty());
    def->close();
    def.reset();

    addPlants({"Rose"});
    open();
    EXPECT_TRUE(offered(reg->DBLookupComboBox1).contains("Zamiaceae"));
    EXPECT_TRUE(offered(reg->DBLookupComboBox2).contains("Palme"));
    choose(reg->DBLookupComboBox1, "Zamiaceae");
    EXPECT_EQ(plants().fieldByName("Familie").asString(), "Zamiaceae");
    clickLuk();
    EXPECT_EQ(plants().fieldByName("Familie").asString(), "Zamiaceae");
}

// Plants keep the family as text: renaming or deleting the family here leaves them
// unchanged, and the registration window's list then shows nothing for such a plant.
TEST_F(Definitions, ARenamedOrDeletedFamilyLeavesThePlantsUnchanged) {
    db::Table& families = *dm->FamilieTable;
    families.first();
    const QString old = families.fieldByName("Familie").asString();
    addPlants({"Rose"});
    plants().edit();
    plants().fieldByName("Familie").setAsString(old);
    plants().post();

    openDefinitions();
    def->DBGrid1->setFocus();
    QTest::keyClick(def->DBGrid1, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : def->DBGrid1->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            editor = e;
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "x");
    def->DBNavigator1->press(kit::DBNavigator::Post);
    EXPECT_TRUE(families.locate("Familie", old + "x"));
    EXPECT_FALSE(families.locate("Familie", old));
    // Deleting the family as well leaves the plant as it is.
    dialogs->answer(kit::Answer::Yes);
    QTest::mouseClick(def->DBNavigator1->button(kit::DBNavigator::Delete), Qt::LeftButton);
    EXPECT_FALSE(families.locate("Familie", old + "x"));
    def.reset();

    EXPECT_EQ(plants().fieldByName("Familie").asString(), old);
    open();
    EXPECT_EQ(reg->DBLookupComboBox1->currentIndex(), -1);
    EXPECT_EQ(reg->DBLookupComboBox1->currentText(), "");
    clickLuk();
    EXPECT_EQ(plants().fieldByName("Familie").asString(), old);
}

// "+", typing and the tick, twice, as a user does it by mouse and keyboard: focus
// stays in the list being edited, the posted row stays current, the typed text goes
// into the new row, and a new row whose name is left empty is never stored.
TEST_F(Definitions, NewEntriesByMouseAndKeyboardGoIntoTheirOwnList) {
    openDefinitions();
    // Each list starts with the focus in the other one.
    def->DBGrid2->setFocus();
    for (const ListControls& c : listControls()) {
        SCOPED_TRACE(c.table->tableName().toStdString());
        const int before = c.table->recordCount();
        auto click = [&](kit::DBNavigator::Button button) {
            QTest::mouseClick(c.navigator->button(button), Qt::LeftButton);
        };
        // Each key goes where the keyboard focus is at that moment.
        auto typed = [](const QString& text) {
            for (const QChar key : text) {
                QWidget* focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                QTest::keyClick(focus, key.toLatin1());
            }
        };
        auto inGrid = [&] {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == c.grid || c.grid->isAncestorOf(focus));
        };
        for (const QString& name : {QStringLiteral("Mmmtest"), QStringLiteral("Bbbtest")}) {
            click(kit::DBNavigator::Insert);
            EXPECT_TRUE(inGrid());
            typed(name);
            click(kit::DBNavigator::Post);
            EXPECT_EQ(c.table->state(), db::TableState::Browse);
            // The posted row stays current.
            EXPECT_EQ(c.table->field(0).asString().toStdString(), name.toStdString());
            EXPECT_EQ(c.grid->currentIndex().data().toString().toStdString(), name.toStdString());
            EXPECT_TRUE(inGrid());
        }
        EXPECT_EQ(c.table->recordCount(), before + 2);
        EXPECT_TRUE(c.table->locate(c.table->field(0).fieldName(), "Mmmtest"));
        EXPECT_TRUE(c.table->locate(c.table->field(0).fieldName(), "Bbbtest"));

        // "+" and the tick without a name: nothing is stored, no message.
        dialogs->clear();
        click(kit::DBNavigator::Insert);
        click(kit::DBNavigator::Post);
        EXPECT_EQ(c.table->state(), db::TableState::Browse);
        EXPECT_EQ(c.table->recordCount(), before + 2);
        EXPECT_FALSE(c.table->locate(c.table->field(0).fieldName(), ""));
        // Only blanks count as empty too.
        click(kit::DBNavigator::Insert);
        typed("   ");
        click(kit::DBNavigator::Post);
        EXPECT_EQ(c.table->recordCount(), before + 2);
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

// Closing the window with a cell open saves what was typed; a new row left
// untouched, or only blanks typed, is dropped and never stored.
TEST_F(Definitions, ClosingMidEditSavesTheTypedTextAndDropsAnEmptyNewRow) {
    db::Table& families = *dm->FamilieTable;
    const int before = families.recordCount();
    struct Case {
        const char* what;
        const char* typed;
        bool stored;
    };
    const Case cases[] = {
        {"a typed name", "Zzztest", true},
        {"nothing typed", "", false},
        {"only blanks", "  ", false},
    };
    int expected = before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openDefinitions();
        QTest::mouseClick(def->DBNavigator1->button(kit::DBNavigator::Insert), Qt::LeftButton);
        for (const QChar key : QString::fromLatin1(c.typed))
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        def->close();
        EXPECT_FALSE(def->isVisible());
        def.reset();
        EXPECT_EQ(families.state(), db::TableState::Browse);
        expected += c.stored ? 1 : 0;
        EXPECT_EQ(families.recordCount(), expected);
        EXPECT_FALSE(families.locate("Familie", ""));
    }
    EXPECT_TRUE(families.locate("Familie", "Zzztest"));
    EXPECT_TRUE(dialogs->messages.empty());
}

// A name refused at the close (already in its list) keeps the window open with the
// warning and the typed text, while the other list's pending row is saved; a second
// close asks whether to discard the refused row, and only Yes does.
TEST_F(Definitions, ARefusedRowAtTheCloseKeepsTheWindowOpenUntilDiscarded) {
    db::Table& families = *dm->FamilieTable;
    db::Table& types = *dm->TypeTable;
    families.first();
    const QString existing = families.fieldByName("Familie").asString();
    const int familiesBefore = families.recordCount();
    openDefinitions();
    def->DBNavigator2->press(kit::DBNavigator::Insert);
    typeInCell(def->DBGrid2, "Yyytype");
    def->DBNavigator1->press(kit::DBNavigator::Insert);
    typeInCell(def->DBGrid1, existing);

    def->close();
    EXPECT_TRUE(def->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{kDuplicateKeyWarning});
    EXPECT_EQ(families.state(), db::TableState::Insert);
    EXPECT_EQ(families.fieldByName("Familie").asString(), existing);
    EXPECT_EQ(types.state(), db::TableState::Browse);
    EXPECT_TRUE(types.locate("Plantetype", "Yyytype"));

    dialogs->clear();
    dialogs->answer(kit::Answer::No);
    def->close();
    EXPECT_TRUE(def->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Question).size(), 1);
    EXPECT_EQ(families.state(), db::TableState::Insert);

    dialogs->clear();
    dialogs->answer(kit::Answer::Yes);
    def->close();
    EXPECT_FALSE(def->isVisible());
    EXPECT_EQ(families.state(), db::TableState::Browse);
    EXPECT_EQ(families.recordCount(), familiesBefore);
}

} // namespace
