/*
 * Collects the data sources of a window's data-aware controls, reduces them to the distinct tables
 * behind them and has each table catch up once.
 */
#include "bound_tables.h"

#include "db/data_source.h"
#include "db/table.h"
#include "db_check_box.h"
#include "db_date_edit.h"
#include "db_edit.h"
#include "db_grid.h"
#include "db_lookup_combo_box.h"
#include "db_memo.h"
#include "db_navigator.h"
#include "db_text.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace kit {
namespace {

// findChildren searches all levels, so controls on nested panels are found too. A control without
// a source adds a null, which is dropped later.
template <class Control> void collect(QWidget* window, std::vector<db::DataSource*>& sources) {
    for (Control* control : window->findChildren<Control*>())
        sources.push_back(control->dataSource());
}

} // namespace

void catchUpBoundTables(QWidget* window) {
    std::vector<db::DataSource*> sources;
    collect<DBEdit>(window, sources);
    collect<DBMemo>(window, sources);
    collect<DBText>(window, sources);
    collect<DBCheckBox>(window, sources);
    collect<DBDateEdit>(window, sources);
    collect<DBGrid>(window, sources);
    collect<DBNavigator>(window, sources);
    // A lookup list has two sources, its own field's and that of its choices.
    for (DBLookupComboBox* list : window->findChildren<DBLookupComboBox*>()) {
        sources.push_back(list->dataSource());
        sources.push_back(list->listSource());
    }
    std::vector<db::Table*> tables;
    for (db::DataSource* source : sources) {
        db::Table* table = source ? source->dataSet() : nullptr;
        // Ten fields on one table give ten sources but a single catchUp.
        if (table && std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    }
    for (db::Table* table : tables)
        table->catchUp();
}

} // namespace kit
