// Values a field refuses stay in their control: the focus stays there with the
// text selected whatever the user does to move on, until the value is taken or
// Escape brings the stored value back. Numbers refuse what they cannot hold as it
// is typed; values stored by another program that do not fit are shown as stored.
#include "db/engine_error.h"
#include "kit/buttons.h"
#include "kit/close_rule.h"
#include "kit/db_date_edit.h"
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "kit/db_navigator.h"
#include "kit/form.h"
#include "kit/image.h"
#include "kit_fixture.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <sqlite3.h>

namespace {

using db::FieldType;
using kit::MessageIcon;

class RefusedValues : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        db::TableFile::create(
            folder + "/Tal.db", fields(), {"Nr"},
            {{1, 5, 12500, QDate(2020, 4, 5), "Rose"}, {2, 3, 10000, QVariant(), "Lilje"}});
    }

    void TearDown() override {
        if (table.isActive() && table.isEditing())
            table.cancel();
        KitTest::TearDown();
    }

    static std::vector<db::FieldDef> fields() {
        return {{"Nr", FieldType::Integer},
                {"Antal", FieldType::Integer},
                {"Pris", FieldType::Currency},
                {"Plantet", FieldType::Date},
                {"Navn", FieldType::String, 20}};
    }

    void openTable() {
        table.setDatabaseName("Zudev");
        table.setTableName("Tal.db");
        for (const db::FieldDef& f : fields())
            table.addField(f);
        table.setPrimaryKey({"Nr"});
        table.open();
        source.setDataSet(&table);
    }

    // Every kind of control on one window, with a push button, a speed button that
    // closes the window as "Luk" does, and a grid of the same rows.
    void makeWindow() {
        openTable();
        const auto edit = [this](const char* name, int top, const char* field) {
            return form.add<kit::DBEdit>(
                {.name = name, .at = {10, top, 150, 21}, .source = &source, .field = field});
        };
        name = edit("DBEdit1", 10, "Navn");
        quantity = edit("DBEdit2", 40, "Antal");
        price = edit("DBEdit3", 70, "Pris");
        planted = form.add<kit::DBDateEdit>({.name = "DBDateEdit1",
                                             .at = {10, 100, 121, 21},
                                             .source = &source,
                                             .field = "Plantet"});
        save = form.add<kit::Button>({.name = "Button1", .at = {300, 10, 80, 25}, .text = "Gem"});
        luk = form.add<kit::SpeedButton>(
            {.name = "SpeedButton1", .at = {300, 40, 80, 25}, .text = "Luk"});
        QObject::connect(luk, &kit::SpeedButton::clicked, &form, [this] { form.close(); });
        navigator = form.add<kit::DBNavigator>(
            {.name = "DBNavigator1", .at = {300, 70, 240, 25}, .source = &source});
        picture = form.add<kit::Image>({.name = "Image1", .at = {300, 100, 60, 30}});
        grid = form.add<kit::DBGrid>(
            {.name = "DBGrid1", .at = {10, 140, 400, 150}, .source = &source});
        grid->columns()->add("Antal");
        grid->columns()->add("Pris");
        form.setClientSize(560, 320);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The open cell editor of the grid, or nullptr.
    QLineEdit* cellEditor() const {
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (!e->isHidden())
                return e;
        return nullptr;
    }

    // Types into a control as a user does, after clicking into it; for the grid,
    // into the current row's first cell. Returns the control holding the text.
    QLineEdit* typeInto(QWidget* control, const QString& text) {
        if (control != grid) {
            auto* edit = static_cast<QLineEdit*>(control);
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->selectAll();
            QTest::keyClicks(edit, text);
            return edit;
        }
        grid->setFocus();
        QTest::keyClick(grid, text.at(0).toLatin1());
        QLineEdit* editor = cellEditor();
        if (editor)
            QTest::keyClicks(editor, text.mid(1));
        return editor;
    }

    int errors() { return int(dialogs->texts(MessageIcon::Error).size()); }

    db::Table table;
    db::DataSource source;
    kit::Form form;
    kit::DBEdit* name = nullptr;
    kit::DBEdit* quantity = nullptr;
    kit::DBEdit* price = nullptr;
    kit::DBDateEdit* planted = nullptr;
    kit::Button* save = nullptr;
    kit::SpeedButton* luk = nullptr;
    kit::DBGrid* grid = nullptr;
    kit::DBNavigator* navigator = nullptr;
    kit::Image* picture = nullptr;
};

