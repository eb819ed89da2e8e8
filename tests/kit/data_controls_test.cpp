// Bound controls against a real table: typing enters editing, pending text is
// written before the table posts, stored values, dates, the navigator, freezing.
#include "kit/db_check_box.h"
#include "kit/db_date_edit.h"
#include "kit/db_edit.h"
#include "kit/db_memo.h"
#include "kit/db_navigator.h"
#include "kit/db_text.h"
#include "kit/edit.h"
#include "kit/form.h"
#include "kit/handlers.h"
#include "kit_fixture.h"

#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QValidator>
#include <sqlite3.h>

namespace {

using kit::MessageIcon;

// The form belongs to this derived class, so by C++ rules it is destroyed before anything KitTest
// itself owns. Tests therefore add controls to it and keep only the plain pointers that add
// returns.
class BoundControls : public KitTest {
protected:
    // Qt gives the keyboard focus only inside an active window, so a test that depends on entering
    // or leaving a control calls this before setFocus.
    void showForm() {
        form.setClientSize(500, 400);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Closing and opening again makes later reads come from what the table stored rather than from
    // the row in hand. The current row is not kept for the caller, who locates the row it wants
    // afterwards.
    void reopen() {
        plants->close();
        plants->open();
    }

    kit::Form form;
};

TEST_F(BoundControls, TypingEntersEditingAndIsPostedWithTheRow) {
    openThreePlants();
    auto* name = form.add<kit::DBEdit>({.name = "DBEdit1",
                                        .at = {15, 80, 336, 21},
                                        .source = &plantSource,
                                        .field = "Plantenavn"});
    EXPECT_EQ(name->text(), "Rose");
    // The field's width of 30 characters limits what can be typed.
    QString longer(31, u'a');
    // validate takes the text and the cursor position by non-const reference, so both must be
    // named variables. The text has 31 characters, one more than the limit.
    int position = 0;
    ASSERT_NE(name->validator(), nullptr);
    EXPECT_EQ(name->validator()->validate(longer, position), QValidator::Invalid);

    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, "n");
    EXPECT_EQ(plants->state(), db::TableState::Edit);
    EXPECT_TRUE(name->modified());
    EXPECT_EQ(plantValue("Plantenavn"), "Rose"); // pending until the post
    plants->post();
    EXPECT_EQ(plantValue("Plantenavn"), "Rosen");
    EXPECT_FALSE(name->modified());

    plants->next();
    EXPECT_EQ(name->text(), "Lilje");
    // No End key is sent this time. The row must read "Liljex" below, so the cursor has to stand
    // behind the text once the control has loaded a new row.
    QTest::keyClicks(name, "x");
    plants->next(); // the browse-mode rule posts the typed text
    EXPECT_EQ(name->text(), "Tulipan");
    reopen();
    // The move that posted the text went on to row 3, so the changed row has to be found again by
    // its key.
    plants->locate("Regnr", 2);
    EXPECT_EQ(plantValue("Plantenavn"), "Liljex");
}

// With no row to edit, the first key has to start an insert instead of an edit. The new row has no
// key value yet, so the test supplies Regnr before posting.
TEST_F(BoundControls, TypingIntoAnEmptyTableStartsANewRow) {
    openPlants({});
    auto* name =
        form.add<kit::DBEdit>({.name = "DBEdit1", .source = &plantSource, .field = "Plantenavn"});
    QTest::keyClicks(name, "Rose");
    EXPECT_EQ(plants->state(), db::TableState::Insert);
    // The first letter is the one that starts the insert, and loading the blank row must not
    // swallow it: the text is "Rose", not "ose".
    EXPECT_EQ(name->text(), "Rose");
    // Setting another field while the name is still pending must not reload the edit from the row,
    // or the typed name would be lost before the post.
    plants->fieldByName("Regnr").setValue(1);
    plants->post();
    EXPECT_EQ(plants->recordCount(), 1);
    EXPECT_EQ(plantValue("Plantenavn"), "Rose");
}

// Typed text has two ways out short of a post: Escape puts the field's value back into the edit,
// and moving the focus writes the text into the row. The second control is there to take the
// focus.
TEST_F(BoundControls, EscapeDropsTypedTextAndFocusLossWritesIt) {
    openThreePlants();
    auto* name = form.add<kit::DBEdit>({.name = "DBEdit1",
                                        .at = {10, 10, 200, 21},
                                        .source = &plantSource,
                                        .field = "Plantenavn"});
    auto* other = form.add<kit::DBEdit>(
        {.name = "DBEdit2", .at = {10, 40, 200, 21}, .source = &plantSource, .field = "Familie"});
    showForm();
    name->setFocus();
    QTest::keyClicks(name, "X");
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(name->text(), "Rose");
    EXPECT_FALSE(name->modified());

    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, "!");
    other->setFocus(); // leaving the edit writes the field, the row stays in editing
    EXPECT_EQ(plantValue("Plantenavn"), "Rose!");
    EXPECT_EQ(plants->state(), db::TableState::Edit);
    EXPECT_EQ(other->text(), "Rosaceae"); // untouched
    // By now "Rose!" is in the row and no longer just in the edit, so it takes the table's cancel
    // to bring "Rose" back; the edit follows.
    plants->cancel();
    EXPECT_EQ(name->text(), "Rose");
}

