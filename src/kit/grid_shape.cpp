/*
 * Lets a user sort, move, hide and add the columns of a DBGrid from its headings and keeps the
 * result in an INI file. Clicks, menu actions and drags change the grid or its header first and
 * then reach changed(), which writes the whole state with store() unless restoring_ is set. A
 * column has two numbers: its logical index, the place in GridColumns, and its visual index, the
 * place on screen; moving alters only the second. Logical indexes from designCount_ on are treated
 * as columns added by setFieldShown().
 */
#include "grid_shape.h"

#include "control_names.h"
#include "db/alias.h"
#include "db/field.h"
#include "db/table.h"
#include "db_grid.h"
#include "handlers.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <memory>

namespace kit {

namespace {

// "%1" stands for the column's title.
const LanguageTexts kSortAscending{"Sorter stigende efter %1", "Sort ascending by %1",
                                   "Sorter stigende etter %1", "Sortera stigande efter %1",
                                   "Aufsteigend nach %1 sortieren"};
const LanguageTexts kSortDescending{"Sorter faldende efter %1", "Sort descending by %1",
                                    "Sorter synkende etter %1", "Sortera fallande efter %1",
                                    "Absteigend nach %1 sortieren"};
const LanguageTexts kTableOrder{"Tabellens rækkefølge", "Table order", "Tabellens rekkefølge",
                                "Tabellens ordning", "Reihenfolge der Tabelle"};
const LanguageTexts kMoveLeft{"Flyt kolonnen til venstre", "Move column left",
                              "Flytt kolonnen til venstre", "Flytta kolumnen åt vänster",
                              "Spalte nach links verschieben"};
const LanguageTexts kMoveRight{"Flyt kolonnen til højre", "Move column right",
                               "Flytt kolonnen til høyre", "Flytta kolumnen åt höger",
                               "Spalte nach rechts verschieben"};
const LanguageTexts kDefaultColumns{"Standardkolonner", "Default columns", "Standardkolonner",
                                    "Standardkolumner", "Standardspalten"};
const LanguageTexts kMenuName{"Kolonner", "Columns", "Kolonner", "Kolumner", "Spalten"};
const LanguageTexts kHeadingsName{"Kolonneoverskrifter", "Column headings", "Kolonneoverskrifter",
                                  "Kolumnrubriker", "Spaltenüberschriften"};

constexpr char kSortKey[] = "Sort";
// A kept width beyond this is no width a user gave by dragging (the file was
// written by hand or damaged): the column takes its own.
constexpr int kWidestColumn = 4000;
constexpr char kDescendingKey[] = "Descending";
constexpr char kColumnsKey[] = "Columns";

// Each caller opens its own QSettings. Its destructor writes pending changes, so what store() sets
// reaches the file at the latest when its local pointer goes out of scope.
std::unique_ptr<QSettings> settingsFile() {
    return std::make_unique<QSettings>(
        QFileInfo(db::alias::aliasFilePath()).dir().filePath(QStringLiteral("Zudev.ini")),
        QSettings::IniFormat);
}

} // namespace

// The grid must already have its design columns, because their number and widths are taken here as
// the state defaultColumns() returns to. The grid becomes the parent and so destroys this object.
// A FieldTitle holds a bare const char*, so the field names passed in must outlive it.
GridShape::GridShape(DBGrid* grid, const QString& settingsName, std::vector<FieldTitle> fieldTitles)
    : QObject(grid)
    , grid_(grid)
    , settingsName_(settingsName)
    , designCount_(grid->columns()->count())
    , fieldTitles_(std::move(fieldTitles)) {
    for (int i = 0; i < designCount_; ++i)
        designWidths_.push_back(grid->columns()->column(i)->width());
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    setAccessibleTexts(header, kHeadingsName);
    // A click on a heading sorts; it neither selects the column nor moves the row.
    disconnect(header, &QHeaderView::sectionPressed, grid_, &QTableView::selectColumn);
    // The null slot cuts every connection from this signal to the grid, whichever slot it went to.
    disconnect(header, &QHeaderView::sectionEntered, grid_, nullptr);
    connect(header, &QHeaderView::sectionClicked, this, &GridShape::headingClicked);
    // logicalIndexAt gives -1 beyond the last heading; showMenu then finds no column and offers
    // only the fields and the default columns.
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& at) {
        showMenu(header->logicalIndexAt(at), header->mapToGlobal(at));
    });
    // Comes for drags and also for moveSection calls, so moveShown needs no store of its own,
    // while restore and defaultColumns must hold the store back with restoring_.
    connect(header, &QHeaderView::sectionMoved, this, [this] { changed(); });
    connect(&InterfaceLanguage::instance(), &InterfaceLanguage::changed, this,
            [this] { nameExtraColumns(); });
    // The menu keys arrive at the grid, which has the focus, and not at its header.
    grid_->installEventFilter(this);
}