TEST_F(RefusedValues, TheFocusStaysWithTheTextSelectedUntilTheFieldTakesTheValue) {
    makeWindow();
    QSignalSpy saves(save, &kit::Button::clicked);
    QSignalSpy pictureClicks(picture, &kit::Image::clicked);
    QToolButton* next = navigator->findChildren<QToolButton*>().value(kit::DBNavigator::Next);
    ASSERT_NE(next, nullptr);
    struct Case {
        const char* what;
        QWidget* control;
        const char* typed; // refused when it is written
        const char* field;
        const char* valid; // typed next, over the selected text
        QVariant stored;
    };
    const Case cases[] = {
        {"date edit", planted, "3113", "Plantet", "31122025", QDate(2025, 12, 31)},
        {"whole number", quantity, "12-", "Antal", "12", 12},
        {"money", price, "1-2", "Pris", "2,50", 2.5},
        {"grid cell", grid, "4-", "Antal", "4", 4},
    };
    // Ways of moving on: each shows the refusal again and changes nothing.
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"click into another edit", [this] { QTest::mouseClick(name, Qt::LeftButton); }},
        {"click on a button", [this] { QTest::mouseClick(save, Qt::LeftButton); }},
        {"Luk", [this] { QTest::mouseClick(luk, Qt::LeftButton); }},
        {"navigator", [next] { QTest::mouseClick(next, Qt::LeftButton); }},
        {"picture", [this] { QTest::mouseClick(picture, Qt::LeftButton); }},
        {"close box", [this] { form.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* holder = typeInto(c.control, QString::fromUtf8(c.typed));
        ASSERT_NE(holder, nullptr);
        for (const auto& [how, move] : moves) {
            SCOPED_TRACE(how);
            const int before = errors();
            move();
            EXPECT_EQ(errors(), before + 1);
            EXPECT_TRUE(dialogs->texts(MessageIcon::Error).value(before).contains(c.field));
            EXPECT_EQ(QApplication::focusWidget(), holder);
            EXPECT_EQ(holder->selectionStart(), 0); // all of it (a date with its mask's blanks)
            EXPECT_EQ(holder->selectedText().trimmed(), holder->text().trimmed());
            EXPECT_TRUE(form.isVisible());
        }
        EXPECT_TRUE(dialogs->texts(MessageIcon::Question).isEmpty()); // nothing to discard
        EXPECT_EQ(saves.count(), 0);
        EXPECT_EQ(pictureClicks.count(), 0);
        EXPECT_EQ(table.recNo(), 0); // the navigator did not move on

        // What the user types next replaces the refused text, and then Tab moves on.
        QTest::keyClicks(holder, QString::fromUtf8(c.valid));
        const int before = errors();
        QTest::keyClick(holder, Qt::Key_Tab);
        EXPECT_EQ(errors(), before);
        EXPECT_NE(QApplication::focusWidget(), holder);
        EXPECT_EQ(table.fieldByName(c.field).value(), c.stored);
        table.post();
    }
}

TEST_F(RefusedValues, EscapeInTheFieldBringsTheStoredValueBack) {
    makeWindow();
    const QString stored = planted->text();
    for (QLineEdit* control : {static_cast<QLineEdit*>(planted), static_cast<QLineEdit*>(price)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        typeInto(control, "3113-");
        QTest::keyClick(control, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key_Escape);
        QTest::keyClick(control, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), control);
    }
    EXPECT_EQ(errors(), 2);
    EXPECT_EQ(planted->text(), stored);
    EXPECT_EQ(table.fieldByName("Plantet").asDate(), QDate(2020, 4, 5));
    EXPECT_EQ(table.fieldByName("Pris").asFloat(), 1.25);
    form.close();
    EXPECT_FALSE(form.isVisible());
}

// A whole number takes no decimal separator and an amount no more decimals than the
// currency's (two for kroner), typed or pasted, in an edit or a grid cell; the
// user is told why, and nothing but what was typed is stored.
TEST_F(RefusedValues, NumbersRefuseWhatTheyCannotHoldAsItIsTyped) {
    makeWindow();
    struct Case {
        const char* what;
        QWidget* control;
        const char* typed;
        const char* shown; // after typing
        const char* message;
    };
    const Case cases[] = {
        {"whole number", quantity, "2,5", "25", "'2,' er ikke gyldig i feltet 'Antal'"},
        {"grid cell", grid, "2,5", "25", "'2,' er ikke gyldig i feltet 'Antal'"},
        {"money", price, "1,2345", "1,23", "'1,234' har flere decimaler, end feltet 'Pris' tager"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        QLineEdit* edit = typeInto(c.control, QString::fromUtf8(c.typed));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown)); // the refused keys did nothing
        ASSERT_GE(errors(), 1);
        EXPECT_TRUE(dialogs->texts(MessageIcon::Error)[0].startsWith(QString::fromUtf8(c.message)))
            << dialogs->texts(MessageIcon::Error)[0].toStdString();
        QTest::keyClick(edit, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Escape);
        table.cancel();
    }

    for (kit::DBEdit* edit : {quantity, price}) {
        SCOPED_TRACE(edit->dataField().toStdString());
        dialogs->clear();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        const QString before = edit->text();
        QApplication::clipboard()->setText(edit == quantity ? "2,5" : "1,2345");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), before);
        ASSERT_EQ(errors(), 1);
        EXPECT_TRUE(dialogs->texts(MessageIcon::Error)[0].contains(edit->dataField()));
    }
    EXPECT_EQ(table.fieldByName("Antal").asInteger(), 5);
    EXPECT_EQ(table.fieldByName("Pris").asFloat(), 1.25);
}

