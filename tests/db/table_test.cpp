/*
 * Drives a table object through reading, moving, editing, searching, calculating and notifying
 * bound controls, against real files. Most tests start from the same three rows, open the table,
 * change values through its fields, and close and reopen it where the stored result matters. An
 * edit, insert or append starts a pending change that post or cancel ends; other operations settle
 * it first. When a post fails, the state and the typed values stay, so the caller can correct them
 * and post again.
 */
#include "db_fixture.h"

#include <QDate>
#include <QFile>

using db::EngineError;
using db::FieldType;
using db::TableState;

namespace {

// Given out of key order on purpose. Once opened, the rows stand as 1, 2, 3 at record numbers 0,
// 1, 2, which the cursor checks rely on. The empty values leave a date, a price and notes unset.
std::vector<std::vector<QVariant>> threePlants() {
    return {{3, "Tulipan", "Liljefamilien", QDate(2024, 4, 1), 12.5, {}},
            {1, "Rose", "Rosenfamilien", QDate(2023, 5, 2), {}, "Duftende"},
            {2, "Æblerose", "Rosenfamilien", {}, 3.0, {}}};
}

} // namespace

TEST_F(DbTest, RowsAreReadInKeyOrderAndSurviveReopening) {
    auto plants = makePlants(threePlants());
    plants->open();
    EXPECT_EQ(column(*plants, "Regnr"), (std::vector<int>{1, 2, 3}));
    plants->append();
    // Zero is an ordinary key, not a missing one: the row appended at the end comes first after
    // reopening.
    plants->fieldByName("Regnr").setAsInteger(0);
    plants->fieldByName("Plantenavn").setAsString("Ny");
    plants->post();
    plants->close();
    plants->open();
    EXPECT_EQ(column(*plants, "Regnr"), (std::vector<int>{0, 1, 2, 3}));
    plants->first();
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "Ny");
}

TEST_F(DbTest, TextKeysSortAsADanishUserExpects) {
    // Upper and lower case sort together, and æ, ø, å follow z in that order. Plain code order
    // would put zinnia after Aster but before Åkandefamilien, and Å before Ø before æ, the reverse
    // of what is expected here.
    auto families = makeTable("Familie.db", {{"Familie", FieldType::String}}, {"Familie"},
                              {{"Åkandefamilien"},
                               {"ærtefamilien"},
                               {"Ørnebregne"},
                               {"zinnia"},
                               {"Aster"},
                               {"bøg"},
                               {"Ask"}});
    families->open();
    EXPECT_EQ(texts(*families, "Familie"),
              (QStringList{"Ask", "Aster", "bøg", "zinnia", "ærtefamilien", "Ørnebregne",
                           "Åkandefamilien"}));
}

TEST_F(DbTest, CursorFlagsFollowTheMoves) {
    auto plants = makePlants(threePlants());
    plants->open();
    EXPECT_TRUE(plants->bof());
    EXPECT_FALSE(plants->eof());
    plants->next();
    plants->next();
    // Record numbers count from 0, so two moves reach the last of three rows. Standing there is
    // not yet eof; only a move that finds no further row sets it.
    EXPECT_EQ(plants->recNo(), 2);
    EXPECT_FALSE(plants->eof());
    plants->next(); // no row after the last: stays, eof
    EXPECT_TRUE(plants->eof());
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 3);
    plants->prior();
    EXPECT_FALSE(plants->eof());
    plants->first();
    plants->prior();
    EXPECT_TRUE(plants->bof());
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 1);
    // Unlike stepping onto the last row with next, last sets eof at once.
    plants->last();
    EXPECT_TRUE(plants->eof());
    // From row 2 this asks for row -3; the cursor stops at row 0 and bof is set.
    plants->moveBy(-5);
    EXPECT_TRUE(plants->bof());
    EXPECT_EQ(plants->recNo(), 0);
}

