#pragma once

#include "control.h"
#include "field_link.h"
#include "typed_value.h"

#include <QLineEdit>

namespace kit {

// A one-line edit of a field. It shows the field's display text, and its edit text
// while it has the focus. Typing puts the table into editing; the typed text is
// written into the field when the edit loses the focus or the table posts; Escape
// drops it. Text the field refuses keeps the focus in the edit (TypedValue).
class DBEdit : public QLineEdit,
               public Control<DBEdit>,
               public TypedValue,
               private FieldLinkClient {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString Text READ text)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)
    KIT_CONTROL_PROPERTIES

public:
    explicit DBEdit(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
    const QString& dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    db::Field* field() const { return link_.field(); }
    bool modified() const { return link_.modified(); }

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    bool commitTyped() override;

signals:
    void changed();
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showField() override;
    void writeField() override;
    void showText(const QString& text);
    void typed();
    void takeFocusWithTextSelected();
    bool write(bool focusMoved);

    FieldLink link_{*this};
    DoesNotFitMark mark_;
    bool readOnly_ = false;
};

} // namespace kit
