#include "schema.h"

#include <stdexcept>

namespace data {
namespace {

using db::FieldType;

// The braces follow the member order of TableSchema: file name, fields, primary key, index fields.
// An empty pair in third or fourth place means no key or no index, as both are in Config.DB.
std::vector<TableSchema> makeSchemas() {
    // Copied into five tables, so a change of type here reaches all of them. The key and index
    // lists spell the name out themselves.
    const db::FieldDef regnr{"Regnr", FieldType::Integer};
    return {
        {"Config.DB",
         {{"H_Main", FieldType::Integer},
          {"W_Main", FieldType::Integer},
          {"H_Reg", FieldType::Integer},
          {"W_Reg", FieldType::Integer},
          {"H_Oversigt", FieldType::Integer},
          {"W_Oversigt", FieldType::Integer},
          {"H_Have", FieldType::Integer},
          {"W_Have", FieldType::Integer},
          {"Sprog", FieldType::Integer}},
         {},
         {}},
        {"Regnr.db", {regnr}, {"Regnr"}, {}},
        {"Planter.db",
         {regnr,
          {"Plantenavn", FieldType::String},
          {"Latin", FieldType::String},
          {"Antal", FieldType::Float},
          {"Plantetype", FieldType::String},
          {"Familie", FieldType::String},
          {"Lysforhold", FieldType::String},
          {"Jordbund", FieldType::String},
          {"Stoerrelse", FieldType::String},
          {"Blomster", FieldType::String},
          {"Blomstring", FieldType::String},
          {"Plantning", FieldType::String},
          {"Vanding", FieldType::String},
          {"Goedning", FieldType::String},
          {"Placering", FieldType::String},
          {"Plantet", FieldType::Date},
          {"Omplantning_1", FieldType::Date},
          {"Omplantning_2", FieldType::Date},
          {"Omplantning_3", FieldType::Date},
          {"Omplantning_4", FieldType::Date},
          {"Fjernet", FieldType::Date},
          {"Erhvervet_fra", FieldType::String},
          {"Pris", FieldType::Currency},
          {"Notater", FieldType::Memo}},
         {"Regnr"},
         {}},
        {"Zudev.DB",
         {regnr,
          {"Arbejdet", FieldType::String, 100},
          {"Placering", FieldType::String},
          {"Kategori", FieldType::String},
          {"Datostart", FieldType::Date},
          {"Datoslut", FieldType::Date},
          {"Planlagt", FieldType::String},
          {"Pris", FieldType::Currency},
          {"Notater", FieldType::Memo}},
         {"Regnr"},
         {}},
        {"Haveregnr.db", {regnr}, {"Regnr"}, {}},
        {"Familie.db", {{"Familie", FieldType::String}}, {"Familie"}, {}},
        {"Plantetype.db", {{"Plantetype", FieldType::String}}, {"Plantetype"}, {}},
        // A material line is one material from one dealer at one price: the same
        // material from two dealers, or bought again at another price, is a line of its own.
        {"Materialer.db",
         {regnr,
          {"Arbejdet", FieldType::String, 100},
          {"Materialer", FieldType::String, 40},
          {"Antal", FieldType::Integer},
          {"Pris", FieldType::Currency},
          {"Forhandler", FieldType::String, 50},
          {"Ialt", FieldType::Currency, 0, true},
          {"Notater", FieldType::Memo, 240}},
         {"Regnr", "Arbejdet", "Materialer", "Forhandler", "Pris"},
         "Regnr;Arbejdet"},
        // Two plants may share a Danish name; a name with its Latin name is one entry.
        {"Navne.db",
         {{"Navn", FieldType::String}, {"Latin", FieldType::String}},
         {"Navn", "Latin"},
         {}},
    };
}

// An entry or a task belongs to a plant ("P" and its Regnr), a project ("A" and its
// Regnr) or the whole garden ("H", Regnr 0); kinds and repeats are stored as fixed
// codes, shown in the user's language by the calculated fields. Entries are in date
// order, tasks in the order of their next date.
std::vector<TableSchema> makeJournalSchemas() {
    const db::FieldDef nr{"Nr", FieldType::Integer};
    const db::FieldDef owner{"Ejer", FieldType::String, 1};
    const db::FieldDef regnr{"Regnr", FieldType::Integer};
    return {
        {"Dagbog.db",
         {nr,
          owner,
          regnr,
          {"Dato", FieldType::Date},
          {"Slags", FieldType::String, 12},
          {"Tekst", FieldType::Memo},
          {"Maengde", FieldType::Float},
          {"Enhed", FieldType::String, 20},
          {"Opgave", FieldType::Integer},
          {"Slagsnavn", FieldType::String, 0, true}},
         {"Nr"},
         "Dato"},
        {"Opgaver.db",
         {nr,
          owner,
          regnr,
          {"Opgave", FieldType::String, 100},
          {"Slags", FieldType::String, 12},
          {"Gentagelse", FieldType::String, 8},
          {"Antal", FieldType::Integer},
          {"Fra_maaned", FieldType::Integer},
          {"Til_maaned", FieldType::Integer},
          {"Start", FieldType::Date},
          {"Naeste", FieldType::Date},
          {"Efter_udfoert", FieldType::String, 3},
          {"Udfoert", FieldType::Date},
          {"Notater", FieldType::Memo},
          {"Hvem", FieldType::String, 0, true},
          {"Gentages", FieldType::String, 0, true},
          {"Status", FieldType::String, 0, true}},
         {"Nr"},
         "Naeste"},
    };
}

} // namespace

const std::vector<TableSchema>& journalSchemas() {
    static const std::vector<TableSchema> all = makeJournalSchemas();
    return all;
}

const std::vector<TableSchema>& schemas() {
    // A local static is initialised once, even if two threads make the first call together, and
    // does not depend on the order in which globals of other files are set up.
    static const std::vector<TableSchema> all = makeSchemas();
    return all;
}

const TableSchema& schemaOf(const QString& fileName) {
    for (const TableSchema& s : schemas())
        if (s.fileName == fileName)
            return s;
    for (const TableSchema& s : journalSchemas())
        if (s.fileName == fileName)
            return s;
    throw std::invalid_argument("unknown table " + fileName.toStdString());
}

} // namespace data