TEST_F(DbTest, EmptyTable) {
    auto plants = makePlants();
    plants->open();
    EXPECT_TRUE(plants->bof());
    EXPECT_TRUE(plants->eof());
    EXPECT_TRUE(plants->isEmpty());
    EXPECT_EQ(plants->recNo(), -1);
    // With no current row the fields give 0, empty text and an invalid date, and do not throw.
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 0);
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "");
    EXPECT_FALSE(plants->fieldByName("Plantet").asDate().isValid());
    try {
        plants->remove();
        FAIL() << "delete on an empty table must fail";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.errorCode(), db::InvalidOperation);
    }
    // Editing an empty table starts an insert.
    plants->edit();
    EXPECT_EQ(plants->state(), TableState::Insert);
    // The pending row counts in rowCount but not in recordCount, which covers saved rows only.
    EXPECT_EQ(plants->recordCount(), 0);
    EXPECT_EQ(plants->rowCount(), 1);
}

TEST_F(DbTest, InsertPostCancelAndDelete) {
    auto plants = makePlants(threePlants());
    plants->open();
    plants->next(); // on 2
    plants->insert();
    EXPECT_EQ(plants->recNo(), 1); // shown before the row that was current
    EXPECT_TRUE(plants->isPendingRow(1));
    EXPECT_EQ(plants->recordCount(), 3);
    plants->fieldByName("Regnr").setAsInteger(10);
    plants->post();
    EXPECT_EQ(plants->state(), TableState::Browse);
    // Key 10 sorts after 1, 2 and 3, so the cursor follows the row from its pending place 1 to
    // record 3.
    EXPECT_EQ(plants->recNo(), 3); // the posted row in its key place
    EXPECT_EQ(plants->recordCount(), 4);

    plants->first();
    plants->insert();
    plants->fieldByName("Regnr").setAsInteger(11);
    plants->remove(); // delete while inserting abandons the insert
    EXPECT_EQ(plants->state(), TableState::Browse);
    // Key 11 was never saved, and the row that was current before the insert has not been deleted
    // in its place.
    EXPECT_EQ(column(*plants, "Regnr"), (std::vector<int>{1, 2, 3, 10}));

    plants->first();
    plants->next();
    plants->edit();
    plants->fieldByName("Plantenavn").setAsString("Ændret");
    // Cancel restores the old name and stays on the row, so the remove below deletes plant 2.
    plants->cancel();
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "Æblerose");

    plants->remove(); // deletes 2, moves to the next row
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 3);
    plants->last();
    // The rows are now 1, 3 and 10; deleting 10 leaves 3 as the last.
    plants->remove(); // deletes the last, moves to the new last
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 3);
    plants->close();
    plants->open();
    EXPECT_EQ(column(*plants, "Regnr"), (std::vector<int>{1, 3}));
    EXPECT_THROW(plants->post(), EngineError); // not editing
}

