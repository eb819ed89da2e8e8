/*
 * Passes a master table's events on to its detail table as one call, masterChanged, leaving out
 * edits of fields that do not link the two.
 */
#pragma once

#include "data_source.h"
#include "table.h"

namespace db {

// Makes a detail table follow the current row of its master.
class MasterLink : public DataLink {
public:
    explicit MasterLink(Table& detail)
        : detail_(detail) {}

    void activeChanged() override { detail_.masterChanged(); }
    void dataSetChanged() override { detail_.masterChanged(); }
    void recordMoved() override { detail_.masterChanged(); }
    void stateChanged() override { detail_.masterChanged(); }
    void recordChanged(Field* field) override {
        // Without a field the change may concern a linking one, so it counts.
        if (!field || detail_.masterFieldNames_.contains(field->fieldName(), Qt::CaseInsensitive))
            detail_.masterChanged();
    }
    bool followsWhileFrozen() const override { return true; }

private:
    Table& detail_;
};

} // namespace db
