/*
 * Builds the SQL text for reading, writing and creating a garden; it runs nothing and keeps no
 * state, so each result depends on its arguments alone. Names are written into the text, while
 * field values travel as numbered parameters, so a caller must bind them in exactly the order the
 * builder counted. Row reads and the returning writes share one column shape, so one reader can
 * take rows from any of them. The change numbers those reads rely on come from the triggers that
 * makeGarden() sets up.
 */
#include "statements.h"

#include "connection.h"

#include <algorithm>

namespace db::postgres::sql {
namespace {

QByteArray schema() {
    return quoted(QLatin1String(kSchema));
}

QByteArray column(const FieldDef& f) {
    return quoted(f.name);
}

// Each name brings its own leading comma, so the list goes straight after a fixed column and may
// be empty.
QByteArray columnList(const std::vector<FieldDef>& fields) {
    QByteArray out;
    for (const FieldDef& f : fields)
        out += ", " + column(f);
    return out;
}

// The cast fixes the parameter's type, so the server need not infer it: number 3 of an Integer
// field gives $3::integer.
QByteArray param(int n, FieldType type) {
    return '$' + QByteArray::number(n) + "::" + cast(type);
}

// Whether a field holds the parameter's value, as the table compares values: an
// empty text and no text are the same.
QByteArray holds(const FieldDef& f, int n) {
    if (isTextType(f.type))
        return "coalesce(" + column(f) + "::text, '') = coalesce(" + param(n, f.type) + ", '')";
    // A plain = yields null when either side is null, and the row would not match; this form
    // counts two nulls as equal.
    return column(f) + " IS NOT DISTINCT FROM " + param(n, f.type);
}

// The leading false is the "gone" flag of the reads. RETURNING sees the row after the BEFORE
// triggers, so the caller gets the change number and any issued number as stored.
QByteArray returning(const std::vector<FieldDef>& fields) {
    return " RETURNING false, \"_row\", \"_change\"" + columnList(fields);
}

// The key's unique index compares texts as the table does: byte for byte, an empty
// text the same as none.
QByteArray keyIndex(const TableLayout& layout) {
    QByteArray parts;
    for (const QString& k : layout.primaryKey) {
        for (const FieldDef& f : layout.fields)
            if (f.name == k) {
                if (!parts.isEmpty())
                    parts += ", ";
                // An index expression needs its own parentheses, a plain column does not.
                parts += isTextType(f.type) ? "(coalesce(" + column(f) + "::text, ''))" : column(f);
            }
    }
    // NULLS NOT DISTINCT makes two rows with a null in the same key column collide, matching how
    // holds() compares.
    return "CREATE UNIQUE INDEX " + quoted(keyIndexName(layout.name)) + " ON " +
           table(layout.name) + " (" + parts + ") NULLS NOT DISTINCT";
}

} // namespace

QByteArray files() {
    return schema() + ".\"_files\"";
}

QByteArray readFile() {
    return "SELECT encode(\"data\", 'hex') FROM " + files() + " WHERE \"name\" = $1::text";
}

// Adding and replacing are one statement, so no separate look for the name is needed. The default
// of "changed" applies only to a new row, hence the explicit now() on replacement.
QByteArray writeFile() {
    return "INSERT INTO " + files() +
           " (\"name\", \"data\") VALUES ($1::text, decode($2::text, 'hex')) "
           "ON CONFLICT (\"name\") DO UPDATE SET \"data\" = EXCLUDED.\"data\", \"changed\" = now()";
}

QByteArray fileNames() {
    return "SELECT \"name\" FROM " + files() + " ORDER BY \"name\"";
}

// The picture table has no trigger, so these removals leave nothing in "_deleted".
QByteArray removeAllFiles() {
    return "DELETE FROM " + files();
}

QByteArray otherSessions() {
    return "SELECT count(*) FROM pg_catalog.pg_stat_activity WHERE datname = current_database() "
           "AND application_name = 'Zudev' AND pid <> pg_catalog.pg_backend_pid()";
}

// Three commands in one string, so they must be sent without parameters: a parameterized statement
// may hold only one command.
QByteArray sessionSettings() {
    return "SET datestyle = 'ISO, YMD'; SET extra_float_digits = 1; "
           "SET standard_conforming_strings = on";
}

// Quoting keeps a dot inside the name: Planter.db is one table, not a schema and a table.
QByteArray table(const QString& name) {
    return schema() + '.' + quoted(name);
}

// The casts leave out size and scale on purpose. Casting to varchar(n) would silently cut a long
// text, whereas storing it in the column raises an error. A Currency value of 1.23456 is compared
// as given, but the column stores 1.2346.
QByteArray cast(FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return "integer";
    case FieldType::Float:
        return "double precision";
    case FieldType::Currency:
        return "numeric";
    case FieldType::Date:
        return "date";
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return "text";
}

// A String without a size becomes unlimited text. Currency leaves 11 digits before the point, and
// a larger amount is refused.
QByteArray columnType(const FieldDef& field) {
    switch (field.type) {
    case FieldType::Currency:
        return "numeric(15,4)";
    case FieldType::String:
        return field.size > 0 ? "varchar(" + QByteArray::number(field.size) + ")" : "text";
    default:
        return cast(field.type);
    }
}

// The second half is an aggregate, so it adds exactly one row even for an empty table; its number
// is null when no deletion is recorded. Counting deletions lets the next readChanged() start above
// those already past. Nothing orders the result, so that row must be known by its flag, not its
// place.
QByteArray readAll(const QString& name, const std::vector<FieldDef>& fields) {
    // Typed nulls give both halves of the union the same columns.
    QByteArray nulls;
    for (const FieldDef& f : fields)
        nulls += ", NULL::" + cast(f.type);
    return "SELECT false, \"_row\", \"_change\"" + columnList(fields) + " FROM " + table(name) +
           " UNION ALL SELECT true, NULL, max(\"change\")" + nulls + " FROM " + schema() +
           ".\"_deleted\" WHERE \"tbl\" = $1::text";
}

// WITH HOLD keeps the cursor beyond its transaction, so it occupies the server until closeCursor()
// or the end of the session. It can only be read forward.
QByteArray declareCursor(const QString& cursor, const QByteArray& query) {
    return "DECLARE " + quoted(cursor) + " NO SCROLL CURSOR WITH HOLD FOR " + query;
}

QByteArray fetch(const QString& cursor, int count) {
    return "FETCH " + (count > 0 ? QByteArray::number(count) : QByteArray("ALL")) + " FROM " +
           quoted(cursor);
}

QByteArray closeCursor(const QString& cursor) {
    return "CLOSE " + quoted(cursor);
}

// The comparison is strict, so pass the highest number already seen. With 40 seen, a row updated
// at 41 and 43 comes once, as 43, and a row deleted at 42 comes as gone; the next call passes 43.
// A row both added and deleted since then comes only as gone, with an id the reader may not know.
QByteArray readChanged(const QString& name, const std::vector<FieldDef>& fields) {
    QByteArray nulls;
    for (const FieldDef& f : fields)
        nulls += ", NULL::" + cast(f.type);
    return "SELECT false, \"_row\", \"_change\"" + columnList(fields) + " FROM " + table(name) +
           " WHERE \"_change\" > $1::bigint UNION ALL SELECT true, \"row\", \"change\"" + nulls +
           " FROM " + schema() +
           ".\"_deleted\" WHERE \"tbl\" = $2::text AND \"change\" > $1::bigint";
}

QByteArray readRow(const QString& name, const std::vector<FieldDef>& fields) {
    return "SELECT false, \"_row\", \"_change\"" + columnList(fields) + " FROM " + table(name) +
           " WHERE \"_row\" = $1::bigint";
}

// Parameters follow the order of keyFields, not of fields: for {2, 0}, $1 is compared with field 2
// and $2 with field 0. At least one key field is required, or the WHERE has no condition.
QByteArray readByKey(const QString& name, const std::vector<FieldDef>& fields,
                     const std::vector<int>& keyFields) {
    QByteArray where;
    int n = 1;
    for (int k : keyFields)
        where += (where.isEmpty() ? "" : " AND ") + holds(fields[k], n++);
    return "SELECT false, \"_row\", \"_change\"" + columnList(fields) + " FROM " + table(name) +
           " WHERE " + where + " ORDER BY \"_row\"";
}

QByteArray nextRowId() {
    return "SELECT " + schema() + ".\"_next_row\"()";
}

// Field i is parameter i + 2, as $1 is the id. "_change" is not listed although it may not be
// null, because the trigger fills it. The conflict clause covers every unique index, so a repeated
// "_row" also returns no row.
QByteArray insert(const QString& name, const std::vector<FieldDef>& fields, bool inBatch) {
    QByteArray values = "coalesce($1::bigint, " + schema() + ".\"_next_row\"())";
    for (size_t i = 0; i < fields.size(); ++i)
        values += ", " + param(int(i) + 2, fields[i].type);
    return "INSERT INTO " + table(name) + " (\"_row\"" + columnList(fields) + ") VALUES (" +
           values + ')' + (inBatch ? " ON CONFLICT DO NOTHING" : "") + returning(fields);
}

// For changed {3, 1} and guarded {0, 3}, field 3 is set from $2 and field 1 from $3; field 0 is
// then checked against $4, and field 3 against $5 or $2. No row comes back when the row is gone or
// a guard fails, and the result does not tell which. There must be at least one changed field.
QByteArray update(const QString& name, const std::vector<FieldDef>& fields,
                  const std::vector<int>& changed, const std::vector<int>& guarded) {
    QByteArray set;
    int n = 2;
    for (int f : changed)
        set += (set.isEmpty() ? "" : ", ") + column(fields[f]) + " = " + param(n++, fields[f].type);
    QByteArray where = "\"_row\" = $1::bigint";
    for (int f : guarded) {
        // The position in changed, plus 2, is the parameter already holding the new value, so it
        // is reused instead of bound twice.
        const auto written = std::find(changed.begin(), changed.end(), f);
        QByteArray guard = holds(fields[f], n++);
        if (written != changed.end())
            guard =
                '(' + guard + " OR " + holds(fields[f], int(written - changed.begin()) + 2) + ')';
        where += " AND " + guard;
    }
    return "UPDATE " + table(name) + " SET " + set + " WHERE " + where + returning(fields);
}

QByteArray remove(const QString& name) {
    return "DELETE FROM " + table(name) + " WHERE \"_row\" = $1::bigint";
}

// DELETE rather than TRUNCATE, which would not fire the row triggers that record each deletion.
QByteArray removeAll(const QString& name) {
    return "DELETE FROM " + table(name);
}

// The information schema shows only columns the role has some right on, so an empty result does
// not prove the table is missing; tableExists() settles that.
QByteArray columnsOf() {
    return "SELECT column_name, data_type, character_maximum_length, numeric_scale "
           "FROM information_schema.columns WHERE table_schema = '" +
           QByteArray(kSchema) + "' AND table_name = $1::text ORDER BY ordinal_position";
}

QByteArray tableExists() {
    return "SELECT count(*) FROM pg_catalog.pg_tables WHERE schemaname = '" + QByteArray(kSchema) +
           "' AND tablename = $1::text";
}

QByteArray writeRights() {
    return "SELECT has_table_privilege($1::text, 'INSERT') AND "
           "has_table_privilege($1::text, 'UPDATE') AND has_table_privilege($1::text, 'DELETE'), "
           "current_setting('transaction_read_only') = 'off'";
}

QString keyIndexName(const QString& name) {
    return name + QStringLiteral(" key");
}

// The check goes by name alone and says nothing of the columns the index covers.
QByteArray keyIndexExists() {
    return "SELECT count(*) FROM pg_indexes WHERE schemaname = '" + QByteArray(kSchema) +
           "' AND tablename = $1::text AND indexname = $2::text";
}

QByteArray schemaExists() {
    return "SELECT count(*) FROM pg_namespace WHERE nspname = '" + QByteArray(kSchema) + "'";
}

QByteArray allFiles() {
    return "SELECT \"name\", encode(\"data\", 'hex') FROM " + files() + " ORDER BY \"name\"";
}

// The garden's own "_deleted" and "_files" are listed too, where the role may see them.
QByteArray tablesOfSchema() {
    return "SELECT table_name FROM information_schema.tables WHERE table_schema = '" +
           QByteArray(kSchema) + "' ORDER BY table_name";
}

// The lock ends with its transaction, so it must be taken in the same transaction that then makes
// the garden.
QByteArray lockForMaking() {
    return "SELECT pg_advisory_xact_lock(hashtext('" + QByteArray(kSchema) + " garden'))";
}

// Functions are not in pg_class, so a schema holding only functions counts as 0.
QByteArray objectsOfSchema() {
    return "SELECT count(*) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON "
           "n.oid = c.relnamespace WHERE n.nspname = '" +
           QByteArray(kSchema) + "'";
}

// The statements must run in the order given: functions name the sequences, and triggers need
// their functions and tables.
std::vector<QByteArray> makeGarden(const std::vector<TableLayout>& tables, bool withSchema) {
    const QByteArray s = schema();
    std::vector<QByteArray> out;
    if (withSchema)
        out.push_back("CREATE SCHEMA " + s);
    // The function bodies spell out the schema because their search_path does not include it. Each
    // trigger function takes the table's lock before it draws or computes a number; the other way
    // round, a later number could be committed first.
    out.insert(
        out.end(),
        {
            "CREATE SEQUENCE " + s + ".\"_rows\"",
            "CREATE SEQUENCE " + s + ".\"_changes\"",
            // A new row's id, for every role that may add rows, without a right on the sequence.
            "CREATE FUNCTION " + s +
                ".\"_next_row\"() RETURNS bigint LANGUAGE sql SECURITY DEFINER "
                "SET search_path = pg_catalog, pg_temp AS $$ SELECT nextval('" +
                s + ".\"_rows\"') $$",
            "CREATE TABLE " + s +
                ".\"_deleted\" (\"tbl\" text NOT NULL, \"row\" bigint NOT NULL, "
                "\"change\" bigint NOT NULL)",
            "CREATE INDEX \"_deleted by change\" ON " + s + ".\"_deleted\" (\"tbl\", \"change\")",
            // The garden's picture files, by their names ("Plante12.jpg").
            "CREATE TABLE " + files() +
                " (\"name\" text PRIMARY KEY, \"data\" bytea NOT NULL, "
                "\"changed\" timestamptz NOT NULL DEFAULT now())",
            // The triggers run with the rights of the garden's owner: a role needs only the
            // rights on the tables themselves.
            // The lock makes the numbers of one table follow the order of the commits, so a
            // reader that has seen number n has seen every write of the table numbered below.
            "CREATE FUNCTION " + s +
                ".\"_written\"() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
                "SET search_path = pg_catalog, pg_temp AS $$ BEGIN "
                "PERFORM pg_advisory_xact_lock(TG_RELID::bigint); "
                "NEW.\"_change\" := nextval('" +
                s + ".\"_changes\"'); RETURN NEW; END $$",
            "CREATE FUNCTION " + s +
                ".\"_gone\"() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
                "SET search_path = pg_catalog, pg_temp AS $$ BEGIN "
                "PERFORM pg_advisory_xact_lock(TG_RELID::bigint); "
                "INSERT INTO " +
                s + ".\"_deleted\" VALUES (TG_TABLE_NAME, OLD.\"_row\", nextval('" + s +
                ".\"_changes\"')); RETURN OLD; END $$",
            // Two programs that ask for the same number get the next free ones.
            "CREATE FUNCTION " + s +
                ".\"_numbered\"() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
                "SET search_path = pg_catalog, pg_temp AS $$ DECLARE highest integer; "
                "BEGIN PERFORM pg_advisory_xact_lock(TG_RELID::bigint); "
                "EXECUTE format('SELECT max(\"Regnr\") FROM %I.%I', TG_TABLE_SCHEMA, "
                "TG_TABLE_NAME) "
                "INTO highest; "
                "NEW.\"Regnr\" := greatest(coalesce(NEW.\"Regnr\", 0), coalesce(highest, 0) + 1); "
                "RETURN NEW; END $$",
        });
    for (const TableLayout& layout : tables) {
        QByteArray columns = "\"_row\" bigint NOT NULL UNIQUE, \"_change\" bigint NOT NULL";
        for (const FieldDef& f : layout.fields)
            columns += ", " + column(f) + ' ' + columnType(f);
        const QByteArray t = table(layout.name);
        out.push_back("CREATE TABLE " + t + " (" + columns + ")");
        // A table without a key gets no such index and may hold equal rows, which "_row" still
        // tells apart.
        if (!layout.primaryKey.isEmpty())
            out.push_back(keyIndex(layout));
        // Lets readChanged() find recent writes without scanning the whole table.
        out.push_back("CREATE INDEX " + quoted(layout.name + QStringLiteral(" by change")) +
                      " ON " + t + " (\"_change\")");
        // With 9 the highest number held, a new row asking for 7 gets 10 and one asking for 20
        // keeps 20; in an empty table a row without a number gets 1.
        if (layout.counter)
            out.push_back("CREATE TRIGGER \"a numbered\" BEFORE INSERT ON " + t +
                          " FOR EACH ROW EXECUTE FUNCTION " + s + ".\"_numbered\"()");
        // PostgreSQL fires triggers for the same event in order of name, so the letters put
        // numbering before the change number.
        out.push_back("CREATE TRIGGER \"b written\" BEFORE INSERT OR UPDATE ON " + t +
                      " FOR EACH ROW EXECUTE FUNCTION " + s + ".\"_written\"()");
        // Running after the delete records only rows really removed. The name stored is the bare
        // table name, which is what the reads must pass to find it.
        out.push_back("CREATE TRIGGER \"c gone\" AFTER DELETE ON " + t +
                      " FOR EACH ROW EXECUTE FUNCTION " + s + ".\"_gone\"()");
    }
    return out;
}

} // namespace db::postgres::sql
