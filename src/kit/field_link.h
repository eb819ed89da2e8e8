#pragma once

#include "db/data_source.h"

#include <QString>

namespace db {
class Field;
}

namespace kit {

// What a control bound to one field does when its link tells it something.
class FieldLinkClient {
public:
    // Show the field's present value (the record moved, the field or the state changed).
    virtual void showField() = 0;
    // Write the text the user typed into the field; may throw db::EngineError.
    virtual void writeField() = 0;

protected:
    ~FieldLinkClient() = default;
};

// The link of a control to one field of a data source. Typing puts the table into
// editing (edit()); the typed text stays pending (modified()) until the control
// leaves or the table posts, when it is written into the field (updateData()).
class FieldLink : public db::DataLink {
public:
    explicit FieldLink(FieldLinkClient& client)
        : client_(client) {}

    const QString& fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);
    // The field, or nullptr while the table is closed or has no field of that name.
    db::Field* field() const;
    // The field can take typed values: the table is open, the field exists and is
    // not calculated.
    bool canModify() const;

    // Puts the table into editing for a change by the user. Shows an error and
    // returns false when that fails or the field cannot be modified.
    bool edit();
    bool modified() const { return modified_; }
    void setModified() { modified_ = true; }
    // Drops the pending text and shows the field again.
    void reset();
    // Writes the pending text into the field now; throws what the field throws.
    void updateRecord();

    void activeChanged() override { show(); }
    void dataSetChanged() override { show(); }
    void recordMoved() override { show(); }
    void recordChanged(db::Field* changed) override;
    // Entering or leaving editing leaves the text as it is; a cancel or post also
    // tells the record or data set, which shows the field.
    void stateChanged() override {
        if (!modified_)
            client_.showField();
    }
    void updateData() override { updateRecord(); }

private:
    void show();

    FieldLinkClient& client_;
    QString fieldName_;
    bool modified_ = false;
};

} // namespace kit
