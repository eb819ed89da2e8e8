#include "db_grid.h"

#include "db/data_source.h"
#include "db/field.h"
#include "db/table.h"
#include "db_navigator.h"
#include "dialogs.h"
#include "focus_moves.h"
#include "grid_model.h"
#include "handlers.h"
#include "language.h"
#include "number_input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace kit {

namespace {

const LanguageTexts kEmptyName{
    "Navnet må ikke være tomt.",  "The name must not be empty.",    "Navnet kan ikke være tomt.",
    "Namnet får inte vara tomt.", "Der Name darf nicht leer sein.",
};

bool isCtrlDelete(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Delete &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

// The grid's link to its table; the table calls it directly.
class DBGrid::Link : public db::DataLink {
public:
    explicit Link(DBGrid& grid)
        : grid_(grid) {}

    void activeChanged() override { grid_.tableActiveChanged(); }
    void dataSetChanged() override { grid_.tableChanged(); }
    void recordMoved() override { grid_.tableMoved(); }
    void recordChanged(db::Field*) override { grid_.tableRowChanged(); }
    void stateChanged() override { grid_.tableStateChanged(); }
    void updateData() override { grid_.commitEditor(); }

private:
    DBGrid& grid_;
};

// Cell editors: one-line edits whose typing puts the table into editing. The text
// counts as typed (dirty) from the first change until it is written or dropped.
class DBGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DBGrid& grid)
        : QStyledItemDelegate(&grid)
        , grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        fitTextWidth(*editor, grid_.model_->fieldAt(index.column()));
        fitNumberInput(*editor, grid_.model_->fieldAt(index.column()));
        // textEdited reports the user's changes only, not setText(), so filling the editor in
        // setEditorData() does not put the table into editing.
        connect(editor, &QLineEdit::textEdited, &grid_, [this] { grid_.cellTyped(); });
        editor_ = editor;
        editorIndex_ = index;
        dirty = false;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The view may refill an open editor when the model reports a change; typed text must
        // survive that.
        if (!dirty)
            static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // A newer editor may already be registered when an older one is destroyed; clearing
        // without this test would lose the newer one's typed text.
        if (editor == editor_) {
            editor_ = nullptr;
            dirty = false;
        }
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Escape in a cell where nothing was typed drops the row's pending change too.
    // Ctrl+Delete deletes the row, as it does with the cell closed, wherever the
    // text cursor stands.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == editor_.data() && isCtrlDelete(event)) {
            grid_.deleteFromEditor();
            return true;
        }
        if (object == editor_.data() && keepsRefusedText(editor_, event))
            return true;
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        const bool typed = dirty;
        const bool handled = QStyledItemDelegate::eventFilter(object, event);
        db::Table* table = grid_.table();
        if (escape && !typed && table && table->isEditing())
            runHandler([table] { table->cancel(); });
        return handled;
    }

    QLineEdit* editor() const { return editor_; }
    int editorColumn() const { return editorIndex_.column(); }

    // Text typed into the cell that its field refuses keeps the cell open: the keys
    // that close it and the focus moving to another control wait until the field
    // takes it (Escape drops it). True when the event is taken here.
    bool keepsRefusedText(QLineEdit* editor, QEvent* event) const {
        const db::Field* field = grid_.model_->fieldAt(editorColumn());
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (refuseNumberKey(*editor, field, key))
                return true;
            const bool closes = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            return closes && !grid_.commitTypedCell(false);
        }
        case QEvent::FocusOut:
            if (!dirty)
                return false;
            if (!focusMovesOn(editor, static_cast<QFocusEvent*>(event))) {
                // The window loses the focus (a message box): a refused text stays
                // pending in the open cell.
                try {
                    if (field)
                        field->checkTypedText(editor->text());
                    return false;
                } catch (const std::exception&) {
                    return true;
                }
            }
            return !grid_.commitTypedCell(true);
        case QEvent::ContextMenu:
            showEditMenu(*editor, field, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }

    mutable bool dirty = false;

private:
    DBGrid& grid_;
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex editorIndex_;
};

DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent)
    , columns_(new GridColumns(this))
    , model_(new GridModel(*this))
    , delegate_(new Delegate(*this))
    , link_(new Link(*this)) {
    setVerticalHeader(new IndicatorHeader(*this));
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTabKeyNavigation(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsMovable(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    updateEditTriggers();

    // The order matters: header sections can take widths only once the model has its new columns,
    // and the cursor is placed last because the reload may have lost it.
    connect(columns_, &GridColumns::layoutChanged, this, [this] {
        model_->reload();
        applyColumnWidths();
        followTable();
    });
    // One column's change touches that column's header and width only.
    connect(columns_, &GridColumns::columnChanged, this, [this](int index) {
        model_->titleChanged(index);
        applyColumnWidth(index);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                // Only a resize that did not come from applyColumnWidth() is stored. Otherwise a
                // computed default would become a fixed width and stop following the font.
                if (!sizingColumns_)
                    if (GridColumn* column = columns_->column(section))
                        column->setWidth(size);
            });
}

DBGrid::~DBGrid() {
    // Deleted in the body, while the grid's members and its view base still exist, since the link
    // holds a reference to the grid.
    delete link_;
}

db::DataSource* DBGrid::dataSource() const {
    return link_->dataSource();
}

void DBGrid::setDataSource(db::DataSource* source) {
    link_->setDataSource(source);
}

db::Table* DBGrid::table() const {
    return link_->table();
}

void DBGrid::setReadOnly(bool on) {
    readOnly_ = on;
    updateEditTriggers();
}

void DBGrid::updateEditTriggers() {
    setEditTriggers(
        readOnly_ ? QAbstractItemView::NoEditTriggers
                  : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

// A column without a field, a read-only column and a calculated field all refuse editing, even
// when the grid as a whole allows it.
bool DBGrid::cellEditable(int column) const {
    if (readOnly_)
        return false;
    const GridColumn* c = columns_->column(column);
    const db::Field* field = c ? c->field() : nullptr;
    return field && !c->readOnly() && !field->isCalculated();
}

// --- table notifications ---

void DBGrid::tableActiveChanged() {
    db::Table* t = table();
    columns_->setTable(t);
    // Columns are built from the table only when there are none or the present ones are defaults
    // themselves; a layout set in another way is kept, and only the rows are read again.
    if (t && t->isActive() && (columns_->count() == 0 || columns_->defaults()))
        columns_->makeDefaults(*t); // reloads through layoutChanged
    else
        tableChanged();
}

void DBGrid::tableChanged() {
    // Reading the rows again closes an open cell. The keyboard stays in the grid
    // rather than passing to the next control, and the reset does not move the
    // table: the grid follows the table's row afterwards, in the same column and
    // scrolled as far sideways as before.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && isAncestorOf(focus))
        setFocus();
    const int across = horizontalScrollBar()->value();
    if (currentIndex().isValid())
        currentColumn_ = currentIndex().column();
    following_ = true;
    if (const db::Table* t = table())
        order_.follow(*t);
    model_->reload();
    following_ = false;
    applyColumnWidths();
    followTable();
    keepScrolledAcross(across);
}

// The reset and the widths change the scroll range later; the range is brought up
// to date first so the position is not cut down to a stale one.
void DBGrid::keepScrolledAcross(int across) {
    updateGeometries();
    horizontalScrollBar()->setValue(across);
}

// A move can also change the number of rows, as when an untouched new row is dropped. If the model
// still has 6 rows and the table 5, everything is read again; with equal counts moving the cursor
// is enough.
void DBGrid::tableMoved() {
    if (rowCountChanged()) {
        tableChanged();
        return;
    }
    followTable();
}

void DBGrid::tableRowChanged() {
    if (rowCountChanged()) {
        tableChanged();
        return;
    }
    if (const db::Table* t = table())
        model_->rowChanged(shownRowOf(t->recNo()));
}

void DBGrid::tableStateChanged() {
    if (rowCountChanged()) {
        tableChanged();
        return;
    }
    if (const db::Table* t = table())
        model_->indicatorChanged(shownRowOf(t->recNo()));
}

// Also when the rows shown in an order of the grid's own are no longer in that order.
bool DBGrid::rowCountChanged() const {
    const db::Table* t = table();
    const int rows = t && t->isActive() ? t->rowCount() : 0;
    return rows != model_->rowCount() || (t && order_.stale(*t));
}

// Writes a cell's typed text before the table posts; an error stops the post.
void DBGrid::commitEditor() {
    QLineEdit* editor = delegate_->editor();
    // An open editor without typed text is skipped, so a post does not write a field's own text
    // back into it.
    if (editor && delegate_->dirty)
        storeCell(delegate_->editorColumn(), editor->text());
}

// Puts the grid's cursor on the table's current row.
void DBGrid::followTable() {
    const db::Table* t = table();
    const int row = t && t->isActive() ? shownRowOf(t->recNo()) : -1;
    model_->indicatorChanged(indicatorRow_);
    indicatorRow_ = row;
    model_->indicatorChanged(row);
    if (row < 0 || row >= model_->rowCount())
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : currentColumn_;
    const QModelIndex target = model_->index(row, qBound(0, column, model_->columnCount() - 1));
    // Following the table's row brings that row into sight; sideways the grid
    // stays where the user scrolled it.
    const int across = horizontalScrollBar()->value();
    following_ = true;
    if (target != currentIndex())
        setCurrentIndex(target);
    scrollTo(target);
    following_ = false;
    horizontalScrollBar()->setValue(across);
}

bool DBGrid::moveTableTo(int row) {
    db::Table* t = table();
    const int at = tableRowAt(row);
    const bool moved = runHandler([t, at] { t->moveToRow(at); });
    followTable();
    return moved;
}

// --- editing ---

void DBGrid::cellTyped() {
    // Only the first change has to open the edit; later keystrokes find the text dirty already.
    if (delegate_->dirty)
        return;
    db::Table* t = table();
    if (t && !t->isEditing() && !runHandler([this] { dataSource()->edit(); })) {
        // The table refused to edit, so the cell closes and its text is dropped; dirty is still
        // false, so nothing is written on the way out.
        if (QLineEdit* editor = delegate_->editor())
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return;
    }
    delegate_->dirty = true;
}

void DBGrid::storeCell(int column, const QString& text) {
    db::Field* field = model_->fieldAt(column);
    db::Table* t = table();
    if (!field || !t)
        return;
    if (t->fieldCount() == 1 && text.trimmed().isEmpty()) {
        // A row of a one-field list without its value is no entry: in a new row
        // nothing was given yet, so the blank text is not taken and the row is
        // dropped like an untouched one; a name the row holds is not emptied.
        if (t->state() == db::TableState::Insert && !t->modified()) {
            delegate_->dirty = false;
            return;
        }
        throw Error(textInInterfaceLanguage(kEmptyName));
    }
    if (!t->isEditing())
        dataSource()->edit();
    field->setTypedText(text);
    delegate_->dirty = false;
}

bool DBGrid::commitTypedCell(bool focusMoved) {
    QLineEdit* editor = delegate_->editor();
    if (!editor || !delegate_->dirty)
        return true;
    return writeTypedValue(
        editor, [this, editor] { storeCell(delegate_->editorColumn(), editor->text()); },
        focusMoved,
        [editor] {
            if (!editor->hasFocus())
                editor->setFocus(Qt::OtherFocusReason);
            editor->selectAll();
        });
}

bool DBGrid::commitTyped() {
    return commitTypedCell(false);
}

bool DBGrid::writeCell(const QModelIndex& index, const QString& text) {
    const db::Table* t = table();
    if (!delegate_->dirty || !t || index.row() != shownRowOf(t->recNo()))
        return false;
    return runHandler([&] { storeCell(index.column(), text); });
}

void DBGrid::followNavigator(DBNavigator* navigator) {
    connect(navigator, &DBNavigator::clicked, this, [this](DBNavigator::Button button) {
        if (!isVisible())
            return;
        setFocus();
        // The cell is tested first because edit() logs a warning when a cell cannot be opened.
        if (button == DBNavigator::Insert && currentIndex().isValid() &&
            cellEditable(currentIndex().column()))
            edit(currentIndex());
    });
}

// Closing the window with a cell open keeps what was typed as the row's pending
// change, settled by the table's rules like any other; a new row left untouched is
// dropped, as when the cursor leaves it.
void DBGrid::hideEvent(QHideEvent* event) {
    QTableView::hideEvent(event);
    db::Table* t = table();
    if (!t || !t->isActive() || !t->isEditing())
        return;
    runHandler([this, t] {
        // The typed text goes in first, since it may be what makes a new row modified; testing
        // before that would cancel a row the user had begun to fill. If storing fails, the cancel
        // is not reached.
        commitEditor();
        if (t->state() == db::TableState::Insert && !t->modified())
            t->cancel();
    });
}

// Called with an active table only; keyPressEvent() has checked that.
void DBGrid::keyboardDelete() {
    db::Table* t = table();
    if (t->isEmpty())
        return;
    if (confirmDelete_ && !Dialogs::question(deleteRecordQuestion()))
        return;
    runHandler([t] { t->remove(); });
}

// Deleting the row whose cell is open: what was typed goes with the row, so the
// row's pending change is dropped rather than posted first. Answered No, nothing
// changes and the typed text stays.
void DBGrid::deleteFromEditor() {
    db::Table* t = table();
    if (!t || !t->isActive() || t->isEmpty())
        return;
    if (confirmDelete_ && !Dialogs::question(deleteRecordQuestion()))
        return;
    delegate_->dirty = false;
    if (QLineEdit* editor = delegate_->editor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    runHandler([t] {
        if (t->state() == db::TableState::Edit)
            t->cancel();
        t->remove();
    });
}

// --- user input ---

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (!table() || !target.isValid() || target.row() == currentIndex().row())
        return target;
    moveTableTo(target.row());
    return model_->index(shownRowOf(table()->recNo()), target.column());
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        currentColumn_ = current.column();
    const db::Table* t = table();
    if (!following_ && t && t->isActive() && current.isValid() &&
        current.row() != shownRowOf(t->recNo()))
        moveTableTo(current.row());
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    // Tab steps between the cells, so Ctrl+Tab and Ctrl+Shift+Tab leave the grid.
    if (const std::optional<bool> forward = controlTabDirection(event)) {
        QWidget::focusNextPrevChild(*forward);
        return;
    }
    db::Table* t = table();
    const bool editing = state() == QAbstractItemView::EditingState;
    if (t && t->isActive() && !readOnly_ && !editing) {
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        const int key = event->key();
        if (key == Qt::Key_Down && mods == Qt::NoModifier &&
            currentIndex().row() == model_->rowCount() - 1 &&
            !(t->state() == db::TableState::Insert && !t->modified())) {
            runHandler([t] { t->append(); });
            return;
        }
        if (key == Qt::Key_Insert && mods == Qt::NoModifier) {
            runHandler([t] { t->insert(); });
            return;
        }
        if (key == Qt::Key_Delete && (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
            keyboardDelete();
            return;
        }
        if (key == Qt::Key_Escape && t->isEditing()) {
            runHandler([t] { t->cancel(); });
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    const db::Table* t = table();
    if (t && t->isActive() && at.isValid() && at.row() != shownRowOf(t->recNo())) {
        const int rowsBefore = model_->rowCount();
        if (!moveTableTo(at.row()))
            return;
        if (model_->rowCount() != rowsBefore || shownRowOf(table()->recNo()) != at.row()) {
            // A dropped new row shifted the rows, or a posted row took its place in
            // the grid's own order: keep the column, the row is the table's.
            following_ = true;
            setCurrentIndex(model_->index(shownRowOf(table()->recNo()), at.column()));
            following_ = false;
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit dblClick();
}

void DBGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Row height and default widths are measured from the font; widths set on a column stay as
        // they are.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        applyColumnWidths();
    }
}

// --- columns ---

int DBGrid::defaultWidth(const GridColumn& column) const {
    int chars = 20;
    if (const db::Field* field = column.field()) {
        switch (field->dataType()) {
        case db::FieldType::Integer:
        case db::FieldType::Float:
        case db::FieldType::Date:
            chars = 10;
            break;
        case db::FieldType::Currency:
            chars = 14; // with the currency sign
            break;
        case db::FieldType::String:
            // A declared size is capped at 40 characters: size 60 gives 40, size 12 gives 12, and
            // no size gives 20.
            chars = field->size() > 0 ? qMin(field->size(), 40) : 20;
            break;
        case db::FieldType::Memo:
            chars = 20;
            break;
        }
    }
    const QFontMetrics metrics = fontMetrics();
    // Numbers and dates are as wide as their digits; text takes an average letter.
    const bool digits = column.field() && !db::isTextType(column.field()->dataType());
    const int charWidth =
        digits ? metrics.horizontalAdvance(QLatin1Char('0')) : metrics.averageCharWidth();
    const int title =
        horizontalHeader()->fontMetrics().horizontalAdvance(column.title()->caption());
    // The wider of content and title wins, plus 12 pixels. Ten digits of 8 pixels make 80; with a
    // title of 95 the column becomes 107 wide.
    return qMax(chars * charWidth, title) + 12;
}

void DBGrid::applyColumnWidths() {
    for (int i = 0; i < columns_->count(); ++i)
        applyColumnWidth(i);
}

void DBGrid::applyColumnWidth(int index) {
    const GridColumn* column = columns_->column(index);
    if (!column)
        return;
    // A negative width means none was set, so the default is computed.
    const int width = column->width() >= 0 ? column->width() : defaultWidth(*column);
    if (horizontalHeader()->sectionSize(index) == width)
        return;
    // resizeSection() emits sectionResized before it returns, so the flag has to be up around the
    // call.
    sizingColumns_ = true;
    horizontalHeader()->resizeSection(index, width);
    sizingColumns_ = false;
}

} // namespace kit
