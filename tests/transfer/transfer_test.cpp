// zudev-transfer: a garden moves folder -> server -> folder with every value kept; a
// target holding a garden, a source in use or not a garden is refused and nothing is
// touched; a password in a URI is refused before anything is read; a copy that fails
// into a folder leaves nothing of itself behind.
#include "data/data_folder.h"
#include "data/schema.h"
#include "db/alias.h"
#include "db/postgres/connection.h"
#include "db/postgres/server_table.h"
#include "db/sqlite/table_file.h"
#include "os/data_folder_lock.h"
#include "pg_test_server.h"
#include "test_home.h"
#include "transfer/transfer.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace {

using Values = std::vector<QVariant>;
using Garden = std::map<QString, QStringList>; // each table's rows, sorted

// Leaves out the calculated fields and keeps the order of the rest. makeRichGarden creates its
// tables from this list and read() decodes with it, so a position in a row means the same field in
// both.
std::vector<db::FieldDef> storedFields(const data::TableSchema& schema) {
    std::vector<db::FieldDef> out;
    for (const db::FieldDef& f : schema.fields)
        if (!f.calculated)
            out.push_back(f);
    return out;
}

// A value with its kind, so that 5 and "5", no value and an unreadable one all differ.
QString shown(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QStringLiteral("<none>");
    if (db::isUnreadable(v))
        return QStringLiteral("<unreadable:%1>").arg(db::unreadableText(v));
    // Seventeen significant digits are enough to tell any two doubles apart, so a value changed in
    // its last bit on the way shows up: 0.1 becomes "double:0.10000000000000001".
    if (v.metaType().id() == QMetaType::Double)
        return QStringLiteral("%1:%2").arg(v.typeName(), QString::number(v.toDouble(), 'g', 17));
    return QStringLiteral("%1:%2").arg(v.typeName(), v.toString());
}

// Reads a garden in either kind of place into the same plain text, table by table, so that a
// folder and a server can be compared with ==. Both stores are opened with a read-only cause, and
// the rows come through db::Store and db::record::decode whichever store holds them.
Garden read(const transfer::Place& place) {
    Garden garden;
    // One connection serves the tables of the whole garden; it stays null for a folder, where no
    // branch uses it.
    std::shared_ptr<db::postgres::Connection> connection;
    if (place.onServer)
        connection = std::make_shared<db::postgres::Connection>(place.server);
    for (const data::TableSchema& schema : data::schemas()) {
        const std::vector<db::FieldDef> fields = storedFields(schema);
        std::unique_ptr<db::Store> store;
        if (place.onServer)
            store = std::make_unique<db::postgres::ServerTable>(
                connection, db::postgres::ServerTable::Request{
                                .table = schema.fileName,
                                .fields = fields,
                                .readOnly = db::ReadOnlyCause::HeldByOtherProgram});
        else
            store = std::make_unique<db::TableFile>(QDir(place.folder).filePath(schema.fileName),
                                                    fields, db::ReadOnlyCause::HeldByOtherProgram);
        // The rows and the pointers to them last for one table only. Everything kept in the garden
        // is text made from them before this pass of the loop ends.
        db::RowStore rows;
        std::vector<db::Row*> read;
        // The body is empty because the call itself does the work: it is repeated until it returns
        // false, and only then is the list of rows complete.
        while (store->readRows(rows, read)) {
        }
        // Looking the table up here makes its entry even when it has no rows, so an empty table
        // still counts in garden.size().
        QStringList& out = garden[schema.fileName];
        for (const db::Row* row : read) {
            QStringList values;
            for (size_t f = 0; f < fields.size(); ++f)
                values << shown(db::record::decode(row->data(), int(f), fields[f].type));
            out << values.join(QLatin1Char('|'));
        }
        // Sorted because a folder and a server need not give their rows in the same order.
        // Duplicates stay in the list, so a row copied twice is still seen as a difference. The
        // order is that of text: "int:12" comes before "int:3".
        out.sort();
    }
    return garden;
}

