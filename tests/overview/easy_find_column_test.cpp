// The search through the upper-cased column of a text field finds exactly what a
// scan record by record finds, in every locale of the program, also after posts,
// inserts, deletes and the table being read again.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <db/alias.h>
#include <db/data_source.h>
#include <db/sqlite/table_file.h>
#include <db/table.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <overview/easy_find.h>
#include <overview/easy_find_column.h>
#include <overview/text_match.h>
#include <string>
#include <test_home.h>
#include <vector>

namespace {

const std::vector<db::FieldDef> kFields = {
    {QStringLiteral("Regnr"), db::FieldType::Integer},
    {QStringLiteral("Plantenavn"), db::FieldType::String, 300},
};

// Names that upper-casing pairs, keeps apart or cannot change, wildcard characters
// taken as they stand, and values cut at the searched length of 255 characters.
QStringList names() {
    const QString rose = QStringLiteral("\U0001F339");
    return {
        "Æble",
        "æblerose",
        "Aalborg-Rose",
        "AAKANDE",
        "Åkande",
        "åkande",
        "Strauß",
        "STRAUSS",
        "Weißdorn",
        "weissdorn",
        "Øst-Hunderose",
        "øst",
        "Hunde_rose",
        "100% rosa",
        "ÿ og Ÿ",
        "ı dotless, İ dotted",
        "µ-lilje",
        "Mikro Μ",
        "ﬃ ligatur",
        "Tyrkisk lilje",
        "ROSA canina",
        "primrose",
        rose + " Rose " + rose,
        QString(254, u'x') + rose + "ROSE",
        QString(250, u'y') + "Tulipan",
        QString(),
        "Ünd Äpfel Öl",
        QStringLiteral("\uFFFD mærke"),
    };
}

const QStringList kKeys = {
    "ros",
    "ROSE",
    "æ",
    "Æb",
    "aa",
    "å",
    "Å",
    "ß",
    "ss",
    "SS",
    "%",
    "_",
    "0% r",
    "ø",
    "Ø",
    "ÿ",
    "Ÿ",
    "i",
    "I",
    "ı",
    "µ",
    "μ",
    "ﬃ",
    "FFI",
    "",
    "e",
    "tulipan",
    "lilje",
    "x",
    "äpfel",
    "ÖL",
    "ü",
    "\U0001F339",
    "\U0001F339 r",
    "x\U0001F339",
    "\uFFFD",
    "Q",
    "y",
};

QVariant textValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

class EasyFindColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::makeFolder(
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        db::alias::setPath(QStringLiteral("Column"), folder);
        std::vector<std::vector<QVariant>> rows;
        int regnr = 0;
        for (const QString& name : names())
            rows.push_back({++regnr * 10, textValue(name)});
        db::TableFile::create(QDir(folder).filePath(QStringLiteral("Planter.db")), kFields,
                              {QStringLiteral("Regnr")}, rows);
        configure(table);
        table.open();
        source.setDataSet(&table);
        find = new TEasyFind(&owner);
        find->setDataSource(&source);
        find->setSearchField(QStringLiteral("Plantenavn"));
    }

    void TearDown() override {
        QLocale::setDefault(previous);
        table.close();
    }

    static void configure(db::Table& t) {
        t.setDatabaseName(QStringLiteral("Column"));
        t.setTableName(QStringLiteral("Planter.db"));
        for (const db::FieldDef& def : kFields)
            t.addField(def);
        t.setPrimaryKey({QStringLiteral("Regnr")});
    }

    int current() const { return table.fieldByName(QStringLiteral("Regnr")).asInteger(); }

    // The plants a scan record by record meets for the key, in their order.
    std::vector<int> scanned(const QString& key) {
        overview::TextMatcher matcher(key, {});
        std::vector<int> out;
        for (table.first(); !table.eof(); table.next())
            if (matcher.matches(
                    table.fieldByName(QStringLiteral("Plantenavn")).asString().left(255)))
                out.push_back(current());
        return out;
    }

    // Where the search stands after Find from the given plant, then after each
    // Enter until it stays.
    std::vector<int> searched(const QString& key, int standingOn) {
        EXPECT_TRUE(table.locate(QStringLiteral("Regnr"), standingOn));
        find->setSearchKey(key);
        find->Find();
        std::vector<int> out{current()};
        while (!key.isEmpty()) {
            find->FindNext();
            if (current() == out.back())
                break;
            out.push_back(current());
        }
        return out;
    }

    // Every key in every locale: the search visits what the scan meets.
    void expectSameAsScan(const char* when) {
        for (const char* name : {"da_DK", "en_GB", "nb_NO", "sv_SE", "de_DE"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(name)));
            for (const QString& key : kKeys) {
                SCOPED_TRACE(std::string(when) + ", " + name + ", key " + key.toStdString());
                table.last();
                const int standingOn = current();
                std::vector<int> expected = scanned(key);
                if (expected.empty())
                    expected.push_back(standingOn);
                EXPECT_EQ(searched(key, standingOn), expected);
            }
        }
    }

    void rename(int regnr, const QString& name) {
        ASSERT_TRUE(table.locate(QStringLiteral("Regnr"), regnr));
        table.edit();
        table.fieldByName(QStringLiteral("Plantenavn")).setAsString(name);
        table.post();
    }

    void add(int regnr, const QString& name) {
        table.append();
        table.fieldByName(QStringLiteral("Regnr")).setAsInteger(regnr);
        table.fieldByName(QStringLiteral("Plantenavn")).setAsString(name);
        table.post();
    }

    overview::UpperTextColumn& column() {
        return overview::UpperTextColumn::of(table,
                                             table.fieldByName(QStringLiteral("Plantenavn")));
    }

    // The column made again, of its first `rows` stored rows only.
    overview::UpperTextColumn& partMade(int rows) {
        overview::UpperTextColumn& c = column();
        c.rowsReset();
        EXPECT_FALSE(c.buildNext(rows));
        EXPECT_FALSE(c.complete());
        return c;
    }

    QLocale previous;
    QString folder;
    QObject owner;
    db::Table table;
    db::DataSource source;
    TEasyFind* find = nullptr;
};

