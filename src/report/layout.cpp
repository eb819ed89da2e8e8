#include "layout.h"

#include "db/table.h"
#include "mask_format.h"
#include "text_fit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace report {

namespace {

// Heights are added up as doubles, so a band that exactly fills the page could miss by a rounding
// error; this slack lets it stay.
constexpr double kFitToleranceMm = 1e-6;

// Freezes the bound controls of the tables a report walks, and thaws them again
// (they then show the row the report stopped on) however the walk ends.
class FrozenTables {
public:
    // A table used by two bands is added twice, and is then also enabled twice, so the calls stay
    // balanced.
    void add(db::Table* table) {
        if (!table)
            return;
        table->disableControls();
        tables_.push_back(table);
    }
    ~FrozenTables() {
        for (auto it = tables_.rbegin(); it != tables_.rend(); ++it)
            (*it)->enableControls();
    }

private:
    std::vector<db::Table*> tables_;
};

// A running total. Money adds up exactly in ten-thousandths; other numbers as doubles.
struct RunningSum {
    qint64 money = 0;
    double number = 0;

    void add(const db::Field& field) {
        if (field.isNull())
            return;
        // Rounding to whole units keeps binary fractions from piling up: 0.1 and 0.2 become 1000
        // and 2000, and together give exactly 3000, or 0.3.
        if (field.dataType() == db::FieldType::Currency)
            money += std::llround(field.asFloat() * double(db::kMoneyScale));
        else
            number += field.asFloat();
    }
    double value() const { return number + double(money) / double(db::kMoneyScale); }
};

// Where the walk over the rows goes on from.
struct Walk {
    enum class Step : quint8 { BeginDetail, SubDetails, SubRow, Done };
    Step step = Step::BeginDetail;
    int detail = 0;       // the detail band, in print order
    int sub = 0;          // the sub-detail band, among all of them
    bool withRow = false; // the detail band stands on a row
};

// Where a page begins: the walk, the band that opens the page (placed before the
// walk goes on), the rows the tables stand on and the sums so far.
struct PageStart {
    Walk walk;
    const Band* opening = nullptr;
    bool openingWithRow = false;
    std::vector<int> rows; // per walked table, its position among its rows (-1: none)
    std::vector<RunningSum> sums;
};

} // namespace

class PagedLayout::Run {
public:
    explicit Run(const Report& report);

    int knownPages() const { return knownPages_; }
    bool complete() const { return complete_; }
    const Document& frame() const { return doc_; }
    // Lays out page `index` (< knownPages()) into `page` (nullptr: only walks it),
    // learning where the next page starts. The tables are left where the page ended.
    void runPage(int index, Page* page);
    void finish();

private:
    void startPage(bool firstPage);
    void finishPage();
    bool fits(const Band& band) const;
    void placeBand(const Band& band, bool withRow);
    // The next body band of the walk, with the tables moved onto its rows.
    bool nextBand(const Band*& band, bool& withRow);
    std::vector<int> tableRows() const;
    void moveTablesTo(const std::vector<int>& rows);
    // The walk over a table's rows, in the order of its band when it has one.
    void firstRow(db::Table* table);
    void nextRow(db::Table* table);
    bool atEnd(const db::Table* table) const;
    int walkedIndex(const db::Table* table) const;
    void moveToOrdered(std::size_t index);
    void drawBand(const Band& band, double top, bool withRow);
    void drawItem(const Item& item, const Band& band, double bandTop, bool withRow);
    void drawPicture(const Item& item, const Band& band, double bandTop);
    QString itemText(const Item& item, const Band& band, bool withRow);
    db::Field& fieldOf(const Item& item, db::Table& table);

