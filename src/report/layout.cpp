#include "layout.h"

#include "db/table.h"
#include "mask_format.h"
#include "text_fit.h"

#include <cmath>
#include <unordered_map>

namespace report {

namespace {

constexpr double kFitToleranceMm = 1e-6;

// Freezes the bound controls of the tables a report walks, and thaws them again
// (they then show the row the report stopped on) however the walk ends.
class FrozenTables {
public:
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
        if (field.dataType() == db::FieldType::Currency)
            money += std::llround(field.asFloat() * double(db::kMoneyScale));
        else
            number += field.asFloat();
    }
    double value() const { return number + double(money) / double(db::kMoneyScale); }
};

class LayoutRun {
public:
    explicit LayoutRun(const Report& report);
    Document run();

private:
    void startPage();
    void finishPage();
    // Places a body band at the current height, on a new page when it does not fit.
    void placeBand(const Band& band, bool withRow);
    void drawBand(const Band& band, double top, bool withRow);
    void drawItem(const Item& item, const Band& band, double bandTop, bool withRow);
    void drawPicture(const Item& item, const Band& band, double bandTop);
    QString itemText(const Item& item, const Band& band, bool withRow);
    void printDetail(const Band& detail);
    void printSubDetails(const Band& detail, bool withRow);
    db::Field& fieldOf(const Item& item, db::Table& table);

    const Report& report_;
    Document doc_;
    TextMeasure measure_;
    std::vector<const Band*> titles_, headers_, details_, subDetails_, footers_;
    double footerHeight_ = 0;
    double y_ = 0;      // top of the next band, from the paper's top edge
    double bottom_ = 0; // where the page footers begin
    int bodyBandsOnPage_ = 0;
    std::unordered_map<const Item*, db::Field*> fields_;
    // One running total per sum item, over the rows of the first detail band.
    std::unordered_map<const Item*, RunningSum> sums_;
    const Band* summedBand_ = nullptr;
};

LayoutRun::LayoutRun(const Report& report)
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
                sums_.emplace(item.get(), RunningSum{});
        }
    }
    if (!details_.empty())
        summedBand_ = details_.front();
}

Document LayoutRun::run() {
    FrozenTables frozen;
    for (const Band* band : details_)
        frozen.add(band->dataSet);
    for (const Band* band : subDetails_)
        frozen.add(band->dataSet);

    startPage();
    for (const Band* band : details_)
        printDetail(*band);
    finishPage();
    return std::move(doc_);
}

void LayoutRun::startPage() {
    const bool firstPage = doc_.pages.empty();
    doc_.pages.emplace_back();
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

void LayoutRun::finishPage() {
    double top = bottom_;
    for (const Band* band : footers_) {
        drawBand(*band, top, false);
        top += band->height();
    }
}

void LayoutRun::placeBand(const Band& band, bool withRow) {
    // A band taller than a whole page is placed on its fresh page all the same, so
    // the report always ends.
    if (y_ + band.height() > bottom_ + kFitToleranceMm && bodyBandsOnPage_ > 0) {
        finishPage();
        startPage();
    }
    if (withRow && &band == summedBand_ && band.dataSet) {
        for (auto& [item, sum] : sums_)
            sum.add(fieldOf(*item, *band.dataSet));
    }
    drawBand(band, y_, withRow);
    y_ += band.height();
    ++bodyBandsOnPage_;
}

void LayoutRun::printDetail(const Band& detail) {
    db::Table* table = detail.dataSet;
    if (!table) {
        placeBand(detail, false);
        printSubDetails(detail, false);
        return;
    }
    table->first();
    if (table->eof()) {
        if (detail.printWhenEmpty) {
            placeBand(detail, false);
            printSubDetails(detail, false);
        }
        return;
    }
    while (!table->eof()) {
        placeBand(detail, true);
        printSubDetails(detail, true);
        table->next();
    }
}

void LayoutRun::printSubDetails(const Band& detail, bool withRow) {
    for (const Band* sub : subDetails_) {
        if (sub->master != &detail)
            continue;
        db::Table* table = sub->dataSet;
        // With no master row there are no sub rows either.
        if (!withRow || !table) {
            if (sub->printWhenEmpty || !table)
                placeBand(*sub, false);
            continue;
        }
        table->first();
        if (table->eof()) {
            if (sub->printWhenEmpty)
                placeBand(*sub, false);
            continue;
        }
        while (!table->eof()) {
            placeBand(*sub, true);
            table->next();
        }
    }
}

void LayoutRun::drawBand(const Band& band, double top, bool withRow) {
    Page& page = doc_.pages.back();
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

db::Field& LayoutRun::fieldOf(const Item& item, db::Table& table) {
    auto found = fields_.find(&item);
    if (found != fields_.end())
        return *found->second;
    db::Field& field = table.fieldByName(item.fieldName);
    fields_.emplace(&item, &field);
    return field;
}

QString LayoutRun::itemText(const Item& item, const Band& band, bool withRow) {
    switch (item.kind) {
    case Item::Kind::Label:
        return item.text;
    case Item::Kind::FieldText:
        if (!withRow || !band.dataSet)
            return {};
        return fieldOf(item, *band.dataSet).displayText();
    case Item::Kind::Sum:
        return formatMasked(sums_.at(&item).value(), item.mask);
    case Item::Kind::Picture:
        break;
    }
    return {};
}

// The picture as large as its box allows in its own proportions, centred in the box
// and kept inside the band and the printable width.
void LayoutRun::drawPicture(const Item& item, const Band& band, double bandTop) {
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
    doc_.pages.back().pictures.push_back({rect, item.picture, item.name});
}

void LayoutRun::drawItem(const Item& item, const Band& band, double bandTop, bool withRow) {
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
    doc_.pages.back().texts.push_back({clipped, QPointF(x, box.top() + measure_.ascent(item.font)),
                                       shown, item.font, item.colour, item.name, textWidth,
                                       overflows});
}

} // namespace

Document layout(const Report& report) {
    return LayoutRun(report).run();
}

} // namespace report