TEST_F(BoundControls, BadInputStopsThePostWithTheFieldsError) {
    openThreePlants();
    auto* search = form.add<kit::Edit>({.name = "Edit1", .at = {10, 40, 116, 21}});
    auto* price = form.add<kit::DBEdit>(
        {.name = "DBEdit20", .at = {10, 10, 116, 21}, .source = &plantSource, .field = "Pris"});
    showForm();
    // Focus goes to the plain edit first, so that the price is read without focus, in its display
    // form, before it is entered and changes to its edit form.
    search->setFocus();
    EXPECT_EQ(price->text(), plants->fieldByName("Pris").displayText()); // in the currency form
    price->setFocus();
    EXPECT_EQ(price->text(), plants->fieldByName("Pris").editText()); // plain while editing
    price->selectAll();
    // Digits and a minus are each accepted by a number field, so "12-5" gets past the check on
    // single characters and fails only when the post turns the text into a number.
    QTest::keyClicks(price, "12-5");
    // The pending text is converted as part of the post, so the failure comes out of post itself.
    // runHandler reports it as false, and the message lands in the fixture's list of dialogs.
    EXPECT_FALSE(kit::runHandler([&] { plants->post(); }));
    ASSERT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_TRUE(dialogs->texts(MessageIcon::Error)[0].contains("Pris"));
    EXPECT_EQ(plants->state(), db::TableState::Edit); // nothing posted
    EXPECT_EQ(price->text(), "12-5");                 // what was typed stays

    price->selectAll();
    // The comma is the decimal sign here, so the same edit now converts to 12.5 and the row that
    // was held in editing can be posted.
    QTest::keyClicks(price, "12,5");
    plants->post();
    EXPECT_DOUBLE_EQ(plants->fieldByName("Pris").asFloat(), 12.5);
}

