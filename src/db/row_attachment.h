#pragma once

#include "record.h"

namespace db {

// Something kept beside a table's stored rows and told of every change to them,
// such as the upper-cased names a search looks through. A table owns what is
// attached to it.
class RowAttachment {
public:
    virtual ~RowAttachment() = default;
    // Every stored row may be different now: the table closed, or read its rows again.
    virtual void rowsReset() = 0;
    // A post replaced `old` by `fresh`, an insert added `fresh` (old null), a delete
    // removed `old` (fresh null). Both stay readable while the call runs.
    virtual void rowReplaced(const Row* old, const Row* fresh) = 0;
};

} // namespace db
