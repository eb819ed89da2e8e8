#pragma once

#include "document.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace report {

// The pages of a report as the preview, the printer and a PDF file take them: one
// at a time, laid out when asked for. The page count may be known only once the
// pages have been counted through (`complete()`); until then `knownPages()` says
// how many are known to exist.
class Pages {
public:
    virtual ~Pages() = default;

    virtual const QString& title() const = 0;
    virtual QSizeF paper() const = 0;

    virtual int knownPages() const = 0;
    virtual bool complete() const = 0;
    // Counts on through up to `pages` more pages without laying out their texts.
    virtual void countAhead(int pages) = 0;
    // The page `index` (0-based), laid out now. Throws std::out_of_range past the end.
    virtual Page page(int index) = 0;

    // Whether page `index` exists, counting on as far as needed to know.
    bool hasPage(int index);
    // Counts every page.
    void countAll();
    // Every page at once, for a short report.
    Document document();
};

// The pages of a document laid out beforehand.
class FixedPages : public Pages {
public:
    explicit FixedPages(Document document)
        : document_(std::move(document)) {}

    const QString& title() const override { return document_.title; }
    QSizeF paper() const override { return document_.paper; }
    int knownPages() const override { return int(document_.pages.size()); }
    bool complete() const override { return true; }
    void countAhead(int) override {}
    Page page(int index) override;

private:
    Document document_;
};

} // namespace report