// Gives a logical index, whether the column is hidden or not. Should two columns show the same
// field, the first one is found.
int GridShape::columnOf(const QString& fieldName) const {
    const GridColumns* columns = grid_->columns();
    for (int i = 0; i < columns->count(); ++i)
        if (columns->column(i)->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// count() includes hidden sections, so they are taken off.
int GridShape::visibleCount() const {
    const QHeaderView* header = grid_->horizontalHeader();
    return header->count() - header->hiddenSectionCount();
}

// --- sorting ---

// Ascending, then descending, then the table's order again; another column
// starts again at ascending.
void GridShape::headingClicked(int section) {
    // Without a column behind the section there is no field to sort by.
    const GridColumn* column = grid_->columns()->column(section);
    if (!column)
        return;
    const QString field = column->fieldName();
    const bool same = grid_->sortField().compare(field, Qt::CaseInsensitive) == 0;
    // What was typed into an open cell is written first: the rows read again close it.
    if (!grid_->commitTyped()) {
        // The sort stays as it was, so the arrow the click has just turned is put back.
        grid_->showSortIndicator();
        return;
    }
    // runHandler shows an exception from setSort and returns, so the arrow is still corrected and
    // changed() keeps whatever sort the grid then reports.
    runHandler([&] {
        if (!same)
            grid_->setSort(field, false);
        else if (!grid_->sortDescending())
            grid_->setSort(field, true);
        else
            grid_->setSort({}, false);
    });
    // The header turns its own arrow on a click; the grid's order decides.
    grid_->showSortIndicator();
    changed();
}

// --- the menu ---

bool GridShape::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_)
        return QObject::eventFilter(watched, event);
    // Only a context-menu event from the keyboard counts here; a right-click in the cells goes on
    // to the grid's normal handling.
    bool open = false;
    if (event->type() == QEvent::ContextMenu)
        open = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is ignored, but any other modifier besides Shift rules the key out:
        // Ctrl+Shift+F10 does not open the menu.
        open = key->key() == Qt::Key_F10 &&
               (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    }
    if (!open)
        return QObject::eventFilter(watched, event);
    // The menu of the current column, under its heading.
    QHeaderView* header = grid_->horizontalHeader();
    // Without a current cell, or with one in a hidden column, the search starts at the leftmost
    // place.
    int section = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : -1;
    if (section < 0 || header->isSectionHidden(section))
        section = header->logicalIndex(0);
    // Walks the places from the left until a shown column is met. With places 0 and 1 hidden it
    // stops at the column in place 2. A header without sections gives -1, which ends the loop at
    // once.
    for (int visual = 0;
         section >= 0 && header->isSectionHidden(section) && visual < header->count(); ++visual)
        section = header->logicalIndex(visual);
    // A column scrolled partly out to the left has a negative position, say -40; it is bounded to
    // 0 so the menu opens at the header's edge.
    const int x = qBound(0, header->sectionViewportPosition(section), header->width() - 1);
    showMenu(section, header->mapToGlobal(QPoint(x, header->height())));
    // The event is used up here, so the grid does not handle it as well.
    return true;
}