// The browse-mode rule: before a move, an insert, an edit, a delete or a filter change,
// a pending change is posted when a field changed and cancelled otherwise.
TEST_F(DbTest, BrowseModeRuleSettlesPendingChanges) {
    struct Case {
        const char* name;
        std::function<void(db::Table&)> operation;
    };
    const std::vector<Case> cases = {
        {"next", [](db::Table& t) { t.next(); }},
        {"first", [](db::Table& t) { t.first(); }},
        {"last", [](db::Table& t) { t.last(); }},
        {"locate", [](db::Table& t) { t.locate("Regnr", 1); }},
        {"insert", [](db::Table& t) { t.insert(); }},
        {"filter", [](db::Table& t) { t.setFilter("Regnr > 0"); }},
        {"grid move", [](db::Table& t) { t.moveToRow(0); }},
    };
    for (const Case& c : cases) {
        // Each operation meets all four combinations of changed or unchanged and insert or edit;
        // only a changed record may reach the file.
        for (bool changed : {true, false}) {
            for (bool inserting : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (changed ? " changed" : " unchanged") +
                             (inserting ? " insert" : " edit"));
                // GoogleTest calls SetUp once per test, so it is called by hand for each
                // combination, and the file is removed to start again from the three plants.
                SetUp();
                QFile::remove(pathOf("Planter.db"));
                auto plants = makePlants(threePlants());
                plants->open();
                plants->last(); // on 3
                if (inserting) {
                    plants->append();
                    if (changed)
                        plants->fieldByName("Regnr").setAsInteger(9);
                } else {
                    plants->edit();
                    if (changed)
                        plants->fieldByName("Plantenavn").setAsString("Ny tekst");
                }
                c.operation(*plants);
                // Drops the new insert that the insert operation itself leaves pending. It also
                // exposes a change that was not posted: it would be thrown away here and be
                // missing from the rows below.
                plants->cancel();
                // The filter operation leaves its filter on; without it the comparison covers
                // every row.
                plants->setFilter("");
                const std::vector<int> expectedRows =
                    inserting && changed ? std::vector<int>{1, 2, 3, 9} : std::vector<int>{1, 2, 3};
                EXPECT_EQ(column(*plants, "Regnr"), expectedRows);
                // Plant 3 is the row that was edited, so its name tells whether the edit was saved
                // or dropped.
                plants->locate("Regnr", 3);
                EXPECT_EQ(plants->fieldByName("Plantenavn").asString(),
                          !inserting && changed ? "Ny tekst" : "Tulipan");
            }
        }
    }
}

TEST_F(DbTest, DeleteWhileEditingSettlesTheEditFirst) {
    auto plants = makePlants(threePlants());
    plants->open();
    plants->edit();
    plants->fieldByName("Regnr").setAsInteger(2); // duplicate key: the post fails
    // Remove has to post the edit first. Key 2 is taken, so the post fails, nothing is deleted and
    // the edit stays open.
    EXPECT_THROW(plants->remove(), EngineError);
    EXPECT_EQ(plants->state(), TableState::Edit);
    EXPECT_EQ(plants->recordCount(), 3);
}

TEST_F(DbTest, AFailedPostStopsTheMoveAndKeepsTheValues) {
    auto plants = makePlants(threePlants());
    plants->open();
    plants->append();
    plants->fieldByName("Regnr").setAsInteger(2);
    plants->fieldByName("Plantenavn").setAsString("Dobbelt");
    try {
        // A plain move has to post the pending insert, and that is where the duplicate key comes
        // to light.
        plants->first();
        FAIL() << "the duplicate key must be refused";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.errorCode(), 0x2601);
        EXPECT_TRUE(e.message().contains("Planter.db"));
    }
    EXPECT_EQ(plants->state(), TableState::Insert);
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "Dobbelt");
    // Still on the appended row, which stands after records 0 to 2: the move did not take place.
    EXPECT_EQ(plants->recNo(), 3);
}

TEST_F(DbTest, PostErrorHandlerCanAbortSilentlyOrLetTheErrorThrough) {
    auto plants = makePlants(threePlants());
    plants->open();
    int seenCode = 0;
    // Captured by reference, so the test can change the handler's answer between posts without
    // setting a new handler.
    db::PostErrorAction answer = db::PostErrorAction::Abort;
    plants->setOnPostError([&](db::Table&, const EngineError& e, db::PostErrorAction& action) {
        seenCode = e.errorCode();
        action = answer;
    });
    plants->insert();
    plants->fieldByName("Regnr").setAsInteger(1);
    // With Abort the caller gets db::Abort in place of the engine's error, though the handler has
    // seen the key violation. The insert stays pending either way.
    EXPECT_THROW(plants->post(), db::Abort);
    EXPECT_EQ(seenCode, db::KeyViolation);
    EXPECT_EQ(plants->state(), TableState::Insert);

    answer = db::PostErrorAction::Fail;
    EXPECT_THROW(plants->post(), EngineError);

    // The same insert is corrected and posted, with the handler still set.
    plants->fieldByName("Regnr").setAsInteger(4);
    plants->post();
    EXPECT_EQ(plants->recordCount(), 4);
}

