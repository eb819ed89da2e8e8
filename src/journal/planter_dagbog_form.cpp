/*
 * Gathers the journal entries of a set of plants into one ShownList and shows, prints and exports
 * that list. showPlantsJournal takes down the plants that the plant table shows at that moment and
 * hands them to the window, which keeps its own copy. FormShow then builds list_ from DagbogTable
 * and fills the grid; the two buttons use the same list_, so paper and file match the screen. They
 * depend on FormShow having run, since list_ is empty until then.
 */
#include "planter_dagbog_form.h"

#include "data/dm.h"
#include "data/journal.h"
#include "db/record.h"
#include "db/table.h"
#include "journal_texts.h"
#include "kit/buttons.h"
#include "kit/control_names.h"
#include "kit/date_edit.h"
#include "kit/fonts.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/language.h"
#include "kit/window_size.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"

#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace journal {
namespace {

QString text(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

// Each set of texts runs Danish, English, Norwegian, Swedish, German. A new text must keep that
// order, as the language is told by position alone.
const kit::LanguageTexts kTitle{"Dagbog", "Journal", "Dagbok", "Dagbok", "Tagebuch"};
const kit::LanguageTexts kDate{"Dato", "Date", "Dato", "Datum", "Datum"};
const kit::LanguageTexts kPlant{"Plante", "Plant", "Plante", "Växt", "Pflanze"};
const kit::LanguageTexts kKind{"Slags", "Kind", "Type", "Typ", "Art"};
const kit::LanguageTexts kText{"Tekst", "Text", "Tekst", "Text", "Text"};
const kit::LanguageTexts kAmount{"Mængde", "Amount", "Mengde", "Mängd", "Menge"};
// %1 the number of plants, %2 the number of entries.
const kit::LanguageTexts kWhose{
    "Planter i oversigten: %1, noteringer: %2",    "Plants in the overview: %1, entries: %2",
    "Planter i oversikten: %1, noteringer: %2",    "Växter i översikten: %1, anteckningar: %2",
    "Pflanzen in der Übersicht: %1, Einträge: %2",
};

} // namespace

// The field positions are looked up once, before the loop, and rows are read by number, so the
// table's current row is not used.
std::vector<ShownPlant> shownPlants(const db::Table& plants) {
    const int regnr = plants.fieldByName(QStringLiteral("Regnr")).index();
    const int name = plants.fieldByName(QStringLiteral("Plantenavn")).index();
    std::vector<ShownPlant> out;
    for (int row = 0; row < plants.rowCount(); ++row) {
        // A pending row is passed over, so it is neither counted in the sub-title nor matched with
        // entries.
        if (plants.isPendingRow(row))
            continue;
        out.push_back({plants.rowValue(row, regnr).toInt(), plants.rowDisplayText(row, name)});
    }
    return out;
}

// Goes once through the stored journal records and finds each entry's plant in a hash, so the time
// does not grow with plants times entries. Entries are gathered with their sort keys beside the
// finished texts, sorted, and only then moved into the list.
ShownList plantsJournalList(const db::Table& journal, const std::vector<ShownPlant>& plants) {
    QHash<int, QString> names;
    // The number in the name keeps plants of the same name apart: plant 12 called Rose is shown as
    // "Rose (12)".
    for (const ShownPlant& plant : plants)
        names.insert(plant.regnr, QStringLiteral("%1 (%2)").arg(plant.name).arg(plant.regnr));

    // The record functions take a field's position in the stored record, so each name is turned
    // into its stored index here, once, rather than for every row.
    const auto at = [&journal](const char* field) {
        return journal.storedIndex(journal.fieldByName(QString::fromLatin1(field)));
    };
    const int nr = at("Nr");
    const int ejer = at("Ejer");
    const int regnr = at("Regnr");
    const int dato = at("Dato");
    const int slags = at("Slags");
    const int tekst = at("Tekst");
    const int maengde = at("Maengde");
    const int enhed = at("Enhed");
    const QString plantCode = data::ownerCode(data::Owner::Plant);

    struct Entry {
        qint64 day;
        qint64 nr;
        QStringList row;
    };
    std::vector<Entry> entries;
    const int language = kit::interfaceLanguage();
    const QLocale locale;
    for (int row = 0; row < journal.storedRowCount(); ++row) {
        const QByteArrayView stored = journal.storedRowData(row);
        // The owner's kind is checked before the number, because Regnr alone does not tell a plant
        // from another kind of owner with the same number.
        if (QString::fromUtf8(db::record::raw(stored, ejer)) != plantCode)
            continue;
        qint64 owner = 0;
        db::record::readInt(stored, regnr, owner, db::FieldType::Integer);
        // A plant missing from the hash is not in the overview, and its entries are left out.
        const auto name = names.constFind(int(owner));
        if (name == names.constEnd())
            continue;
        qint64 day = 0;
        const bool dated = db::record::readInt(stored, dato, day, db::FieldType::Date);
        qint64 number = 0;
        db::record::readInt(stored, nr, number, db::FieldType::Integer);
        QString amount;
        double value = 0;
        // Without an amount the column stays empty, even if a unit is stored. With 2.5 and the
        // unit kg, a locale with decimal comma gives "2,5 kg"; without a unit, just "2,5".
        if (db::record::readDouble(stored, maengde, value, db::FieldType::Float)) {
            amount = locale.toString(value, 'g', 12);
            const QString unit = QString::fromUtf8(db::record::raw(stored, enhed)).trimmed();
            if (!unit.isEmpty())
                amount += u' ' + unit;
        }
        const QString date =
            dated ? QDate::fromJulianDay(day).toString(kit::DateEdit::dateFormat()) : QString();
        // An entry without a date gets the smallest possible day, which places it after all dated
        // ones. simplified() turns line breaks and runs of spaces into single spaces, so a text of
        // several lines fits one row.
        entries.push_back(
            {dated ? day : std::numeric_limits<qint64>::min(),
             number,
             {date, *name,
              data::journalKindName(QString::fromUtf8(db::record::raw(stored, slags)), language),
              QString::fromUtf8(db::record::raw(stored, tekst)).simplified(), amount}});
    }
    // Days compare as numbers, not as the shown date texts, which would sort by their first
    // digits. Entries 5 and 8 of the same day and an undated entry 9 come out as 8, 5, 9.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.day != b.day ? a.day > b.day : a.nr > b.nr;
    });

    // The headings must stand in the order in which each row was filled above. The sub-title
    // counts all given plants, also those without entries.
    ShownList list{text(kTitle),
                   text(kWhose).arg(plants.size()).arg(entries.size()),
                   {text(kDate), text(kPlant), text(kKind), text(kText), text(kAmount)},
                   {22, 40, 26, 72, 30},
                   {}};
    for (Entry& entry : entries)
        list.rows.push_back(std::move(entry.row));
    return list;
}

