/*
 * Defines the strings of the cost overview, one constant per text with its translations side by
 * side. A translation is known only by its position, so one put in the wrong place would be shown
 * to users of another language. Constants at namespace scope are private to their source by
 * default; the extern declarations in cost_texts.h give these external linkage, so the include
 * must stay.
 */
#include "cost_texts.h"

namespace costs::texts {

// Dansk, English, Norsk, Svensk, Deutsch.
const kit::LanguageTexts kYear{"År", "Year", "År", "År", "Jahr"};
// Names both a table column and a chart series in the breakdown per year, as do the next two.
const kit::LanguageTexts kPlants{"Planter", "Plants", "Planter", "Växter", "Pflanzen"};
const kit::LanguageTexts kProjects{"Anlæg", "Projects", "Anlegg", "Anläggningar", "Anlagen"};
const kit::LanguageTexts kMaterials{"Materialer", "Materials", "Materialer", "Material",
                                    "Materialien"};
// Heads the last column of the breakdown per year and labels the total line of the others too.
const kit::LanguageTexts kTotal{"I alt", "Total", "Totalt", "Totalt", "Gesamt"};
const kit::LanguageTexts kFamily{"Plantefamilie", "Plant family", "Plantefamilie", "Växtfamilj",
                                 "Pflanzenfamilie"};
const kit::LanguageTexts kDealer{"Forhandler", "Dealer", "Forhandler", "Försäljare", "Händler"};
const kit::LanguageTexts kPlantCount{"Antal planter", "Number of plants", "Antall planter",
                                     "Antal växter", "Anzahl Pflanzen"};
// Heads a count of material lines, not of the quantities on them.
const kit::LanguageTexts kMaterialCount{"Antal materialer", "Number of materials",
                                        "Antall materialer", "Antal material",
                                        "Anzahl Materialien"};
const kit::LanguageTexts kSpend{"Udgift", "Spend", "Utgift", "Utgift", "Ausgaben"};
// The text for the year number costs::kUndated, a separate constant outside this namespace.
const kit::LanguageTexts kUndated{"Uden dato", "No date", "Uten dato", "Utan datum", "Ohne Datum"};
const kit::LanguageTexts kAllYears{"Alle år", "All years", "Alle år", "Alla år", "Alle Jahre"};
// Shown in place of an empty name, in the table and on the chart.
const kit::LanguageTexts kNoFamily{"(ingen plantefamilie)", "(no plant family)",
                                   "(ingen plantefamilie)", "(ingen växtfamilj)",
                                   "(keine Pflanzenfamilie)"};
const kit::LanguageTexts kNoDealer{"(ingen forhandler)", "(no dealer)", "(ingen forhandler)",
                                   "(ingen försäljare)", "(kein Händler)"};
const kit::LanguageTexts kOthers{"Øvrige", "Others", "Øvrige", "Övriga", "Übrige"};
const kit::LanguageTexts kTotalCaption{"I alt\n%1", "Total\n%1", "Totalt\n%1", "Totalt\n%1",
                                       "Gesamt\n%1"};

const kit::LanguageTexts kReportTitle{"Udgifter", "Expenses", "Utgifter", "Utgifter", "Ausgaben"};
const kit::LanguageTexts kPerYear{"Udgifter pr. år", "Expenses per year", "Utgifter per år",
                                  "Utgifter per år", "Ausgaben pro Jahr"};
// A chosen year may be appended, as in "Expenses per plant family, 2021".
const kit::LanguageTexts kPerFamily{"Udgifter pr. plantefamilie", "Expenses per plant family",
                                    "Utgifter per plantefamilie", "Utgifter per växtfamilj",
                                    "Ausgaben pro Pflanzenfamilie"};
const kit::LanguageTexts kPerPlantDealer{
    "Udgifter pr. planteforhandler", "Expenses per plant dealer", "Utgifter per planteforhandler",
    "Utgifter per växtförsäljare", "Ausgaben pro Pflanzenhändler"};
const kit::LanguageTexts kPerMaterialDealer{
    "Udgifter pr. materialeforhandler", "Expenses per material dealer",
    "Utgifter per materialforhandler", "Utgifter per materialförsäljare",
    "Ausgaben pro Materialhändler"};

const kit::LanguageTexts kSaveTitle{"Gem som billede", "Save as picture", "Lagre som bilde",
                                    "Spara som bild", "Als Bild speichern"};
// A Qt file filter: the pattern in parentheses is functional and stays the same in each language.
const kit::LanguageTexts kSaveFilter{"PNG-billede (*.png)", "PNG picture (*.png)",
                                     "PNG-bilde (*.png)", "PNG-bild (*.png)", "PNG-Bild (*.png)"};
const kit::LanguageTexts kSaveFileName{"udgifter.png", "expenses.png", "utgifter.png",
                                       "utgifter.png", "ausgaben.png"};
// Both markers must occur in each language but may move: German has %1 inside the sentence.
const kit::LanguageTexts kSaveFailed{
    "Billedet kunne ikke gemmes som %1:\n%2", "The picture could not be saved as %1:\n%2",
    "Bildet kunne ikke lagres som %1:\n%2", "Bilden kunde inte sparas som %1:\n%2",
    "Das Bild konnte nicht als %1 gespeichert werden:\n%2"};

} // namespace costs::texts