void GridShape::showMenu(int section, const QPoint& globalPos) {
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself on closing. For the same reason the actions capture their values by copy.
    auto* menu = new QMenu(grid_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(textInInterfaceLanguage(kMenuName));
    if (grid_->columns()->column(section)) {
        addSortActions(*menu, section);
        menu->addSeparator();
        addMoveActions(*menu, section);
        menu->addSeparator();
    }
    addFieldActions(*menu);
    menu->addSeparator();
    connect(menu->addAction(textInInterfaceLanguage(kDefaultColumns)), &QAction::triggered, this,
            [this] { defaultColumns(); });
    menu->popup(globalPos);
}

// The section must have a column, since it is used without a check; showMenu makes sure of that.
void GridShape::addSortActions(QMenu& menu, int section) {
    const GridColumn* column = grid_->columns()->column(section);
    const QString field = column->fieldName();
    const QString title = column->title()->caption();
    const bool sorted = grid_->sortField().compare(field, Qt::CaseInsensitive) == 0;
    // The group is exclusive, so one of the three choices at most is ticked.
    auto* group = new QActionGroup(&menu);
    const auto add = [&](const QString& text, bool checked, auto choose) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        group->addAction(action);
        // A typed value that is refused leaves the sort alone. Otherwise the choice runs guarded,
        // and the sort the grid ends up with is kept.
        connect(action, &QAction::triggered, this, [this, choose] {
            if (!grid_->commitTyped())
                return;
            runHandler(choose);
            changed();
        });
    };
    add(textInInterfaceLanguage(kSortAscending).arg(title), sorted && !grid_->sortDescending(),
        [this, field] { grid_->setSort(field, false); });
    add(textInInterfaceLanguage(kSortDescending).arg(title), sorted && grid_->sortDescending(),
        [this, field] { grid_->setSort(field, true); });
    // An empty field name stands for the table's own order, both when asked for and when set.
    add(textInInterfaceLanguage(kTableOrder), grid_->sortField().isEmpty(),
        [this] { grid_->setSort({}, false); });
}

void GridShape::addMoveActions(QMenu& menu, int section) {
    const QHeaderView* header = grid_->horizontalHeader();
    const int visual = header->visualIndex(section);
    // Hidden columns do not count as neighbours. With places 0 and 2 hidden, the column in place 1
    // is leftmost, and one shown in place 3 keeps it from being rightmost.
    bool leftmost = true, rightmost = true;
    for (int v = 0; v < header->count(); ++v) {
        if (header->isSectionHidden(header->logicalIndex(v)))
            continue;
        if (v < visual)
            leftmost = false;
        if (v > visual)
            rightmost = false;
    }
    QAction* left = menu.addAction(textInInterfaceLanguage(kMoveLeft));
    left->setEnabled(!leftmost);
    // The section is a logical index, which stays the same when columns are moved.
    connect(left, &QAction::triggered, this, [this, section] { moveShown(section, -1); });
    QAction* right = menu.addAction(textInInterfaceLanguage(kMoveRight));
    right->setEnabled(!rightmost);
    connect(right, &QAction::triggered, this, [this, section] { moveShown(section, 1); });
}

