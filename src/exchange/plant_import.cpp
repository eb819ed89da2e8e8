/*
 * Turns the rows of a text file into new plants in two steps: a check that writes nothing, then a
 * store that commits only at its end. PlantCheck uses the mapping to read each cell into its plant
 * field and gathers refusals and unknown list values in an ImportPlan. PlantStore numbers the
 * accepted rows on from the counter inside table batches, which are rolled back when it is
 * destroyed before its commit. A small file's rows travel in the plan; a larger file is read and
 * checked again, and must then match the plan's fingerprint and row count.
 */
#include "plant_import.h"

#include "columns.h"
#include "data/dm.h"
#include "db/field.h"
#include "db/table.h"
#include "file_numbers.h"
#include "kit/engine_messages.h"
#include "kit/language.h"

#include <QHash>
#include <QLocale>
#include <limits>

namespace exchange {

namespace {

// Why a row is refused; %1 is the column's title.
const kit::LanguageTexts kNotADate = {
    "%1: \"%2\" er ikke en dato.", "%1: \"%2\" is not a date.", "%1: \"%2\" er ikke en dato.",
    "%1: \"%2\" är inte ett datum.", "%1: \"%2\" ist kein Datum."};
const kit::LanguageTexts kNotANumber = {
    "%1: \"%2\" er ikke et tal.", "%1: \"%2\" is not a number.", "%1: \"%2\" er ikke et tall.",
    "%1: \"%2\" är inte ett tal.", "%1: \"%2\" ist keine Zahl."};
const kit::LanguageTexts kNotAnAmount = {
    "%1: \"%2\" er ikke et beløb.", "%1: \"%2\" is not an amount.", "%1: \"%2\" er ikke et beløp.",
    "%1: \"%2\" är inte ett belopp.", "%1: \"%2\" ist kein Betrag."};
// %3 takes the reading with a decimal sign and %4 the one with group signs, in the order
// readingsOf returns them.
const kit::LanguageTexts kTwoReadings = {
    "%1: \"%2\" kan læses både som %3 og som %4.", "%1: \"%2\" can be read both as %3 and as %4.",
    "%1: \"%2\" kan leses både som %3 og som %4.", "%1: \"%2\" kan läsas både som %3 och som %4.",
    "%1: \"%2\" kann sowohl als %3 als auch als %4 gelesen werden."};
const kit::LanguageTexts kTooLong = {
    "%1 er længere end %2 tegn.", "%1 is longer than %2 characters.", "%1 er lengre enn %2 tegn.",
    "%1 är längre än %2 tecken.", "%1 ist länger als %2 Zeichen."};
const kit::LanguageTexts kMoreThanOneLine = {
    "%1 fylder mere end én linje.", "%1 takes more than one line.", "%1 går over mer enn én linje.",
    "%1 är längre än en rad.", "%1 ist länger als eine Zeile."};
const kit::LanguageTexts kMissing = {"%1 mangler.", "%1 is missing.", "%1 mangler.", "%1 saknas.",
                                     "%1 fehlt."};
const kit::LanguageTexts kExtraFields = {
    "Rækken har flere felter end overskriften.", "The row has more fields than the header.",
    "Raden har flere felter enn overskriften.", "Raden har fler fält än rubrikraden.",
    "Die Zeile hat mehr Felder als die Kopfzeile."};
const kit::LanguageTexts kUnterminated = {
    "Et felt i anførselstegn slutter aldrig.", "A quoted field is never closed.",
    "Et felt i anførselstegn slutter aldri.", "Ett fält inom citattecken avslutas aldrig.",
    "Ein Feld in Anführungszeichen wird nie geschlossen."};

// Falls back to the Danish text when there is none for the language, so a refusal still gets its
// words.
QString say(const kit::LanguageTexts& texts, int languageIndex) {
    return kit::textFor(texts, languageIndex).value_or(QString::fromUtf8(texts.dansk));
}

// Searches the ordinary columns before the extra ones. An unknown name gives nullptr, which
// fieldTitle answers by showing the name itself.
const Column* columnOf(const QString& field) {
    for (const Column& c : plantColumns())
        if (QLatin1String(c.field) == field)
            return &c;
    for (const Column& c : extraPlantColumns())
        if (QLatin1String(c.field) == field)
            return &c;
    return nullptr;
}

// A lookup list's values by their folded form, for finding them in any letter case.
class ListValues {
public:
    // Reads the whole list once, so each cell costs a hash lookup instead of a search of the
    // table. Values added to the table afterwards are not seen.
    ListValues(const db::Table& list, const char* field) {
        const int f = list.fieldByName(QLatin1String(field)).index();
        for (int row = 0; row < list.rowCount(); ++row) {
            if (list.isPendingRow(row))
                continue;
            const QString value = list.rowValue(row, f).toString();
            // When two values of the list differ only in letter case, the later row replaces the
            // earlier one and gives the form that known returns.
            known_.insert(value.toCaseFolded(), value);
        }
    }

