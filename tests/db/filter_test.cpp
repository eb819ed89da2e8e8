/*
 * Checks filter expressions against a small table of projects: which rows an expression selects,
 * what a refused one leaves behind, and how a filter lives through edits, reopening and switching
 * off. The fixture builds and opens the table anew for each test, which then sets an expression
 * and compares the Regnr values and the record count. Missing values, equal texts in different
 * case and boundary dates are spread over the rows, so a wrong rule shows up as a wrong list of
 * numbers.
 */
#include "db/filter.h"
#include "db_fixture.h"

#include <QDate>

using db::FieldType;

namespace {

// Rows 1 and 5 differ only in the case of their text, row 3 has neither date nor price, and row 4
// has no Planlagt. Row 5 has a price of 0.0, to be held against the missing price of row 3.
// Changing a row shifts the expected lists in the tests below.
class FilterTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        projects = makeTable("Zudev.DB",
                             {{"Regnr", FieldType::Integer},
                              {"Arbejdet", FieldType::String, 100},
                              {"Datoslut", FieldType::Date},
                              {"Planlagt", FieldType::String},
                              {"Pris", FieldType::Float}},
                             {"Regnr"},
                             {{1, "Hæk", QDate(1944, 3, 14), "Ja", 100.0},
                              {2, "Ole's bed", QDate(1944, 3, 15), "Nej", 250.5},
                              {3, "Sti", {}, "Ja", {}},
                              {4, "Terrasse", QDate(2024, 6, 1), {}, 99.5},
                              {5, "hæk", QDate(2024, 6, 30), "Nej", 0.0}});
        projects->open();
    }
    std::unique_ptr<db::Table> projects;
};

} // namespace

TEST_F(FilterTest, ExpressionsSelectTheRightRows) {
    // The list also fixes how operators bind. "and" goes before "or": without brackets row 5 would
    // need 'Ja' but has 'Nej', so just row 1 is left. "not" covers only the bracket after it: rows
    // 2, 4 and 5 are not 'Ja', and of these 4 (99.5) and 5 (0.0) cost less than 100.
    const std::vector<std::pair<QString, std::vector<int>>> cases = {
        {"Planlagt = 'Ja'", {1, 3}},
        {"planlagt = 'Ja'", {1, 3}},            // field names ignore case
        {"Arbejdet = 'Ole''s bed'", {2}},       // doubled quote inside a value
        {"Arbejdet = 'Hæk'", {1}},              // exact text
        {"DatoSlut > '14-03-1944'", {2, 4, 5}}, // no date is left out
        {"Datoslut >= '01.06.2024' and Datoslut <='30.06.2024'", {4, 5}}, // both ends included
        {"Datoslut = ''", {}}, // the null date, which no row holds
        {"Datoslut <> '  -  -    '", {1, 2, 4, 5}},
        {"Planlagt = ''", {4}},
        {"Pris > 99.5", {1, 2}},
        {"Pris <= '99,5'", {3, 4, 5}}, // no price reads as 0
        {"not (Planlagt = 'Ja') and Pris < 100", {4, 5}},
        {"Regnr = 1 or Regnr = 5 and Planlagt = 'Ja'", {1}},
        {"(Regnr = 1 or Regnr = 5) and Planlagt = 'Nej'", {5}},
        {"Arbejdet < 'i'", {1, 5}}, // Danish order, case ignored
        {"", {1, 2, 3, 4, 5}},
    };
    for (const auto& [expression, expected] : cases) {
        SCOPED_TRACE(expression.toStdString());
        // The same open table is used for all cases, so each expression must fully replace the one
        // before it.
        projects->setFilter(expression);
        EXPECT_EQ(column(*projects, "Regnr"), expected);
        EXPECT_EQ(projects->recordCount(), int(expected.size()));
    }
}

// A refusal must be all or nothing: the text of the old filter and the rows it selects both
// survive. The bad inputs range from an unclosed quote and an unknown field to values that do not
// fit the field, such as the 32nd of January.
TEST_F(FilterTest, BadExpressionsAreRefusedAndTheOldFilterStays) {
    projects->setFilter("Planlagt = 'Ja'");
    for (const char* bad :
         {"Planlagt = 'Ja", "Ukendt = 1", "Pris > 'mange'", "Datoslut > '32-01-2024'",
          "Regnr = 1 and", "(Regnr = 1", "Regnr ! 1", "Regnr = 1 Regnr = 2"}) {
        SCOPED_TRACE(bad);
        try {
            projects->setFilter(bad);
            ADD_FAILURE() << "accepted";
        } catch (const db::EngineError& e) {
            EXPECT_EQ(e.errorCode(), db::FilterSyntax);
        }
        EXPECT_EQ(projects->filter(), "Planlagt = 'Ja'");
        // Rows 1 and 3 are the two planned ones.
        EXPECT_EQ(projects->recordCount(), 2);
    }
}

