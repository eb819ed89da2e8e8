#pragma once

#include "control.h"
#include "field_link.h"

#include <QComboBox>

namespace kit {

// A drop-down list of the values of one field (ListField) of a list table
// (ListSource), in the list table's order under its filter. The value kept is the
// row's KeyField (the ListField unless set), which here is also what is shown.
//
// ListField may name several fields separated by ";" ("Navn;Latin"): each entry
// then shows them side by side, joined by " – " (empty ones left out). KeyField may
// likewise name several fields, for an unbound list whose rows no single field tells
// apart: the key is then the list of their values, and choosing moves the list
// table to the row that holds all of them.
//
// Bound (DataSource and DataField set), it shows the row whose key equals the
// field's value (nothing when no row has it) and choosing a row writes its key into
// the field at once. Unbound, it keeps the chosen key itself (keyValue()).
// Either way choosing a row also moves the list table to it, and then clicked() is
// emitted. The list drops down below the box (above it where the screen has no
// room), DropDownRows rows tall (8 unless the window sets another count).
class DBLookupComboBox : public QComboBox,
                         public Control<DBLookupComboBox>,
                         private FieldLinkClient {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString ListField READ listField WRITE setListField)
    Q_PROPERTY(QString KeyField READ keyField WRITE setKeyField)
    Q_PROPERTY(int DropDownRows READ maxVisibleItems WRITE setMaxVisibleItems)
    Q_PROPERTY(QString Text READ currentText)
    KIT_CONTROL_PROPERTIES

public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    ~DBLookupComboBox() override;

    db::DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
    const QString& dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }

    db::DataSource* listSource() const;
    void setListSource(db::DataSource* source);
    const QString& listField() const { return listField_; }
    void setListField(const QString& name);
    QString keyField() const { return keyField_.isEmpty() ? listField_ : keyField_; }
    void setKeyField(const QString& name);

    // The key shown: the field's value when bound, else the chosen key (invalid: none).
    QVariant keyValue() const;
    // Unbound: shows the row with this key (none for an invalid value).
    void setKeyValue(const QVariant& key);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

signals:
    // The user chose a row (the list table has moved to it).
    void clicked();

private:
    class ListLink;

    void showField() override;
    void writeField() override {}
    void choose(int index);
    void listChanged() { listDirty_ = true; }
    void fillList();
    void showKey(const QVariant& key);
    void moveListTo(const QVariant& key);
    bool bound() const { return link_.dataSource() && !link_.fieldName().isEmpty(); }

    FieldLink link_{*this};
    ListLink* list_;
    QString listField_;
    QString keyField_;
    QVariant keyValue_;
    bool listDirty_ = true;
};

} // namespace kit