    const Report& report_;
    Document doc_;         // title, paper and margins; its pages stay empty
    Page* page_ = nullptr; // the page being drawn, nullptr while only walking
    TextMeasure measure_;
    std::vector<const Band*> titles_, headers_, details_, subDetails_, footers_;
    std::vector<db::Table*> tables_; // the walked tables, masters before their details
    // Per walked table, the order its band prints it in (nullptr: the table's order)
    // and the place in that order the walk stands on.
    std::vector<const std::vector<int>*> orders_;
    std::vector<int> positions_;
    FrozenTables frozen_;
    double footerHeight_ = 0;
    double y_ = 0;      // top of the next band, from the paper's top edge
    double bottom_ = 0; // where the page footers begin
    int bodyBandsOnPage_ = 0;
    std::unordered_map<const Item*, db::Field*> fields_;
    // One running total per sum item, over the rows of the first detail band.
    std::vector<std::pair<const Item*, RunningSum>> sums_;
    const Band* summedBand_ = nullptr;
    Walk walk_;
    // The starts of every kSavedEvery-th page; a page between two is reached by
    // walking the rows from the one before it, which costs little next to laying
    // out texts and keeps the memory the same for any number of pages.
    static constexpr int kSavedEvery = 64;
    std::vector<PageStart> saved_;
    // The start of the page after the one run last (nextPage_ < 0: none).
    PageStart next_;
    int nextPage_ = -1;
    int knownPages_ = 1;
    bool complete_ = false;
    // Runs one page from `start`; sets next_ to the page after it.
    void runFrom(const PageStart& start, int index, Page* page);
    std::vector<int> endRows_; // where a whole run leaves the tables
};

PagedLayout::Run::Run(const Report& report)
    : report_(report) {
    doc_.title = report.title;
    doc_.paper = report.page.paper;
    doc_.margins = report.page.margins;
    for (const auto& band : report.bands()) {
        switch (band->kind()) {
        case BandKind::Title:
            titles_.push_back(band.get());
            break;
        case BandKind::ColumnHeader:
            headers_.push_back(band.get());
            break;
        case BandKind::Detail:
            details_.push_back(band.get());
            break;
        case BandKind::SubDetail:
            subDetails_.push_back(band.get());
            break;
        case BandKind::PageFooter:
            footers_.push_back(band.get());
            footerHeight_ += band->height();
            break;
        }
        for (const auto& item : band->items()) {
            if (item->kind == Item::Kind::Sum)
                sums_.emplace_back(item.get(), RunningSum{});
        }
    }
    if (!details_.empty())
        summedBand_ = details_.front();
    for (const auto* bands : {&details_, &subDetails_}) {
        for (const Band* band : *bands) {
            if (band->dataSet &&
                std::find(tables_.begin(), tables_.end(), band->dataSet) == tables_.end()) {
                tables_.push_back(band->dataSet);
                orders_.push_back(band->rowOrder.empty() ? nullptr : &band->rowOrder);
                positions_.push_back(0);
                frozen_.add(band->dataSet);
            }
        }
    }
    PageStart first;
    first.rows.assign(tables_.size(), -1);
    for (const auto& sum : sums_)
        first.sums.push_back(sum.second);
    saved_.push_back(std::move(first));
}

std::vector<int> PagedLayout::Run::tableRows() const {
    std::vector<int> rows;
    rows.reserve(tables_.size());
    for (std::size_t i = 0; i < tables_.size(); ++i)
        rows.push_back(orders_[i] ? positions_[i] : tables_[i]->recNo());
    return rows;
}

int PagedLayout::Run::walkedIndex(const db::Table* table) const {
    for (std::size_t i = 0; i < tables_.size(); ++i)
        if (tables_[i] == table)
            return int(i);
    return -1;
}

// Past the end of an order the table stays on the last row printed.
void PagedLayout::Run::moveToOrdered(std::size_t index) {
    const std::vector<int>& order = *orders_[index];
    const int at = std::min(positions_[index], int(order.size()) - 1);
    if (at >= 0 && order[std::size_t(at)] < tables_[index]->rowCount())
        tables_[index]->moveToRow(order[std::size_t(at)]);
}

void PagedLayout::Run::firstRow(db::Table* table) {
    const int i = walkedIndex(table);
    if (i < 0 || !orders_[std::size_t(i)]) {
        table->first();
        return;
    }
    positions_[std::size_t(i)] = 0;
    moveToOrdered(std::size_t(i));
}

void PagedLayout::Run::nextRow(db::Table* table) {
    const int i = walkedIndex(table);
    if (i < 0 || !orders_[std::size_t(i)]) {
        table->next();
        return;
    }
    ++positions_[std::size_t(i)];
    moveToOrdered(std::size_t(i));
}