// Number fields take, as typed or pasted, only what can be part of a number; the
// text fields beside them take anything.
TEST_F(BoundControls, NumberFieldsRefuseCharactersThatCanNeverBeInANumber) {
    using db::FieldType;
    db::TableFile::create(folder + "/Tal.db",
                          {{"Nr", FieldType::Integer},
                           {"Antal", FieldType::Float},
                           {"Pris", FieldType::Currency},
                           {"Navn", FieldType::String, 20}},
                          {"Nr"}, {{1, 2.5, 10000, "Rose"}});
    db::Table numbers;
    numbers.setDatabaseName("Zudev");
    numbers.setTableName("Tal.db");
    numbers.addField({"Nr", FieldType::Integer});
    numbers.addField({"Antal", FieldType::Float});
    numbers.addField({"Pris", FieldType::Currency});
    numbers.addField({"Navn", FieldType::String, 20});
    numbers.setPrimaryKey({"Nr"});
    numbers.open();
    db::DataSource source;
    source.setDataSet(&numbers);
    struct Case {
        const char* field;
        const char* typed;
        const char* shown; // in the Danish locale
    };
    // The filter looks at single characters and not at the whole. In "1x2.3,4 -" the integer field
    // drops the x and the comma but keeps the point, the space and the minus, giving "12.34 -".
    // The float field keeps the comma and drops the letters, so "tre 3,5e2" becomes " 3,52". The
    // currency field also lets brackets, "kr." and "DKK" through and drops just the exclamation
    // mark.
    const Case cases[] = {
        {"Nr", "1x2.3,4 -", "12.34 -"},
        {"Antal", "tre 3,5e2", " 3,52"},
        {"Pris", "(kr. 1.250,50) DKK!", "(kr. 1.250,50) DKK"},
        {"Navn", "Rose 3,5!", "Rose 3,5!"},
    };
    int top = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto* edit = form.add<kit::DBEdit>({.name = QString("DBEdit_") + c.field,
                                            .at = {10, top, 200, 21},
                                            .source = &source,
                                            .field = c.field});
        top += 30;
        showForm();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        // Everything is selected, so an accepted paste would replace the whole text. None of the
        // letters in "abc" fits a number field, and the refused paste must leave the selected text
        // standing instead of deleting it.
        edit->selectAll();
        QApplication::clipboard()->setText("abc");
        edit->paste();
        // Wrapping "Navn" in a QString makes this compare the letters; two plain const char
        // pointers would be compared by address.
        EXPECT_EQ(edit->text(), c.field == QString("Navn") ? "abc" : QString::fromUtf8(c.shown));
    }
    // Drops what was typed into the row instead of posting it, before the table goes out of scope.
    numbers.cancel();
}

TEST_F(BoundControls, MemoTypesTabsAndKeepsLines) {
    openThreePlants();
    auto* memo = form.add<kit::DBMemo>(
        {.name = "DBMemo1", .at = {10, 10, 300, 100}, .source = &plantSource, .field = "Notater"});
    EXPECT_EQ(memo->toPlainText(), "Rød\nDuftende");
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Ctrl+End goes to the end of the whole text, where End alone would stop at the end of the
    // current line. Return and Tab then add "\n\t" in front of "Sol".
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Tab);
    QTest::keyClicks(memo, "Sol");
    EXPECT_EQ(plants->state(), db::TableState::Edit);
    plants->post();
    EXPECT_EQ(plantValue("Notater"), "Rød\nDuftende\n\tSol");
}

// Tab types a tab in a memo; Ctrl+Tab and Ctrl+Shift+Tab leave it without typing.
TEST_F(BoundControls, MemoIsLeftByCtrlTab) {
    openThreePlants();
    auto* before = form.add<kit::Edit>({.name = "Edit1", .at = {10, 10, 100, 21}});
    auto* memo = form.add<kit::DBMemo>(
        {.name = "DBMemo1", .at = {10, 40, 300, 100}, .source = &plantSource, .field = "Notater"});
    auto* after = form.add<kit::Edit>({.name = "Edit2", .at = {10, 150, 100, 21}});
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    memo->setFocus();
    ASSERT_TRUE(memo->hasFocus());
    // Focus moves in the order the controls were added: Edit1, the memo, Edit2. Ctrl+Tab from the
    // memo must therefore land on Edit2, and the way back on Edit1.
    QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), after);
    memo->setFocus();
    // Qt reports Tab with Shift held as the separate key Backtab, so that is the key to send.
    QTest::keyClick(memo, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(memo->toPlainText(), "Rød\nDuftende");
    // Still browsing shows that neither key reached the memo as input, since a typed tab would
    // have put the table into editing.
    EXPECT_EQ(plants->state(), db::TableState::Browse);
}

TEST_F(BoundControls, TextFollowsTheRecord) {
    openThreePlants();
    auto* number = form.add<kit::DBText>(
        {.name = "DBText1", .at = {916, 20, 65, 17}, .source = &plantSource, .field = "Regnr"});
    EXPECT_EQ(number->text(), "1");
    EXPECT_EQ(number->size(), QSize(65, 17));
    plants->last();
    EXPECT_EQ(number->text(), "3");
    // The label must empty itself for the blank new row and then show the value set from code
    // straight away, without waiting for a post.
    plants->insert();
    EXPECT_EQ(number->text(), "");
    plants->fieldByName("Regnr").setValue(12);
    EXPECT_EQ(number->text(), "12");
}

