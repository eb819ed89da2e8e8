#pragma once

#include "definition.h"
#include "document.h"
#include "pages.h"

#include <memory>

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

// The same pages one at a time, in any order: where each page starts (the rows it
// begins on and the sums so far) is remembered once it is known, so a page is laid
// out from there when it is asked for and only the page asked for is held. Counting
// the pages walks the rows without laying out texts.
//
// The tables the report walks stay frozen while the pages live and must not change
// meanwhile. finish() leaves them on the last rows printed, as a whole run does.
class PagedLayout : public Pages {
public:
    explicit PagedLayout(const Report& report);
    ~PagedLayout() override;
    PagedLayout(const PagedLayout&) = delete;
    PagedLayout& operator=(const PagedLayout&) = delete;

    const QString& title() const override;
    QSizeF paper() const override;
    int knownPages() const override;
    bool complete() const override;
    void countAhead(int pages) override;
    Page page(int index) override;

    // Counts through to the end and leaves each table on the last row printed.
    void finish();

private:
    class Run;
    std::unique_ptr<Run> run_;
};

} // namespace report
