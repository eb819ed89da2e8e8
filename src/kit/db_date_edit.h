#pragma once

#include "date_edit.h"
#include "field_link.h"
#include "typed_value.h"

namespace kit {

// A date edit of a date field. An empty edit stores no date; a date typed only in
// part (or one that does not exist) is refused with the field's error when it is
// written, so what the user typed is never lost silently, and the edit keeps the
// focus with the date selected (TypedValue). A stored date the field cannot read
// is shown as its stored text, in red, and kept until the user changes it.
class DBDateEdit : public DateEdit, public TypedValue, private FieldLinkClient {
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

    bool commitTyped() override;

protected:
    bool beginUserChange() override;
    void userChanged() override { link_.setModified(); }
    bool leave(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showField() override;
    void writeField() override;
    bool write(bool focusMoved);

    FieldLink link_{*this};
    DoesNotFitMark mark_;
    // The edit shows a stored text that is no date, without the date form's mask.
    bool showsStoredText_ = false;
};

} // namespace kit
