// TEasyFind on a real table in a temporary data folder.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <db/alias.h>
#include <db/data_source.h>
#include <db/sqlite/table_file.h>
#include <db/table.h>
#include <gtest/gtest.h>
#include <memory>
#include <overview/easy_find.h>
#include <string_view>
#include <test_home.h>
#include <vector>

namespace {

// The tests here drive a search component over a small plants table and check which record is
// current afterwards, which is how a search reports its result. A test calls open() with its rows,
// which stores them, opens the table on them and ties the component to it through a data source.
// It then positions the table, searches with find_() or FindNext(), and reads the record number
// back through current(). Until open() has run, the fixture's component pointer is null.
// FindNext() relies on the key and field of an earlier Find, so the order of calls within a test
// matters.
struct Plant {
    int regnr;
    QString name;
    QString latin = {};
    QString note = {};
};

// Empty text becomes a null QVariant, so a plant given without latin or note stores a null there,
// not an empty string.
QVariant textValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

class EasyFindTest : public ::testing::Test {
protected:
    // Opens a plants table with the given rows; 'Latin' is labelled "Latinsk navn".
    void open(const std::vector<Plant>& plants, bool withCalcField = false) {
        // The folder is named after the running test, so tests of different names keep their table
        // files apart; the alias is then pointed at it.
        const QString folder = testing_support::makeFolder(
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        db::alias::setPath(QStringLiteral("Find"), folder);
        const std::vector<db::FieldDef> fields = {
            {QStringLiteral("Regnr"), db::FieldType::Integer},
            {QStringLiteral("Plantenavn"), db::FieldType::String, 30},
            {QStringLiteral("Latin"), db::FieldType::String},
            {QStringLiteral("Note"), db::FieldType::Memo},
        };
        std::vector<std::vector<QVariant>> rows;
        for (const Plant& p : plants)
            rows.push_back({p.regnr, textValue(p.name), textValue(p.latin), textValue(p.note)});
        db::TableFile::create(QDir(folder).filePath(QStringLiteral("Planter.db")), fields,
                              {QStringLiteral("Regnr")}, rows);

        table.setDatabaseName(QStringLiteral("Find"));
        table.setTableName(QStringLiteral("Planter.db"));
        for (const db::FieldDef& def : fields)
            table.addField(def);
        table.setPrimaryKey({QStringLiteral("Regnr")});
        // Probe is missing from the list the file was created with, so it exists only in the
        // opened table. It gives the OnCalcFields handler a field to be called for, and is added
        // before the table opens.
        if (withCalcField)
            table.addField({QStringLiteral("Probe"), db::FieldType::Integer, 0, true});
        // Latin is the one field whose label is set to differ from its name, which lets tests tell
        // a lookup by label from one by name.
        table.fieldByName(QStringLiteral("Latin")).setDisplayLabel(QStringLiteral("Latinsk navn"));
        table.open();
        source.setDataSet(&table);

        find = new TEasyFind(&owner);
        find->setDataSource(&source);
        find->setSearchField(QStringLiteral("Plantenavn"));
    }

    void TearDown() override {
        // A test can end with an edit still pending, for instance when posting it was refused, so
        // the edit is dropped before the table closes.
        if (table.isEditing())
            table.cancel();
        table.close();
    }

    int current() const { return table.fieldByName(QStringLiteral("Regnr")).asInteger(); }

    void moveTo(int regnr) { ASSERT_TRUE(table.locate(QStringLiteral("Regnr"), regnr)); }

    // The key is set before Find runs. Setting a key alone does not count as a search: FindNext
    // compares the current key with the one of the last Find.
    void find_(const QString& key) {
        find->setSearchKey(key);
        find->Find();
    }

    // Holds after successful, fruitless and throwing searches alike. A null override cursor means
    // that each cursor set during the search was also taken off again.
    void expectRestored() const {
        EXPECT_FALSE(table.controlsDisabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // Owns the component as its QObject parent. Members are destroyed in reverse order, so the
    // source and the table go first and the component last; it has dropped its source pointer by
    // then.
    QObject owner;
    db::Table table;
    db::DataSource source;
    TEasyFind* find = nullptr;
};

// Reads the settings by property name, so the published names and types are checked along with the
// values: the multi-character pattern is a string, the single-character one a QChar.
TEST(EasyFindDefaults, AsPublished) {
    QObject owner;
    auto* find = new TEasyFind(&owner);
    EXPECT_EQ(find->parent(), &owner);
    EXPECT_EQ(find->property("MultiCharPattern").toString(), QStringLiteral("%"));
    EXPECT_EQ(find->property("SingleCharPattern").value<QChar>(), QChar(u'_'));
    EXPECT_FALSE(find->property("CaseSensitive").toBool());
    EXPECT_FALSE(find->property("AllowWildcards").toBool());
    EXPECT_EQ(find->property("DataSource").value<db::DataSource*>(), nullptr);
    EXPECT_TRUE(find->property("SearchField").toString().isEmpty());
    EXPECT_TRUE(find->property("SearchKey").toString().isEmpty());
}

// Each Find starts over at the top, wherever the table stands. From record 3, which itself matches
// "ros", the search goes back to 2; Rhododendron does not contain the key.
TEST_F(EasyFindTest, FindScansFromTheFirstRecord) {
    open({{1, "Rhododendron"}, {2, "Primrose"}, {3, "Rosa"}, {4, "Bøg"}});
    table.last();
    find_("ros");
    EXPECT_EQ(current(), 2);
    moveTo(3);
    find_("ROS");
    EXPECT_EQ(current(), 2);
    find_("ø");
    EXPECT_EQ(current(), 4);
    expectRestored();
}

TEST_F(EasyFindTest, WithoutAMatchTheRecordStaysCurrent) {
    open({{1, "Rhododendron"}, {2, "Primrose"}, {3, "Rosa"}, {4, "Bøg"}});
    // An unknown key and an empty one must end alike: back on record 3, with the table not left at
    // its end.
    for (const QString& key : {QStringLiteral("tulipan"), QString()}) {
        moveTo(3);
        find_(key);
        EXPECT_EQ(current(), 3) << key.toStdString();
        EXPECT_FALSE(table.eof());
        expectRestored();
    }
}

TEST_F(EasyFindTest, ScanRunsFrozenUnderTheWaitCursor) {
    open({{1, "Rhododendron", "", "eg"}, {2, "Primrose"}, {3, "Rosa"}, {4, "Bøg", "", "bøg"}},
         true);
    int calls = 0;
    int frozenWaiting = 0;
    // Counts the calculations, and separately those made while controls are disabled and the wait
    // cursor shows. Equal counts mean that no record was calculated outside that state.
    table.setOnCalcFields([&](db::Table& t) {
        ++calls;
        const QCursor* cursor = QApplication::overrideCursor();
        if (t.controlsDisabled() && cursor && cursor->shape() == Qt::WaitCursor)
            ++frozenWaiting;
    });
    // A name is looked up in the names' column and the cursor lands at once; a memo
    // is read record by record.
    for (const char* field : {"Plantenavn", "Note"}) {
        SCOPED_TRACE(field);
        find->setSearchField(QString::fromLatin1(field));
        moveTo(2);
        // Reset after moveTo, because locating a record may calculate fields too, and that happens
        // outside the search.
        calls = frozenWaiting = 0;
        find_("bøg");
        EXPECT_EQ(current(), 4);
        // "bøg" is in record 4, so reading notes one by one passes records 1 to 3 first, hence at
        // least 3 calculations. The name search only has to calculate the record it lands on.
        EXPECT_GE(calls, std::string_view(field) == "Note" ? 3 : 1);
        EXPECT_EQ(frozenWaiting, calls);
        expectRestored();
    }
}

// "ros" is in records 1 and 3. After 3 the remaining records do not match, so further calls return
// to 3 instead of running to the end or starting over at 1.
TEST_F(EasyFindTest, FindNextStepsThroughTheMatchesAndStaysOnTheLast) {
    open({{1, "Primrose"}, {2, "Bøg"}, {3, "Rosa"}, {4, "Tulipan"}, {5, "Eg"}});
    find_("ros");
    EXPECT_EQ(current(), 1);
    find->FindNext();
    EXPECT_EQ(current(), 3);
    find->FindNext();
    EXPECT_EQ(current(), 3);
    find->FindNext();
    EXPECT_EQ(current(), 3);
    expectRestored();
}

TEST_F(EasyFindTest, FindNextOnTheLastRecordKeepsIt) {
    open({{1, "Rosa"}, {2, "Eg"}, {3, "Rose"}});
    find_("ros");
    find->FindNext();
    EXPECT_EQ(current(), 3);
    find->FindNext();
    EXPECT_EQ(current(), 3);
}

// A Find without a match still counts as the initial one. Records 1 and 3 are renamed to match
// afterwards; from 2 the search must reach 3, which shows that it goes forward only and sees
// posted changes.
TEST_F(EasyFindTest, FindNextAfterAFailedFindStartsAfterTheCurrentRecord) {
    open({{1, "Bøg"}, {2, "Eg"}, {3, "Ask"}, {4, "Ahorn"}});
    moveTo(2);
    find_("lind");
    EXPECT_EQ(current(), 2);

    for (int regnr : {1, 3}) {
        moveTo(regnr);
        table.edit();
        table.fieldByName(QStringLiteral("Plantenavn")).setAsString(QStringLiteral("Lind"));
        table.post();
    }
    moveTo(2);
    find->FindNext();
    EXPECT_EQ(current(), 3);
}

TEST_F(EasyFindTest, FindNextNeedsAFindOfTheSameKeyAndField) {
    open({{1, "Primrose", "Primula"}, {2, "Bøg", "Fagus"}, {3, "Rosa", "Rosa"}});
    // Starts from record 2 so that a refused call can be seen to leave the position alone. Both
    // the Qt message and what() are compared, as callers may read either.
    const auto expectRefused = [&](const char* what) {
        moveTo(2);
        try {
            find->FindNext();
            ADD_FAILURE() << what << ": FindNext was not refused";
        } catch (const EDBSearchError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("No initial Find/Locate done first")) << what;
            EXPECT_STREQ(e.what(), "No initial Find/Locate done first") << what;
        }
        EXPECT_EQ(current(), 2) << what;
        expectRestored();
    };

    find->setSearchKey(QStringLiteral("ros"));
    expectRefused("before any Find");

    find_("ros");
    find->setSearchKey(QStringLiteral("ro"));
    expectRefused("changed key");

    // The key now differs from "ros" only in letter case, which is accepted further down, so the
    // refusal here comes from the field.
    find->setSearchKey(QStringLiteral("ROS"));
    find->setSearchField(QStringLiteral("Latinsk navn"));
    expectRefused("changed field");

    find->setSearchField(QStringLiteral("PLANTENAVN"));
    moveTo(2);
    find->FindNext();
    EXPECT_EQ(current(), 3) << "key and field differing in letter case only";

    // Matching itself ignores the case of ø, but the comparison with the previous key does not:
    // "bøg" and "BØG" are different keys here.
    find_("bøg");
    find->setSearchKey(QStringLiteral("BØG"));
    expectRefused("only a to z count as the same letters");

    find_("");
    expectRefused("empty key");
}

TEST_F(EasyFindTest, SearchFieldIsFoundByDisplayLabelIgnoringCase) {
    open({{1, "Hunderose", "Rosa canina"},
          {2, "Bøg", "Fagus sylvatica"},
          {3, "Klitrose", "Rosa canina var."}});
    find->setSearchField(QStringLiteral("plantenavn"));
    find_("bøg");
    EXPECT_EQ(current(), 2);

    find->setSearchField(QStringLiteral("latinsk NAVN"));
    find_("canina");
    EXPECT_EQ(current(), 1);

    // Latin is the field's real name, but its label is "Latinsk navn", so the search must throw
    // and leave record 2 current.
    find->setSearchField(QStringLiteral("Latin"));
    moveTo(2);
    try {
        find_("canina");
        ADD_FAILURE() << "a field name that is not its label was accepted";
    } catch (const EDBSearchPatternNotFound& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Search Field not in Dataset"));
    }
    EXPECT_EQ(current(), 2);
    expectRestored();

    // The refused Find kept the key and field of the one before.
    find->setSearchField(QStringLiteral("Latinsk navn"));
    // Key "canina" and field "Latinsk navn" are those of the last successful Find, so the search
    // goes on from 2 to 3.
    find->FindNext();
    EXPECT_EQ(current(), 3);
}

// Does not call open(); the local owner and find hide the fixture's members of the same names.
TEST_F(EasyFindTest, WithoutADataSourceNoFieldIsFound) {
    QObject owner;
    auto* find = new TEasyFind(&owner);
    find->setSearchField(QStringLiteral("Plantenavn"));
    find->setSearchKey(QStringLiteral("ros"));
    EXPECT_THROW(find->Find(), EDBSearchPatternNotFound);
    {
        // The source dies at the end of this block while the component still refers to it. The
        // component must then report no source and fail as if none had been set.
        db::DataSource gone;
        find->setDataSource(&gone);
    }
    EXPECT_EQ(find->dataSource(), nullptr);
    EXPECT_THROW(find->Find(), EDBSearchPatternNotFound);
}

TEST_F(EasyFindTest, EmptyTableMatchesNothing) {
    open({});
    find_("ros");
    EXPECT_TRUE(table.isEmpty());
    // The Find for "ros" was carried out, though on no records, so FindNext is allowed and simply
    // finds nothing.
    EXPECT_NO_THROW(find->FindNext());
    find->setAllowWildcards(true);
    find_("%");
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(table.eof());
    expectRestored();
}

TEST_F(EasyFindTest, TheComponentsMatchSettingsAreUsed) {
    open({{1, "ROSA"}, {2, "Rosmarin"}, {3, "Primrose"}});
    find->setCaseSensitive(true);
    find_("Ros");
    EXPECT_EQ(current(), 2);
    find->setAllowWildcards(true);
    find->setMultiCharPattern(QStringLiteral("*"));
    find->setSingleCharPattern(u'?');
    // With wildcards on, the pattern has to cover the whole value: in Primrose, "*" takes "Pri",
    // "?" takes the "r" and "ose" ends it.
    find_("*m?ose");
    EXPECT_EQ(current(), 3);
    find_("R*");
    EXPECT_EQ(current(), 1);
}

// "%ros" asks for values ending in "ros". Record 1 only begins with it and is passed over, while
// the line break closing record 3 does not count as part of its ending.
TEST_F(EasyFindTest, MemoEndingWithALineBreakMatchesItsEnding) {
    open({{1, "Rosa", "", "ros er smuk"},
          {2, "Eg", "", "Eg og ros"},
          {3, "Bøg", "", "Plant den ved siden af en ros\r\n"}});
    find->setSearchField(QStringLiteral("Note"));
    find->setAllowWildcards(true);
    find_("%ros");
    EXPECT_EQ(current(), 2);
    find->FindNext();
    EXPECT_EQ(current(), 3);
}

// "lilje" after 64000 characters of a memo is still found. "tulipan" after 65280, and "canina"
// after 300 characters of a text field, lie beyond the limits; a match on either would move to
// record 1 instead of staying on 2.
TEST_F(EasyFindTest, LongValuesTakePartUpToTheirLimits) {
    open({{1, "Eg", QString(300, u'x') + "canina", QString(65280, u'x') + "Tulipan"},
          {2, "Bøg", "", QString(64000, u'x') + "Lilje"}});
    find->setSearchField(QStringLiteral("Note"));
    find_("lilje");
    EXPECT_EQ(current(), 2);
    find_("tulipan");
    EXPECT_EQ(current(), 2);
    find->setSearchField(QStringLiteral("Latinsk navn"));
    find_("canina");
    EXPECT_EQ(current(), 2);
}

// Names in any script: letters of two, three and four bytes in the stored text,
// also one after another and at either end, are matched as the letters they are.
TEST_F(EasyFindTest, NamesInAnyScriptMatchAsTheirLetters) {
    open({{1, "Rosa"},
          {2, "Æble ø"},
          {3, "Kr€ps ål"},
          {4, "🌹 Bøg Ü"},
          {5, "ΑΒΓ δ"},
          {6, "ææ€€🌹🌹ÿ"},
          {7, "Hvidtjørn"}});
    // "🌹ŸX" is the case without a match: record 6 ends in "🌹ÿ" with no x after it, so the search
    // stays on record 7, where each case starts.
    const std::vector<std::pair<QString, int>> cases{
        {"ø", 2},  {"ÆBLE Ø", 2}, {"€PS ÅL", 3}, {"🌹 bøg ü", 4}, {"γ δ", 5},
        {"€🌹", 6}, {"🌹ŸX", 7},    {"ÿ", 6},      {"tjø", 7},
    };
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key.toStdString());
        moveTo(7);
        find_(key);
        EXPECT_EQ(current(), expected);
    }
}

// The number is matched as text, and anywhere in it: "12" is found in 12 and then in 112, but not
// in 5.
TEST_F(EasyFindTest, OtherFieldsAreSearchedByTheirEditText) {
    open({{5, "Eg"}, {12, "Bøg"}, {112, "Ask"}});
    table.last();
    find->setSearchField(QStringLiteral("regnr"));
    find_("12");
    EXPECT_EQ(current(), 12);
    find->FindNext();
    EXPECT_EQ(current(), 112);
}

// Find posts the pending record before it searches, so the count goes from 3 to 4. With no match,
// it must return to that new record, number 0.
TEST_F(EasyFindTest, APendingNewRecordIsPostedAndStaysCurrentWithoutAMatch) {
    open({{1, "Rosa"}, {2, "Eg"}, {3, "Bøg"}});
    table.insert();
    table.fieldByName(QStringLiteral("Regnr")).setAsInteger(0);
    table.fieldByName(QStringLiteral("Plantenavn")).setAsString(QStringLiteral("Ask"));
    find_("tulipan");
    EXPECT_FALSE(table.isEditing());
    EXPECT_EQ(table.recordCount(), 4);
    EXPECT_EQ(current(), 0);
}

TEST_F(EasyFindTest, ControlsAndCursorComeBackWhenTheScanThrows) {
    open({{1, "Rosa"}, {2, "Eg"}});
    table.first();
    table.edit();
    // Gives record 1 the key of record 2. Find has to post this edit first, the duplicate key is
    // refused with an EngineError, and the controls and cursor must still be restored as the
    // exception passes through.
    table.fieldByName(QStringLiteral("Regnr")).setAsInteger(2);
    EXPECT_THROW(find_("eg"), db::EngineError);
    expectRestored();
}

} // namespace
