// What is kept beside the rows of a table, told of every change to them.
#include "table.h"

namespace db {

RowAttachment& Table::attach(std::unique_ptr<RowAttachment> attachment) {
    attachments_.push_back(std::move(attachment));
    return *attachments_.back();
}

void Table::attachedRowsReset() {
    for (const auto& a : attachments_)
        a->rowsReset();
}

void Table::attachedRowReplaced(const Row* old, const Row* fresh) {
    for (const auto& a : attachments_)
        a->rowReplaced(old, fresh);
}

} // namespace db
