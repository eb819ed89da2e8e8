/*
 * Copies a garden, its tables and its pictures, from a data folder or a PostgreSQL server to a
 * place of either kind that holds no garden yet. run() builds a Transfer, which checks and locks
 * the source, checks the target, reads everything into memory, writes it, then opens the target's
 * tables anew and compares row counts and checksums. The writing steps note what they make, and
 * removeWhatWasMade() goes by those notes after a failure. A failure travels as a Refusal or an
 * EngineError up to run(), which puts it into words. requestStop() sets a flag that the long steps
 * look at.
 */
#include "transfer.h"

#include "data/data_folder.h"
#include "data/schema.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "db/postgres/connection.h"
#include "db/postgres/server_table.h"
#include "db/postgres/statements.h"
#include "db/record.h"
#include "db/sqlite/table_file.h"
#include "kit/engine_messages.h"
#include "kit/language.h"
#include "os/data_folder_lock.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>

namespace transfer {

namespace {

using Values = std::vector<QVariant>;

// The texts of the command, with %1, %2 ... for what they name.
namespace text {
// The languages stand in the order Danish, English, Norwegian, Swedish, German. Chained arg()
// calls replace the lowest number still left, so each translation must use the same numbers.
const kit::LanguageTexts kTable{"%1: %2 rækker", "%1: %2 rows", "%1: %2 rader", "%1: %2 rader",
                                "%1: %2 Zeilen"};
const kit::LanguageTexts kReading{"Læser haven i %1 ...", "Reading the garden in %1 ...",
                                  "Leser hagen i %1 ...", "Läser trädgården i %1 ...",
                                  "Der Garten in %1 wird gelesen ..."};
const kit::LanguageTexts kWriting{"Skriver haven til %1 ...", "Writing the garden to %1 ...",
                                  "Skriver hagen til %1 ...", "Skriver trädgården till %1 ...",
                                  "Der Garten wird nach %1 geschrieben ..."};
const kit::LanguageTexts kPictures{"Billeder: %1 filer kopieret", "Pictures: %1 files copied",
                                   "Bilder: %1 filer kopiert", "Bilder: %1 filer kopierade",
                                   "Bilder: %1 Dateien kopiert"};
// %1 is the target and %2 the source here, the other way round from kDone.
const kit::LanguageTexts kChecked{
    "Kontrolleret: hver tabel i %1 har samme antal rækker og samme kontrolsum som i %2.",
    "Checked: every table in %1 has the same number of rows and the same checksum as in %2.",
    "Kontrollert: hver tabell i %1 har samme antall rader og samme kontrollsum som i %2.",
    "Kontrollerat: varje tabell i %1 har samma antal rader och samma kontrollsumma som i %2.",
    "Geprüft: jede Tabelle in %1 hat dieselbe Zeilenzahl und dieselbe Prüfsumme wie in %2."};
const kit::LanguageTexts kDone{
    "Haven er kopieret fra %1 til %2.", "The garden was copied from %1 to %2.",
    "Hagen er kopiert fra %1 til %2.", "Trädgården har kopierats från %1 till %2.",
    "Der Garten wurde von %1 nach %2 kopiert."};
// %1 to %4 tell of the target (table, rows, checksum, place), %5 and %6 of the source; check()
// fills them in that order, the checksums in hexadecimal.
const kit::LanguageTexts kCheckFailed{
    "Kontrollen fejlede: %1 har %2 rækker (kontrolsum %3) i %4, men %5 rækker (kontrolsum %6) "
    "i kilden.",
    "The check failed: %1 has %2 rows (checksum %3) in %4, but %5 rows (checksum %6) in the "
    "source.",
    "Kontrollen feilet: %1 har %2 rader (kontrollsum %3) i %4, men %5 rader (kontrollsum %6) "
    "i kilden.",
    "Kontrollen misslyckades: %1 har %2 rader (kontrollsumma %3) i %4, men %5 rader "
    "(kontrollsumma %6) i källan.",
    "Die Prüfung ist fehlgeschlagen: %1 hat %2 Zeilen (Prüfsumme %3) in %4, aber %5 Zeilen "
    "(Prüfsumme %6) in der Quelle."};
const kit::LanguageTexts kPictureCheckFailed{
    "Kontrollen fejlede: billedet %1 i %2 er ikke det samme som i kilden.",
    "The check failed: the picture %1 in %2 is not the same as in the source.",
    "Kontrollen feilet: bildet %1 i %2 er ikke det samme som i kilden.",
    "Kontrollen misslyckades: bilden %1 i %2 är inte densamma som i källan.",
    "Die Prüfung ist fehlgeschlagen: das Bild %1 in %2 ist nicht dasselbe wie in der Quelle."};
const kit::LanguageTexts kHoldsGarden{
    "%1 indeholder allerede en have; intet er skrevet. Vælg en tom mappe eller database.",
    "%1 already holds a garden; nothing was written. Choose an empty folder or database.",
    "%1 inneholder allerede en hage; ingenting er skrevet. Velg en tom mappe eller database.",
    "%1 innehåller redan en trädgård; inget har skrivits. Välj en tom mapp eller databas.",
    "%1 enthält bereits einen Garten; nichts wurde geschrieben. Wählen Sie einen leeren Ordner "
    "oder eine leere Datenbank."};
const kit::LanguageTexts kNotAGarden{
    "%1 er ikke en have: der er ingen af havens tabeller.",
    "%1 is not a garden: none of the garden's tables is there.",
    "%1 er ikke en hage: ingen av hagens tabeller finnes der.",
    "%1 är inte en trädgård: ingen av trädgårdens tabeller finns där.",
    "%1 ist kein Garten: keine der Tabellen des Gartens ist vorhanden."};
const kit::LanguageTexts kTableMissing{"%1 er ikke en hel have: tabellen %2 mangler.",
                                       "%1 is not a whole garden: the table %2 is missing.",
                                       "%1 er ikke en hel hage: tabellen %2 mangler.",
                                       "%1 är inte en hel trädgård: tabellen %2 saknas.",
                                       "%1 ist kein vollständiger Garten: die Tabelle %2 fehlt."};
const kit::LanguageTexts kInUse{
    "Datamappen %1 bruges af et andet program (%2). Luk det først.",
    "The data folder %1 is in use by another program (%2). Close it first.",
    "Datamappen %1 brukes av et annet program (%2). Lukk det først.",
    "Datamappen %1 används av ett annat program (%2). Stäng det först.",
    "Der Datenordner %1 wird von einem anderen Programm verwendet (%2). Schließen Sie es zuerst."};
const kit::LanguageTexts kNoLock{
    "Datamappen %1 kan ikke låses, mens den læses (%2).",
    "The data folder %1 cannot be locked while it is read (%2).",
    "Datamappen %1 kan ikke låses mens den leses (%2).",
    "Datamappen %1 kan inte låsas medan den läses (%2).",
    "Der Datenordner %1 kann während des Lesens nicht gesperrt werden (%2)."};
const kit::LanguageTexts kSamePlace{
    "Kilden og målet er det samme sted.", "The source and the target are the same place.",
    "Kilden og målet er samme sted.", "Källan och målet är samma plats.",
    "Quelle und Ziel sind derselbe Ort."};
const kit::LanguageTexts kCannotMake{"Mappen %1 kan ikke oprettes.",
                                     "The folder %1 cannot be made.",
                                     "Mappen %1 kan ikke opprettes.", "Mappen %1 kan inte skapas.",
                                     "Der Ordner %1 kann nicht angelegt werden."};
const kit::LanguageTexts kPictureFailed{
    "Billedet %1 kan ikke kopieres til %2 (%3).", "The picture %1 cannot be copied to %2 (%3).",
    "Bildet %1 kan ikke kopieres til %2 (%3).", "Bilden %1 kan inte kopieras till %2 (%3).",
    "Das Bild %1 kann nicht nach %2 kopiert werden (%3)."};
const kit::LanguageTexts kNothingKept{
    "Overførslen er afbrudt; intet er gemt i %1.",
    "The transfer was stopped; nothing was kept in %1.",
    "Overføringen ble avbrutt; ingenting er lagret i %1.",
    "Överföringen avbröts; inget har sparats i %1.",
    "Die Übertragung wurde abgebrochen; in %1 wurde nichts gespeichert."};
const kit::LanguageTexts kPictureExists{
    "Billedet %1 findes allerede og overskrives ikke.",
    "The picture %1 is there already and is not overwritten.",
    "Bildet %1 finnes allerede og overskrives ikke.", "Bilden %1 finns redan och skrivs inte över.",
    "Das Bild %1 ist bereits vorhanden und wird nicht überschrieben."};
const kit::LanguageTexts kUnreadableOnServer{
    "Haven kan ikke flyttes til en server endnu: disse felter har gemte værdier, som feltet ikke "
    "kan læse, og som serverens talfelter og datofelter ikke kan rumme: %1. Ret dem i Zudev "
    "først.",
    "The garden cannot be moved to a server yet: these fields hold stored values that the field "
    "cannot read, which the server's number and date fields cannot hold: %1. Correct them in "
    "Zudev first.",
    "Hagen kan ikke flyttes til en server ennå: disse feltene har lagrede verdier som feltet ikke "
    "kan lese, og som serverens tall- og datofelter ikke kan romme: %1. Rett dem i Zudev først.",
    "Trädgården kan inte flyttas till en server än: dessa fält har lagrade värden som fältet inte "
    "kan läsa, och som serverns tal- och datumfält inte kan rymma: %1. Rätta dem i Zudev först.",
    "Der Garten kann noch nicht auf einen Server verschoben werden: diese Felder enthalten "
    "gespeicherte Werte, die das Feld nicht lesen kann und die die Zahlen- und Datumsfelder des "
    "Servers nicht aufnehmen können: %1. Korrigieren Sie sie zuerst in Zudev."};
const kit::LanguageTexts kRow{"række %1", "row %1", "rad %1", "rad %1", "Zeile %1"};
const kit::LanguageTexts kStopped{
    "Overførslen blev stoppet efter ønske.", "The transfer was stopped on request.",
    "Overføringen ble stoppet etter ønske.", "Överföringen stoppades på begäran.",
    "Die Übertragung wurde auf Wunsch angehalten."};
const kit::LanguageTexts kUnknownHolder{"ukendt", "unknown", "ukjent", "okänd", "unbekannt"};
} // namespace text

// A failure already put in words for the user.
struct Refusal {
    QString message;
};

// A volatile sig_atomic_t may be set from a signal handler. It is one flag for the whole process,
// cleared when run() starts.
volatile std::sig_atomic_t stopRequested = 0;

class Texts {
public:
    explicit Texts(int language)
        : language_(language) {}
    QString operator()(const kit::LanguageTexts& texts) const {
        return kit::textFor(texts, language_).value_or(QString::fromUtf8(texts.english));
    }
    int language() const { return language_; }

private:
    int language_;
};

// Calculated fields are neither read nor written. Field numbers in the rows count in this shorter
// list, not in schema.fields: with the second of three fields calculated, the third has number 1.
std::vector<db::FieldDef> storedFields(const data::TableSchema& schema) {
    std::vector<db::FieldDef> out;
    for (const db::FieldDef& f : schema.fields)
        if (!f.calculated)
            out.push_back(f);
    return out;
}

// Tables whose rows must reach a server in rising order of their first field; writeServer() sorts
// them and marks them in the table layout.
bool isCounter(const data::TableSchema& schema) {
    return schema.fileName == QLatin1String("Regnr.db") ||
           schema.fileName == QLatin1String("Haveregnr.db");
}

// A value in a form that tells its kind and its value apart from every other.
void addToHash(QCryptographicHash& hash, db::FieldType type, const QVariant& v) {
    // The letter in front keeps the kinds apart: a null is N, an empty text S, the integer 5 is I5
    // and the text 5 is S5. Without it, a null that came back as an empty text would pass the
    // check.
    QByteArray bytes;
    if (!v.isValid() || v.isNull())
        bytes = "N";
    else if (db::isUnreadable(v))
        bytes = "U" + db::unreadableText(v).toUtf8();
    else
        switch (type) {
        case db::FieldType::Integer:
            bytes = "I" + QByteArray::number(v.toInt());
            break;
        case db::FieldType::Float:
            // 17 significant digits tell any two different finite doubles apart, so even a change
            // in the last bit shows.
            bytes = "F" + QByteArray::number(v.toDouble(), 'g', 17);
            break;
        case db::FieldType::Currency:
            bytes = "C" + QByteArray::number(v.toLongLong());
            break;
        case db::FieldType::Date:
            bytes = "D" + QByteArray::number(v.toDate().toJulianDay());
            break;
        case db::FieldType::String:
        case db::FieldType::Memo:
            bytes = "S" + v.toString().toUtf8();
            break;
        }
    // The length goes in first so that neighbouring values cannot run together: the texts ab and c
    // give other input than a and bc. The machine's own byte order will do, as both sums are made
    // in the same run.
    const quint32 size = quint32(bytes.size());
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
    hash.addData(bytes);
}

// Sums up a table so that the order of its rows does not matter, as source and target may return
// them differently. Each row is hashed alone and the results are added; unlike XOR, adding keeps
// two equal rows from cancelling each other out.
Contents contentsOf(const std::vector<db::FieldDef>& fields, const std::vector<Values>& rows) {
    Contents c;
    for (const Values& row : rows) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (size_t f = 0; f < fields.size(); ++f)
            addToHash(hash, fields[f].type, f < row.size() ? row[f] : QVariant());
        const QByteArray digest = hash.result();
        // The first eight bytes of the digest are read as one number, highest byte first: 01 02
        // and six zero bytes give 0x0102000000000000. The sum of these wraps round at 2^64, in the
        // same way for both sides.
        quint64 part = 0;
        for (int i = 0; i < 8; ++i)
            part = (part << 8) | quint8(digest[i]);
        c.checksum += part;
        ++c.rows;
    }
    return c;
}

// Calls readRows() until it returns false and only then decodes the rows, by field number. The
// caller closes the store and goes on using the values.
std::vector<Values> readAll(db::Store& store, const std::vector<db::FieldDef>& fields) {
    db::RowStore rowStore;
    std::vector<db::Row*> rows;
    while (store.readRows(rowStore, rows, 10000)) {
    }
    std::vector<Values> out;
    out.reserve(rows.size());
    for (const db::Row* row : rows) {
        Values values;
        values.reserve(fields.size());
        for (size_t f = 0; f < fields.size(); ++f)
            values.push_back(db::record::decode(row->data(), int(f), fields[f].type));
        out.push_back(std::move(values));
    }
    return out;
}

// One table in memory between reading and writing. Each row holds its values in the order of
// fields, and contents is reckoned from the source's rows before writing starts, as the measure
// check() holds the target against.
struct TableCopy {
    const data::TableSchema* schema;
    std::vector<db::FieldDef> fields;
    std::vector<Values> rows;
    Contents contents;
};

// A picture of a plant or project that travels with its garden: its name
// ("Plante12.jpg") and its bytes.
struct Picture {
    QString name;
    QByteArray bytes;
    bool operator==(const Picture&) const = default;
};

// The picture files of a data folder: those in its Billeder/ named as the program
// names them. Throws Refusal naming one that cannot be read.
std::vector<Picture> picturesOf(const QString& folder, const QString& cannotRead) {
    QDir pictures(QDir(folder).filePath(QStringLiteral("Billeder")));
    if (!pictures.exists())
        return {};
    std::vector<Picture> out;
    // Symbolic links are passed over, as only files lying in the folder itself are carried.
    // Plante12.jpg and Have3.jpg match; notes.jpg stays behind.
    for (const QFileInfo& file :
         pictures.entryInfoList({QStringLiteral("Plante*.jpg"), QStringLiteral("Have*.jpg")},
                                QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        QFile in(file.filePath());
        if (!in.open(QIODevice::ReadOnly))
            throw Refusal{
                QString(cannotRead).arg(file.filePath(), file.filePath(), in.errorString())};
        out.push_back({file.fileName(), in.readAll()});
    }
    return out;
}

// The picture files a garden on a server keeps, by name.
std::vector<Picture> picturesOf(db::postgres::Connection& server) {
    std::vector<Picture> out;
    const db::postgres::Result found = server.exec(db::postgres::sql::allFiles());
    // The bytes travel as hexadecimal text, which is how writeServer() sends them: ffd8 becomes
    // the two bytes FF D8.
    for (int row = 0; row < found.rows(); ++row)
        out.push_back({found.text(row, 0), QByteArray::fromHex(found.value(row, 1).toByteArray())});
    return out;
}

// Opens a table read-only in either kind of place; read() uses it on the source and check() on the
// target. table.fields must be set before the call, as it decides which values come back and in
// what order.
std::unique_ptr<db::Store> openTable(const Place& place, db::postgres::Connection* connection,
                                     const TableCopy& table) {
    if (place.onServer) {
        // The connection belongs to the Transfer. The empty deleter only lends it, so closing one
        // table does not delete the connection the next one needs; a store must not outlive the
        // Transfer.
        std::shared_ptr<db::postgres::Connection> borrowed(connection,
                                                           [](db::postgres::Connection*) {});
        return std::make_unique<db::postgres::ServerTable>(
            borrowed,
            db::postgres::ServerTable::Request{.table = table.schema->fileName,
                                               .fields = table.fields,
                                               .readOnly = db::ReadOnlyCause::HeldByOtherProgram});
    }
    return std::make_unique<db::TableFile>(QDir(place.folder).filePath(table.schema->fileName),
                                           table.fields, db::ReadOnlyCause::HeldByOtherProgram);
}

// Where the program keeps the lock of a data folder: in the network directory of the
// alias "Zudev" when the alias names this folder and has one, else in the folder.
QString lockFolderOf(const QString& folder) {
    const QString alias = QStringLiteral("Zudev");
    try {
        // Canonical paths make links and .. irrelevant. A missing folder has an empty one, but
        // run() has found tables in the source before it locks, so an alias to a missing folder
        // cannot match here.
        if (db::alias::exists(alias) && db::alias::kind(alias) == db::alias::Kind::Folder &&
            QFileInfo(db::alias::path(alias)).canonicalFilePath() ==
                QFileInfo(folder).canonicalFilePath())
            return data::lockFolderFor(alias);
    } catch (const db::EngineError&) {
        // An alias file that cannot be read names no other place.
    }
    return folder;
}

// An insert of `rows` new rows into a table of the garden, their values the parameters
// in row order, each row given the garden's next row id.
QByteArray insertRows(const QString& table, const std::vector<db::FieldDef>& fields, int rows) {
    namespace pg = db::postgres;
    // Two rows of three fields give (next, $1, $2, $3), (next, $4, $5, $6), where next is the call
    // that fetches a row id. The caller must pass rows times fields parameters in that order, and
    // at least one row, or the statement has no values.
    QByteArray columns = "\"_row\"";
    for (const db::FieldDef& f : fields)
        columns += ", " + pg::quoted(f.name);
    const QByteArray nextRow = pg::quoted(QLatin1String(pg::kSchema)) + ".\"_next_row\"()";
    QByteArray values;
    int n = 1;
    for (int r = 0; r < rows; ++r) {
        values += (r ? ", (" : "(") + nextRow;
        for (const db::FieldDef& f : fields)
            values += ", $" + QByteArray::number(n++) + "::" + pg::sql::cast(f.type);
        values += ')';
    }
    return "INSERT INTO " + pg::sql::table(table) + " (" + columns + ") VALUES " + values;
}

// Used for one transfer. If run() throws, removeWhatWasMade() must be called on the same object,
// whose lists are the record of what was made.
class Transfer {
public:
    Transfer(const Place& source, const Place& target, int language,
             const std::function<void(const QString&)>& say)
        : source_(source)
        , target_(target)
        , t_(language)
        , say_(say) {}

    void run();
    // Removes what a failed copy made in a target folder, and only that.
    void removeWhatWasMade();
    // A target folder counts as written from just before the first write, a server only from the
    // commit.
    bool wroteNothing() const { return nothingKept_; }

private:
    void lockSource();
    void checkSource();
    void checkTarget();
    void read();
    bool sourceHolds(const QString& table);
    void writeFolder();
    void writeServer();
    void refuseWhatAServerCannotHold() const;
    void check();
    // Ends the transfer when it was asked to stop.
    void stopWhenAsked() const {
        if (stopRequested)
            throw Refusal{t_(text::kStopped)};
    }

    Place source_, target_;
    Texts t_;
    std::function<void(const QString&)> say_;
    // Set for a source folder only. As a member it holds the lock through writing and checking,
    // not just reading.
    std::unique_ptr<os::DataFolderLock> lock_;
    // Null for a place that is a folder; the stores made by openTable() only borrow them.
    std::unique_ptr<db::postgres::Connection> sourceServer_, targetServer_;
    // Filled by read(), the garden's own tables first and then the journal's; writing and checking
    // follow that order.
    std::vector<TableCopy> tables_;
    std::vector<Picture> pictures_;
    // What this transfer made in a target folder.
    QStringList madeFolders_; // innermost first
    bool madePicturesFolder_ = false;
    QStringList madeFiles_;
    bool nothingKept_ = true;
};

// A server needs no lock, as read() sees it through one snapshot. When a folder's lock is held,
// the message names the holder as far as it is known, such as anna@pc, pid 4711.
void Transfer::lockSource() {
    if (source_.onServer)
        return;
    lock_ = std::make_unique<os::DataFolderLock>(lockFolderOf(source_.folder));
    switch (lock_->tryTake()) {
    case os::DataFolderLock::Result::Taken:
        return;
    case os::DataFolderLock::Result::Held: {
        const os::LockHolder h = lock_->holder();
        QString who = h.user.isEmpty() && h.host.isEmpty()
                          ? t_(text::kUnknownHolder)
                          : QStringLiteral("%1@%2").arg(h.user, h.host);
        if (h.pid > 0)
            who += QStringLiteral(", pid %1").arg(h.pid);
        throw Refusal{t_(text::kInUse).arg(source_.shown(), who)};
    }
    case os::DataFolderLock::Result::NotPossible:
        throw Refusal{t_(text::kNoLock).arg(source_.shown(), lock_->filePath())};
    }
}

// In a folder, all tables of data::schemas() must be there: with none of them it is no garden,
// with some the first one missing is named. The journal's tables are not asked for, as read() can
// do without them. On a server it is enough here that the schema is not empty.
void Transfer::checkSource() {
    if (source_.onServer) {
        sourceServer_ = std::make_unique<db::postgres::Connection>(source_.server);
        sourceServer_->open();
        if (sourceServer_->exec(db::postgres::sql::objectsOfSchema()).integer(0, 0) == 0)
            throw Refusal{t_(text::kNotAGarden).arg(source_.shown())};
        return;
    }
    int present = 0;
    QString missing;
    for (const data::TableSchema& schema : data::schemas()) {
        if (QFileInfo::exists(QDir(source_.folder).filePath(schema.fileName)))
            ++present;
        else if (missing.isEmpty())
            missing = schema.fileName;
    }
    if (present == 0)
        throw Refusal{t_(text::kNotAGarden).arg(source_.shown())};
    if (!missing.isEmpty())
        throw Refusal{t_(text::kTableMissing).arg(source_.shown(), missing)};
}

// One table of the garden or the journal is enough to refuse the target, since a copy is not mixed
// into what is there. A folder that does not exist passes, and writeFolder() makes it. Pictures
// already there are met in writeFolder(), one by one.
void Transfer::checkTarget() {
    if (target_.onServer) {
        targetServer_ = std::make_unique<db::postgres::Connection>(target_.server);
        targetServer_->open();
        if (targetServer_->exec(db::postgres::sql::objectsOfSchema()).integer(0, 0) > 0)
            throw Refusal{t_(text::kHoldsGarden).arg(target_.shown())};
        return;
    }
    for (const std::vector<data::TableSchema>* tables : {&data::schemas(), &data::journalSchemas()})
        for (const data::TableSchema& schema : *tables)
            if (QFileInfo::exists(QDir(target_.folder).filePath(schema.fileName)))
                throw Refusal{t_(text::kHoldsGarden).arg(target_.shown())};
}

bool Transfer::sourceHolds(const QString& table) {
    if (!source_.onServer)
        return QFileInfo::exists(QDir(source_.folder).filePath(table));
    return sourceServer_->exec(db::postgres::sql::tableExists(), {table.toUtf8()}).integer(0, 0) >
           0;
}

void Transfer::read() {
    say_(t_(text::kReading).arg(source_.shown()));
    // The tables of a server are read as they were at one moment, while other programs
    // may go on writing.
    if (source_.onServer) {
        // SET TRANSACTION must come before the first query, because that query fixes the snapshot.
        // Under REPEATABLE READ the later ones see the same snapshot, so the tables and pictures
        // belong together.
        sourceServer_->begin();
        sourceServer_->exec("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY");
    }
    for (const data::TableSchema& schema : data::schemas()) {
        stopWhenAsked();
        TableCopy table{&schema, storedFields(schema), {}, {}};
        std::unique_ptr<db::Store> store = openTable(source_, sourceServer_.get(), table);
        table.rows = readAll(*store, table.fields);
        table.contents = contentsOf(table.fields, table.rows);
        tables_.push_back(std::move(table));
    }
    // The journal's tables go along; a garden made before it had them gives them
    // empty to its copy.
    for (const data::TableSchema& schema : data::journalSchemas()) {
        stopWhenAsked();
        TableCopy table{&schema, storedFields(schema), {}, {}};
        // A journal table the source lacks stays in the list without rows, so the target still
        // gets the table and check() expects it to be empty.
        if (sourceHolds(schema.fileName)) {
            std::unique_ptr<db::Store> store = openTable(source_, sourceServer_.get(), table);
            table.rows = readAll(*store, table.fields);
        }
        table.contents = contentsOf(table.fields, table.rows);
        tables_.push_back(std::move(table));
    }
    // The pictures are read before the transaction ends, so they are of the same moment as the
    // tables. It changed nothing, so a rollback is enough to end it.
    if (source_.onServer) {
        pictures_ = picturesOf(*sourceServer_);
        sourceServer_->rollback();
    } else {
        pictures_ = picturesOf(source_.folder, t_(text::kPictureFailed));
    }
}

void Transfer::writeFolder() {
    QDir folder(target_.folder);
    // Notes the missing levels, innermost first: for /a/b/c with only /a there, /a/b/c and then
    // /a/b. Doing it before mkpath() means they are known even if that gets only part of the way.
    for (QString level = target_.folder; !QFileInfo::exists(level); level = QFileInfo(level).path())
        madeFolders_ << level;
    if (!QDir().mkpath(target_.folder)) {
        throw Refusal{t_(text::kCannotMake).arg(QDir::toNativeSeparators(target_.folder))};
    }
    for (const TableCopy& table : tables_) {
        const QString path = folder.filePath(table.schema->fileName);
        madeFiles_ << path; // create() never touches a file that exists
        stopWhenAsked();
        try {
            db::TableFile::create(path, table.fields, table.schema->primaryKey, table.rows);
        } catch (...) {
            if (!QFileInfo::exists(path))
                madeFiles_.removeLast();
            throw;
        }
        say_(t_(text::kTable).arg(table.schema->fileName).arg(table.rows.size()));
    }
    if (pictures_.empty())
        return;
    QDir pictures(folder.filePath(QStringLiteral("Billeder")));
    // Only a Billeder/ made here is noted for removal; one that was there before belongs to the
    // user.
    if (!pictures.exists()) {
        if (!folder.mkdir(QStringLiteral("Billeder")))
            throw Refusal{t_(text::kCannotMake).arg(pictures.path())};
        madePicturesFolder_ = true;
    }
    for (const Picture& picture : pictures_) {
        stopWhenAsked();
        const QString to = pictures.filePath(picture.name);
        if (QFileInfo::exists(to))
            throw Refusal{t_(text::kPictureExists).arg(QDir::toNativeSeparators(to))};
        QFile out(to);
        // NewOnly fails if a file of that name has turned up since the test above, so it is not
        // overwritten. Only a file this call made goes into madeFiles_, or the user's own would be
        // removed after a failure.
        const bool opened = out.open(QIODevice::NewOnly);
        if (opened)
            madeFiles_ << to;
        // Writes are buffered, so a full disk may not show until flush().
        if (!opened || out.write(picture.bytes) != picture.bytes.size() || !out.flush())
            throw Refusal{t_(text::kPictureFailed).arg(picture.name, to, out.errorString())};
    }
    say_(t_(text::kPictures).arg(pictures_.size()));
}

// A server keeps numbers and dates in columns of their kinds, which cannot hold a value
// its field cannot read: the transfer is refused, naming each, before anything is
// written.
void Transfer::refuseWhatAServerCannotHold() const {
    QStringList found;
    for (const TableCopy& table : tables_) {
        // The places of the key fields within a row, in the key's order, so that the message can
        // name the row by them.
        std::vector<int> key;
        for (const QString& name : table.schema->primaryKey)
            for (size_t f = 0; f < table.fields.size(); ++f)
                if (table.fields[f].name == name)
                    key.push_back(int(f));
        for (size_t r = 0; r < table.rows.size(); ++r)
            for (size_t f = 0; f < table.fields.size(); ++f) {
                const QVariant& v = table.rows[r][f];
                if (db::isTextType(table.fields[f].type) || !db::isUnreadable(v))
                    continue;
                QStringList named;
                for (int k : key)
                    named << QStringLiteral("%1 %2").arg(table.fields[size_t(k)].name,
                                                         table.rows[r][size_t(k)].toString());
                // Without a key the row is named by its number, counted from 1: r = 0 gives row 1.
                if (named.isEmpty())
                    named << t_(text::kRow).arg(r + 1);
                // An entry reads: table (key value, key value): field = "stored text". All are
                // gathered before refusing, so the user can correct them in one go.
                found << QStringLiteral("%1 (%2): %3 = \"%4\"")
                             .arg(table.schema->fileName, named.join(QLatin1String(", ")),
                                  table.fields[f].name, db::unreadableText(v));
            }
    }
    if (!found.isEmpty())
        throw Refusal{t_(text::kUnreadableOnServer).arg(found.join(QLatin1String("; ")))};
}

// Makes the garden and fills it in one transaction. PostgreSQL takes back new schemas, tables and
// rows alike on a rollback, so a failure before the commit leaves nothing behind, and other
// programs do not see a garden half made.
void Transfer::writeServer() {
    namespace pg = db::postgres;
    pg::Connection& c = *targetServer_;
    std::vector<pg::sql::TableLayout> layouts;
    for (const TableCopy& table : tables_)
        layouts.push_back({table.schema->fileName, table.fields, table.schema->primaryKey,
                           isCounter(*table.schema)});
    c.begin();
    try {
        // The lock must come before the second look at the schema. What checkTarget() saw is old
        // by now, as all the reading lay between.
        c.exec(pg::sql::lockForMaking());
        // Another program may have made a garden there meanwhile.
        if (c.exec(pg::sql::objectsOfSchema()).integer(0, 0) > 0)
            throw Refusal{t_(text::kHoldsGarden).arg(target_.shown())};
        const bool withSchema = c.exec(pg::sql::schemaExists()).integer(0, 0) == 0;
        for (const QByteArray& statement : pg::sql::makeGarden(layouts, withSchema))
            c.exec(statement);
        for (TableCopy& table : tables_) {
            // Pointers are sorted instead of rows, so the values are not copied and table.rows
            // keeps its order.
            std::vector<const Values*> order;
            for (const Values& row : table.rows)
                order.push_back(&row);
            // A counter gives a new row at least the next number above the highest one
            // held: its numbers go in rising, so each keeps its own.
            if (isCounter(*table.schema))
                std::stable_sort(order.begin(), order.end(), [](const Values* a, const Values* b) {
                    // Were 7 put in before 3, the 3 would be given 8 or more; in the order 3, 7
                    // both keep their numbers.
                    return a->at(0).toLongLong() < b->at(0).toLongLong();
                });
            // Many rows a statement: one round trip to the server for each is what takes
            // the time.
            const size_t perStatement =
                std::clamp<size_t>(30000 / std::max<size_t>(1, table.fields.size()), 1, 1000);
            // A statement takes at most 1000 rows and about 30000 parameters, below PostgreSQL's
            // limit of 65535: 12 fields would allow 2500 rows and get 1000, 40 fields get 750. An
            // empty table sends no statement.
            for (size_t first = 0; first < order.size(); first += perStatement) {
                stopWhenAsked();
                const size_t count = std::min(perStatement, order.size() - first);
                pg::Parameters p;
                p.reserve(count * table.fields.size());
                for (size_t r = first; r < first + count; ++r)
                    for (size_t f = 0; f < table.fields.size(); ++f)
                        p.push_back(pg::parameterText(table.fields[f].type, (*order[r])[f]));
                c.exec(insertRows(table.schema->fileName, table.fields, int(count)), p,
                       table.schema->fileName);
            }
            say_(t_(text::kTable).arg(table.schema->fileName).arg(table.rows.size()));
        }
        for (const Picture& picture : pictures_) {
            stopWhenAsked();
            c.exec(pg::sql::writeFile(), {picture.name.toUtf8(), picture.bytes.toHex()},
                   picture.name);
        }
        if (!pictures_.empty())
            say_(t_(text::kPictures).arg(pictures_.size()));
        // The last point at which a stop leaves nothing behind; after the commit the garden stays.
        stopWhenAsked();
        c.commit();
    } catch (...) {
        // The fault may have ended the transaction already, and then there is nothing to roll
        // back.
        if (c.inTransaction())
            c.rollback();
        throw;
    }
    // From here the garden stands on the server, and it stays there even if check() then fails.
    nothingKept_ = false;
}

// Compares the target with what read() took into memory, not with the source itself, which other
// programs may have changed since if it is on a server. The rows need not come back in the same
// order.
void Transfer::check() {
    for (const TableCopy& table : tables_) {
        std::unique_ptr<db::Store> store = openTable(target_, targetServer_.get(), table);
        const Contents found = contentsOf(table.fields, readAll(*store, table.fields));
        if (found != table.contents)
            throw Refusal{t_(text::kCheckFailed)
                              .arg(table.schema->fileName)
                              .arg(found.rows)
                              .arg(QString::number(found.checksum, 16))
                              .arg(target_.shown())
                              .arg(table.contents.rows)
                              .arg(QString::number(table.contents.checksum, 16))};
    }
    std::vector<Picture> copied;
    if (target_.onServer) {
        copied = picturesOf(*targetServer_);
    } else {
        // Only the pictures it carried: the target's folder may hold others of the user's.
        for (const Picture& picture : pictures_) {
            QFile copy(QDir(target_.folder).filePath(QStringLiteral("Billeder/") + picture.name));
            copied.push_back(
                {picture.name, copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray()});
        }
    }
    for (const Picture& picture : pictures_)
        if (std::find(copied.begin(), copied.end(), picture) == copied.end())
            throw Refusal{t_(text::kPictureCheckFailed).arg(picture.name, target_.shown())};
    say_(t_(text::kChecked).arg(target_.shown(), source_.shown()));
}

void Transfer::run() {
    // A missing folder has an empty canonical path, so two missing ones would look equal; the test
    // for existence prevents that. For folders that exist, canonical paths see through links, so
    // /a/b and a link to it count as one place.
    if (!source_.onServer && !target_.onServer &&
        QFileInfo(source_.folder).canonicalFilePath() ==
            QFileInfo(target_.folder).canonicalFilePath() &&
        QFileInfo::exists(target_.folder))
        throw Refusal{t_(text::kSamePlace)};
    if (source_.onServer && target_.onServer && source_.server == target_.server)
        throw Refusal{t_(text::kSamePlace)};
    // Checking comes before locking, so a wrong folder is refused as no garden before a lock is
    // tried for it.
    checkSource();
    lockSource();
    checkTarget();
    read();
    // This asks for the rows in memory, so it must follow read(). Table files have no such check
    // before them.
    if (target_.onServer)
        refuseWhatAServerCannotHold();
    say_(t_(text::kWriting).arg(target_.shown()));
    if (target_.onServer) {
        writeServer();
    } else {
        // Set before the first write, not after it: from here on a failure may leave files behind,
        // until removeWhatWasMade() has run.
        nothingKept_ = false;
        writeFolder();
    }
    check();
    say_(t_(text::kDone).arg(source_.shown(), target_.shown()));
}

// On a server there is nothing to do: the transaction was rolled back, or the garden is committed
// and stays. In a folder the files go first, then Billeder/, then the folders from the innermost
// outwards, because rmdir() removes only an empty folder. A folder that holds something else is
// therefore left standing.
void Transfer::removeWhatWasMade() {
    if (target_.onServer)
        return;
    for (auto it = madeFiles_.crbegin(); it != madeFiles_.crend(); ++it) {
        QFile::remove(*it);
        // A table file's journal files, left only when its writing failed.
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            QFile::remove(*it + QLatin1String(suffix));
    }
    if (madePicturesFolder_)
        QDir(target_.folder).rmdir(QStringLiteral("Billeder"));
    for (const QString& level : madeFolders_)
        QDir().rmdir(level);
    madeFolders_.clear();
    madeFiles_.clear();
    nothingKept_ = true;
}

} // namespace

// Does no more than set the flag, so a signal handler may call it; the transfer ends the next time
// it looks.
void requestStop() {
    stopRequested = 1;
}

QString Place::shown() const {
    return onServer ? server.displayText() : QDir::toNativeSeparators(folder);
}

// The start of the argument, in upper or lower case, tells a server from a folder. A path is made
// absolute and loses its closing slash, so garden/ given in /home/x becomes /home/x/garden;
// writeFolder() needs that to walk up one level at a time.
Place placeOf(const QString& argument, const QString& role) {
    Place place;
    if (argument.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
        argument.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        place.onServer = true;
        place.server = db::ServerAddress::parse(argument, role);
    } else {
        place.folder = QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
    }
    return place;
}

// The first variable that is not empty decides, even if its language is not known here:
// LC_ALL=fr_FR with LANG=sv_SE gives 0, English. Only the first two letters count, so da_DK.UTF-8
// gives -1. The numbers follow the order of the texts, from Danish at -1 to German at 3.
int languageFromEnvironment() {
    QByteArray locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qgetenv(name);
        if (!locale.isEmpty())
            break;
    }
    const QByteArray language = locale.left(2).toLower();
    if (language == "da")
        return -1;
    if (language == "nb" || language == "nn" || language == "no")
        return 1;
    if (language == "sv")
        return 2;
    if (language == "de")
        return 3;
    return 0;
}

// Returns 0 when the copy was made and checked, 1 after a failure. say gets the progress; complain
// gets the reason and, when nothing of this transfer remains at the target, a second message
// saying so.
int run(const Place& source, const Place& target, int language,
        const std::function<void(const QString&)>& say,
        const std::function<void(const QString&)>& complain) {
    stopRequested = 0;
    Transfer transfer(source, target, language, say);
    const Texts t(language);
    QString failure;
    try {
        transfer.run();
        return 0;
    } catch (const Refusal& refusal) {
        failure = refusal.message;
    } catch (const db::EngineError& error) {
        failure = kit::engineMessage(error, language);
    }
    // A request to stop may show first as a fault of what it broke off (a password
    // prompt given up).
    if (stopRequested)
        failure = t(text::kStopped);
    // Must come before wroteNothing() is asked, since for a folder the removal is what makes that
    // true again.
    transfer.removeWhatWasMade();
    complain(failure);
    if (transfer.wroteNothing())
        complain(t(text::kNothingKept).arg(target.shown()));
    return 1;
}

} // namespace transfer
