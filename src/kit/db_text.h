#pragma once

#include "field_link.h"
#include "label.h"

namespace kit {

// A read-only text showing a field's display text; of the label family, without
// AutoSize unless switched on.
class DBText : public LabelControl, private FieldLinkClient {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)

public:
    explicit DBText(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
    const QString& dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    db::Field* field() const { return link_.field(); }

private:
    void showField() override;
    void writeField() override {}

    FieldLink link_{*this};
};

} // namespace kit