TEST_F(DbTest, ValuesThatDoNotFitTheirFieldAreRefusedNamingTheField) {
    struct Case {
        const char* field;
        std::string text;
    };
    // One value for each way to fail: not a number, too large for an integer, two decimal commas,
    // a day that February lacks, words for a date, and one character more than the 40 accepted
    // further down.
    const std::vector<Case> bad = {{"Regnr", "tolv"},       {"Regnr", "99999999999"},
                                   {"Pris", "12,5,3"},      {"Plantet", "31-02-2024"},
                                   {"Plantet", "i morgen"}, {"Plantenavn", std::string(41, 'x')}};
    auto plants = makePlants(threePlants());
    plants->open();
    plants->edit();
    // A good value set before the refusals; it must outlive them, including the refused text for
    // this same field.
    plants->fieldByName("Plantenavn").setAsString("Min rose");
    for (const Case& c : bad) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.text);
        const QString text = QString::fromStdString(c.text);
        const QString before = plants->fieldByName(c.field).asString();
        try {
            plants->fieldByName(c.field).setAsString(text);
            ADD_FAILURE() << "accepted";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.errorCode(), db::InvalidValue);
            EXPECT_EQ(e.values().field, c.field) << e.what();
        }
        EXPECT_EQ(plants->fieldByName(c.field).asString(), before);
        EXPECT_EQ(plants->state(), TableState::Edit);
    }
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "Min rose");
    // The letter æ takes two bytes in UTF-8, so 40 of them fit only if the limit counts
    // characters.
    plants->fieldByName("Plantenavn").setAsString(QString(40, QChar(u'æ')));
    plants->fieldByName("Pris").setAsString("12,75");
    // Day comes before month: this is 1 March, displayed as 01.03.2024.
    plants->fieldByName("Plantet").setAsString("1-3-2024");
    plants->post();
    EXPECT_DOUBLE_EQ(plants->fieldByName("Pris").asFloat(), 12.75);
    EXPECT_EQ(plants->fieldByName("Plantet").asDate(), QDate(2024, 3, 1));
    EXPECT_EQ(plants->fieldByName("Plantet").displayText(), "01.03.2024");
}

TEST_F(DbTest, LocateAndBookmarks) {
    auto plants = makePlants(threePlants());
    plants->open();
    // Field names match regardless of case, while values do not unless asked: "tulipan" fails
    // below until caseInsensitive is set.
    EXPECT_TRUE(plants->locate("plantenavn", "Tulipan"));
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 3);
    const db::Bookmark mark = plants->bookmark();
    EXPECT_FALSE(plants->locate("Plantenavn", "tulipan"));
    EXPECT_EQ(plants->recNo(), 2); // a failed locate does not move
    EXPECT_TRUE(plants->locate("Plantenavn", "tulipan", {.caseInsensitive = true}));
    // With partialKey the beginning is enough, so Æble finds Æblerose.
    EXPECT_TRUE(plants->locate("Plantenavn", "Æble", {.partialKey = true}));
    EXPECT_TRUE(plants->locate("Plantet", QDate(2023, 5, 2)));
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 1);
    // A value that cannot be a date is simply not found; it does not throw.
    EXPECT_FALSE(plants->locate("Plantet", "ikke en dato"));
    // The bookmark follows its row through the moves in between and becomes invalid only when that
    // row is deleted.
    plants->gotoBookmark(mark);
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 3);
    plants->remove();
    EXPECT_FALSE(plants->bookmarkValid(mark));
    EXPECT_THROW(plants->gotoBookmark(mark), EngineError);
}

