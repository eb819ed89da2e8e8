#pragma once

#include "control.h"
#include "field_link.h"

#include <QCheckBox>

namespace kit {

// A check box storing one text when ticked and another when not ("Ja"/"Nej" unless
// set otherwise). A value may list several texts separated by ";"; the first is
// the one stored, and any of them ticks (or unticks) the box, ignoring letter case.
// Another stored text leaves the box unticked. A click writes the field at once.
class DBCheckBox : public QCheckBox, public Control<DBCheckBox>, private FieldLinkClient {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString ValueChecked READ valueChecked WRITE setValueChecked)
    Q_PROPERTY(QString ValueUnchecked READ valueUnchecked WRITE setValueUnchecked)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)
    KIT_CONTROL_PROPERTIES

public:
    explicit DBCheckBox(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    db::DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
    const QString& dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    db::Field* field() const { return link_.field(); }

    const QString& valueChecked() const { return valueChecked_; }
    void setValueChecked(const QString& value);
    const QString& valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(const QString& value);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

protected:
    void nextCheckState() override;

private:
    void showField() override;
    void writeField() override;

    FieldLink link_{*this};
    QString valueChecked_ = QStringLiteral("Ja");
    QString valueUnchecked_ = QStringLiteral("Nej");
    bool readOnly_ = false;
};

} // namespace kit