TEST_F(EasyFindColumnTest, FindsWhatTheScanFinds) {
    expectSameAsScan("as read");
    table.setFilter(QStringLiteral("Regnr > 100"));
    expectSameAsScan("filtered");
}

// The column made while a selection is in force serves the whole table after it.
TEST_F(EasyFindColumnTest, FindsWhatTheScanFindsFirstUnderASelection) {
    table.setFilter(QStringLiteral("Regnr > 100 and Regnr < 250"));
    expectSameAsScan("filtered");
    table.setFilter(QString());
    expectSameAsScan("all plants");
}

// Searched after each change, and with a selection in force.
TEST_F(EasyFindColumnTest, FollowsPostsInsertsAndDeletes) {
    const auto remove = [&](int regnr) {
        ASSERT_TRUE(table.locate(QStringLiteral("Regnr"), regnr));
        table.remove();
    };
    expectSameAsScan("before the changes");
    rename(30, QStringLiteral("Tulipan ø"));
    expectSameAsScan("a name changed");
    add(5, QStringLiteral("Aase Strauß"));
    expectSameAsScan("a plant added first");
    add(400, QStringLiteral("ÿ lilje"));
    expectSameAsScan("a plant added last");
    remove(5);
    expectSameAsScan("the first plant deleted");
    remove(220);
    expectSameAsScan("a plant in the middle deleted");
    table.setFilter(QStringLiteral("Regnr > 100"));
    rename(150, QStringLiteral("Rosenbusk"));
    add(155, QStringLiteral("Hvid rose"));
    expectSameAsScan("filtered, a name changed and a plant added");
    remove(400);
    rename(270, QStringLiteral("Strandaster"));
    expectSameAsScan("filtered, the last plant deleted and another renamed");
}

// Plants added in a batch (as an import adds them) are found once it is committed.
TEST_F(EasyFindColumnTest, FollowsRowsAddedInABatch) {
    expectSameAsScan("before the batch");
    table.beginBatch();
    table.appendInBatch({QVariant(7), QVariant(QStringLiteral("Aase Strauß"))});
    table.appendInBatch({QVariant(500), QVariant(QStringLiteral("Hvid rose"))});
    table.commitBatch();
    expectSameAsScan("after the batch");
}

// A name changed while the table was closed is found as it now stands.
TEST_F(EasyFindColumnTest, FollowsTheTableReadAgain) {
    find->setSearchKey(QStringLiteral("tulipan"));
    find->Find();
    table.close();
    {
        db::Table other;
        configure(other);
        other.open();
        ASSERT_TRUE(other.locate(QStringLiteral("Regnr"), 20));
        other.edit();
        other.fieldByName(QStringLiteral("Plantenavn")).setAsString(QStringLiteral("Tulipan"));
        other.post();
        other.close();
    }
    table.open();
    expectSameAsScan("read again");
    table.last();
    find->setSearchKey(QStringLiteral("tulipan"));
    find->Find();
    EXPECT_EQ(current(), 20);
}

// A search while the column is part made ahead finds what the scan finds, from
// the first rows made to all but the last.
TEST_F(EasyFindColumnTest, FindsWhatTheScanFindsWhilePartMade) {
    const int rows = int(names().size());
    for (const int made : {0, 1, rows / 2, rows - 1}) {
        SCOPED_TRACE("made " + std::to_string(made));
        partMade(made);
        find->setSearchKey(QStringLiteral("ros"));
        find->Find();
        EXPECT_TRUE(column().complete());
        expectSameAsScan("made ahead in part");
    }
}

// What happens between two slices of the making: a selection, a post, an insert,
// a delete, a batch; the rest is then made by slices, as between events.
TEST_F(EasyFindColumnTest, FollowsChangesBetweenSlices) {
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a selection", [&] { table.setFilter(QStringLiteral("Regnr > 100")); }},
        {"a selection cleared", [&] { table.setFilter(QString()); }},
        {"a name changed", [&] { rename(30, QStringLiteral("Tulipan ø")); }},
        {"a plant added first", [&] { add(5, QStringLiteral("Aase Strauß")); }},
        {"a plant deleted",
         [&] {
             ASSERT_TRUE(table.locate(QStringLiteral("Regnr"), 5));
             table.remove();
         }},
        {"a batch",
         [&] {
             table.beginBatch();
             table.appendInBatch({QVariant(7), QVariant(QStringLiteral("ÿ lilje"))});
             table.commitBatch();
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        overview::UpperTextColumn& c = partMade(3);
        change();
        while (!c.buildNext(2)) {
        }
        expectSameAsScan(what);
    }
}

// Made ahead between events, without any search; a closed table stops the making.
TEST_F(EasyFindColumnTest, IsMadeAheadBetweenEvents) {
    column().rowsReset();
    find->buildAhead({QStringLiteral("plantenavn")});
    EXPECT_FALSE(column().complete());
    while (find->buildingAhead())
        QApplication::processEvents();
    EXPECT_TRUE(column().complete());
    expectSameAsScan("made ahead");

    table.close();
    find->buildAhead({QStringLiteral("Plantenavn")});
    while (find->buildingAhead())
        QApplication::processEvents();
    table.open();
    EXPECT_FALSE(column().complete());
    expectSameAsScan("opened after the making stopped");
}

} // namespace
