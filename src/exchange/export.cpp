/*
 * Writes the plants table, or the projects joined with their materials, row by row to the
 * SheetWriter that writerFor gives for the path. One list of columns yields both the header and
 * the field indexes, so titles and cells stay aligned. Each stored value becomes a Cell that
 * carries its type as well as its text. The writer is used in a fixed order: open, header, rows,
 * then the commit in finish; a return before that leaves the file uncommitted.
 */
#include "export.h"

#include "columns.h"
#include "data/dm.h"
#include "data/schema.h"
#include "db/table.h"
#include "kit/language.h"
#include "progress.h"
#include "sheet.h"

#include <QHash>
#include <QLocale>
#include <memory>
#include <vector>

namespace exchange {

namespace {

QStringList headerOf(std::span<const Column> columns, int languageIndex) {
    QStringList header;
    for (const Column& c : columns)
        header << titleIn(c, languageIndex);
    return header;
}

// Looks the names up once, before the rows are walked. Index i belongs to column i, so cells built
// from this list fall under the titles headerOf makes from the same columns.
std::vector<int> fieldIndexes(const db::Table& table, std::span<const Column> columns) {
    std::vector<int> indexes;
    for (const Column& c : columns)
        indexes.push_back(table.fieldByName(QString::fromLatin1(c.field)).index());
    return indexes;
}

// A number with the minus every spreadsheet program reads: some locales sign with
// the typographic minus (localeMinus), which would make the number a text.
QString withPlainMinus(QString number, const QString& localeMinus) {
    // The whole sign is replaced, since a locale's sign can be longer than one character. With
    // U+2212 as the sign, "−12,5" becomes "-12,5"; a number without a leading sign passes
    // unchanged.
    if (localeMinus != QLatin1String("-") && number.startsWith(localeMinus))
        number.replace(0, localeMinus.size(), u'-');
    return number;
}

// A value as its cell: dates, numbers and money typed (numbers and money with their
// edit form: the locale's decimal separator, no group separators, no currency, a
// plain minus), texts as texts. A stored value the field cannot read is the text of
// what it holds.
Cell cellOf(const db::Table& table, int row, int field, const QString& localeMinus) {
    // Tested before the type, because the typed cases below convert the stored value.
    if (table.rowValueUnreadable(row, field))
        return {.text = table.rowEditText(row, field)};
    switch (table.field(field).dataType()) {
    case db::FieldType::Date:
        return {.kind = Cell::Kind::Date, .date = table.rowValue(row, field).toDate()};
    case db::FieldType::Integer:
    case db::FieldType::Float:
    case db::FieldType::Currency:
        return {.kind = table.field(field).dataType() == db::FieldType::Currency
                            ? Cell::Kind::Money
                            : Cell::Kind::Number,
                .text = withPlainMinus(table.rowEditText(row, field), localeMinus),
                .number = table.rowValue(row, field).toDouble()};
    case db::FieldType::String:
    case db::FieldType::Memo:
        break;
    }
    return {.text = table.rowEditText(row, field)};
}

std::vector<Cell> rowCells(const db::Table& table, int row, const std::vector<int>& fields,
                           const QString& localeMinus) {
    std::vector<Cell> cells;
    cells.reserve(fields.size());
    for (int f : fields)
        cells.push_back(cellOf(table, row, f, localeMinus));
    return cells;
}

// The fold runs from left to right, so the columns come in the order of the arguments.
template <class... Spans> std::vector<Column> joined(Spans... spans) {
    std::vector<Column> all;
    (all.insert(all.end(), spans.begin(), spans.end()), ...);
    return all;
}

// A private, unlinked copy of the materials table: every material of every project,
// without moving the shared table that follows the current project.
class AllMaterials {
public:
    // Builds the table from its schema, opens it and groups its row numbers by project once, so
    // that of() looks rows up instead of scanning the table for every project.
    explicit AllMaterials(TDM& dm) {
        const data::TableSchema& schema = data::schemaOf(QStringLiteral("Materialer.db"));
        table_.setDatabaseName(dm.MaterialeTable->databaseName());
        table_.setTableName(schema.fileName);
        for (const db::FieldDef& f : schema.fields)
            table_.addField(f);
        table_.setPrimaryKey(schema.primaryKey);
        table_.setIndexFieldNames(schema.indexFieldNames);
        // The handler holds a reference to dm, so dm must outlive this object. It is handed the
        // private table, not the shared one.
        table_.setOnCalcFields([&dm](db::Table& t) { dm.MaterialeTableCalcFields(t); });
        table_.open();
        fields_ = fieldIndexes(table_, joined(materialColumns(), extraMaterialColumns()));
        const int regnr = table_.fieldByName(QStringLiteral("Regnr")).index();
        const int arbejdet = table_.fieldByName(QStringLiteral("Arbejdet")).index();
        // Rows are visited in ascending order, which keeps each project's list in the table's
        // order.
        for (int row = 0; row < table_.rowCount(); ++row)
            rowsOf_[keyOf(table_.rowValue(row, regnr), table_.rowValue(row, arbejdet))].push_back(
                row);
    }

    // A project is known by both fields together. The separator keeps pairs apart: 12 with "3" and
    // 1 with "23" would both be "123" without it.
    static QString keyOf(const QVariant& regnr, const QVariant& arbejdet) {
        return QString::number(regnr.toLongLong()) + u'\x1f' + arbejdet.toString();
    }

