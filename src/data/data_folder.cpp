/*
 * Creates the tables a garden needs, as files in a folder or as tables on a PostgreSQL server, and
 * looks up what an alias says about its folder, its lock and its language. Both ways of creating
 * draw on the same schemas, stored fields and starting rows, so a new garden begins alike in
 * either place. For folders the work ends in makeMissing(), which skips a file that exists, so the
 * calls can be repeated. On first use the folder is made before the alias that points to it is
 * recorded.
 */
#include "data_folder.h"

#include "db/access.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "db/postgres/connection.h"
#include "db/postgres/garden.h"
#include "db/sqlite/table_file.h"
#include "db/table.h"
#include "schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace data {
namespace {

// Rows of a starting list kept as UTF-8, tab-separated, with a header line.
std::vector<std::vector<QVariant>> readList(const QString& resource, int columns) {
    // A list that cannot be opened is an error rather than an empty result, or a new table would
    // silently start without its rows.
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw db::EngineError(db::NotFound,
                              QStringLiteral("The starting list %1 is missing.").arg(resource));
    std::vector<std::vector<QVariant>> rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Starts at 1 to pass over the header line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of a CRLF file. The empty piece after a final
        // line break is skipped below.
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        std::vector<QVariant> row;
        // Every row gets exactly `columns` values: with 2 columns, a line holding one cell gives
        // that text and a null, and a third cell would be dropped. Blank cells become null too.
        for (int c = 0; c < columns; ++c)
            row.push_back(c < cells.size() && !cells[c].trimmed().isEmpty()
                              ? QVariant(cells[c].trimmed())
                              : QVariant());
        rows.push_back(std::move(row));
    }
    return rows;
}

// Calculated fields are worked out while a table is in use and have no place in storage. The
// schema's order is kept, which ensureSettingsRow() relies on to match values by position.
std::vector<db::FieldDef> storedFields(const TableSchema& schema) {
    std::vector<db::FieldDef> out;
    for (const db::FieldDef& f : schema.fields)
        if (!f.calculated)
            out.push_back(f);
    return out;
}

// File names are compared exactly, including the case of the extension, so they must be spelled as
// in the schemas. A table not named here starts empty.
std::vector<std::vector<QVariant>> startingRows(const QString& fileName) {
    if (fileName == QLatin1String("Config.DB"))
        return {startingSettings()};
    if (fileName == QLatin1String("Familie.db"))
        return readList(QStringLiteral(":/data/familie.tsv"), 1);
    if (fileName == QLatin1String("Plantetype.db"))
        return readList(QStringLiteral(":/data/plantetype.tsv"), 1);
    if (fileName == QLatin1String("Navne.db"))
        return readList(QStringLiteral(":/data/navne.tsv"), 2);
    return {};
}

} // namespace

// The values belong to the stored fields of "Config.DB" by position, so a field added or moved
// there must be followed here.
std::vector<QVariant> startingSettings() {
    // Each window starts at its design size; the language starts as Danish.
    return {770, 1032, 770, 1032, 770, 1032, 770, 1032, -1};
}

bool ensureSettingsRow(db::Table& settings) {
    // A closed table is ruled out before its records are counted. A table being edited is left
    // alone, so the append below cannot disturb a row the user has not finished.
    if (!settings.isActive() || settings.recordCount() > 0 || settings.isEditing() ||
        settings.readOnlyCause() != db::ReadOnlyCause::None)
        return false;
    const std::vector<QVariant> row = startingSettings();
    const std::vector<db::FieldDef> fields = storedFields(schemaOf(QStringLiteral("Config.DB")));
    settings.append();
    // Stops at the shorter of the two lists; a field beyond the starting values is not set here.
    for (size_t i = 0; i < fields.size() && i < row.size(); ++i)
        settings.fieldByName(fields[i].name).setValue(row[i]);
    settings.post();
    return true;
}

QString defaultDataFolder() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty variable counts as unset. With XDG_DATA_HOME=/srv/d the result is
    // /srv/d/Verdalo/Data.
    if (dataHome.isEmpty())
        dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(dataHome).filePath(QStringLiteral("Verdalo/Data"));
}

