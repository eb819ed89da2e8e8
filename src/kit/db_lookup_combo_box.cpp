#include "db_lookup_combo_box.h"

#include "db/field.h"
#include "db/table.h"
#include "handlers.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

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
        if (!field || field->fieldName().compare(box_.listField_, Qt::CaseInsensitive) == 0 ||
            field->fieldName().compare(box_.keyField(), Qt::CaseInsensitive) == 0)
            changed();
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
    QComboBox::showPopup();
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
    const db::Field* shown = table->findField(listField_);
    const db::Field* key = table->findField(keyField());
    if (!shown || !key)
        return;
    const int rows = table->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (table->isPendingRow(row))
            continue;
        addItem(table->rowDisplayText(row, shown->index()), table->rowValue(row, key->index()));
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
        if (db::Table* table = list_->table())
            table->locate(keyField(), key);
    });
    showField();
    if (done)
        emit clicked();
}

} // namespace kit