    // The material columns of each material of a project, in the table's order.
    std::vector<std::vector<Cell>> of(const QVariant& regnr, const QVariant& arbejdet,
                                      const QString& localeMinus) const {
        std::vector<std::vector<Cell>> lines;
        // For a key that is not there value() gives an empty list, so a project without materials
        // gets no lines here and exportProjects writes its single line.
        for (int row : rowsOf_.value(keyOf(regnr, arbejdet)))
            lines.push_back(rowCells(table_, row, fields_, localeMinus));
        return lines;
    }

private:
    db::Table table_;
    std::vector<int> fields_;
    QHash<QString, std::vector<int>> rowsOf_;
};

// Called once, after the last row. When the commit fails the count is reported as 0, however many
// rows were handed to the writer.
ExportResult finish(SheetWriter& writer, int rows) {
    if (!writer.commit())
        return {.written = false, .rows = 0, .error = writer.errorString()};
    return {.written = true, .rows = rows, .cutTexts = writer.cutTexts()};
}

// The sheet's name in a spreadsheet.
const kit::LanguageTexts kPlantsSheet = {"Planter", "Plants", "Planter", "Växter", "Pflanzen"};
const kit::LanguageTexts kProjectsSheet = {"Haveanlæg", "Garden projects", "Hageprosjekter",
                                           "Trädgårdsprojekt", "Gartenprojekte"};

// Falls back to the Danish name when textFor has no text for the language.
QString sheetName(const kit::LanguageTexts& texts, int languageIndex) {
    return kit::textFor(texts, languageIndex).value_or(QString::fromUtf8(texts.dansk));
}

// The display row written at a place: the one a grid shows there, or the table's own
// when the order given is not one of all its rows.
int inOrder(const std::vector<int>& order, int count, int place) {
    // Only the length is compared, so an order of the right length must hold valid display rows.
    // The default empty order gives the table's own.
    return int(order.size()) == count ? order[size_t(place)] : place;
}

} // namespace

ExportResult exportPlants(const db::Table& plants, const QString& path, int languageIndex,
                          Progress* progress, const std::vector<int>& order) {
    const std::unique_ptr<SheetWriter> file =
        writerFor(path, sheetName(kPlantsSheet, languageIndex));
    SheetWriter& writer = *file;
    if (!writer.open())
        return {.error = writer.errorString()};
    const std::vector<Column> columns = joined(plantColumns(), extraPlantColumns());
    writer.writeHeader(headerOf(columns, languageIndex));
    const std::vector<int> fields = fieldIndexes(plants, columns);
    const QString minus = QLocale().negativeSign();
    int rows = 0;
    const int count = plants.rowCount();
    for (int place = 0; place < count; ++place) {
        // Stopped, the file is never put in place.
        if (progress && place % kRowsPerProgress == 0 && !progress->proceed(place, count))
            return {.cancelled = true};
        const int row = inOrder(order, count, place);
        // Asked of the display row, not of the place, as the two differ when an order is given.
        // Skipped rows still count towards progress but not in rows.
        if (plants.isPendingRow(row))
            continue;
        writer.writeRow(rowCells(plants, row, fields, minus));
        ++rows;
    }
    return finish(writer, rows);
}

// Joins in memory: the materials are grouped by project first, then each project row is written
// once per material. The result's rows counts projects: three projects with 2, 0 and 4 materials
// make 2 + 1 + 4 = 7 lines and rows is 3.
ExportResult exportProjects(TDM& dm, const QString& path, int languageIndex, Progress* progress,
                            const std::vector<int>& order) {
    const db::Table& projects = *dm.HaveTable;
    const AllMaterials materials(dm);
    const std::unique_ptr<SheetWriter> file =
        writerFor(path, sheetName(kProjectsSheet, languageIndex));
    SheetWriter& writer = *file;
    if (!writer.open())
        return {.error = writer.errorString()};
    const std::vector<Column> projectPart = joined(projectColumns(), extraProjectColumns());
    const std::vector<Column> materialPart = joined(materialColumns(), extraMaterialColumns());
    writer.writeHeader(headerOf(projectPart, languageIndex) +
                       headerOf(materialPart, languageIndex));
    const std::vector<int> fields = fieldIndexes(projects, projectPart);
    const QString minus = QLocale().negativeSign();
    const int regnr = projects.fieldByName(QStringLiteral("Regnr")).index();
    const int arbejdet = projects.fieldByName(QStringLiteral("Arbejdet")).index();
    // One default cell for each material column, so that a line without a material is as wide as
    // the header.
    const std::vector<Cell> noMaterial(materialPart.size());
    int rows = 0;
    const int count = projects.rowCount();
    for (int place = 0; place < count; ++place) {
        // Place 0 is a multiple too, so the user can stop before the first row. Returning here
        // skips finish and thereby the commit.
        if (progress && place % kRowsPerProgress == 0 && !progress->proceed(place, count))
            return {.cancelled = true};
        const int row = inOrder(order, count, place);
        if (projects.isPendingRow(row))
            continue;
        std::vector<Cell> project = rowCells(projects, row, fields, minus);
        const std::vector<std::vector<Cell>> lines =
            materials.of(projects.rowValue(row, regnr), projects.rowValue(row, arbejdet), minus);
        const size_t projectCells = project.size();
        // The project's cells are converted once and the vector is reused for each line. Cutting
        // it back to projectCells first removes the previous material; otherwise every line would
        // be longer than the one before.
        const auto writeWith = [&](const std::vector<Cell>& material) {
            project.resize(projectCells);
            project.insert(project.end(), material.begin(), material.end());
            writer.writeRow(project);
        };
        if (lines.empty())
            writeWith(noMaterial);
        for (const std::vector<Cell>& line : lines)
            writeWith(line);
        ++rows;
    }
    return finish(writer, rows);
}

} // namespace exchange