// Every field of the table in its order, ticked when shown; the last column shown
// cannot be hidden.
void GridShape::addFieldActions(QMenu& menu) {
    const db::Table* table = grid_->table();
    if (!table)
        return;
    // Worked out once for the whole menu, which is built anew at each opening.
    const bool lastShown = visibleCount() <= 1;
    for (int i = 0; i < table->fieldCount(); ++i) {
        const db::Field& field = table->field(i);
        const int column = columnOf(field.fieldName());
        // The title comes from the column's caption if the field has a column, even a hidden one,
        // then from fieldTitles_, and last from the display label.
        QString title = field.displayLabel();
        if (column >= 0)
            title = grid_->columns()->column(column)->title()->caption();
        else
            for (const auto& [name, texts] : fieldTitles_)
                if (field.fieldName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    title = textInInterfaceLanguage(texts);
        QAction* action = menu.addAction(title);
        action->setCheckable(true);
        const bool shown = fieldShown(field.fieldName());
        action->setChecked(shown);
        action->setEnabled(!(shown && lastShown));
        const QString name = field.fieldName();
        // Connected only after setChecked, so ticking the action while the menu is built does not
        // show or hide anything.
        connect(action, &QAction::toggled, this, [this, name](bool on) {
            if (grid_->commitTyped())
                runHandler([&] { setFieldShown(name, on); });
        });
    }
}

// Moves a column past the next one shown on that side.
void GridShape::moveShown(int section, int step) {
    QHeaderView* header = grid_->horizontalHeader();
    // Works in visual places: from place 3 with step -1 and place 2 hidden, the target becomes
    // place 1, so one choice gives a move the user can see.
    const int from = header->visualIndex(section);
    int to = from + step;
    while (to >= 0 && to < header->count() && header->isSectionHidden(header->logicalIndex(to)))
        to += step;
    // No shown column lies on that side, so nothing moves.
    if (to < 0 || to >= header->count())
        return;
    header->moveSection(from, to);
}

// --- columns ---

bool GridShape::fieldShown(const QString& fieldName) const {
    // A field that has no column counts as hidden.
    const int column = columnOf(fieldName);
    return column >= 0 && !grid_->horizontalHeader()->isSectionHidden(column);
}

// Hiding keeps the column in GridColumns, so showing it again finds it in its old place; a column
// is added only for a field that has none.
void GridShape::setFieldShown(const QString& fieldName, bool shown) {
    QHeaderView* header = grid_->horizontalHeader();
    int column = columnOf(fieldName);
    if (!shown) {
        // The last shown column stays, whoever calls.
        if (column >= 0 && !header->isSectionHidden(column) && visibleCount() > 1)
            header->hideSection(column);
        changed();
        return;
    }
    if (column < 0) {
        const db::Table* table = grid_->table();
        const db::Field* field = table ? table->findField(fieldName) : nullptr;
        // A field the table lacks, or a grid without a table, changes nothing. restore() relies on
        // this for kept names that no longer fit the table.
        if (!field)
            return;
        GridColumn* added = grid_->columns()->add(field->fieldName());
        // A memo is read in the registration window, not typed into a grid cell.
        if (field->dataType() == db::FieldType::Memo || field->isCalculated())
            added->setReadOnly(true);
        // The index is looked up again by name, since add() hands back the column and not its
        // number.
        column = columnOf(fieldName);
        nameExtraColumns();
    }
    header->showSection(column);
    grid_->showSortIndicator();
    changed();
}

// Runs when a column is added and when the interface language changes. It starts at designCount_
// to leave the design's captions alone; an added field without an entry in fieldTitles_ keeps the
// caption it has.
void GridShape::nameExtraColumns() {
    const GridColumns* columns = grid_->columns();
    for (int i = designCount_; i < columns->count(); ++i)
        for (const auto& [name, texts] : fieldTitles_)
            if (columns->column(i)->fieldName().compare(QLatin1String(name), Qt::CaseInsensitive) ==
                0)
                columns->column(i)->title()->setCaption(textInInterfaceLanguage(texts));
}

QStringList GridShape::shownFields() const {
    const QHeaderView* header = grid_->horizontalHeader();
    QStringList fields;
    // Goes by visual place, so the list has the order on screen, which store() writes and
    // restore() rebuilds.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            if (const GridColumn* column = grid_->columns()->column(logical))
                fields << column->fieldName();
    }
    return fields;
}

void GridShape::defaultColumns() {
    QHeaderView* header = grid_->horizontalHeader();
    // Each moveSection below would otherwise store a half-made arrangement; the state is written
    // once at the end.
    restoring_ = true;
    for (int i = 0; i < header->count(); ++i) {
        header->setSectionHidden(i, i >= designCount_);
        // Going upward, places below i are already settled. From the order 2, 0, 1 the first step
        // gives 0, 2, 1 and the second 0, 1, 2. Added columns end up hidden behind the design's.
        header->moveSection(header->visualIndex(i), i);
    }
    for (int i = 0; i < designCount_; ++i)
        grid_->columns()->column(i)->setWidth(designWidths_[size_t(i)]);
    restoring_ = false;
    changed();
}

// --- what is kept ---

void GridShape::changed() {
    if (!restoring_)
        store();
}