// The box maps a text field to two states: "Ja" is checked, while "Nej", no value and any other
// text tried here are unchecked. The three rows supply the first three cases, and setValue adds
// the rest.
TEST_F(BoundControls, CheckBoxStoresItsTwoTexts) {
    openThreePlants();
    auto* planned = form.add<kit::DBCheckBox>({.name = "DBCheckBox1",
                                               .at = {300, 120, 95, 17},
                                               .text = "Planlagt",
                                               .source = &plantSource,
                                               .field = "Planlagt"});
    EXPECT_TRUE(planned->isChecked()); // "Ja"
    planned->click();
    EXPECT_EQ(plants->state(), db::TableState::Edit);
    EXPECT_EQ(plantValue("Planlagt"), "Nej"); // written at once
    plants->post();

    plants->next();
    EXPECT_FALSE(planned->isChecked()); // "Nej"
    plants->next();
    EXPECT_FALSE(planned->isChecked()); // no value
    // A click on a row without a value goes to checked and stores "Ja", so the missing value
    // behaves like "Nej" and is no third state.
    planned->click();
    EXPECT_EQ(plantValue("Planlagt"), "Ja");
    plants->fieldByName("Planlagt").setValue("JA");
    EXPECT_TRUE(planned->isChecked()); // letter case ignored
    plants->fieldByName("Planlagt").setValue("Måske");
    EXPECT_FALSE(planned->isChecked());
}

TEST_F(BoundControls, DateEditStoresEmptyAndRefusesIncompleteDates) {
    openThreePlants();
    auto* planted = form.add<kit::DBDateEdit>({.name = "DBDateEdit1",
                                               .at = {15, 587, 121, 21},
                                               .source = &plantSource,
                                               .field = "Plantet"});
    // The expected texts are built with the control's own format, so the test does not depend on
    // how dates are written on the machine.
    const QString format = kit::DateEdit::dateFormat();
    EXPECT_EQ(planted->date(), QDate(2020, 4, 5));
    EXPECT_EQ(planted->text(), QDate(2020, 4, 5).toString(format));

    planted->selectAll();
    QTest::keyClick(planted, Qt::Key_Delete);
    EXPECT_TRUE(planted->isEmpty());
    plants->post();
    // An emptied date is posted as an invalid QVariant, so empty is a legal value, unlike a date
    // that is only partly typed.
    EXPECT_FALSE(plantValue("Plantet").isValid()); // no date

    const QString typed = QDate(2021, 6, 7).toString(format);
    planted->setCursorPosition(0);
    // Six characters leave the date unfinished. The edit is then neither empty nor valid, and the
    // post has to refuse it rather than store an empty date.
    QTest::keyClicks(planted, typed.left(6));
    EXPECT_FALSE(planted->date().isValid());
    EXPECT_FALSE(kit::runHandler([&] { plants->post(); }));
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_EQ(plants->state(), db::TableState::Edit);

    // Typing starts again at the first position, and the full date has to replace the partial one
    // left by the refused post.
    planted->setCursorPosition(0);
    QTest::keyClicks(planted, typed);
    plants->post();
    EXPECT_EQ(plantValue("Plantet").toDate(), QDate(2021, 6, 7));
}

TEST_F(BoundControls, NavigatorDeleteAsksAndOnlyYesDeletes) {
    openThreePlants();
    auto* navigator = form.add<kit::DBNavigator>({.name = "DBNavigator1",
                                                  .at = {437, 693, 479, 25},
                                                  .source = &plantSource,
                                                  .hint = "Slet denne plante"});
    navigator->setVisibleButtons({kit::DBNavigator::Delete});
    EXPECT_EQ(navigator->toolTip(), "Slet denne plante");

    // The answer must be queued before the click, because the question is asked and answered while
    // click is still running.
    dialogs->answer(kit::Answer::No);
    navigator->button(kit::DBNavigator::Delete)->click();
    EXPECT_EQ(plants->recordCount(), 3);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(dialogs->messages[0].buttons, kit::MessageButtons::YesNo);

    dialogs->answer(kit::Answer::Yes);
    navigator->button(kit::DBNavigator::Delete)->click();
    EXPECT_EQ(plants->recordCount(), 2);
    // With row 1 gone, the row after it becomes the current one.
    EXPECT_EQ(currentRegnr(), 2);
    reopen();
    EXPECT_EQ(plants->recordCount(), 2);
}

