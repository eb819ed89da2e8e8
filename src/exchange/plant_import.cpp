#include "plant_import.h"

#include "columns.h"
#include "data/dm.h"
#include "db/field.h"
#include "db/table.h"
#include "kit/engine_messages.h"
#include "kit/language.h"

#include <QHash>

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

QString say(const kit::LanguageTexts& texts, int languageIndex) {
    return kit::textFor(texts, languageIndex).value_or(QString::fromUtf8(texts.dansk));
}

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
    ListValues(const db::Table& list, const char* field) {
        const int f = list.fieldByName(QLatin1String(field)).index();
        for (int row = 0; row < list.rowCount(); ++row) {
            if (list.isPendingRow(row))
                continue;
            const QString value = list.rowValue(row, f).toString();
            known_.insert(value.toCaseFolded(), value);
        }
    }

    // The list's form of a value, or nothing when the list does not hold it; a value
    // met before is remembered as new with the line using it.
    std::optional<QString> find(const QString& value, int line,
                                std::vector<NewListValue>& newValues) {
        const QString folded = value.toCaseFolded();
        if (auto it = known_.constFind(folded); it != known_.constEnd())
            return *it;
        auto seen = newIndex_.constFind(folded);
        if (seen == newIndex_.constEnd()) {
            seen = newIndex_.insert(folded, int(newValues.size()));
            newValues.push_back({value, {}});
        }
        newValues[*seen].lines << line;
        return std::nullopt;
    }

private:
    QHash<QString, QString> known_;
    QHash<QString, int> newIndex_;
};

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
        mapping << (mapping.contains(field) ? QString() : field);
    }
    return mapping;
}

std::optional<ColumnMapping> mappingFromHeader(const QStringList& header) {
    ColumnMapping mapping;
    for (const QString& cell : header) {
        const QString field = plantFieldForTitle(cell);
        if (field.isEmpty() || mapping.contains(field))
            return std::nullopt;
        mapping << field;
    }
    if (!mapping.contains(QStringLiteral("Plantenavn")))
        return std::nullopt;
    return mapping;
}

ImportPlan checkPlants(const csv::Document& document, const ColumnMapping& mapping, const TDM& dm,
                       int languageIndex) {
    ImportPlan plan;
    ListValues families(*dm.FamilieTable, "Familie");
    ListValues types(*dm.TypeTable, "Plantetype");
    const db::Table& plants = *dm.PlanteTable;

    for (std::size_t r = 1; r < document.records.size(); ++r) {
        const csv::Record& record = document.records[r];
        if (isBlank(record) && !record.unterminated)
            continue;
        QStringList reasons;
        if (record.unterminated)
            reasons << say(kUnterminated, languageIndex);
        for (qsizetype c = mapping.size(); c < record.fields.size(); ++c)
            if (!record.fields[c].trimmed().isEmpty()) {
                reasons << say(kExtraFields, languageIndex);
                break;
            }

        PlantRow row{.line = record.line, .values = {}};
        bool hasName = false;
        for (qsizetype c = 0; c < mapping.size(); ++c) {
            const QString& fieldName = mapping[c];
            if (fieldName.isEmpty() || fieldName == QLatin1String("Regnr"))
                continue;
            const db::Field& field = plants.fieldByName(fieldName);
            const QString title = fieldTitle(fieldName, languageIndex);
            QString text =
                c < record.fields.size() ? csv::fromTextCell(record.fields[c]) : QString();
            const db::FieldType type = field.dataType();
            if (type != db::FieldType::String && type != db::FieldType::Memo)
                text = text.trimmed();
            QVariant value;
            if (db::convert::parse(type, text, value) != db::convert::Fit::Fits) {
                const kit::LanguageTexts& why = type == db::FieldType::Date       ? kNotADate
                                                : type == db::FieldType::Currency ? kNotAnAmount
                                                                                  : kNotANumber;
                reasons << say(why, languageIndex).arg(title, text);
                continue;
            }
            if (type == db::FieldType::String) {
                const int limit = maximumTextLength(field.size());
                if (text.size() > limit)
                    reasons << say(kTooLong, languageIndex).arg(title).arg(limit);
                else if (text.contains(u'\n') || text.contains(u'\r'))
                    reasons << say(kMoreThanOneLine, languageIndex).arg(title);
                if (fieldName == QLatin1String("Familie") && !text.isEmpty())
                    text = families.find(text, record.line, plan.newFamilies).value_or(text);
                else if (fieldName == QLatin1String("Plantetype") && !text.isEmpty())
                    text = types.find(text, record.line, plan.newTypes).value_or(text);
            }
            if (fieldName == QLatin1String("Plantenavn"))
                hasName = !text.trimmed().isEmpty();
            if (!text.isEmpty())
                row.values.emplace_back(fieldName, text);
        }
        if (!hasName)
            reasons << say(kMissing, languageIndex).arg(fieldTitle("Plantenavn", languageIndex));
        if (reasons.isEmpty())
            plan.rows.push_back(std::move(row));
        else
            plan.rejected.push_back({record.line, reasons.join(u' ')});
    }
    // A new value that only rejected rows use is not offered.
    auto keepUsed = [&plan](std::vector<NewListValue>& values) {
        QSet<int> accepted;
        for (const PlantRow& row : plan.rows)
            accepted.insert(row.line);
        std::erase_if(values, [&](NewListValue& v) {
            v.lines.removeIf([&](int line) { return !accepted.contains(line); });
            return v.lines.isEmpty();
        });
    };
    keepUsed(plan.newFamilies);
    keepUsed(plan.newTypes);
    return plan;
}

