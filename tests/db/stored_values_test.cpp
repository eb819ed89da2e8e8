// Values another tool stored that a field cannot read, and values a field cannot hold.
#include "db_fixture.h"

#include <QFile>
#include <sqlite3.h>

using db::EngineError;
using db::ErrorKind;
using db::FieldType;

namespace {

// Used both to create the file and to open it, so table object and file agree on the columns.
// Regnr is the key in each test, and the 40 after Plantenavn is the limit in characters that the
// length test runs up against.
std::vector<db::FieldDef> fields() {
    return {{"Regnr", FieldType::Integer},
            {"Plantenavn", FieldType::String, 40},
            {"Antal", FieldType::Float},
            {"Plantet", FieldType::Date},
            {"Pris", FieldType::Currency}};
}

// The stored kind and bytes of one column of the only row, as SQLite holds them.
QString storedForm(const QString& path, const QString& column) {
    // The type is needed beside the bytes: hex() turns a number into its text first, so the number
    // 5 and the text '5' both give 35. The single arg() fills both places marked %1.
    return queryFile(
        path, QStringLiteral("SELECT typeof(%1) || ':' || hex(%1) FROM Planter").arg(column));
}

} // namespace

TEST_F(DbTest, StoredValuesAFieldCannotReadAreShownAsStoredAndKeptByteExact) {
    struct Case {
        const char* field;
        // An SQL literal put as it stands into the UPDATE: with inner quotes it stores text,
        // without them a number.
        const char* sqlValue; // as another tool wrote it
        const char* shown;
        const char* typed; // a value the user types in its place
    };
    // The first three are text in fields meant for a date or a number. 1e300 is too large for an
    // amount, 12.34567 has five decimals where an amount holds four, and 3000000000 is above
    // 2147483647, the largest value Regnr takes.
    const std::vector<Case> cases = {
        {"Plantet", "'31.12.2020'", "31.12.2020", "1-1-2021"},
        {"Antal", "'12 stk'", "12 stk", "12"},
        {"Pris", "'gratis'", "gratis", "0"},
        {"Pris", "1e300", "1.0e+300", "5"},
        {"Pris", "12.34567", "12.34567", "12,35"},
        {"Regnr", "3000000000", "3000000000", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.sqlValue);
        // SQLite keeps recent changes in -wal and their index in -shm beside the file, so all
        // three go before the next case makes its own. A missing file just makes remove() return
        // false.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(pathOf("Planter.db") + suffix);
        db::TableFile::create(pathOf("Planter.db"), fields(), {"Regnr"},
                              {{1, "Rose", 2.0, QDate(2020, 5, 1), 1.0}});
        // Plain SQL goes past the fields and their checks. It runs before the table object opens,
        // so the odd value is already there at the first read.
        runSql(pathOf("Planter.db"),
               QStringLiteral("UPDATE Planter SET %1 = %2").arg(c.field, c.sqlValue));
        const QString before = storedForm(pathOf("Planter.db"), c.field);

        auto plants = tableObject("Planter.db", fields(), {"Regnr"});
        plants->open();
        ASSERT_EQ(plants->recordCount(), 1);
        db::Field& field = plants->fieldByName(c.field);
        EXPECT_TRUE(field.hasUnreadableValue());
        EXPECT_EQ(field.displayText(), c.shown);
        EXPECT_EQ(field.editText(), c.shown);
        EXPECT_TRUE(plants->rowValueUnreadable(0, field.index()));
        // A number field must throw instead of giving some number, and the error carries the text
        // the user sees. The date case leaves this step out.
        if (field.dataType() != FieldType::Date) {
            try {
                (void)field.asFloat();
                ADD_FAILURE() << "read as a number";
            } catch (const EngineError& e) {
                EXPECT_EQ(e.kind(), ErrorKind::StoredValueNotValid);
                EXPECT_EQ(e.values().value, c.shown);
            }
        }

        // Another field edited and saved: the odd value is not written at all.
        plants->edit();
        plants->fieldByName("Plantenavn").setAsString("Rose 'Gloria Dei'");
        plants->post();
        plants->close();
        // Type and bytes must both be as before: 3000000000 saved again as the text '3000000000'
        // would look the same on screen but fail here.
        EXPECT_EQ(storedForm(pathOf("Planter.db"), c.field), before);
        plants->open();
        EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "Rose 'Gloria Dei'");
        EXPECT_EQ(plants->fieldByName(c.field).displayText(), c.shown);

        // Once the user changes the field itself, it holds what was typed.
        plants->edit();
        plants->fieldByName(c.field).setEditText(c.typed);
        plants->post();
        plants->close();
        plants->open();
        EXPECT_FALSE(plants->fieldByName(c.field).hasUnreadableValue());
        EXPECT_NE(storedForm(pathOf("Planter.db"), c.field), before);
        plants->close();
    }
}

