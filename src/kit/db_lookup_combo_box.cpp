#include "db_lookup_combo_box.h"

#include "db/field.h"
#include "db/table.h"
#include "handlers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <vector>

namespace kit {

namespace {

// The application's style, except that a dropped-down list opens below its box (or
// above it where the screen has no room) with the box's row count. Styles that
// place the list over the box, centred on the current entry and as tall as the
// screen, make the same click choose a different entry after each choice.
class ListBelowBoxStyle : public QProxyStyle {
public:
    ListBelowBoxStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One such style serves every list of the program; it goes with the application.
QStyle* listBelowBoxStyle() {
    static QPointer<QStyle> shared;
    if (!shared) {
        shared = new ListBelowBoxStyle;
        shared->setParent(qApp);
    }
    return shared;
}

// Rows of a dropped-down list unless the window sets its own (DropDownRows).
constexpr int kDropDownRows = 8;

// The fields a list or key names, separated by ";".
QStringList fieldNames(const QString& names) {
    QStringList result;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts))
        if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
            result.append(trimmed);
    return result;
}

// The indexes of the named fields of a table; empty when one is missing.
std::vector<int> fieldIndexes(const db::Table& table, const QStringList& names) {
    std::vector<int> indexes;
    for (const QString& name : names) {
        const db::Field* field = table.findField(name);
        if (!field)
            return {};
        indexes.push_back(field->index());
    }
    return indexes;
}

// A display row's key: the value of its one key field, or the list of values of
// several.
QVariant rowKey(const db::Table& table, int row, const std::vector<int>& keys) {
    if (keys.size() == 1)
        return table.rowValue(row, keys.front());
    QVariantList values;
    for (const int key : keys)
        values.append(table.rowValue(row, key));
    return values;
}

} // namespace

// Follows the list table: any change of its rows or of the listed fields means the
// list must be read again before it is used.
class DBLookupComboBox::ListLink : public db::DataLink {
public:
    explicit ListLink(DBLookupComboBox& box)
        : box_(box) {}

    void activeChanged() override { changed(); }
    void dataSetChanged() override { changed(); }
    void recordMoved() override {}
    void recordChanged(db::Field* field) override {
        if (!field)
            return changed();
        for (const QString& name : fieldNames(box_.listField_ + u';' + box_.keyField()))
            if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
                return changed();
    }

private:
    void changed() {
        box_.listChanged();
        box_.showField();
    }

    DBLookupComboBox& box_;
};

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent)
    , list_(new ListLink(*this)) {
    setEditable(false);
    setStyle(listBelowBoxStyle());
    setMaxVisibleItems(kDropDownRows);
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::choose);
}

DBLookupComboBox::~DBLookupComboBox() {
    delete list_;
}

db::DataSource* DBLookupComboBox::listSource() const {
    return list_->dataSource();
}

void DBLookupComboBox::setListSource(db::DataSource* source) {
    list_->setDataSource(source);
}

void DBLookupComboBox::setListField(const QString& name) {
    listField_ = name;
    listChanged();
    showField();
}

void DBLookupComboBox::setKeyField(const QString& name) {
    keyField_ = name;
    listChanged();
    showField();
}

QVariant DBLookupComboBox::keyValue() const {
    if (bound()) {
        const db::Field* f = link_.field();
        return f ? f->value() : QVariant();
    }
    return keyValue_;
}

void DBLookupComboBox::setKeyValue(const QVariant& key) {
    keyValue_ = key;
    showKey(key);
}

void DBLookupComboBox::showField() {
    showKey(keyValue());
}

void DBLookupComboBox::showKey(const QVariant& key) {
    if (!key.isValid()) {
        setCurrentIndex(-1);
        return;
    }
    fillList();
    setCurrentIndex(findData(key));
}

void DBLookupComboBox::showPopup() {
    fillList();
    showKey(keyValue());
    if (fieldNames(listField_).size() < 2) {
        QComboBox::showPopup();
        return;
    }
    // Entries of several fields are often wider than the box: the list is made wide
    // enough to show them whole, as far as the screen allows.
    QWidget* popup = view()->window();
    const QRect screenRect = screen()->availableGeometry();
    const int wanted = view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 8;
    popup->setMinimumWidth(qMin(qMax(width(), wanted), screenRect.width()));
    QComboBox::showPopup();
    const QRect shown = popup->geometry();
    if (shown.right() > screenRect.right())
        popup->move(qMax(screenRect.left(), screenRect.right() - shown.width() + 1), shown.top());
}

// Keys and the wheel step through the list, so it must be read first.
void DBLookupComboBox::keyPressEvent(QKeyEvent* event) {
    fillList();
    showKey(keyValue());
    QComboBox::keyPressEvent(event);
}

void DBLookupComboBox::wheelEvent(QWheelEvent* event) {
    fillList();
    showKey(keyValue());
    QComboBox::wheelEvent(event);
}

// Reads the listed values from the list table's display rows; the table does not move.
void DBLookupComboBox::fillList() {
    if (!listDirty_)
        return;
    listDirty_ = false;
    clear();
    db::Table* table = list_->table();
    if (!table || !table->isActive())
        return;
    const std::vector<int> shown = fieldIndexes(*table, fieldNames(listField_));
    const std::vector<int> keys = fieldIndexes(*table, fieldNames(keyField()));
    if (shown.empty() || keys.empty())
        return;
    const int rows = table->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (table->isPendingRow(row))
            continue;
        QStringList texts;
        for (const int field : shown)
            if (QString text = table->rowDisplayText(row, field); !text.isEmpty())
                texts.append(std::move(text));
        addItem(texts.join(QStringLiteral(" – ")), rowKey(*table, row, keys));
    }
}

// Moves the list table to the row with this key: the first with the value of a
// single key field, the one holding every value of several.
void DBLookupComboBox::moveListTo(const QVariant& key) {
    db::Table* table = list_->table();
    if (!table)
        return;
    const QStringList names = fieldNames(keyField());
    if (names.size() <= 1) {
        table->locate(keyField(), key);
        return;
    }
    table->checkBrowseMode(); // settled first: a posted row may shift the others
    const std::vector<int> keys = fieldIndexes(*table, names);
    if (keys.empty())
        return;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->isPendingRow(row) && rowKey(*table, row, keys) == key) {
            table->moveToRow(row);
            return;
        }
    }
}

void DBLookupComboBox::choose(int index) {
    const QVariant key = itemData(index);
    const bool done = runHandler([&] {
        if (bound()) {
            if (!link_.edit())
                throw db::Abort();
            link_.field()->setValue(key);
        } else {
            keyValue_ = key;
        }
        moveListTo(key);
    });
    showField();
    if (done)
        emit clicked();
}

} // namespace kit