void GridShape::store() const {
    const std::unique_ptr<QSettings> settings = settingsFile();
    settings->beginGroup(settingsName_);
    const QString sort = grid_->sortField();
    // The table's order is kept as the absence of both keys, which reads back as an empty field
    // and false.
    if (sort.isEmpty()) {
        settings->remove(kSortKey);
        settings->remove(kDescendingKey);
    } else {
        settings->setValue(kSortKey, sort);
        settings->setValue(kDescendingKey, grid_->sortDescending());
    }
    // The design's columns as designed are kept as nothing, so a later design counts.
    const QHeaderView* header = grid_->horizontalHeader();
    bool designed = true;
    QStringList columns;
    for (const QString& field : shownFields()) {
        const int column = columnOf(field);
        const int width = grid_->columns()->column(column)->width();
        // An entry is the field and its width, as "Name:120", or the field alone when the width is
        // negative.
        columns << (width >= 0 ? field + QLatin1Char(':') + QString::number(width) : field);
        // An added column, one away from its design place, or one with another width makes the
        // arrangement the user's own.
        if (column >= designCount_ || header->visualIndex(column) != column ||
            (column < int(designWidths_.size()) && width != designWidths_[size_t(column)]))
            designed = false;
    }
    // The loop sees only shown columns. With the last of four hidden, the other three still stand
    // as designed, and only the count of three tells the difference.
    if (columns.size() != designCount_)
        designed = false;
    if (designed)
        settings->remove(kColumnsKey);
    else
        settings->setValue(kColumnsKey, columns);
}

// Needs no GridShape or grid, so the sort can be read before either exists. Missing keys give an
// empty field and false.
GridShape::KeptSort GridShape::keptSort(const QString& settingsName) {
    const std::unique_ptr<QSettings> settings = settingsFile();
    settings->beginGroup(settingsName);
    return {settings->value(kSortKey).toString(), settings->value(kDescendingKey).toBool()};
}

void GridShape::restore() {
    const std::unique_ptr<QSettings> settings = settingsFile();
    settings->beginGroup(settingsName_);
    // setFieldShown and moveSection both lead to changed(), which would overwrite the kept state
    // with a partly restored one.
    restoring_ = true;
    const QString sort = settings->value(kSortKey).toString();
    // If setSort throws, the error is shown and the columns are still restored.
    if (!sort.isEmpty())
        runHandler([&] { grid_->setSort(sort, settings->value(kDescendingKey).toBool()); });

    const QStringList entries = settings->value(kColumnsKey).toStringList();
    std::vector<std::pair<int, int>> shown; // column, width
    for (const QString& entry : entries) {
        // The last colon divides the entry, so a field name with a colon in it survives: "A:B:120"
        // gives "A:B" and 120.
        const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
        const QString field = colon > 0 ? entry.left(colon) : entry;
        bool isWidth = false;
        const int width = colon > 0 ? entry.mid(colon + 1).toInt(&isWidth) : -1;
        if (columnOf(field) < 0)
            setFieldShown(field, true);
        const int column = columnOf(field);
        // A field that still has no column is passed over. A width that is unreadable, zero,
        // negative or above kWidestColumn becomes -1, which leaves the column's width alone; 4000
        // itself is accepted.
        if (column >= 0)
            shown.emplace_back(column, isWidth && width > 0 && width <= kWidestColumn ? width : -1);
    }
    // With no usable entry the columns stay as they are, rather than all being hidden.
    if (!shown.empty()) {
        QHeaderView* header = grid_->horizontalHeader();
        for (int i = 0; i < header->count(); ++i)
            header->setSectionHidden(i, true);
        for (size_t at = 0; at < shown.size(); ++at) {
            const auto [column, width] = shown[at];
            header->setSectionHidden(column, false);
            // Entries are placed from the left. With A and B designed in that order and "B:80",
            // "A" kept, B moves from place 1 to 0 and A is then already in place 1.
            header->moveSection(header->visualIndex(column), int(at));
            if (width > 0)
                grid_->columns()->column(column)->setWidth(width);
        }
    }
    grid_->showSortIndicator();
    restoring_ = false;
}

} // namespace kit
