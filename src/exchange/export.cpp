#include "export.h"

#include "columns.h"
#include "csv.h"
#include "data/dm.h"
#include "data/schema.h"
#include "db/table.h"
#include "progress.h"

#include <QHash>
#include <QLocale>
#include <vector>

namespace exchange {

namespace {

QStringList headerOf(std::span<const Column> columns, int languageIndex) {
    QStringList header;
    for (const Column& c : columns)
        header << titleIn(c, languageIndex);
    return header;
}

std::vector<int> fieldIndexes(const db::Table& table, std::span<const Column> columns) {
    std::vector<int> indexes;
    for (const Column& c : columns)
        indexes.push_back(table.fieldByName(QString::fromLatin1(c.field)).index());
    return indexes;
}

// A number with the minus every spreadsheet program reads: some locales sign with
// the typographic minus (localeMinus), which would make the number a text.
QString withPlainMinus(QString number, const QString& localeMinus) {
    if (localeMinus != QLatin1String("-") && number.startsWith(localeMinus))
        number.replace(0, localeMinus.size(), u'-');
    return number;
}

// A value as spreadsheet programs read it in any locale: dates as ISO dates, numbers
// and money in the locale's edit form (its decimal separator, no group separators,
// no currency, a plain minus), texts as text cells. A stored value the field cannot
// read is written as the text cell of what it holds.
QString cellOf(const db::Table& table, int row, int field, const QString& localeMinus) {
    if (table.rowValueUnreadable(row, field))
        return csv::textCell(table.rowEditText(row, field));
    switch (table.field(field).dataType()) {
    case db::FieldType::Date: {
        const QVariant value = table.rowValue(row, field);
        return value.isValid() ? value.toDate().toString(Qt::ISODate) : QString();
    }
    case db::FieldType::Integer:
    case db::FieldType::Float:
    case db::FieldType::Currency:
        return withPlainMinus(table.rowEditText(row, field), localeMinus);
    case db::FieldType::String:
    case db::FieldType::Memo:
        break;
    }
    return csv::textCell(table.rowEditText(row, field));
}

QStringList rowTexts(const db::Table& table, int row, const std::vector<int>& fields,
                     const QString& localeMinus) {
    QStringList texts;
    texts.reserve(qsizetype(fields.size()));
    for (int f : fields)
        texts << cellOf(table, row, f, localeMinus);
    return texts;
}

template <class... Spans> std::vector<Column> joined(Spans... spans) {
    std::vector<Column> all;
    (all.insert(all.end(), spans.begin(), spans.end()), ...);
    return all;
}

// A private, unlinked copy of the materials table: every material of every project,
// without moving the shared table that follows the current project.
class AllMaterials {
public:
    explicit AllMaterials(TDM& dm) {
        const data::TableSchema& schema = data::schemaOf(QStringLiteral("Materialer.db"));
        table_.setDatabaseName(dm.MaterialeTable->databaseName());
        table_.setTableName(schema.fileName);
        for (const db::FieldDef& f : schema.fields)
            table_.addField(f);
        table_.setPrimaryKey(schema.primaryKey);
        table_.setIndexFieldNames(schema.indexFieldNames);
        table_.setOnCalcFields([&dm](db::Table& t) { dm.MaterialeTableCalcFields(t); });
        table_.open();
        fields_ = fieldIndexes(table_, joined(materialColumns(), extraMaterialColumns()));
        const int regnr = table_.fieldByName(QStringLiteral("Regnr")).index();
        const int arbejdet = table_.fieldByName(QStringLiteral("Arbejdet")).index();
        for (int row = 0; row < table_.rowCount(); ++row)
            rowsOf_[keyOf(table_.rowValue(row, regnr), table_.rowValue(row, arbejdet))].push_back(
                row);
    }

    static QString keyOf(const QVariant& regnr, const QVariant& arbejdet) {
        return QString::number(regnr.toLongLong()) + u'\x1f' + arbejdet.toString();
    }

    // The material columns of each material of a project, in the table's order.
    std::vector<QStringList> of(const QVariant& regnr, const QVariant& arbejdet,
                                const QString& localeMinus) const {
        std::vector<QStringList> lines;
        for (int row : rowsOf_.value(keyOf(regnr, arbejdet)))
            lines.push_back(rowTexts(table_, row, fields_, localeMinus));
        return lines;
    }

private:
    db::Table table_;
    std::vector<int> fields_;
    QHash<QString, std::vector<int>> rowsOf_;
};

ExportResult finish(csv::Writer& writer, int rows) {
    if (!writer.commit())
        return {.written = false, .rows = 0, .error = writer.errorString()};
    return {.written = true, .rows = rows};
}

} // namespace

ExportResult exportPlants(const db::Table& plants, const QString& path, int languageIndex,
                          Progress* progress) {
    csv::Writer writer(path, csv::separatorFor());
    if (!writer.open())
        return {.error = writer.errorString()};
    const std::vector<Column> columns = joined(plantColumns(), extraPlantColumns());
    writer.writeRecord(headerOf(columns, languageIndex));
    const std::vector<int> fields = fieldIndexes(plants, columns);
    const QString minus = QLocale().negativeSign();
    int rows = 0;
    const int count = plants.rowCount();
    for (int row = 0; row < count; ++row) {
        // Stopped, the file is never put in place.
        if (progress && row % kRowsPerProgress == 0 && !progress->proceed(row, count))
            return {.cancelled = true};
        if (plants.isPendingRow(row))
            continue;
        writer.writeRecord(rowTexts(plants, row, fields, minus));
        ++rows;
    }
    return finish(writer, rows);
}

ExportResult exportProjects(TDM& dm, const QString& path, int languageIndex, Progress* progress) {
    const db::Table& projects = *dm.HaveTable;
    const AllMaterials materials(dm);
    csv::Writer writer(path, csv::separatorFor());
    if (!writer.open())
        return {.error = writer.errorString()};
    const std::vector<Column> projectPart = joined(projectColumns(), extraProjectColumns());
    const std::vector<Column> materialPart = joined(materialColumns(), extraMaterialColumns());
    writer.writeRecord(headerOf(projectPart, languageIndex) +
                       headerOf(materialPart, languageIndex));
    const std::vector<int> fields = fieldIndexes(projects, projectPart);
    const QString minus = QLocale().negativeSign();
    const int regnr = projects.fieldByName(QStringLiteral("Regnr")).index();
    const int arbejdet = projects.fieldByName(QStringLiteral("Arbejdet")).index();
    const QStringList noMaterial(qsizetype(materialPart.size()));
    int rows = 0;
    const int count = projects.rowCount();
    for (int row = 0; row < count; ++row) {
        if (progress && row % kRowsPerProgress == 0 && !progress->proceed(row, count))
            return {.cancelled = true};
        if (projects.isPendingRow(row))
            continue;
        const QStringList project = rowTexts(projects, row, fields, minus);
        const std::vector<QStringList> lines =
            materials.of(projects.rowValue(row, regnr), projects.rowValue(row, arbejdet), minus);
        if (lines.empty())
            writer.writeRecord(project + noMaterial);
        for (const QStringList& line : lines)
            writer.writeRecord(project + line);
        ++rows;
    }
    return finish(writer, rows);
}

} // namespace exchange