// The Post button is enabled only while there is something to post: off when browsing, on after
// Insert, off again after the post. press runs the button's action without a mouse click.
TEST_F(BoundControls, NavigatorInsertAndPostFollowTheState) {
    openFamilies({"Rosaceae"});
    auto* navigator = form.add<kit::DBNavigator>({.name = "DBNavigator1", .source = &familySource});
    navigator->setVisibleButtons(
        {kit::DBNavigator::Insert, kit::DBNavigator::Delete, kit::DBNavigator::Post});
    EXPECT_FALSE(navigator->isButtonEnabled(kit::DBNavigator::Post));
    navigator->press(kit::DBNavigator::Insert);
    EXPECT_EQ(families->state(), db::TableState::Insert);
    EXPECT_TRUE(navigator->isButtonEnabled(kit::DBNavigator::Post));
    families->fieldByName("Familie").setValue("Liliaceae");
    navigator->press(kit::DBNavigator::Post);
    EXPECT_EQ(families->recordCount(), 2);
    EXPECT_FALSE(navigator->isButtonEnabled(kit::DBNavigator::Post));

    families->insert();
    families->fieldByName("Familie").setValue("Rosaceae");
    navigator->press(kit::DBNavigator::Post); // a duplicate key: the engine's error is shown
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    // The refused row stays in insert, so the key can be corrected and posted again.
    EXPECT_EQ(families->state(), db::TableState::Insert);
}

TEST_F(BoundControls, FrozenTableDoesNotRepaintItsControls) {
    openThreePlants();
    auto* name =
        form.add<kit::DBEdit>({.name = "DBEdit1", .source = &plantSource, .field = "Plantenavn"});
    auto* number =
        form.add<kit::DBText>({.name = "DBText1", .source = &plantSource, .field = "Regnr"});
    auto* planned = form.add<kit::DBCheckBox>(
        {.name = "DBCheckBox1", .source = &plantSource, .field = "Planlagt"});
    // While frozen, the table moves from row 1 to row 3 and the controls go on showing row 1.
    // enableControls then has to refresh all three by itself, since no further move follows it.
    plants->disableControls();
    plants->next();
    plants->next();
    EXPECT_EQ(name->text(), "Rose");
    EXPECT_EQ(number->text(), "1");
    EXPECT_TRUE(planned->isChecked());
    plants->enableControls();
    EXPECT_EQ(name->text(), "Tulipan");
    EXPECT_EQ(number->text(), "3");
    EXPECT_FALSE(planned->isChecked());
}

TEST_F(BoundControls, CalculatedFieldFollowsTheFieldsItIsMadeOf) {
    using db::FieldType;
    // Currency values are given here in ten-thousandths: 100000 is a price of 10, which is why an
    // Antal of 3 gives an Ialt of 30.0 below.
    std::unique_ptr<db::Table> materials = makeTable(
        "Materialer.db",
        {{"Nr", FieldType::Integer}, {"Antal", FieldType::Integer}, {"Pris", FieldType::Currency}},
        {"Nr"}, {{1, 2, 100000}});
    // Ialt is not among the columns the table was made with. The last argument marks it as
    // calculated, so its value comes from the handler below, and it is added before the table is
    // opened.
    materials->addField({"Ialt", FieldType::Currency, 0, true});
    materials->setOnCalcFields([](db::Table& t) {
        t.fieldByName("Ialt").setAsFloat(t.fieldByName("Antal").asInteger() *
                                         t.fieldByName("Pris").asFloat());
    });
    materials->open();
    db::DataSource source;
    source.setDataSet(materials.get());
    {
        // The window has its own block, so that it and its controls are gone before the table is
        // closed and before the source they are bound to is destroyed.
        kit::Form window;
        auto* count =
            window.add<kit::DBEdit>({.name = "DBEdit14", .source = &source, .field = "Antal"});
        auto* total =
            window.add<kit::DBEdit>({.name = "DBEdit2", .source = &source, .field = "Ialt"});
        EXPECT_TRUE(total->isReadOnly()); // a calculated field cannot be typed
        EXPECT_EQ(total->text(), materials->fieldByName("Ialt").displayText());
        count->selectAll();
        QTest::keyClicks(count, "3");
        // The pending "3" has to be written to Antal before Ialt is worked out. In the other order
        // the total would still be 2 times 10, that is 20.
        materials->post();
        EXPECT_DOUBLE_EQ(materials->fieldByName("Ialt").asFloat(), 30.0);
        EXPECT_EQ(total->text(), materials->fieldByName("Ialt").displayText());
        // Only the leading digits are compared, because the rest of the text depends on the
        // currency format.
        EXPECT_TRUE(total->text().startsWith("30"));
    }
    materials->close();
}