TEST_F(DbTest, ValuesBeyondAFieldsRangeAreRefusedOnInput) {
    struct Case {
        const char* field;
        std::function<void(db::Field&)> set;
        bool fits;
    };
    // The order counts: all cases work on one row in one edit, and the last accepted value of each
    // field is what the end of the test expects. An amount may have eleven digits before the
    // comma, so 100000000000, with twelve, is refused in either sign.
    const std::vector<Case> cases = {
        {"Regnr", [](db::Field& f) { f.setEditText("3000000000"); }, false},
        {"Regnr", [](db::Field& f) { f.setValue(qint64(3000000000)); }, false},
        {"Regnr", [](db::Field& f) { f.setEditText("2147483647"); }, true},
        {"Pris", [](db::Field& f) { f.setEditText("100000000000"); }, false},
        {"Pris", [](db::Field& f) { f.setEditText("-100000000000"); }, false},
        {"Pris", [](db::Field& f) { f.setAsFloat(1e300); }, false},
        {"Pris", [](db::Field& f) { f.setEditText("99999999999,9999"); }, true},
        {"Pris", [](db::Field& f) { f.setAsFloat(-99999999999.9999); }, true},
    };
    db::TableFile::create(pathOf("Planter.db"), fields(), {"Regnr"}, {{1, "Rose", {}, {}, 1.0}});
    auto plants = tableObject("Planter.db", fields(), {"Regnr"});
    plants->open();
    plants->edit();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        db::Field& field = plants->fieldByName(c.field);
        const QString before = field.editText();
        try {
            c.set(field);
            // Reached only when the setter did not throw, so a value that should be refused fails
            // here and one that should fit fails in the catch.
            EXPECT_TRUE(c.fits) << "accepted " << field.editText().toStdString();
        } catch (const EngineError& e) {
            EXPECT_FALSE(c.fits) << e.what();
            EXPECT_EQ(e.kind(), ErrorKind::ValueOutOfRange);
            EXPECT_EQ(e.values().field, c.field);
            EXPECT_FALSE(e.values().limit.isEmpty());
            // A refusal leaves the field as it was: after the first case Regnr still reads 1, and
            // the edit stays open for the next case.
            EXPECT_EQ(field.editText(), before);
        }
    }
    plants->post();
    plants->close();
    plants->open();
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 2147483647);
    EXPECT_DOUBLE_EQ(plants->fieldByName("Pris").asFloat(), -99999999999.9999);
}

TEST_F(DbTest, LengthsCountCharactersNotUtf16Units) {
    db::TableFile::create(pathOf("Planter.db"), fields(), {"Regnr"}, {{1, "Rose", {}, {}, {}}});
    auto plants = tableObject("Planter.db", fields(), {"Regnr"});
    plants->open();
    plants->edit();
    const QString flower = QString::fromUtf8("\xF0\x9F\x8C\xB7"); // one character, two units
    // Forty of them are 80 units, so a limit checked against QString::size() would refuse this
    // valid name.
    plants->fieldByName("Plantenavn").setAsString(flower.repeated(40));
    try {
        plants->fieldByName("Plantenavn").setAsString(flower.repeated(41));
        ADD_FAILURE() << "41 characters accepted in a field of 40";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::TextTooLong);
        EXPECT_EQ(e.values().limit, "40");
    }
    plants->post();
    plants->close();
    plants->open();
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), flower.repeated(40));
}