namespace {

void requireWritable(const db::Table& table) {
    const db::ReadOnlyCause cause = table.readOnlyCause();
    if (cause != db::ReadOnlyCause::None)
        throw db::EngineError(db::ErrorKind::ReadOnly,
                              {.table = table.tableName(), .cause = cause});
}

void addToList(db::Table& list, const char* field, const std::vector<NewListValue>& values) {
    for (const NewListValue& v : values) {
        list.append();
        list.fieldByName(QLatin1String(field)).setAsString(v.value);
        list.post();
    }
}

// Keeps a table's bound controls frozen while many rows go in.
class FrozenControls {
public:
    explicit FrozenControls(db::Table& table)
        : table_(table) {
        table_.disableControls();
    }
    ~FrozenControls() { table_.enableControls(); }

private:
    db::Table& table_;
};

// Writes the tables' posts as one transaction each, synced once at the end; what
// is not committed is undone, and the tables show what is stored.
class Batch {
public:
    explicit Batch(std::vector<db::Table*> tables)
        : tables_(std::move(tables)) {
        for (db::Table* table : tables_)
            table->beginBatch();
    }
    ~Batch() {
        for (db::Table* table : tables_)
            try {
                table->rollbackBatch();
            } catch (const std::exception&) {
                // Undoing is all that is left to do; the error that brought us here counts.
            }
    }
    // In the order given: the counter first, so that a number in use is never issued twice.
    void commit() {
        for (db::Table* table : tables_)
            table->commitBatch();
    }

private:
    std::vector<db::Table*> tables_;
};

} // namespace

StoreResult storePlants(TDM& dm, const ImportPlan& plan, bool addNewListValues) {
    db::Table& plants = *dm.PlanteTable;
    for (const db::Table* table : {dm.PlanteTable, dm.RegTable, dm.FamilieTable, dm.TypeTable})
        requireWritable(*table);
    plants.checkBrowseMode();
    Batch batch({dm.RegTable, dm.FamilieTable, dm.TypeTable, dm.PlanteTable});
    if (addNewListValues) {
        addToList(*dm.FamilieTable, "Familie", plan.newFamilies);
        addToList(*dm.TypeTable, "Plantetype", plan.newTypes);
    }

    StoreResult result;
    {
        FrozenControls frozen(plants);
        for (const PlantRow& row : plan.rows) {
            try {
                plants.append();
                for (const auto& [field, text] : row.values)
                    plants.fieldByName(field).setEditText(text);
                plants.post();
                ++result.stored;
            } catch (const db::EngineError& e) {
                // The number the row was given stays issued, as for any abandoned plant.
                if (plants.isEditing())
                    plants.cancel();
                result.failedLine = row.line;
                result.error = kit::engineMessage(e);
                break;
            }
        }
    }
    batch.commit();
    return result;
}

} // namespace exchange
