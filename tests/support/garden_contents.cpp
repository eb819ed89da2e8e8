/*
 * Turns stored tables into plain lines of text: each table is set up from its schema, opened,
 * walked from the first row to the end, and its fields are joined with bars.
 */
#include "garden_contents.h"

namespace testing_support {

std::unique_ptr<db::Table> openGardenTable(const QString& alias, const QString& name) {
    const data::TableSchema& schema = data::schemaOf(name);
    auto table = std::make_unique<db::Table>();
    table->setDatabaseName(alias);
    table->setTableName(name);
    for (const db::FieldDef& f : schema.fields)
        table->addField(f);
    table->setPrimaryKey(schema.primaryKey);
    table->setIndexFieldNames(schema.indexFieldNames);
    table->open();
    return table;
}

QStringList gardenContents(const QString& alias, const std::vector<data::TableSchema>& tables) {
    QStringList out;
    for (const data::TableSchema& schema : tables) {
        // The table belongs to one pass of the loop, so it is destroyed before the next one is
        // opened.
        auto t = openGardenTable(alias, schema.fileName);
        for (t->first(); !t->eof(); t->next()) {
            // Field texts 1 and Rose in table T give the line T|1|Rose.
            QStringList row{schema.fileName};
            for (int f = 0; f < t->fieldCount(); ++f)
                row << t->field(f).asString();
            out << row.join(QLatin1Char('|'));
        }
    }
    return out;
}

} // namespace testing_support