namespace {

QStringList makeMissing(const QString& folder, const std::vector<TableSchema>& tables) {
    QStringList made;
    for (const TableSchema& schema : tables) {
        const QString path = QDir(folder).filePath(schema.fileName);
        if (QFileInfo::exists(path))
            continue;
        // If this throws, the tables made earlier in the loop stay, and a later call passes over
        // them and goes on with those still missing.
        db::TableFile::create(path, storedFields(schema), schema.primaryKey,
                              startingRows(schema.fileName));
        made << schema.fileName;
    }
    return made;
}

} // namespace

QStringList makeDataFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw db::EngineError(db::StorageFailure,
                              QStringLiteral("Cannot make the data folder %1.").arg(folder));
    // The names come back with the journal's last, but C++ does not fix which of the two calls
    // runs first, so neither may depend on the other's files.
    return makeMissing(folder, schemas()) + makeMissing(folder, journalSchemas());
}

QStringList makeJournalTables(const QString& folder) {
    // Unlike makeDataFolder(), a missing folder is not made: journal files alone would not make a
    // usable garden.
    if (!QFileInfo(folder).isDir())
        return {};
    return makeMissing(folder, journalSchemas());
}

QStringList ensureJournalTables(const QString& alias) {
    if (!db::alias::exists(alias) || db::alias::kind(alias) != db::alias::Kind::Folder ||
        db::aliasReadOnlyCause(alias) != db::ReadOnlyCause::None)
        return {};
    return makeJournalTables(db::alias::path(alias));
}

bool makeServerGarden(const QString& alias) {
    std::vector<db::postgres::sql::TableLayout> tables;
    // A copy, because the journal's schemas are added to it.
    std::vector<TableSchema> all = schemas();
    for (const TableSchema& schema : journalSchemas())
        all.push_back(schema);
    // The flag before the starting rows marks the two counter tables, from which the data module
    // issues the numbers of new plants and projects.
    for (const TableSchema& schema : all)
        tables.push_back({schema.fileName, storedFields(schema), schema.primaryKey,
                          schema.fileName == QLatin1String("Regnr.db") ||
                              schema.fileName == QLatin1String("Haveregnr.db"),
                          startingRows(schema.fileName)});
    return db::postgres::makeGarden(*db::postgres::Connection::forAlias(alias), tables);
}

QString ensureDefaultAlias() {
    const QString alias = QStringLiteral("Zudev");
    // An alias file that exists is the user's: it is read, never rewritten here. One
    // that cannot be read or lacks the alias is an error that names the file.
    if (QFileInfo::exists(db::alias::aliasFilePath()))
        return db::alias::path(alias);
    const QString folder = defaultDataFolder();
    // The alias is recorded only after the folder is complete. If making a table fails, no alias
    // is left pointing at a half-made folder, and the next call takes this path again.
    makeDataFolder(folder);
    db::alias::setPath(alias, folder);
    return folder;
}

QString lockFolderFor(const QString& alias) {
    const QString dataFolder = db::alias::path(alias);
    const QString networkDirectory = db::alias::networkDirectory(alias);
    return networkDirectory.isEmpty() ? dataFolder : networkDirectory;
}

std::optional<int> storedLanguage(const QString& alias) {
    const TableSchema& schema = schemaOf(QStringLiteral("Config.DB"));
    db::Table settings;
    settings.setDatabaseName(alias);
    settings.setTableName(schema.fileName);
    // All fields are added, the calculated ones too, just as the data module sets up its own
    // tables.
    for (const db::FieldDef& f : schema.fields)
        settings.addField(f);
    // Only a failure to open is turned into "nothing"; an error while reading the row below goes
    // on to the caller.
    try {
        settings.open();
    } catch (const db::EngineError&) {
        return std::nullopt;
    }
    if (settings.isEmpty())
        return std::nullopt;
    const int language = settings.fieldByName(QStringLiteral("Sprog")).asInteger();
    // -1 is a valid language, so it cannot double as "not found"; hence the optional. A stored 3
    // is returned, a stored 4 gives nothing.
    return language >= -1 && language <= 3 ? std::optional(language) : std::nullopt;
}

} // namespace data