TEST_F(DbTest, CalculatedFieldsFollowTheRowAndItsChanges) {
    // A qint64 for a currency counts ten-thousandths: 125000 is 12.5 and 10000 is 1. The rows have
    // no value for Ialt, which is calculated and not stored.
    auto lines = makeTable("Materialer.db",
                           {{"Nr", FieldType::Integer},
                            {"Antal", FieldType::Integer},
                            {"Pris", FieldType::Currency},
                            {"Ialt", FieldType::Currency, 0, true}},
                           {"Nr"}, {{1, 3, qint64(125000)}, {2, {}, qint64(10000)}});
    lines->setOnCalcFields([](db::Table& t) {
        t.fieldByName("Ialt").setAsFloat(t.fieldByName("Antal").asInteger() *
                                         t.fieldByName("Pris").asFloat());
    });
    lines->open();
    EXPECT_DOUBLE_EQ(lines->fieldByName("Ialt").asFloat(), 37.5);
    // Read by row index while the cursor stays on row 0. Row 1 has no Antal, which counts as 0, so
    // the total is 0.
    EXPECT_DOUBLE_EQ(lines->rowValue(1, 3).toDouble(), 0.0);
    EXPECT_EQ(lines->rowDisplayText(0, 3), "37,50\u00a0kr.");
    lines->next();
    lines->edit();
    lines->fieldByName("Antal").setAsInteger(4);
    // Recalculated as soon as Antal changes, before any post: 4 times 1.
    EXPECT_DOUBLE_EQ(lines->fieldByName("Ialt").asFloat(), 4.0);
    // Only the calculation handler may set this field; outside it the same call throws.
    EXPECT_THROW(lines->fieldByName("Ialt").setAsFloat(1), EngineError);
    lines->post();
    lines->close();
    lines->open();
    lines->last();
    EXPECT_DOUBLE_EQ(lines->fieldByName("Ialt").asFloat(), 4.0);
    EXPECT_DOUBLE_EQ(lines->fieldByName("Pris").asFloat(), 1.0);
}

TEST_F(DbTest, BoundControlsAreToldAndWriteBeforeAPost) {
    auto plants = makePlants(threePlants());
    db::DataSource source;
    source.setDataSet(plants.get());
    RecordingLink link;
    link.setDataSource(&source);
    plants->open();
    // Drops the events from opening, so that each list below holds only what its own step caused.
    link.events.clear();

    plants->next();
    EXPECT_EQ(link.events, QStringList{"moved"});
    link.events.clear();
    // Stands for text typed in a control but not yet handed over; the post asks for it before
    // saving.
    link.onUpdate = [&] { plants->fieldByName("Plantenavn").setAsString("Fra kontrollen"); };
    source.edit();
    plants->post();
    // The first state comes from the edit. The post then asks for the update, whose write reports
    // the field, and ends with the return to browsing and a refresh.
    EXPECT_EQ(link.events,
              (QStringList{"state", "update", "field:Plantenavn", "state", "dataset"}));
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "Fra kontrollen");

    // A control whose pending text does not fit stops the post.
    link.onUpdate = [&] { plants->fieldByName("Regnr").setAsString("x"); };
    plants->edit();
    EXPECT_THROW(plants->post(), EngineError);
    EXPECT_EQ(plants->state(), TableState::Edit);
    // Cleared so that the control no longer offers the text that cannot be stored.
    link.onUpdate = nullptr;
    plants->cancel();

    // Frozen controls hear nothing until unfrozen, then one full repaint.
    link.events.clear();
    plants->disableControls();
    // Freezes are counted: after two of them the first enableControls still delivers nothing, and
    // only the second ends the silence. The moves made meanwhile are not reported one by one.
    plants->disableControls();
    plants->first();
    plants->next();
    plants->enableControls();
    EXPECT_TRUE(link.events.isEmpty());
    plants->enableControls();
    EXPECT_EQ(link.events, (QStringList{"state", "dataset"}));
}