TEST_F(BoundControls, CalculatedAndClosedFieldsCannotBeTyped) {
    openThreePlants();
    auto* name =
        form.add<kit::DBEdit>({.name = "DBEdit1", .source = &plantSource, .field = "Plantenavn"});
    name->setReadOnly(true);
    QTest::keyClicks(name, "x");
    EXPECT_EQ(plants->state(), db::TableState::Browse);
    EXPECT_EQ(name->text(), "Rose");
    plants->close();
    // Closing the table empties the edit instead of leaving the last row's text standing.
    EXPECT_EQ(name->text(), "");
    EXPECT_TRUE(name->isReadOnly());
}

} // namespace

TEST_F(BoundControls, TextWidthsCountCharactersAndUnreadableValuesAreMarked) {
    using db::FieldType;
    db::TableFile::create(folder + "/Tekst.db",
                          {{"Nr", FieldType::Integer}, {"Navn", FieldType::String, 5}}, {"Nr"},
                          {{1, "Rose"}});
    {
        // Another tool wrote text into the number field of a second row.
        sqlite3* writer = nullptr;
        // The row is written through SQLite directly because it has to hold a value of the wrong
        // type. SQLite keeps text that cannot be converted even in a number column, so "to" is
        // stored as it is.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(folder + "/Tekst.db").constData(), &writer),
                  SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(writer, "INSERT INTO Tekst (Nr) VALUES ('to')", nullptr, nullptr, nullptr),
            SQLITE_OK);
        // The separate connection is closed before the table is opened, so the table finds the
        // finished row and no other user of the file.
        sqlite3_close(writer);
    }
    db::Table texts;
    texts.setDatabaseName("Zudev");
    texts.setTableName("Tekst.db");
    texts.addField({"Nr", FieldType::Integer});
    texts.addField({"Navn", FieldType::String, 5});
    texts.open();
    db::DataSource source;
    source.setDataSet(&texts);
    auto* number = form.add<kit::DBEdit>(
        {.name = "DBEdit1", .at = {10, 10, 200, 21}, .source = &source, .field = "Nr"});
    auto* name = form.add<kit::DBEdit>(
        {.name = "DBEdit2", .at = {10, 40, 200, 21}, .source = &source, .field = "Navn"});
    showForm();
    ASSERT_TRUE(texts.locate("Navn", "Rose"));
    // The usual colour is taken on the row with a readable number, so that the mark on the other
    // row can be told from it and seen to go away again.
    const QColor normal = number->palette().color(QPalette::Text);
    texts.last();
    EXPECT_EQ(number->text(), "to");
    EXPECT_NE(number->palette().color(QPalette::Text), normal);
    texts.first();
    EXPECT_EQ(number->palette().color(QPalette::Text), normal);

    const QString flower = QString::fromUtf8("\xF0\x9F\x8C\xB7"); // one character, two units
    name->setFocus();
    name->selectAll();
    // Five such characters make ten QString units. A limit counted in units would cut the paste in
    // half, while one counted in characters takes all five and refuses the x typed after them.
    QApplication::clipboard()->setText(flower.repeated(5));
    name->paste();
    EXPECT_EQ(name->text(), flower.repeated(5));
    QTest::keyClicks(name, "x");
    EXPECT_EQ(name->text(), flower.repeated(5)) << "a sixth character";
    texts.post();
    EXPECT_EQ(texts.fieldByName("Navn").asString(), flower.repeated(5));
}