bool PagedLayout::Run::atEnd(const db::Table* table) const {
    const int i = walkedIndex(table);
    if (i < 0 || !orders_[std::size_t(i)])
        return table->eof();
    return positions_[std::size_t(i)] >= int(orders_[std::size_t(i)]->size());
}

// Masters first, so a detail table's rows follow its master before it moves.
void PagedLayout::Run::moveTablesTo(const std::vector<int>& rows) {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        if (rows[i] < 0)
            continue;
        if (orders_[i]) {
            positions_[i] = rows[i];
            moveToOrdered(i);
            continue;
        }
        tables_[i]->first();
        tables_[i]->moveBy(rows[i]);
    }
}

void PagedLayout::Run::runPage(int index, Page* page) {
    if (index < 0 || index >= knownPages_)
        throw std::out_of_range("page not yet known");
    if (index != nextPage_) {
        const int from = index / kSavedEvery * kSavedEvery;
        const PageStart start = saved_.at(std::size_t(from / kSavedEvery));
        runFrom(start, from, from == index ? page : nullptr);
        while (nextPage_ >= 0 && nextPage_ < index) {
            const PageStart at = std::move(next_);
            runFrom(at, nextPage_, nullptr);
        }
        if (from == index)
            return;
    }
    const PageStart at = std::move(next_);
    runFrom(at, index, page);
}

void PagedLayout::Run::runFrom(const PageStart& start, int index, Page* page) {
    moveTablesTo(start.rows);
    walk_ = start.walk;
    for (std::size_t i = 0; i < sums_.size(); ++i)
        sums_[i].second = start.sums[i];
    nextPage_ = -1;

    page_ = page;
    startPage(index == 0);
    if (start.opening)
        placeBand(*start.opening, start.openingWithRow);
    const Band* band = nullptr;
    bool withRow = false;
    while (nextBand(band, withRow)) {
        if (!fits(*band)) {
            next_ = PageStart{walk_, band, withRow, tableRows(), {}};
            for (const auto& sum : sums_)
                next_.sums.push_back(sum.second);
            nextPage_ = index + 1;
            if (nextPage_ == knownPages_) {
                ++knownPages_;
                if (nextPage_ % kSavedEvery == 0)
                    saved_.push_back(next_);
            }
            finishPage();
            page_ = nullptr;
            return;
        }
        placeBand(*band, withRow);
    }
    finishPage();
    page_ = nullptr;
    if (!complete_) {
        complete_ = true;
        endRows_ = tableRows();
    }
}

void PagedLayout::Run::finish() {
    while (!complete_)
        runPage(knownPages() - 1, nullptr);
    moveTablesTo(endRows_);
}

bool PagedLayout::Run::nextBand(const Band*& band, bool& withRow) {
    using Step = Walk::Step;
    const auto give = [&](const Band* b, bool row) {
        band = b;
        withRow = row;
        return true;
    };
    for (;;) {
        switch (walk_.step) {
        case Step::Done:
            return false;
        case Step::BeginDetail: {
            if (walk_.detail >= int(details_.size())) {
                walk_.step = Step::Done;
                return false;
            }
            const Band* detail = details_[std::size_t(walk_.detail)];
            db::Table* table = detail->dataSet;
            walk_.sub = 0;
            walk_.step = Step::SubDetails;
            if (!table) {
                walk_.withRow = false;
                return give(detail, false);
            }
            firstRow(table);
            walk_.withRow = !atEnd(table);
            if (walk_.withRow || detail->printWhenEmpty)
                return give(detail, walk_.withRow);
            ++walk_.detail;
            walk_.step = Step::BeginDetail;
            continue;
        }
        case Step::SubDetails: {
            const Band* detail = details_[std::size_t(walk_.detail)];
            while (walk_.sub < int(subDetails_.size()) &&
                   subDetails_[std::size_t(walk_.sub)]->master != detail)
                ++walk_.sub;
            if (walk_.sub >= int(subDetails_.size())) {
                // The detail row and its sub-details are done: on to the next row.
                if (walk_.withRow) {
                    nextRow(detail->dataSet);
                    if (!atEnd(detail->dataSet)) {
                        walk_.sub = 0;
                        return give(detail, true);
                    }
                }
                ++walk_.detail;
                walk_.step = Step::BeginDetail;
                continue;
            }
            const Band* sub = subDetails_[std::size_t(walk_.sub)];
            db::Table* table = sub->dataSet;
            // With no master row there are no sub rows either.
            if (!walk_.withRow || !table) {
                ++walk_.sub;
                if (sub->printWhenEmpty || !table)
                    return give(sub, false);
                continue;
            }
            firstRow(table);
            if (atEnd(table)) {
                ++walk_.sub;
                if (sub->printWhenEmpty)
                    return give(sub, false);
                continue;
            }
            walk_.step = Step::SubRow;
            return give(sub, true);
        }
        case Step::SubRow: {
            const Band* sub = subDetails_[std::size_t(walk_.sub)];
            nextRow(sub->dataSet);
            if (!atEnd(sub->dataSet))
                return give(sub, true);
            ++walk_.sub;
            walk_.step = Step::SubDetails;
            continue;
        }
        }
    }
}

