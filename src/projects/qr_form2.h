#pragma once

#include "report/definition.h"

#include <QObject>
#include <QString>

class QWidget;

// The project list: the projects the projects window lists, each followed by the
// materials bought for it, under the title "Havens anlæg" and a sub-title naming the
// selection. Runs over the data module's projects table as it stands, filter
// included, and its materials through their link; the form itself is never shown.
class TQRForm2 : public QObject {
    Q_OBJECT
public:
    explicit TQRForm2(QObject* parent = nullptr);

    report::Report QuickRep1;

    report::Band* QRBand1;      // title, first page only
    report::Band* QRBand2;      // column headings
    report::Band* QRBand3;      // one line per project
    report::Band* QRSubDetail1; // one line per material of the project above
    report::Item* QRLabel1;     // "Havens anlæg"
    report::Item* QRLabel3;     // the sub-title, set before printing
    report::Item* QRLabel2;
    report::Item* QRLabel4;
    report::Item* QRLabel5;
    report::Item* QRLabel6;
    report::Item* QRDBText1; // project: 'Arbejdet', 'Datostart', 'Datoslut', 'Placering'
    report::Item* QRDBText2;
    report::Item* QRDBText3;
    report::Item* QRDBText4;
    report::Item* QRDBText5; // material: 'Antal', 'Materialer', 'Forhandler', 'Pris'
    report::Item* QRDBText6;
    report::Item* QRDBText7;
    report::Item* QRDBText8;
};

// Which of the projects window's radio buttons is selected.
enum class ProjectSelection { None, Planned, Finished, All };

// The sub-title of the project list by language index and selected radio button;
// empty with no button selected or an index outside -1..3.
QString projectListSubTitle(int languageIndex, ProjectSelection selection);

// "Udskriv" of the projects window: the project list in the print preview, with the
// sub-title in the given language, until the user closes it.
void printProjectList(int languageIndex, ProjectSelection selection, QWidget* parent);
