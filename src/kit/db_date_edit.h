#pragma once

#include "date_edit.h"
#include "field_link.h"

namespace kit {

// A date edit of a date field. An empty edit stores no date; a date typed only in
// part (or one that does not exist) is refused with the field's error when it is
// written, so what the user typed is never lost silently.
class DBDateEdit : public DateEdit, private FieldLinkClient {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)

public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
    const QString& dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    db::Field* field() const { return link_.field(); }
    bool modified() const { return link_.modified(); }

protected:
    bool beginUserChange() override;
    void userChanged() override { link_.setModified(); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField() override;
    void writeField() override;

    FieldLink link_{*this};
};

} // namespace kit