// Values stored by another program that do not fit their field: a date that is no
// date and an amount with four decimals. Both are shown as stored, in red with the
// reason, count as stored, and stay as they are while other fields change.
TEST_F(RefusedValues, StoredValuesThatDoNotFitAreShownAsStoredAndKept) {
    {
        // Another tool stores an amount and a date the fields cannot hold as such.
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(folder + "/Tal.db").constData(), &writer),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(writer,
                               "UPDATE Tal SET Pris = 1.2345, Plantet = '31-02-2020' WHERE Nr = 1",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(writer);
    }
    makeWindow();
    table.first();
    const QColor normal = name->palette().color(QPalette::Text);
    EXPECT_EQ(planted->text(), "31-02-2020");
    EXPECT_NE(planted->palette().color(QPalette::Text), normal);
    EXPECT_TRUE(planted->toolTip().contains("31-02-2020"));
    EXPECT_TRUE(price->text().startsWith("1,2345")) << price->text().toStdString();
    EXPECT_NE(price->palette().color(QPalette::Text), normal);
    EXPECT_TRUE(price->toolTip().contains("decimaler"));
    const QModelIndex cell = grid->model()->index(0, 1);
    EXPECT_TRUE(cell.data().toString().startsWith("1,2345"));
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(table.fieldByName("Pris").asFloat(), 1.2345); // counted as stored

    // Another field changes; the two stored values are written back untouched.
    typeInto(name, "Rosa");
    QTest::mouseClick(planted, Qt::LeftButton);
    QTest::mouseClick(price, Qt::LeftButton);
    QTest::mouseClick(name, Qt::LeftButton);
    table.post();
    table.close();
    table.open();
    EXPECT_EQ(table.fieldByName("Navn").asString(), "Rosa");
    EXPECT_TRUE(table.fieldByName("Plantet").hasUnreadableValue());
    EXPECT_EQ(table.fieldByName("Plantet").displayText(), "31-02-2020");
    EXPECT_DOUBLE_EQ(table.fieldByName("Pris").asFloat(), 1.2345);
    EXPECT_EQ(planted->text(), "31-02-2020");

    // Typing a date replaces the stored text; the mark goes.
    QTest::mouseClick(planted, Qt::LeftButton);
    planted->setCursorPosition(0);
    QTest::keyClicks(planted, "01032020");
    QTest::keyClick(planted, Qt::Key_Tab);
    EXPECT_EQ(planted->palette().color(QPalette::Text), normal);
    table.post();
    EXPECT_EQ(table.fieldByName("Plantet").asDate(), QDate(2020, 3, 1));
    EXPECT_EQ(errors(), 0);
}

// A window's close step meets a refused value when the table posts: the refusal is
// shown at every close and the window stays open; only a change the table itself
// cannot save leads to the question whether to discard it.
TEST_F(RefusedValues, OnlyAChangeTheTableRefusesIsOfferedForDiscarding) {
    openTable();
    struct Case {
        const char* what;
        db::ErrorKind kind;
        int questions; // asked over three closes, each answered No
    };
    const Case cases[] = {
        {"a date that does not exist", db::ErrorKind::ValueNotValid, 0},
        {"too many decimals", db::ErrorKind::TooManyDecimals, 0},
        {"a disk that refuses the write", db::ErrorKind::WriteFailed, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        kit::CloseRule rule;
        table.edit();
        const auto post = [&c] {
            throw db::EngineError(c.kind,
                                  {.table = "Tal.db", .field = "Plantet", .value = "31.13."});
        };
        for (int close = 0; close < 3; ++close) {
            dialogs->answer(kit::Answer::No);
            EXPECT_FALSE(rule.saveRecord(table, post));
        }
        EXPECT_EQ(int(dialogs->texts(MessageIcon::Question).size()), c.questions);
        EXPECT_EQ(errors(), 3 - c.questions);
        EXPECT_EQ(table.state(), db::TableState::Edit);
        table.cancel();
    }
}

} // namespace