// Runs a statement on a table file directly, past the program's own table classes, so it can store
// what those would not write. An ASSERT in here ends only this helper, not the test that called
// it.
void sqlite(const QString& file, const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    // EXPECT rather than ASSERT, so that after a failed statement the message is still freed and
    // the file closed. On success the message stays null, which sqlite3_free accepts.
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// Makes the missing parent folders first, since QFile creates a file but no folder; this is how
// "Billeder" comes into being. A file already there is overwritten.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Values their fields cannot read, as another program may have left them.
void spoil(const QString& folder) {
    // SQLite keeps text that it cannot convert to the column's type, so the three words are stored
    // as they stand. Regnr 3 is the second plant of makeRichGarden, and the refusal test expects
    // exactly these three fields in its message.
    sqlite(QDir(folder).filePath("Planter.db"),
           "UPDATE \"Planter\" SET \"Antal\" = 'mange', \"Plantet\" = '31/02/2026', "
           "\"Pris\" = 'gratis' WHERE \"Regnr\" = 3");
}

// A garden with a value of every kind: Danish letters, a memo of several lines, no value
// beside an empty one, money with four decimals, dates, numbers issued out of order;
// pictures beside a file that is none.
QString makeRichGarden(const QString& name) {
    const QString folder = testing_support::makeFolder(name);
    // Creates one table from its schema. The values of a row go by position among the stored
    // fields, so a field added to or moved in the schema shifts the numbers used below.
    const auto table = [&](const char* file, std::vector<Values> rows) {
        const data::TableSchema& schema = data::schemaOf(QLatin1String(file));
        db::TableFile::create(QDir(folder).filePath(schema.fileName), storedFields(schema),
                              schema.primaryKey, rows);
    };
    // One place for each stored field of the plant table. Places not set below remain invalid
    // variants and are stored as no value.
    Values plant(24);
    plant[0] = 12;
    plant[1] = QStringLiteral("Æblerose");
    plant[2] = QStringLiteral("Rosa rugosa");
    plant[3] = 2.5;
    plant[5] = QStringLiteral("Rosenfamilien");
    plant[15] = QDate(2026, 4, 30);
    plant[20] = QDate(1999, 12, 31);
    plant[22] = qint64(1234567); // 123.4567
    plant[23] = QStringLiteral("Første linje\nAnden linje med \"citat\" og ' og \\ og ø");
    Values other(24);
    other[0] = 3;
    other[1] = QStringLiteral("Løg");
    other[3] = 0.1;
    // Money is held as a whole number of ten-thousandths, so this is -5.0000: a negative amount
    // has to survive the journey as well.
    other[22] = qint64(-50000);
    table("Planter.db", {plant, other});
    table("Regnr.db", {{12}, {3}, {7}});
    table("Haveregnr.db", {{40}, {2}});
    table("Zudev.DB",
          {{2, QStringLiteral("Grave bed"), QStringLiteral("Syd"), QVariant(), QDate(2026, 5, 1),
            QDate(2026, 5, 2), QStringLiteral("Ja"), qint64(10000), QStringLiteral("ÅÄÖ ß")}});
    table("Materialer.db", {{2, QStringLiteral("Grave bed"), QStringLiteral("Spade"), 3,
                             qint64(99950), QStringLiteral("Haveland"), QVariant()}});
    // Must come after the tables above: it fills in the files that are still absent, and the rows
    // written here have to remain.
    data::makeDataFolder(folder); // the other tables with their starting rows
    // The length 11 is three bytes, the seven characters of " plante" and the closing zero of the
    // literal, so the picture also holds a zero byte that a copy treating it as text would lose.
    writeFile(folder + "/Billeder/Plante12.jpg", QByteArray("\xff\xd8\xff plante", 11));
    writeFile(folder + "/Billeder/Have2.jpg", QByteArray("\xff\xd8\xff have", 9));
    writeFile(folder + "/Billeder/noter.txt", "not a picture");
    return folder;
}

// What one transfer returned and reported. The status starts at -1, which no test takes for
// success (0) or refusal (1). all() puts progress before complaints, not in the order they came,
// and serves mainly as the text of failed checks.
struct Output {
    int status = -1;
    QStringList said, complained;
    QString all() const { return (said + complained).join(QLatin1Char('\n')); }
};

// `stopAt`: a line of progress at which the user asks the transfer to stop.
Output runTransfer(const transfer::Place& source, const transfer::Place& target,
                   const QString& stopAt = {}) {
    Output out;
    out.status = transfer::run(
        source, target, 0,
        [&](const QString& line) {
            out.said << line;
            // The stop is asked for from inside the progress callback, so it comes at the same
            // point in each run without a signal or a timer. The line must match in full; with an
            // empty stopAt no stop is requested.
            if (!stopAt.isEmpty() && line == stopAt)
                transfer::requestStop();
        },
        [&](const QString& line) { out.complained << line; });
    return out;
}

transfer::Place folderPlace(const QString& folder) {
    return transfer::placeOf(folder);
}

// Every file below a folder with its bytes.
std::map<std::string, std::string> filesOf(const QString& folder) {
    // Keys are paths relative to the folder. A subfolder gets a key of its own ending in "/", so
    // one picture gives "Billeder/" and "Billeder/Have2.jpg", and an empty folder left behind is
    // noticed too. Hidden entries are included for the same reason. A folder that does not exist
    // gives an empty map.
    std::map<std::string, std::string> files;
    QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (info.isDir()) {
            for (const auto& [name, bytes] : filesOf(info.filePath()))
                files[info.fileName().toStdString() + '/' + name] = bytes;
            files[info.fileName().toStdString() + '/'] = {};
            continue;
        }
        QFile file(info.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files[info.fileName().toStdString()] = file.readAll().toStdString();
    }
    return files;
}

class TransferTest : public ::testing::Test {
protected:
    // Each test gets a database of its own. It is made here and not in a constructor so that the
    // skip can come first; when a test is skipped, its body does not run and database stays null.
    void SetUp() override {
        if (testing_support::testServerUri().isEmpty())
            GTEST_SKIP() << "no test server (run through CTest, fixture pg_server)";
        database = std::make_unique<testing_support::TestDatabase>();
        server = transfer::placeOf(database->uri());
    }
    std::unique_ptr<testing_support::TestDatabase> database;
    transfer::Place server;
};

} // namespace

