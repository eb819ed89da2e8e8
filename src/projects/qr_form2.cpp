/*
 * Builds the project list as a banded report definition and hands it to the preview. The
 * constructor lays out the bands and binds two of them to the data module's tables, so DM has to
 * exist by then. Printing creates the form, puts the sub-title for the chosen selection into its
 * label and passes the report on. Rows are not read here; the bands merely point at the tables.
 */
#include "qr_form2.h"

#include "data/dm.h"
#include "kit/language.h"
#include "report/list_bands.h"
#include "report/preview_window.h"

#include <memory>

namespace {

// Sub-titles by language index -1..3, one row per radio button.
const kit::LanguageTexts kPlanned{"Planlagte arbejder", "Planned projects", "Planlagte arbejder",
                                  "Planlagte arbejder", "Geplante Arbeiten"};
const kit::LanguageTexts kFinished{"Afsluttede arbejder", "Afsluttede arbejder",
                                   "Afsluttede arbejder", "Afsluttede arbejder",
                                   "Beendigte Arbeiten"};
const kit::LanguageTexts kAll{"Alle haveanlæg", "Alle haveanlæg", "Alle haveanlæg",
                              "Alle haveanlæg", "Alle Gartenanlage"};

} // namespace

TQRForm2::TQRForm2(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("QRForm2"));
    report::Report& r = QuickRep1;
    // This has to come first: it sets QRBand2, which the headings below dereference, and QRLabel3,
    // which printProjectList fills in.
    report::setUpList(r, QStringLiteral("Havens anlæg"), QRBand1, QRLabel1, QRLabel3, QRBand2);
    QRLabel2 = report::addHeading(r, *QRBand2, "QRLabel2", 2.6, "Haveanlæg");
    QRLabel4 = report::addHeading(r, *QRBand2, "QRLabel4", 50.3, "Begyndt");
    QRLabel5 = report::addHeading(r, *QRBand2, "QRLabel5", 68.8, "Afsluttet");
    QRLabel6 = report::addHeading(r, *QRBand2, "QRLabel6", 87.3, "Placering");

    // Each field in a box of one line, 4 mm high.
    const auto field = [&](report::Band* band, const char* name, double left, double width,
                           const char* fieldName, report::Align alignment = report::Align::Left) {
        // The address may be kept because a band holds its items for its whole life. With top 1.3
        // and height 4.0 the box ends at 5.3 mm, inside the 6.6 mm bands it is used on.
        return &r.addField(*band, QLatin1String(name), left, 1.3, width, 4.0,
                           QLatin1String(fieldName), alignment);
    };
    QRBand3 = &r.addBand(report::BandKind::Detail, QStringLiteral("QRBand3"), 6.6);
    QRBand3->dataSet = DM->HaveTable;
    QRBand3->printWhenEmpty = true;
    QRDBText1 = field(QRBand3, "QRDBText1", 2.6, 45.2, "Arbejdet");
    QRDBText2 = field(QRBand3, "QRDBText2", 50.3, 16.1, "Datostart");
    QRDBText3 = field(QRBand3, "QRDBText3", 68.8, 16.1, "Datoslut");
    // The box ends at 87.3 + 77.0 = 164.3 mm, the same right edge as the price on the material
    // rows (146.8 + 17.5).
    QRDBText4 = field(QRBand3, "QRDBText4", 87.3, 77.0, "Placering");

    QRSubDetail1 = &r.addBand(report::BandKind::SubDetail, QStringLiteral("QRSubDetail1"), 6.6);
    QRSubDetail1->dataSet = DM->MaterialeTable;
    // Layout matches sub-detail bands to their detail band by this pointer; left null, the band
    // would not be printed.
    QRSubDetail1->master = QRBand3;
    // A project without materials still gets one blank material line.
    QRSubDetail1->printWhenEmpty = true;
    QRDBText5 = field(QRSubDetail1, "QRDBText5", 9.3, 6.9, "Antal");
    QRDBText6 = field(QRSubDetail1, "QRDBText6", 19.8, 54.5, "Materialer");
    QRDBText7 = field(QRSubDetail1, "QRDBText7", 79.4, 63.8, "Forhandler");
    // The unit price, not the line total.
    QRDBText8 = field(QRSubDetail1, "QRDBText8", 146.8, 17.5, "Pris", report::Align::Right);
}

QString projectListSubTitle(int languageIndex, ProjectSelection selection) {
    const kit::LanguageTexts* texts = nullptr;
    switch (selection) {
    case ProjectSelection::None:
        return {};
    case ProjectSelection::Planned:
        texts = &kPlanned;
        break;
    case ProjectSelection::Finished:
        texts = &kFinished;
        break;
    case ProjectSelection::All:
        texts = &kAll;
        break;
    }
    return kit::textFor(*texts, languageIndex).value_or(QString());
}

// The form owns the report that the preview takes by reference, so it is kept until the preview
// call returns and is then destroyed.
void printProjectList(int languageIndex, ProjectSelection selection, QWidget* parent) {
    auto form = std::make_unique<TQRForm2>();
    form->QRLabel3->text = projectListSubTitle(languageIndex, selection);
    report::preview(form->QuickRep1, parent);
}