void PagedLayout::Run::startPage(bool firstPage) {
    y_ = report_.page.margins.top();
    bottom_ = report_.page.paper.height() - report_.page.margins.bottom() - footerHeight_;
    bodyBandsOnPage_ = 0;
    if (firstPage) {
        for (const Band* band : titles_) {
            drawBand(*band, y_, false);
            y_ += band->height();
        }
    }
    for (const Band* band : headers_) {
        drawBand(*band, y_, false);
        y_ += band->height();
    }
}

void PagedLayout::Run::finishPage() {
    double top = bottom_;
    for (const Band* band : footers_) {
        drawBand(*band, top, false);
        top += band->height();
    }
}

// A band taller than a whole page is placed on its fresh page all the same, so the
// report always ends.
bool PagedLayout::Run::fits(const Band& band) const {
    return y_ + band.height() <= bottom_ + kFitToleranceMm || bodyBandsOnPage_ == 0;
}

void PagedLayout::Run::placeBand(const Band& band, bool withRow) {
    if (withRow && &band == summedBand_ && band.dataSet) {
        for (auto& [item, sum] : sums_)
            sum.add(fieldOf(*item, *band.dataSet));
    }
    drawBand(band, y_, withRow);
    y_ += band.height();
    ++bodyBandsOnPage_;
}

void PagedLayout::Run::drawBand(const Band& band, double top, bool withRow) {
    if (!page_)
        return;
    Page& page = *page_;
    page.bands.push_back({band.name(), QRectF(report_.page.margins.left(), top,
                                              report_.page.printableWidth(), band.height())});
    if (band.colour != QColor(Qt::white)) {
        page.fills.push_back(
            {QRectF(report_.page.margins.left(), top, report_.page.printableWidth(), band.height()),
             band.colour});
    }
    for (const auto& item : band.items())
        drawItem(*item, band, top, withRow);
}

db::Field& PagedLayout::Run::fieldOf(const Item& item, db::Table& table) {
    auto found = fields_.find(&item);
    if (found != fields_.end())
        return *found->second;
    db::Field& field = table.fieldByName(item.fieldName);
    fields_.emplace(&item, &field);
    return field;
}

QString PagedLayout::Run::itemText(const Item& item, const Band& band, bool withRow) {
    switch (item.kind) {
    case Item::Kind::Label:
        return item.text;
    case Item::Kind::FieldText:
        if (!withRow || !band.dataSet)
            return {};
        return fieldOf(item, *band.dataSet).displayText();
    case Item::Kind::Sum:
        for (const auto& [summed, sum] : sums_) {
            if (summed == &item)
                return formatMasked(sum.value(), item.mask);
        }
        return {};
    case Item::Kind::Picture:
        break;
    }
    return {};
}

