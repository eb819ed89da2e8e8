#pragma once

#include "report/definition.h"

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

// The plant list: the plants the overview shows, one line each with name, planting
// date, family, type, place and price, under the title "Havens planter" and a
// sub-title naming the selection, with the running sum of the prices at the foot of
// every page. Runs over the data module's plants table as it stands, filter
// included; the form itself is never shown.
class TQRForm : public QObject {
    Q_OBJECT
public:
    explicit TQRForm(QObject* parent = nullptr);

    report::Report QuickRep1;

    report::Band* QRBand1;  // title
    report::Band* QRBand2;  // column headings
    report::Band* QRBand3;  // one line per plant
    report::Band* QRBand4;  // page footer
    report::Item* QRLabel1; // "Havens planter"
    report::Item* QRLabel3; // the sub-title, set before printing
    report::Item* QRLabel2;
    report::Item* QRLabel4;
    report::Item* QRLabel5;
    report::Item* QRLabel6;
    report::Item* QRLabel7;
    report::Item* QRLabel8;
    report::Item* QRDBText1;
    report::Item* QRDBText2;
    report::Item* QRDBText3;
    report::Item* QRDBText4;
    report::Item* QRDBText5;
    report::Item* QRDBText6;
    report::Item* QRExpr1; // Sum(Pris)
};

// The overview's selection as its controls show it.
struct PlantListSelection {
    // The text of the search edit that narrows the list ("Filtrer"), else empty.
    QString nameKey = {};
    QString latinKey = {};
    QString family = {};    // the family list's text, empty when none is chosen
    QString type = {};      // the plant-type list's text
    QString startText = {}; // the texts the two date edits show
    QString endText = {};
    bool startHoldsDate = false; // the start-date edit holds a (complete) date
    bool endHoldsDate = false;   // the end-date edit holds a (complete) date
};

// The sub-title of the plant list: the family, replaced by the type, replaced by the
// period "start  -  end" when the end date holds a date; empty with no selection; a
// list a search narrows is named by its search, in the interface language. A
// start edit that holds no date prints as nothing, not as its blank places (the
// period then runs from no date, as the selection reads it).
QString plantListSubTitle(const PlantListSelection& selection);

// "Udskriv" of the overview: the plant list of the current selection in the print
// preview, until the user closes it. `order`: the plants table's display rows in the
// order the overview shows them; empty: the table's order.
void printPlantList(const PlantListSelection& selection, const std::vector<int>& order,
                    QWidget* parent);
