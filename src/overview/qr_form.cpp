/*
 * Builds the printed plant list and shows it in a preview. The constructor lays out the bands and
 * binds them to the plants table. printPlantList then makes a fresh form for each print, sets the
 * sub-title and row order, which depend on the selection, and hands the report over.
 */
#include "qr_form.h"

#include "data/dm.h"
#include "kit/language.h"
#include "report/list_bands.h"
#include "report/preview_window.h"

#include <memory>

TQRForm::TQRForm(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("QRForm"));
    report::Report& r = QuickRep1;
    // Comes first because it supplies the title and heading bands, and the headings below
    // dereference QRBand2.
    report::setUpList(r, QStringLiteral("Havens planter"), QRBand1, QRLabel1, QRLabel3, QRBand2);
    QRLabel2 = report::addHeading(r, *QRBand2, "QRLabel2", 2.6, "Plantenavn");
    QRLabel4 = report::addHeading(r, *QRBand2, "QRLabel4", 41.0, "Plantet");
    QRLabel6 = report::addHeading(r, *QRBand2, "QRLabel6", 63.5, "Plantefamilie");
    QRLabel5 = report::addHeading(r, *QRBand2, "QRLabel5", 95.3, "Plantetype");
    QRLabel7 = report::addHeading(r, *QRBand2, "QRLabel7", 127.0, "Placering");
    QRLabel8 = report::addHeading(r, *QRBand2, "QRLabel8", 164.0, "Pris");

    QRBand3 = &r.addBand(report::BandKind::Detail, QStringLiteral("QRBand3"), 6.6);
    QRBand3->dataSet = DM->PlanteTable;
    QRBand3->printWhenEmpty = true;
    // Each field in a box of one line, 4 mm high.
    const auto field = [&](const char* name, double left, double width, const char* fieldName,
                           report::Align alignment = report::Align::Left) {
        // Top 1.3 plus height 4.0 ends at 5.3, inside the band's 6.6.
        return &r.addField(*QRBand3, QLatin1String(name), left, 1.3, width, 4.0,
                           QLatin1String(fieldName), alignment);
    };
    // Each left edge repeats that of its heading in QRBand2, so move both together. The widths
    // stop short of the next column: 2.6 + 36.0 = 38.6, before 41.0.
    QRDBText1 = field("QRDBText1", 2.6, 36.0, "Plantenavn");
    QRDBText2 = field("QRDBText2", 41.0, 20.1, "Plantet");
    QRDBText3 = field("QRDBText3", 63.5, 29.4, "Familie");
    QRDBText4 = field("QRDBText4", 95.3, 29.4, "Plantetype");
    QRDBText5 = field("QRDBText5", 127.0, 34.7, "Placering");
    QRDBText6 = field("QRDBText6", 164.0, 20.1, "Pris", report::Align::Right);

    QRBand4 = &r.addBand(report::BandKind::PageFooter, QStringLiteral("QRBand4"), 7.1);
    QRExpr1 = &r.addSum(*QRBand4, QStringLiteral("QRExpr1"), 172.2, 1.3, 12.7, 4.0,
                        QStringLiteral("Pris"), QStringLiteral("###,##0.00"));
}

namespace {

const kit::LanguageTexts kNameContains = {"Navn indeholder '%1'", "Name contains '%1'",
                                          "Navn inneholder '%1'", "Namn innehåller '%1'",
                                          "Name enthält '%1'"};
const kit::LanguageTexts kLatinContains = {
    "Latinsk navn indeholder '%1'", "Latin name contains '%1'", "Latinsk navn inneholder '%1'",
    "Latinskt namn innehåller '%1'", "Lateinischer Name enthält '%1'"};

} // namespace

// A name search wins over a Latin-name search, and either returns at once. Otherwise the later
// assignment wins: period over type over family.
QString plantListSubTitle(const PlantListSelection& selection) {
    if (!selection.nameKey.isEmpty())
        return kit::textInInterfaceLanguage(kNameContains).arg(selection.nameKey);
    if (!selection.latinKey.isEmpty())
        return kit::textInInterfaceLanguage(kLatinContains).arg(selection.latinKey);
    QString subTitle;
    if (!selection.family.isEmpty())
        subTitle = selection.family;
    if (!selection.type.isEmpty())
        subTitle = selection.type;
    // Only the end date decides whether a period is named. A start date alone leaves the family or
    // type standing, and an end date alone gives "  -  " followed by the end text.
    if (selection.endHoldsDate)
        subTitle = (selection.startHoldsDate ? selection.startText : QString()) +
                   QStringLiteral("  -  ") + selection.endText;
    return subTitle;
}

void printPlantList(const PlantListSelection& selection, const std::vector<int>& order,
                    QWidget* parent) {
    // The form owns the report and is destroyed on return, so the preview must be finished with
    // QuickRep1 by then.
    auto form = std::make_unique<TQRForm>();
    form->QRLabel3->text = plantListSubTitle(selection);
    form->QRBand3->rowOrder = order;
    report::preview(form->QuickRep1, parent);
}
