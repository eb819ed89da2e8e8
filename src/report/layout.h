#pragma once

#include "definition.h"
#include "document.h"

namespace report {

// Walks the data sets of a report and places its bands on pages: the title once at
// the top of the first page, the column headings at the top of every page, a detail
// band per row with its sub-detail bands after it, and the page footers at the foot
// of every page. A band that no longer fits starts a new page; bands never grow.
// Sums run over the whole report and are not reset at page ends.
//
// The detail tables are moved while their bound controls are frozen: afterwards
// each stands on the last row printed. Engine errors (a closed table, a missing
// field) are thrown as they come. Needs no printer and no display.
Document layout(const Report& report);

} // namespace report