TEST_F(FilterTest, FilteredRowsFollowPostsAndAFilterSetBeforeOpening) {
    projects->setFilter("Planlagt = 'Ja'");
    // The filter shows rows 1 and 3, so the last row is 3, and the edit takes it out of the
    // filter.
    projects->last();
    projects->edit();
    projects->fieldByName("Planlagt").setAsString("Nej");
    projects->post(); // leaves the filtered rows
    EXPECT_EQ(column(*projects, "Regnr"), (std::vector<int>{1}));
    projects->append();
    projects->fieldByName("Regnr").setAsInteger(6);
    projects->fieldByName("Planlagt").setAsString("Ja");
    projects->post();
    EXPECT_EQ(projects->recordCount(), 2);
    // The new row passes the filter, so it stays the current row after the post.
    EXPECT_EQ(projects->fieldByName("Regnr").asInteger(), 6);

    projects->close();
    projects->open(); // the filter stays with the table
    EXPECT_EQ(column(*projects, "Regnr"), (std::vector<int>{1, 6}));
}

// The expression and the switch are separate: setFilter turns filtering on, while
// setFiltered(false) keeps the text and shows all five rows.
TEST_F(FilterTest, FilteringSwitchedOffKeepsTheExpressionForSwitchingOnAgain) {
    EXPECT_FALSE(projects->filtered());
    projects->setFilter("Planlagt = 'Ja'");
    EXPECT_TRUE(projects->filtered());
    projects->last();

    projects->setFiltered(false);
    EXPECT_EQ(projects->filter(), "Planlagt = 'Ja'");
    EXPECT_EQ(projects->recordCount(), 5);
    EXPECT_EQ(projects->fieldByName("Regnr").asInteger(), 1); // back at the first row
    projects->last();
    projects->setFiltered(false); // no change: the table stays where it is
    EXPECT_EQ(projects->fieldByName("Regnr").asInteger(), 5);

    projects->setFiltered(true);
    EXPECT_EQ(column(*projects, "Regnr"), (std::vector<int>{1, 3}));

    // A pending change is settled before the rows change.
    projects->setFiltered(false);
    // Switching off went back to the first row, so this moves to row 2, which is 'Nej' until the
    // edit below.
    projects->next();
    projects->edit();
    projects->fieldByName("Planlagt").setAsString("Ja");
    // The edit has not been posted yet. Switching the filter on posts it first, which is why row 2
    // is among the selected rows afterwards.
    projects->setFiltered(true);
    EXPECT_EQ(projects->state(), db::TableState::Browse);
    EXPECT_EQ(column(*projects, "Regnr"), (std::vector<int>{1, 2, 3}));

    // Switched off before opening, the expression waits.
    projects->close();
    projects->setFiltered(false);
    projects->open();
    EXPECT_EQ(projects->recordCount(), 5);
    projects->setFiltered(true);
    EXPECT_EQ(projects->recordCount(), 3);
}

// Length and depth are treated differently: a flat chain of any such length as this must work,
// while deep nesting must end in an ordinary syntax error and not exhaust the stack.
TEST_F(FilterTest, LongChainsAreReadAndDeepNestingIsRefused) {
    QString chain = "Regnr = 5";
    for (int i = 0; i < 100000; ++i)
        chain += " or Regnr = 1 and not Regnr = 2";
    // Row 5 matches the first term, and row 1 matches each "Regnr = 1 and not Regnr = 2" after it.
    projects->setFilter(chain);
    EXPECT_EQ(column(*projects, "Regnr"), (std::vector<int>{1, 5}));

    // Brackets and repeated "not" are two separate ways to nest, so both are tried.
    for (const QString& deep : {QString(100000, '(') + "Regnr = 1" + QString(100000, ')'),
                                QString("not ").repeated(100000) + "Regnr = 1"}) {
        try {
            projects->setFilter(deep);
            ADD_FAILURE() << "accepted";
        } catch (const db::EngineError& e) {
            EXPECT_EQ(e.errorCode(), db::FilterSyntax);
        }
    }
}

// A word the program adds tests the stored text of a text field: no value reads
// as the empty text, the word ignores letter case, and it mixes with the grammar.
TEST_F(FilterTest, AWordTheProgramAddsTestsTheStoredText) {
    // The outer function gets the literal from the expression and returns the test that is run on
    // stored text. The literal is converted to UTF-8 once, and the test keeps its own copy because
    // it is used after the outer call has returned.
    db::Filter::addTextTest("endswith", [](const QString& literal) {
        const QByteArray tail = literal.toUtf8();
        return [tail](QByteArrayView utf8) { return utf8.endsWith(tail); };
    });
    // Row 4 has no Planlagt, yet it ends with the empty text like the others. In the negated case
    // only "Terrasse" ends with 'e', so row 4 is the one left out.
    const std::vector<std::pair<QString, std::vector<int>>> cases = {
        {"Arbejdet endswith 'æk'", {1, 5}},
        {"Arbejdet ENDSWITH 'bed'", {2}},
        {"Planlagt endswith ''", {1, 2, 3, 4, 5}},
        {"Arbejdet endswith 'æk' and Planlagt = 'Nej'", {5}},
        {"not (Arbejdet endswith 'e')", {1, 2, 3, 5}},
        {"Arbejdet endswith 'Ole''s bed'", {2}},
    };
    for (const auto& [expression, expected] : cases) {
        SCOPED_TRACE(expression.toStdString());
        projects->setFilter(expression);
        EXPECT_EQ(column(*projects, "Regnr"), expected);
    }
    // In turn: a word nobody added, a field that is not text, a literal without quotes, and no
    // literal at all.
    for (const char* bad : {"Arbejdet startswith 'H'", "Pris endswith '5'", "Arbejdet endswith 5",
                            "Arbejdet endswith"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(projects->setFilter(bad), db::EngineError);
    }
}