// Tab is kept from moving between cells, so that it leads on to the buttons as the window's tab
// order sets out.
ListGrid::ListGrid(QWidget* parent)
    : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
}

// Can be called again: clear() removes the old cells and headings first. The column count must be
// set before the headings, since Qt sets labels only for columns that exist.
void ListGrid::showList(const ShownList& list, const std::vector<int>& widths) {
    clear();
    setColumnCount(int(list.headings.size()));
    setRowCount(int(list.rows.size()));
    setHorizontalHeaderLabels(list.headings);
    // Too few widths leave the remaining columns at their present width; surplus ones are ignored.
    for (int c = 0; c < columnCount() && c < int(widths.size()); ++c)
        setColumnWidth(c, widths[c]);
    // A row shorter than the headings is filled up with empty cells. The table takes ownership of
    // each item.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c,
                    new QTableWidgetItem(c < list.rows[r].size() ? list.rows[r][c] : QString()));
    if (rowCount() > 0)
        setCurrentCell(0, 0);
}

} // namespace journal

const QSize TPlanterDagbogForm::kDesignSize(776, 520);

TPlanterDagbogForm::TPlanterDagbogForm(TQCustomLanguageSource* source,
                                       std::vector<journal::ShownPlant> plants, QWidget* parent)
    : kit::Form(parent)
    , plants_(std::move(plants)) {
    setObjectName(QStringLiteral("PlanterDagbogForm"));
    setCaption(QStringLiteral("Dagbog"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);
    setClientSize(kDesignSize.width(), kDesignSize.height());

    createControls();
    kit::setSmallestShare(this, 0.8, 0.8);
    // "Columns" is not asked for here: the headings come from plantsJournalList, already in the
    // interface language.
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint"}, source);
    FormResizer1 = placeFormResizer(this);
    kit::connect(Button1, &kit::Button::clicked, this, &TPlanterDagbogForm::Button1Click);
    kit::connect(Button2, &kit::Button::clicked, this, &TPlanterDagbogForm::Button2Click);
    kit::connect(Button3, &kit::Button::clicked, this, [this] { close(); });
    FormResizer1->CaptureLayout();
}

TPlanterDagbogForm::~TPlanterDagbogForm() = default;

void TPlanterDagbogForm::createControls() {
    // Has no text yet; FormShow puts the sub-title with the counts here.
    Label1 = add<kit::Label>({.name = "Label1", .at = {10, 10}});
    Label1->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 10, kit::Bold));
    ListGrid1 = add<journal::ListGrid>({.name = "ListGrid1", .at = {10, 40, 756, 420}});
    kit::setAccessibleTexts(ListGrid1, {"Dagbog", "Journal", "Dagbok", "Dagbok", "Tagebuch"});
    Button1 = add<kit::Button>({.name = "Button1", .at = {10, 476, 120, 30}, .text = "Udskriv"});
    Button2 = add<kit::Button>({.name = "Button2", .at = {140, 476, 120, 30}, .text = "Eksporter"});
    Button3 = add<kit::Button>({.name = "Button3", .at = {646, 476, 120, 30}, .text = "Luk"});
    const QList<QWidget*> order{ListGrid1, Button1, Button2, Button3};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void TPlanterDagbogForm::FormShow() {
    list_ = journal::plantsJournalList(*DM->DagbogTable, plants_);
    Label1->setCaption(list_.subTitle);
    // At the design size the widths add up to 730 of the grid's 756, and the last column stretches
    // over what is left.
    ListGrid1->showList(list_, {80, 170, 80, 300, 100});
    ListGrid1->setFocus();
}

void TPlanterDagbogForm::FormResize() {
    FormResizer1->ResizeControls();
}

void TPlanterDagbogForm::Button1Click() {
    journal::printList(list_, this);
}

void TPlanterDagbogForm::Button2Click() {
    journal::exportListAs(list_, journal::texts::text(journal::texts::kJournalFileName));
}

void showPlantsJournal(TQCustomLanguageSource* source, QWidget* parent) {
    // Opened here if the start could not: their error is shown instead of the window.
    DM->openJournalTables();
    DM->PlanteTable->checkBrowseMode();
    // The plants are read before the window exists, so the window shows this set even if the plant
    // table's view changes later.
    kit::showModal<TPlanterDagbogForm>(source, journal::shownPlants(*DM->PlanteTable), parent);
}
