// Rows whose key another tool stored in a form our program does not write itself: an
// empty text, no value, a number in a text field, a text in a number field. Every such
// row can be edited and deleted, and what is stored stays as it is unless changed.
#include "db_fixture.h"

#include <QFile>
#include <sqlite3.h>

using db::EngineError;
using db::ErrorKind;
using db::FieldType;

namespace {

// Every row of the file as "key kind:hex | note kind:hex", one a line, in storage order.
std::string storedRows(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    QStringList out;
    if (sqlite3_prepare_v2(db,
                           "SELECT typeof(Navn) || ':' || hex(Navn) || ' | ' || typeof(Note) || "
                           "':' || hex(Note) FROM Navne ORDER BY rowid",
                           -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out.join(QLatin1Char('\n')).toStdString();
}

std::string lines(const QStringList& rows) {
    return rows.join(QLatin1Char('\n')).toStdString();
}

QString hexOf(const char* text) {
    return QString::fromLatin1(QByteArray(text).toHex().toUpper());
}

class StoredKeysTest : public DbTest {
protected:
    // A names table made by another tool: `keyType` is the key column's declared
    // type, `oddKey` the SQL of the key it stored in the first row.
    QString makeNames(const char* keyType, const char* oddKey) {
        const QString path = pathOf("Navne.db");
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        runSql(path, QStringLiteral("CREATE TABLE Navne (Navn %1 PRIMARY KEY, Note TEXT);"
                                    "INSERT INTO Navne VALUES (%2, NULL);"
                                    "INSERT INTO Navne VALUES ('Eg', 'træ');")
                         .arg(QLatin1String(keyType), QString::fromUtf8(oddKey)));
        return path;
    }

    std::unique_ptr<db::Table> openNames(FieldType keyType) {
        auto t = tableObject("Navne.db", {{"Navn", keyType, 40}, {"Note", FieldType::String, 40}},
                             {"Navn"});
        t->open();
        return t;
    }

    // Moves to the row whose key is not "Eg".
    static void toOddRow(db::Table& t) {
        t.first();
        while (!t.eof() && t.fieldByName("Navn").asString() == QLatin1String("Eg"))
            t.next();
        ASSERT_FALSE(t.eof());
    }
};

} // namespace

TEST_F(StoredKeysTest, ARowIsNamedByTheKeyAsStoredSoItCanBeEditedAndDeleted) {
    struct Case {
        const char* name;
        const char* keyType; // the column's declared type
        FieldType field;     // the field the program reads it as
        const char* oddKey;  // SQL of the stored key
        const char* stored;  // its kind and bytes, as SQLite reports them
    };
    const std::vector<Case> cases = {
        {"empty text", "TEXT", FieldType::String, "''", "text:"},
        {"no value", "TEXT", FieldType::String, "NULL", "null:"},
        // A text column stores a number as its text, so only bytes stand out in one (a
        // column declared without a type is not one of ours and is refused at open).
        {"bytes in a text key", "TEXT", FieldType::String, "x'4672F8'", "blob:4672F8"},
        {"text not in UTF-8", "TEXT", FieldType::String, "CAST(x'4672F8' AS TEXT)", "text:4672F8"},
        {"text in a number key", "INT", FieldType::Integer, "'nr 7'", "text:6E722037"},
        {"real in a number key", "INT", FieldType::Integer, "0.1", "real:302E31"},
        {"bytes in a number key", "INT", FieldType::Integer, "x'0102'", "blob:0102"},
    };
    const QString other = QStringLiteral("text:4567 | text:") + hexOf("træ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = makeNames(c.keyType, c.oddKey);
        const QString odd = QStringLiteral("%1 | ").arg(QLatin1String(c.stored));
        ASSERT_EQ(storedRows(path), lines({odd + "null:", other}));

        // Another field changed: the key stays exactly as stored.
        {
            auto t = openNames(c.field);
            ASSERT_EQ(t->recordCount(), 2);
            toOddRow(*t);
            t->edit();
            t->fieldByName("Note").setAsString(QStringLiteral("ny"));
            EXPECT_NO_THROW(t->post());
            EXPECT_EQ(t->fieldByName("Note").asString(), QLatin1String("ny"));
        }
        EXPECT_EQ(storedRows(path), lines({odd + "text:6E79", other}));

        // After a restart the row is there as written, and its key can be changed.
        {
            auto t = openNames(c.field);
            ASSERT_EQ(t->recordCount(), 2);
            toOddRow(*t);
            EXPECT_EQ(t->fieldByName("Note").asString(), QLatin1String("ny"));
            t->edit();
            t->fieldByName("Navn").setAsString(c.field == FieldType::String ? "Ask" : "9");
            EXPECT_NO_THROW(t->post());
        }
        const QString newKey =
            c.field == FieldType::String ? QStringLiteral("text:41736B") : "integer:39";
        EXPECT_EQ(storedRows(path), lines({newKey + " | text:6E79", other}));

        // Deleted, it stays deleted at the next start; the other row is untouched.
        makeNames(c.keyType, c.oddKey);
        {
            auto t = openNames(c.field);
            toOddRow(*t);
            EXPECT_NO_THROW(t->remove());
            EXPECT_EQ(t->recordCount(), 1);
        }
        EXPECT_EQ(storedRows(path), lines({other}));
        EXPECT_EQ(openNames(c.field)->recordCount(), 1);
    }
}

TEST_F(StoredKeysTest, RowsWithAnEmptyKeyAndNoKeySideBySideAreEachTheirOwnRow) {
    // SQLite lets a text key hold '' once and no value any number of times.
    const QString path = makeNames("TEXT", "''");
    runSql(path, "INSERT INTO Navne VALUES (NULL, 'a'); INSERT INTO Navne VALUES (NULL, 'b')");
    auto t = openNames(FieldType::String);
    ASSERT_EQ(t->recordCount(), 4);
    t->first();
    for (int i = 0; i < 3; ++i, t->next()) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(t->fieldByName("Navn").asString().isEmpty());
        t->edit();
        t->fieldByName("Note").setAsString(QStringLiteral("n%1").arg(i));
        EXPECT_NO_THROW(t->post());
    }
    EXPECT_EQ(storedRows(path), lines({"text: | text:6E30", "text:4567 | text:" + hexOf("træ"),
                                       "null: | text:6E31", "null: | text:6E32"}));
}

TEST_F(StoredKeysTest, AnEmptyTextAndNoValueStayApartWhenTheRowIsChangedElsewhere) {
    // The note was read as no value; another program stores an empty text there
    // meanwhile. The row no longer holds what was read, so the edit is refused
    // rather than writing over the other program's change.
    const QString path = makeNames("TEXT", "'Bøg'");
    auto t = openNames(FieldType::String);
    t->locate(QStringLiteral("Navn"), QStringLiteral("Bøg"));
    t->edit();
    t->fieldByName("Note").setAsString(QStringLiteral("ny"));
    runSql(path, "UPDATE Navne SET Note = '' WHERE Navn = 'Bøg'");
    try {
        t->post();
        ADD_FAILURE() << "the edit was written over the other program's change";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::RowChanged);
    }
    EXPECT_EQ(storedRows(path),
              lines({"text:" + hexOf("Bøg") + " | text:", "text:4567 | text:" + hexOf("træ")}));
}
