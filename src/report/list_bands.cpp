/*
 * Fills a Report with the frame that the printed lists share and hands the created bands and
 * labels back through reference parameters. setUpList comes first, as it sets the page, the font
 * and both bands; addHeading then puts one heading at a time on a heading band. addHeadingBand
 * also serves callers that need a further silver band.
 */
#include "list_bands.h"

#include "kit/fonts.h"

namespace report {

namespace {
const QString kArial = QStringLiteral("Arial");
}

void setUpList(Report& report, const QString& title, Band*& titleBand, Item*& titleLabel,
               Item*& subTitle, Band*& headingBand) {
    report.title = title;
    report.font = kit::designFont(kArial, 8);
    report.page.paper = QSizeF(210.0, 297.0);
    report.page.margins = QMarginsF(10.0, 10.0, 10.0, 10.0);

    // The report makes these objects and the caller gets only their addresses, which hold no
    // longer than the report keeps the objects in place.
    titleBand = &report.addBand(BandKind::Title, QStringLiteral("QRBand1"), 16.7);
    titleLabel = &report.addCentredLabel(*titleBand, QStringLiteral("QRLabel1"), 1.3, title,
                                         kit::designFont(kArial, 18, kit::Bold), kNavy);
    subTitle = &report.addCentredLabel(*titleBand, QStringLiteral("QRLabel3"), 9.3, QString(),
                                       kit::designFont(kArial, 10), kNavy);
    headingBand = &addHeadingBand(report, QStringLiteral("QRBand2"), 6.1);
}

Band& addHeadingBand(Report& report, const QString& name, double height) {
    Band& band = report.addBand(BandKind::ColumnHeader, name, height);
    band.colour = kSilver;
    return band;
}

Item* addHeading(Report& report, Band& band, const QString& name, double left,
                 const QString& text) {
    return &report.addLabel(band, name, left, 0.8, text, kit::designFont(kArial, 8, kit::Bold));
}

} // namespace report