    // The list's form of a value, or nothing when the list does not hold it.
    std::optional<QString> known(const QString& value) const {
        if (auto it = known_.constFind(value.toCaseFolded()); it != known_.constEnd())
            return *it;
        return std::nullopt;
    }

    // Records a value the list does not hold, with the line using it; a value met
    // before in any letter case adds its line to the first one.
    void addNew(const QString& value, int line, std::vector<NewListValue>& newValues) {
        const QString folded = value.toCaseFolded();
        auto seen = newIndex_.constFind(folded);
        if (seen == newIndex_.constEnd()) {
            seen = newIndex_.insert(folded, int(newValues.size()));
            newValues.push_back({value, {}});
        }
        NewListValue& v = newValues[*seen];
        // The count goes on past kMostLinesKept while the list of lines stops there, so the total
        // stays right for a large file.
        if (v.uses++ < kMostLinesKept)
            v.lines << line;
    }

private:
    QHash<QString, QString> known_;
    QHash<QString, int> newIndex_;
};

// A record with no fields counts as blank too, as does one whose cells hold only white space.
bool isBlank(const csv::Record& record) {
    for (const QString& f : record.fields)
        if (!f.trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

int maximumTextLength(int declaredSize) {
    return declaredSize > 0 ? declaredSize : 255;
}

QStringList importableFields() {
    QStringList fields;
    // The plant number is not offered, because the store gives each new plant its own from the
    // counter.
    for (const Column& c : plantColumns())
        if (QLatin1String(c.field) != QLatin1String("Regnr"))
            fields << QString::fromLatin1(c.field);
    for (const Column& c : extraPlantColumns())
        fields << QString::fromLatin1(c.field);
    return fields;
}

QString fieldTitle(const QString& field, int languageIndex) {
    const Column* column = columnOf(field);
    return column ? titleIn(*column, languageIndex) : field;
}

ColumnMapping guessMapping(const QStringList& header) {
    ColumnMapping mapping;
    for (const QString& cell : header) {
        const QString field = plantFieldForTitle(cell);
        // A field named by two columns goes to the first; the later one is left out for the user
        // to decide. An unknown title gives an empty entry, so the mapping keeps one entry per
        // header cell.
        mapping << (mapping.contains(field) ? QString() : field);
    }
    return mapping;
}

std::optional<ColumnMapping> mappingFromHeader(const QStringList& header) {
    ColumnMapping mapping;
    for (const QString& cell : header) {
        const QString field = plantFieldForTitle(cell);
        // Stricter than guessMapping: one unknown or repeated title rejects the whole header,
        // since the result is meant to be used without asking the user.
        if (field.isEmpty() || mapping.contains(field))
            return std::nullopt;
        mapping << field;
    }
    if (!mapping.contains(QStringLiteral("Plantenavn")))
        return std::nullopt;
    return mapping;
}

namespace {

// An ISO date ("2010-04-05"), as the export writes dates.
bool readIsoDate(QStringView text, QDate& out) {
    // The length is tested first, so that the fixed positions read here and below exist.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return false;
    int parts[3] = {0, 0, 0};
    const int from[3] = {0, 5, 8}, length[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = from[p]; i < from[p] + length[p]; ++i) {
            // Accepts only the ASCII digits, as the arithmetic below counts from '0'. The year of
            // "2010-04-05" builds up as 2, 20, 201, 2010.
            if (text[i] < u'0' || text[i] > u'9')
                return false;
            parts[p] = parts[p] * 10 + (text[i].unicode() - u'0');
        }
    // The shape alone is not enough: "2010-02-30" passes the digit test but gives an invalid
    // QDate, so the answer is false.
    out = QDate(parts[0], parts[1], parts[2]);
    return out.isValid();
}

// What the check knows of one column of the file.
struct MappedColumn {
    enum Role { Other, Name, Family, Type };
    // The cell's position in the file's record, which differs from the position in State::columns
    // once a column is left out.
    qsizetype column;
    // The field's index in the plant table, which PlantRow passes on to the store.
    int field;
    QString name;
    db::FieldType type;
    int limit; // texts only
    Role role;
};

bool hasLineBreak(QStringView text) {
    for (QChar c : text)
        if (c == u'\n' || c == u'\r')
            return true;
    return false;
}

} // namespace

struct PlantCheck::State {
    State(const TDM& dm, int languageIndex, QChar separator)
        : families(*dm.FamilieTable, "Familie")
        , types(*dm.TypeTable, "Plantetype")
        , languageIndex(languageIndex)
        , decimal(decimalSeparatorOf(separator)) {}

    ImportPlan plan;
    ListValues families;
    ListValues types;
    int languageIndex;
    QChar decimal;
    std::vector<MappedColumn> columns;
    // Counts every column of the mapping, including those left out; cells from this position on
    // lie beyond the header.
    qsizetype mapped = 0;
    // A row's new family and type, offered only when the row passes.
    struct NewValue {
        // Both pointers lead into the State itself, which stays at one address on the heap for as
        // long as the check exists.
        ListValues* list;
        std::vector<NewListValue>* into;
        QString value;
    };
    std::vector<NewValue> rowNewValues;
};

PlantCheck::PlantCheck(const ColumnMapping& mapping, const TDM& dm, int languageIndex,
                       QChar separator)
    : state_(std::make_unique<State>(dm, languageIndex, separator)) {
    const db::Table& plants = *dm.PlanteTable;
    state_->mapped = mapping.size();
    for (qsizetype c = 0; c < mapping.size(); ++c) {
        const QString& fieldName = mapping[c];
        // A Regnr column is accepted in a mapping but not read, since the store numbers the
        // plants. The mapping {"Plantenavn", "", "Familie"} leaves two entries here, for positions
        // 0 and 2.
        if (fieldName.isEmpty() || fieldName == QLatin1String("Regnr"))
            continue;
        const db::Field& field = plants.fieldByName(fieldName);
        const MappedColumn::Role role =
            fieldName == QLatin1String("Plantenavn")   ? MappedColumn::Name
            : fieldName == QLatin1String("Familie")    ? MappedColumn::Family
            : fieldName == QLatin1String("Plantetype") ? MappedColumn::Type
                                                       : MappedColumn::Other;
        state_->columns.push_back(
            {c, field.index(), fieldName, field.dataType(), maximumTextLength(field.size()), role});
    }
}

PlantCheck::~PlantCheck() = default;

ImportPlan& PlantCheck::plan() {
    return state_->plan;
}

bool PlantCheck::check(const csv::Record& record, PlantRow& row) {
    State& st = *state_;
    const int languageIndex = st.languageIndex;
    // A blank row returns false like a refused one, but leaves no reason and is not counted. An
    // unclosed quote is reported even when nothing else is in the row.
    if (isBlank(record) && !record.unterminated)
        return false;
    const auto title = [&](const MappedColumn& column) {
        return fieldTitle(column.name, languageIndex);
    };
    QStringList reasons;
    if (record.unterminated)
        reasons << say(kUnterminated, languageIndex);
    // Empty cells past the header are tolerated, so a row ending in spare separators still passes.
    // The first one with content refuses the row, and the reason is given once.
    for (qsizetype c = st.mapped; c < record.fields.size(); ++c)
        if (!record.fields[c].trimmed().isEmpty()) {
            reasons << say(kExtraFields, languageIndex);
            break;
        }

    row.line = record.line;
    // Callers reuse one PlantRow and may have moved its contents away, so it is reset here before
    // being filled.
    row.values.clear();
    row.values.reserve(st.columns.size());
    st.rowNewValues.clear();
    bool hasName = false;
    for (const MappedColumn& column : st.columns) {
        // A row shorter than the header reads as if its missing cells were empty.
        QString text = column.column < record.fields.size()
                           ? csv::fromTextCell(record.fields[column.column])
                           : QString();
        QVariant value;
        switch (column.type) {
        case db::FieldType::String: {
            // A fault adds a reason but does not end the loop, so the user gets all the row's
            // reasons at once. A text both too long and broken over lines is reported only as too
            // long.
            if (text.size() > column.limit)
                reasons << say(kTooLong, languageIndex).arg(title(column)).arg(column.limit);
            else if (hasLineBreak(text))
                reasons << say(kMoreThanOneLine, languageIndex).arg(title(column));
            if (text.isEmpty())
                break;
            if (column.role == MappedColumn::Family || column.role == MappedColumn::Type) {
                const bool family = column.role == MappedColumn::Family;
                ListValues& list = family ? st.families : st.types;
                // A known value takes the list's spelling. An unknown one waits in rowNewValues,
                // because a later column may still refuse the row.
                if (std::optional<QString> known = list.known(text))
                    text = *known;
                else
                    st.rowNewValues.push_back(
                        {&list, family ? &st.plan.newFamilies : &st.plan.newTypes, text});
            } else if (column.role == MappedColumn::Name) {
                // A name of white space alone counts as missing. One that is too long still counts
                // as given, so only its length is reported.
                hasName = !text.trimmed().isEmpty();
            }
            value = text;
            break;
        }
        // Notes are free text, so neither length nor line breaks are tested here.
        case db::FieldType::Memo:
            if (!text.isEmpty())
                value = text;
            break;
        case db::FieldType::Date: {
            text = text.trimmed();
            QDate date;
            // The ISO form is tried first, and the engine's own date forms only when it does not
            // fit.
            if (readIsoDate(text, date)) {
                value = date;
            } else if (db::convert::parse(db::FieldType::Date, text, value) !=
                       db::convert::Fit::Fits) {
                reasons << say(kNotADate, languageIndex).arg(title(column), text);
            }
            break;
        }
        case db::FieldType::Integer:
        case db::FieldType::Float:
        case db::FieldType::Currency: {
            text = text.trimmed();
            if (text.isEmpty())
                break;
            const bool money = column.type == db::FieldType::Currency;
            const FileNumber number = readFileNumber(text, st.decimal, money);
            // A number with two possible readings is refused with both shown, rather than stored
            // on a guess.
            if (number.kind == FileNumber::Ambiguous) {
                const auto [asDecimal, asGroups] = readingsOf(number);
                // One arg call with several texts fills the places in a single pass, so a "%1"
                // inside the cell's text is left alone.
                reasons << say(kTwoReadings, languageIndex)
                               .arg(title(column), text, asDecimal, asGroups);
            } else if (!canonicalOf(number, column.type, value)) {
                reasons << say(money ? kNotAnAmount : kNotANumber, languageIndex)
                               .arg(title(column), text);
            }
            break;
        }
        }
        // A field without a value is left out of the row; the store gives it an empty QVariant.
        if (value.isValid())
            row.values.emplace_back(column.field, std::move(value));
    }
    if (!hasName)
        reasons << say(kMissing, languageIndex).arg(fieldTitle("Plantenavn", languageIndex));
    if (!reasons.isEmpty()) {
        // The count covers every refused row, while only the first kMostLinesKept keep their
        // reasons.
        if (st.plan.rejectedCount++ < kMostLinesKept)
            st.plan.rejected.push_back({record.line, reasons.join(u' ')});
        return false;
    }
    // Reached only by a row that passed, so a family or type used solely in refused rows is not
    // offered for the lists.
    for (const State::NewValue& v : st.rowNewValues)
        v.list->addNew(v.value, record.line, *v.into);
    ++st.plan.accepted;
    return true;
}

std::optional<ImportPlan> checkPlants(const csv::Document& document, const ColumnMapping& mapping,
                                      const TDM& dm, int languageIndex, Progress* progress) {
    PlantCheck check(mapping, dm, languageIndex, document.separator);
    const std::size_t total = document.records.size();
    PlantRow row;
    // Starts at 1 because record 0 is the header.
    for (std::size_t r = 1; r < total; ++r) {
        if (progress && r % kRowsPerProgress == 0 && !progress->proceed(qint64(r), qint64(total)))
            return std::nullopt;
        // The row is moved into the plan, which is harmless to the next round because check resets
        // it.
        if (check.check(document.records[r], row))
            check.plan().rows.push_back(std::move(row));
    }
    check.plan().rowsKept = true;
    return std::move(check.plan());
}

std::optional<ImportPlan> checkPlants(csv::Reader& reader, const ColumnMapping& mapping,
                                      const TDM& dm, int languageIndex, Progress* progress) {
    PlantCheck check(mapping, dm, languageIndex, reader.separator());
    // The limit is 8 << 20, or 8388608 bytes, and a file of exactly that size still has its rows
    // kept.
    const bool keep = reader.size() <= kKeepRowsOfFilesUpTo;
    check.plan().rowsKept = keep;
    csv::Record record;
    PlantRow row;
    // A file without even a header gives a plan with no rows, while a read error gives nothing.
    if (!reader.next(record)) // the header
        return reader.failed() ? std::nullopt : std::optional(std::move(check.plan()));
    for (int r = 1; reader.next(record); ++r) {
        if (progress && r % kRowsPerProgress == 0 &&
            !progress->proceed(reader.position(), reader.size()))
            return std::nullopt;
        if (check.check(record, row) && keep)
            check.plan().rows.push_back(std::move(row));
    }
    // The loop ends in the same way at the end of the file and at a read error, so the two are
    // told apart here.
    if (reader.failed())
        return std::nullopt;
    // Taken after the last record, so that it can be compared with the one from the second reading
    // in storePlants.
    check.plan().fingerprint = reader.fingerprint();
    return std::move(check.plan());
}

namespace {

void requireWritable(const db::Table& table) {
    const db::ReadOnlyCause cause = table.readOnlyCause();
    if (cause != db::ReadOnlyCause::None)
        throw db::EngineError(db::ErrorKind::ReadOnly,
                              {.table = table.tableName(), .cause = cause});
}

// Undoes what the batches of the tables wrote unless they were committed; the
// tables then show what is stored.
class Batch {
public:
    explicit Batch(std::vector<db::Table*> tables)
        : tables_(std::move(tables)) {
        for (db::Table* table : tables_)
            table->beginBatch();
    }
    ~Batch() {
        // Each table has its own try, so one failing rollback does not keep the others from
        // theirs, and no exception leaves the destructor. This also runs after a commit, since the
        // class keeps no record of one.
        for (db::Table* table : tables_)
            try {
                table->rollbackBatch();
            } catch (const std::exception&) {
                // Undoing is all that is left to do; the error that brought us here counts.
            }
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // In the order given: the counter first, so that a number in use is never issued twice.
    void commit() {
        for (db::Table* table : tables_)
            table->commitBatch();
    }

private:
    std::vector<db::Table*> tables_;
};

// The rows have a single value, so the value must belong to the list table's first field. The same
// holds for the number rows written to the counter.
void appendValues(db::Table& list, const std::vector<NewListValue>& values) {
    std::vector<QVariant> row(1);
    for (const NewListValue& v : values) {
        row[0] = v.value;
        list.appendInBatch(row);
    }
}

// The highest number the counter has issued (0 for none), as the data module reads it.
int lastNumber(db::Table& counter) {
    counter.checkBrowseMode();
    counter.last();
    return counter.isEmpty() ? 0 : counter.fieldByName(QStringLiteral("Regnr")).asInteger();
}

// The plants of an import going in, one row after the other, and then the lists and
// the counter, every table in a transaction of its own until all are committed.
class PlantStore {
public:
    PlantStore(TDM& dm, qint64 rows)
        : dm_(dm)
        , plants_(*dm.PlanteTable)
        , rows_(rows) {
        // All four tables are tested before the batches begin, so a read-only one stops the import
        // with nothing started.
        for (const db::Table* table : {dm.PlanteTable, dm.RegTable, dm.FamilieTable, dm.TypeTable})
            requireWritable(*table);
        plants_.checkBrowseMode();
        last_ = lastNumber(*dm.RegTable);
        // Added in 64 bits, so the sum itself cannot overflow. From a last number of 2147483640, 7
        // rows still fit and 8 are refused.
        if (qint64(last_) + rows > std::numeric_limits<qint32>::max())
            throw db::EngineError(
                db::ErrorKind::NumbersUsedUp,
                {.table = dm.RegTable->tableName(),
                 .limit = QLocale().toString(std::numeric_limits<qint32>::max())});
        // Begun only after the tests above, so their errors leave no batch open. From here on,
        // destroying the store rolls back what it wrote.
        batch_.emplace(
            std::vector<db::Table*>{dm.RegTable, dm.FamilieTable, dm.TypeTable, dm.PlanteTable});
        regnr_ = plants_.fieldByName(QStringLiteral("Regnr")).index();
        values_.resize(std::size_t(plants_.fieldCount()));
    }

    // The row as the next plant; false with the line and the engine's message when
    // it cannot be stored.
    bool append(const PlantRow& row, StoreResult& result) {
        // More rows than the plan counted means another file. Stopping here also keeps the numbers
        // within the range tested in the constructor.
        if (stored_ >= rows_) {
            result.fileChanged = true;
            return false;
        }
        // The vector is reused for every plant, so the last one's values must be cleared or they
        // would show up in fields this row leaves empty.
        std::fill(values_.begin(), values_.end(), QVariant());
        for (const auto& [field, value] : row.values)
            values_[std::size_t(field)] = value;
        // With 120 as the last number issued, the first plant gets 121 and the next 122. stored_
        // grows only after a successful append, so a number is not skipped.
        values_[std::size_t(regnr_)] = int(last_ + 1 + stored_);
        try {
            plants_.appendInBatch(values_);
        } catch (const db::EngineError& e) {
            result.failedLine = row.line;
            result.error = kit::engineMessage(e);
            return false;
        }
        ++stored_;
        return true;
    }

    qint64 stored() const { return stored_; }

    // The new list values when asked and the counter's numbers, then everything
    // committed: the counter first.
    void commit(const ImportPlan& plan, bool addNewListValues) {
        if (addNewListValues) {
            appendValues(*dm_.FamilieTable, plan.newFamilies);
            appendValues(*dm_.TypeTable, plan.newTypes);
        }
        std::vector<QVariant> number(1);
        // Writes one counter row for each plant stored: 120 and three plants give 121, 122 and
        // 123, the numbers append used.
        for (qint64 n = last_ + 1; n <= last_ + stored_; ++n) {
            number[0] = int(n);
            dm_.RegTable->appendInBatch(number);
        }
        batch_->commit();
    }

private:
    TDM& dm_;
    db::Table& plants_;
    qint64 rows_;
    int last_ = 0;
    qint64 stored_ = 0;
    int regnr_ = 0;
    std::vector<QVariant> values_;
    std::optional<Batch> batch_;
};

} // namespace

StoreResult storePlants(TDM& dm, const ImportPlan& plan, bool addNewListValues,
                        Progress* progress) {
    const qint64 rows = qint64(plan.rows.size());
    PlantStore store(dm, rows);
    StoreResult result;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        // Every early return in this function destroys the store, and with it the rows written so
        // far.
        if (progress && i % kRowsPerProgress == 0 && !progress->proceed(qint64(i), rows)) {
            result.cancelled = true;
            return result;
        }
        if (!store.append(plan.rows[i], result))
            return result;
    }
    if (progress) {
        // The last chance to stop. After finishing is called the user is not asked again, and the
        // commit runs through.
        if (!progress->proceed(rows, rows)) {
            result.cancelled = true;
            return result;
        }
        progress->finishing();
    }
    store.commit(plan, addNewListValues);
    result.stored = int(rows);
    return result;
}

StoreResult storePlants(TDM& dm, csv::Reader& reader, const ColumnMapping& mapping,
                        const ImportPlan& plan, bool addNewListValues, int languageIndex,
                        Progress* progress) {
    // With the rows in the plan the file is not read again, so a change to it since the check has
    // no effect.
    if (plan.rowsKept)
        return storePlants(dm, plan, addNewListValues, progress);
    StoreResult result;
    if (!reader.restart()) {
        result.fileChanged = true;
        return result;
    }
    // The expected row count comes from the plan, as the rows themselves are only now read again.
    PlantStore store(dm, plan.accepted);
    // A fresh check repeats the first one's decisions. Its own plan is not used: the new list
    // values stored come from the plan the caller passed in.
    PlantCheck check(mapping, dm, languageIndex, reader.separator());
    csv::Record record;
    PlantRow row;
    reader.next(record); // the header
    for (int r = 1; reader.next(record); ++r) {
        if (progress && r % kRowsPerProgress == 0 &&
            !progress->proceed(reader.position(), reader.size())) {
            result.cancelled = true;
            return result;
        }
        // Refused and blank rows are passed over as in the first reading; only a failed append
        // ends the import.
        if (check.check(record, row) && !store.append(row, result))
            return result;
    }
    // The same bytes give the same rows: anything else is another file by now.
    if (reader.failed() || reader.fingerprint() != plan.fingerprint ||
        store.stored() != plan.accepted) {
        // Known only once the whole file is read, so the rows appended until now are undone as the
        // store is destroyed.
        result.fileChanged = true;
        return result;
    }
    if (progress) {
        if (!progress->proceed(reader.size(), reader.size())) {
            result.cancelled = true;
            return result;
        }
        progress->finishing();
    }
    store.commit(plan, addNewListValues);
    result.stored = int(store.stored());
    return result;
}

} // namespace exchange