// An amount another tool stored with more decimals than the currency's (two for
// kroner): read exactly, shown with all its decimals and marked, counted as
// stored, written back only when the user changes it. Typed amounts take no more
// decimals than the currency's; an import (setEditText) keeps what it reads.
TEST_F(DbTest, AmountsWithMoreDecimalsThanTheCurrencyAreShownWholeAndCountAsStored) {
    // A whole number given for a Currency field counts ten-thousandths: 15000 is 1,50. The second
    // row holds an amount that fits, for comparison with the first.
    db::TableFile::create(
        pathOf("Planter.db"), fields(), {"Regnr"},
        {{1, "Rose", 2.0, QDate(2020, 5, 1), 10000}, {2, "Lilje", 1.0, {}, 15000}});
    runSql(pathOf("Planter.db"), "UPDATE Planter SET Pris = 1.2345 WHERE Regnr = 1");
    const auto stored = [this] {
        return queryFile(pathOf("Planter.db"),
                         "SELECT typeof(Pris) || ':' || Pris FROM Planter WHERE Regnr = 1");
    };
    const QString before = stored();
    auto plants = tableObject("Planter.db", fields(), {"Regnr"});
    plants->open();
    db::Field& price = plants->fieldByName("Pris");
    // Four decimals are as many as an amount can hold, so 1.2345 is readable, unlike 12.34567 in
    // the first test; it only has more than the two of kroner.
    EXPECT_FALSE(price.hasUnreadableValue());
    EXPECT_TRUE(price.hasExcessDecimals());
    EXPECT_EQ(price.displayText(), QString::fromUtf8("1,2345\u00a0kr."));
    EXPECT_EQ(price.editText(), "1,2345");
    EXPECT_DOUBLE_EQ(price.asFloat(), 1.2345);
    EXPECT_TRUE(plants->rowValueDoesNotFit(0, price.index()));
    EXPECT_FALSE(plants->rowValueDoesNotFit(1, price.index())); // 1,50 fits
    EXPECT_FALSE(plants->rowValueDoesNotFit(0, plants->fieldByName("Plantenavn").index()));

    plants->edit();
    plants->fieldByName("Plantenavn").setAsString("Rosa");
    // The third text is the amount already stored, and typing it is refused all the same, since
    // the decimals of what is typed are what count.
    for (const char* typed : {"1,234", "0,001", "1,2345 kr."}) {
        SCOPED_TRACE(typed);
        try {
            price.setTypedText(typed);
            ADD_FAILURE() << "took " << typed;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::TooManyDecimals);
            EXPECT_EQ(e.values().limit, "2");
        }
    }
    EXPECT_DOUBLE_EQ(price.asFloat(), 1.2345);
    plants->post();
    plants->close();
    EXPECT_EQ(stored(), before);
    plants->open();
    EXPECT_DOUBLE_EQ(plants->fieldByName("Pris").asFloat(), 1.2345);

    plants->edit();
    plants->fieldByName("Pris").setTypedText("1,20");
    // No post comes first: the 1,20 is found after reopening only because next() saves the pending
    // edit before it moves.
    plants->next();
    plants->edit();
    plants->fieldByName("Pris").setEditText("0,0625");
    plants->post();
    plants->close();
    plants->open();
    EXPECT_DOUBLE_EQ(plants->fieldByName("Pris").asFloat(), 1.2);
    EXPECT_FALSE(plants->fieldByName("Pris").hasExcessDecimals());
    plants->last();
    EXPECT_DOUBLE_EQ(plants->fieldByName("Pris").asFloat(), 0.0625);
}