TEST_F(TransferTest, AGardenGoesToAServerAndBackWithEveryValueAsTheEngineReadsIt) {
    const QString source = makeRichGarden("source");
    const Garden original = read(folderPlace(source));
    // Guards the comparisons below: two gardens that were both read as empty would be equal as
    // well.
    ASSERT_EQ(original.size(), 9u);

    const Output there = runTransfer(folderPlace(source), server);
    ASSERT_EQ(there.status, 0) << there.all().toStdString();
    EXPECT_TRUE(there.said.contains("Planter.db: 2 rows")) << there.all().toStdString();
    EXPECT_TRUE(there.all().contains("Checked: every table")) << there.all().toStdString();
    // The pictures go into the garden's database, and come back with it.
    EXPECT_TRUE(there.said.contains("Pictures: 2 files copied")) << there.all().toStdString();
    EXPECT_EQ(read(server), original);
    EXPECT_FALSE(QFileInfo::exists(source + "/Zudev.lock")); // the lock is let go

    // The test makes only the parent; the folder "Have" is left for the transfer to create.
    const QString back = testing_support::makeFolder("back") + "/Have";
    const Output home = runTransfer(server, folderPlace(back));
    ASSERT_EQ(home.status, 0) << home.all().toStdString();
    EXPECT_EQ(read(folderPlace(back)), original);
    // The numbers of the counters are the folder's own, not issued anew.
    EXPECT_EQ(read(folderPlace(back)).at("Regnr.db"), QStringList({"int:12", "int:3", "int:7"}));
    // The expected pictures are what the source holds less the text file, which is no picture and
    // must stay behind.
    std::map<std::string, std::string> carried = filesOf(source + "/Billeder");
    carried.erase("noter.txt");
    EXPECT_EQ(filesOf(back + "/Billeder"), carried);
    // The journal's tables go along, empty where the garden had none.
    EXPECT_TRUE(QFileInfo::exists(back + "/Dagbog.db"));
    EXPECT_TRUE(QFileInfo::exists(back + "/Opgaver.db"));

    // Folder to folder carries the pictures too, and only the pictures, and values their
    // fields cannot read as they are.
    spoil(source);
    const Garden spoilt = read(folderPlace(source));
    // An UPDATE that matches no row succeeds too, so this makes sure that the source really holds
    // an unreadable value before the copy is compared with it.
    ASSERT_TRUE(spoilt.at("Planter.db").join("").contains("<unreadable:mange>"));
    const QString copy = testing_support::makeFolder("copy") + "/Have";
    const Output local = runTransfer(folderPlace(source), folderPlace(copy));
    ASSERT_EQ(local.status, 0) << local.all().toStdString();
    EXPECT_TRUE(local.said.contains("Pictures: 2 files copied")) << local.all().toStdString();
    EXPECT_EQ(read(folderPlace(copy)), spoilt);
    std::map<std::string, std::string> pictures = filesOf(copy + "/Billeder");
    std::map<std::string, std::string> expected = filesOf(source + "/Billeder");
    expected.erase("noter.txt");
    EXPECT_EQ(pictures, expected);
}

