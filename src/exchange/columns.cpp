/*
 * Ties field names to the titles that columns carry in five languages, and finds the field again
 * from a title. The lists are constant arrays, one pair of main and extra columns each for plants,
 * projects and materials, which callers get as spans. titleIn() goes from a column to its title,
 * and plantFieldForTitle() goes the other way for the plant lists by trying titleIn() in each
 * language.
 */
#include "columns.h"

namespace exchange {

namespace {

// Titles as the grids show them: the design's Danish, then English, Norsk, Svensk,
// Deutsch as the language files give them.
const Column kPlantColumns[] = {
    {"Regnr", {"Regnr.", "Reg. no.", "Reg.nr.", "Reg.nr", "Reg.-Nr."}},
    {"Plantenavn", {"Plantenavn", "Plant name", "Plantenavn", "Växtnamn", "Pflanzenname"}},
    {"Latin", {"Latin", "Latin", "Latin", "Latin", "Latein"}},
    {"Antal", {"Antal", "Quantity", "Antall", "Antal", "Anzahl"}},
    {"Plantetype", {"Plantetype", "Plant type", "Plantetype", "Växttyp", "Pflanzentyp"}},
    {"Familie",
     {"Plantefamilie", "Plant family", "Plantefamilie", "Växtfamilj", "Pflanzenfamilie"}},
    {"Lysforhold", {"Lysforhold", "Light", "Lys", "Ljus", "Licht"}},
    {"Jordbund", {"Jordbund", "Soil", "Jord", "Jord", "Boden"}},
    {"Stoerrelse", {"Størrelse", "Size", "Størrelse", "Storlek", "Größe"}},
    {"Blomster", {"Blomster", "Flowers", "Blomster", "Blommor", "Blüten"}},
    {"Blomstring", {"Blomstring", "Flowering", "Blomstring", "Blomning", "Blütezeit"}},
    {"Plantning", {"Plantning", "Planting", "Planting", "Plantering", "Pflanzung"}},
    {"Vanding", {"Vanding", "Watering", "Vanning", "Vattning", "Gießen"}},
    {"Goedning", {"Gødning", "Fertilising", "Gjødsling", "Gödsling", "Düngung"}},
    {"Placering", {"Placering", "Location", "Plassering", "Placering", "Standort"}},
    {"Plantet", {"Plantet", "Planted", "Plantet", "Planterad", "Gepflanzt"}},
    {"Omplantning_1",
     {"Omplantning 1", "Replanting 1", "Omplanting 1", "Omplantering 1", "Umpflanzung 1"}},
    {"Omplantning_2",
     {"Omplantning 2", "Replanting 2", "Omplanting 2", "Omplantering 2", "Umpflanzung 2"}},
    {"Omplantning_3",
     {"Omplantning 3", "Replanting 3", "Omplanting 3", "Omplantering 3", "Umpflanzung 3"}},
    {"Omplantning_4",
     {"Omplantning 4", "Replanting 4", "Omplanting 4", "Omplantering 4", "Umpflanzung 4"}},
    {"Fjernet", {"Fjernet", "Removed", "Fjernet", "Borttagen", "Entfernt"}},
    {"Erhvervet_fra",
     {"Erhvervet fra", "Acquired from", "Kjøpt fra", "Inköpt från", "Gekauft bei"}},
    {"Pris", {"Pris", "Price", "Pris", "Pris", "Preis"}},
};

// Kept apart so that a caller can take the main columns without this one; plantFieldForTitle()
// searches both lists.
const Column kExtraPlantColumns[] = {
    {"Notater", {"Notater", "Notes", "Notater", "Anteckningar", "Notizen"}},
};

// Field names and titles can differ, even in Danish: the field Arbejdet is titled Betegnelse.
// Regnr, Placering and Pris also occur in the plant list with the same titles, so a title alone
// does not tell which list a column belongs to.
const Column kProjectColumns[] = {
    {"Regnr", {"Regnr.", "Reg. no.", "Reg.nr.", "Reg.nr", "Reg.-Nr."}},
    {"Arbejdet", {"Betegnelse", "Project", "Betegnelse", "Benämning", "Bezeichnung"}},
    {"Placering", {"Placering", "Location", "Plassering", "Placering", "Standort"}},
    {"Kategori", {"Kategori", "Category", "Kategori", "Kategori", "Kategorie"}},
    {"Datostart", {"Startdato", "Start date", "Startdato", "Startdatum", "Beginn"}},
    {"Datoslut", {"Slutdato", "End date", "Sluttdato", "Slutdatum", "Ende"}},
    {"Planlagt", {"Planlagt", "Planned", "Planlagt", "Planerad", "Geplant"}},
    {"Pris", {"Pris", "Price", "Pris", "Pris", "Preis"}},
};

// The unit price is titled as its edit's label, so that it differs from the
// project's price in the same file.
const Column kMaterialColumns[] = {
    {"Materialer", {"Materialer", "Material", "Materiale", "Material", "Material"}},
    {"Antal", {"Antal", "Quantity", "Antall", "Antal", "Anzahl"}},
    {"Pris", {"Stk. pris", "Unit price", "Stykkpris", "Styckpris", "Stückpreis"}},
    {"Forhandler", {"Forhandler", "Dealer", "Forhandler", "Återförsäljare", "Händler"}},
    {"Ialt", {"Ialt", "Total", "Sum", "Summa", "Summe"}},
};

const Column kExtraProjectColumns[] = {
    {"Notater", {"Notater", "Notes", "Notater", "Anteckningar", "Notizen"}},
};

// Titled apart from the project's notes in the same file.
const Column kExtraMaterialColumns[] = {
    {"Notater",
     {"Materialenotater", "Material notes", "Materialnotater", "Materialanteckningar",
      "Materialnotizen"}},
};

} // namespace

// The spans point into arrays that last as long as the program, so callers may keep them. Their
// order is that of the array.
std::span<const Column> plantColumns() {
    return kPlantColumns;
}
std::span<const Column> extraPlantColumns() {
    return kExtraPlantColumns;
}
std::span<const Column> projectColumns() {
    return kProjectColumns;
}
std::span<const Column> materialColumns() {
    return kMaterialColumns;
}
std::span<const Column> extraProjectColumns() {
    return kExtraProjectColumns;
}
std::span<const Column> extraMaterialColumns() {
    return kExtraMaterialColumns;
}

// Falls back to the Danish title when there is no text for the language index, so a caller gets a
// title for any index. The titles are UTF-8, since many hold letters outside ASCII, such as
// Størrelse.
QString titleIn(const Column& column, int languageIndex) {
    return kit::textFor(column.title, languageIndex)
        .value_or(QString::fromUtf8(column.title.dansk));
}

// Ignores case and surrounding spaces. For " plant NAME " the trimmed text equals the English
// title Plant name, and the result is Plantenavn. A title that matches nothing gives an empty
// string.
QString plantFieldForTitle(const QString& title) {
    const QString wanted = title.trimmed();
    auto names = [&](const Column& c) {
        // Tries five indices, as many as a column has titles. One without a text of its own gets
        // the Danish title from titleIn(), which only repeats a comparison.
        for (int language = -1; language <= 3; ++language)
            if (titleIn(c, language).compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
        // The field name itself is accepted too. Stoerrelse is none of the titles of its column
        // and is recognised only here.
        return QString::fromLatin1(c.field).compare(wanted, Qt::CaseInsensitive) == 0;
    };
    // The first match wins, so the main columns go before the extra ones, and a title added to two
    // columns would lead to the earlier of them.
    for (const Column& c : kPlantColumns)
        if (names(c))
            return QString::fromLatin1(c.field);
    for (const Column& c : kExtraPlantColumns)
        if (names(c))
            return QString::fromLatin1(c.field);
    return {};
}

} // namespace exchange