// The picture as large as its box allows in its own proportions, centred in the box
// and kept inside the band and the printable width.
void PagedLayout::Run::drawPicture(const Item& item, const Band& band, double bandTop) {
    if (item.picture.isNull() || item.width <= 0 || item.height <= 0)
        return;
    const QRectF box(report_.page.margins.left() + item.left, bandTop + item.top, item.width,
                     item.height);
    const QRectF bandArea(report_.page.margins.left(), bandTop, report_.page.printableWidth(),
                          band.height());
    const QRectF area = box.intersected(bandArea);
    if (area.isEmpty())
        return;
    const QSizeF fitted = QSizeF(item.picture.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF rect(area.left() + (area.width() - fitted.width()) / 2,
                      area.top() + (area.height() - fitted.height()) / 2, fitted.width(),
                      fitted.height());
    page_->pictures.push_back({rect, item.picture, item.name});
}

void PagedLayout::Run::drawItem(const Item& item, const Band& band, double bandTop, bool withRow) {
    if (item.kind == Item::Kind::Picture) {
        drawPicture(item, band, bandTop);
        return;
    }
    const QString text = itemText(item, band, withRow);
    const double areaLeft = report_.page.margins.left();
    const double areaRight = areaLeft + report_.page.printableWidth();

    double left = item.acrossBand ? areaLeft : areaLeft + item.left;
    double width = item.acrossBand ? report_.page.printableWidth() : item.width;
    const bool autoWidth = width <= 0;
    QString shown = autoWidth ? firstLineThatFits(text, areaRight - left, item.font, measure_)
                              : firstLineThatFits(text, width, item.font, measure_);
    double textWidth = measure_.width(item.font, shown);
    if (autoWidth) {
        width = textWidth;
    } else if (item.widenToFit && textWidth > width) {
        // The box grows away from its aligned edge.
        const double grow = textWidth - width;
        if (item.alignment == Align::Right)
            left -= grow;
        else if (item.alignment == Align::Center)
            left -= grow / 2;
        width = textWidth;
    }

    const double height = item.height > 0 ? item.height : measure_.lineHeight(item.font);
    const QRectF box(left, bandTop + item.top, width, height);
    double x = left;
    if (item.alignment == Align::Right)
        x = box.right() - textWidth;
    else if (item.alignment == Align::Center)
        x = left + (width - textWidth) / 2;

    // Nothing is printed outside its band or the printable width.
    const QRectF bandArea(areaLeft, bandTop, areaRight - areaLeft, band.height());
    const QRectF clipped = box.intersected(bandArea);
    if (shown.isEmpty() || clipped.isEmpty())
        return;
    // A word wider than its box, or a box cut by the printable width, prints the
    // letters that show; the run holds only those, so a PDF's text is what the
    // page shows and not the whole word under the next column.
    if (x < clipped.left() - kFitToleranceMm || x + textWidth > clipped.right() + kFitToleranceMm) {
        const VisiblePart part =
            wholeCharactersBetween(shown, x, clipped.left(), clipped.right(), item.font, measure_);
        if (part.text.isEmpty())
            return;
        shown = part.text;
        x = part.left;
        textWidth = part.width;
    }
    const QRectF inked(x, box.top(), textWidth, measure_.lineHeight(item.font));
    const bool overflows =
        !clipped.adjusted(-kFitToleranceMm, -kFitToleranceMm, kFitToleranceMm, kFitToleranceMm)
             .contains(inked);
    page_->texts.push_back({clipped, QPointF(x, box.top() + measure_.ascent(item.font)), shown,
                            item.font, item.colour, item.name, textWidth, overflows});
}

PagedLayout::PagedLayout(const Report& report)
    : run_(std::make_unique<Run>(report)) {}

PagedLayout::~PagedLayout() = default;

const QString& PagedLayout::title() const {
    return run_->frame().title;
}

QSizeF PagedLayout::paper() const {
    return run_->frame().paper;
}

int PagedLayout::knownPages() const {
    return run_->knownPages();
}

bool PagedLayout::complete() const {
    return run_->complete();
}

void PagedLayout::countAhead(int pages) {
    for (int i = 0; i < pages && !run_->complete(); ++i)
        run_->runPage(run_->knownPages() - 1, nullptr);
}

Page PagedLayout::page(int index) {
    if (!hasPage(index))
        throw std::out_of_range("no such page");
    Page page;
    run_->runPage(index, &page);
    return page;
}

void PagedLayout::finish() {
    run_->finish();
}

Document layout(const Report& report) {
    PagedLayout pages(report);
    Document doc = pages.document();
    doc.margins = report.page.margins;
    pages.finish();
    return doc;
}

} // namespace report