TEST_F(TransferTest, ATargetWithAGardenASourceInUseOrNoGardenIsRefusedAndNothingIsTouched) {
    const QString source = makeRichGarden("source");
    const QString empty = testing_support::makeFolder("empty");
    const QString oneTable = testing_support::makeFolder("one-table");
    data::makeDataFolder(oneTable);
    // Leaves Familie.db as the only one of the schemas' tables, to show that a single table is
    // enough for a folder to count as a garden.
    for (const data::TableSchema& schema : data::schemas())
        if (schema.fileName != QLatin1String("Familie.db"))
            QFile::remove(QDir(oneTable).filePath(schema.fileName));
    testing_support::TestDatabase serverWithGarden;
    ASSERT_EQ(runTransfer(folderPlace(source), transfer::placeOf(serverWithGarden.uri())).status,
              0);
    // Removes this family on the server alone. Where the source still has it, a transfer that
    // wrote over the server's garden would bring it back, and the comparison with serverBefore
    // would fail.
    serverWithGarden.exec("DELETE FROM verdalo.\"Familie.db\" WHERE \"Familie\" = 'Rosenfamilien'");
    testing_support::TestDatabase emptyServer;
    const QString spoilt = makeRichGarden("spoilt");
    spoil(spoilt);

    // `before` prepares a case just ahead of its transfer; its default does nothing, so the loop
    // can call it for each case.
    struct Case {
        const char* name;
        transfer::Place source, target;
        const char* message;
        std::function<void()> before = [] {};
    };
    // Only constructed here; the lock is taken when its case begins and held to the end of the
    // test. The cases that need `source` free therefore stand before that one, and those after it
    // use other sources.
    os::DataFolderLock otherProgram(source);
    // A program that keeps the lock of its alias's folder in a network directory.
    const QString shared = makeRichGarden("shared");
    const QString networkDirectory = testing_support::makeFolder("network");
    os::DataFolderLock otherMachine(networkDirectory);
    const std::vector<Case> cases = {
        {"folder with one table", folderPlace(source), folderPlace(oneTable),
         "already holds a garden"},
        {"server with a garden", folderPlace(source), transfer::placeOf(serverWithGarden.uri()),
         "already holds a garden"},
        {"source folder in use", folderPlace(source), folderPlace(empty),
         "in use by another program",
         [&] { ASSERT_EQ(otherProgram.tryTake(), os::DataFolderLock::Result::Taken); }},
        {"source folder locked in its network directory", folderPlace(shared), folderPlace(empty),
         "in use by another program",
         [&] {
             // Ties the folder to the alias and the alias to the network directory. The lock is
             // then held there and not in the folder itself, so the transfer can find it only by
             // way of the alias.
             db::alias::setPath("Zudev", shared);
             db::alias::setNetworkDirectory("Zudev", networkDirectory);
             ASSERT_EQ(otherMachine.tryTake(), os::DataFolderLock::Result::Taken);
         }},
        {"source folder without a garden", folderPlace(empty), folderPlace(oneTable + "-new"),
         "is not a garden"},
        {"source server without a garden", transfer::placeOf(emptyServer.uri()), folderPlace(empty),
         "is not a garden"},
        // A server's number and date columns cannot hold them; each is named.
        {"values a server cannot hold", folderPlace(spoilt), transfer::placeOf(emptyServer.uri()),
         "Planter.db (Regnr 3): Antal = \"mange\"; Planter.db (Regnr 3): Plantet = "
         "\"31/02/2026\"; Planter.db (Regnr 3): Pris = \"gratis\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // The snapshots are taken after before(), so that what a case sets up, such as a lock
        // file, is not mistaken for something the transfer did.
        const Garden serverBefore = read(transfer::placeOf(serverWithGarden.uri()));
        const auto sourceBefore = filesOf(source);
        const auto emptyBefore = filesOf(empty), oneTableBefore = filesOf(oneTable);
        const Output out = runTransfer(c.source, c.target);
        EXPECT_EQ(out.status, 1);
        EXPECT_TRUE(out.complained.join(" ").contains(QLatin1String(c.message)))
            << out.all().toStdString();
        EXPECT_TRUE(out.complained.join(" ").contains("nothing was kept"));
        EXPECT_EQ(read(transfer::placeOf(serverWithGarden.uri())), serverBefore);
        EXPECT_EQ(filesOf(empty), emptyBefore);
        EXPECT_EQ(filesOf(oneTable), oneTableBefore);
        // This is the target of the case whose source is no garden: the refusal has to come
        // without leaving a new folder behind.
        EXPECT_FALSE(QFileInfo::exists(oneTable + "-new"));
        // The lock file is left out on both sides, because taking or releasing a lock is no change
        // to the garden; everything else must match byte for byte.
        auto sourceAfter = filesOf(source);
        sourceAfter.erase("Zudev.lock");
        auto sourceBeforeNoLock = sourceBefore;
        sourceBeforeNoLock.erase("Zudev.lock");
        EXPECT_EQ(sourceAfter, sourceBeforeNoLock);
        // The garden's tables live in the schema "verdalo", so a count of 0 shows that not even
        // the empty schema was left on a server that was the source or the target.
        EXPECT_EQ(emptyServer.query("SELECT count(*) FROM pg_namespace WHERE nspname = 'verdalo'"),
                  "0");
    }
}

TEST_F(TransferTest, APasswordInAUriIsRefusedBeforeAnythingIsRead) {
    const QString source = makeRichGarden("source");
    const QString target = testing_support::makeFolder("target") + "/Have";
    // Works on a copy, since replace() changes the string it is called on. It relies on the test
    // server's URI naming the user "postgres".
    const QString withPassword =
        QString(database->uri()).replace("postgres@", "postgres:hemmelig@");
    // A password after the user name, in the source and then in the target, and one given as a
    // query parameter, which a check of the user part alone would miss.
    for (const QStringList& arguments :
         {QStringList{withPassword, target}, QStringList{source, withPassword},
          QStringList{source, database->uri() + "?password=hemmelig"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        program.start(TRANSFER_PROGRAM, arguments);
        // Ends the program's standard input, so that it would meet the end of input instead of
        // waiting for an answer until the time limit.
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(30000));
        const QString said = QString::fromLocal8Bit(program.readAllStandardOutput() +
                                                    program.readAllStandardError());
        EXPECT_EQ(program.exitCode(), 1) << said.toStdString();
        EXPECT_TRUE(said.contains("password", Qt::CaseInsensitive)) << said.toStdString();
        // The refusal may speak of a password but must not repeat it, on either output channel.
        EXPECT_FALSE(said.contains("hemmelig")) << said.toStdString();
        EXPECT_FALSE(said.contains("Reading")) << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(database->query("SELECT count(*) FROM pg_namespace WHERE nspname = 'verdalo'"),
                  "0");
    }
}

TEST_F(TransferTest, ACopyThatFailsIntoAFolderLeavesNothingOfItself) {
    // A source whose family list holds a name twice (a file without its key's index): the
    // target's key refuses it after the tables before it were written.
    const QString doubled = makeRichGarden("doubled");
    QFile::remove(doubled + "/Familie.db");
    // Created with an empty primary key, so the file accepts "Roser" twice. The old file is
    // removed first because it was made with its key.
    db::TableFile::create(doubled + "/Familie.db", {{"Familie", db::FieldType::String}}, {},
                          {{QStringLiteral("Roser")}, {QStringLiteral("Roser")}});
    // A target folder the user made, with a picture of the same name as one copied.
    const QString source = makeRichGarden("source");
    const QString prepared = testing_support::makeFolder("prepared");
    writeFile(prepared + "/Billeder/Have2.jpg", "the user's own");
    writeFile(prepared + "/notes.txt", "the user's notes");

    struct Case {
        const char* name;
        QString source, target;
        bool stopAfterFirstTable = false;
    };
    const QString freshParent = testing_support::makeFolder("fresh");
    // Two levels are missing below freshParent, so a failed transfer has to remove both "Have" and
    // "Ny". If only "Ny" went, filesOf(freshParent) would still show "Have/".
    const QString fresh = freshParent + "/Have/Ny";
    // The first and last cases share the target `fresh`: the last starts from a missing folder
    // only because the first cleaned up after itself.
    for (const Case& c :
         {Case{"duplicate key", doubled, fresh}, Case{"picture there already", source, prepared},
          Case{"stopped by the user (Ctrl+C)", source, fresh, true}}) {
        SCOPED_TRACE(c.name);
        const bool existed = QFileInfo::exists(c.target);
        const auto before = existed ? filesOf(c.target) : std::map<std::string, std::string>{};
        // The text has to equal a progress line exactly. If the wording or the number of rows in
        // Config.DB changed, no stop would be requested, the transfer would finish and the status
        // check below would fail.
        const Output out = runTransfer(folderPlace(c.source), folderPlace(c.target),
                                       c.stopAfterFirstTable ? "Config.DB: 1 rows" : "");
        EXPECT_EQ(out.status, 1) << out.all().toStdString();
        EXPECT_TRUE(out.complained.join(" ").contains("nothing was kept"))
            << out.all().toStdString();
        // A folder the user made must still be there and one the transfer made must be gone, so
        // the expected answer is whatever held before the run.
        EXPECT_EQ(QFileInfo::exists(c.target), existed);
        if (existed)
            EXPECT_EQ(filesOf(c.target), before);
        else // the folders it made go, the one that was there stays
            EXPECT_EQ(filesOf(freshParent), (std::map<std::string, std::string>{}));
    }
}
