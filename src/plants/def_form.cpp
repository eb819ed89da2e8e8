#include "def_form.h"

#include "data/dm.h"
#include "kit/control_names.h"
#include "kit/db_grid.h"
#include "kit/db_navigator.h"
#include "kit/panel.h"
#include "localize/custom_language_source.h"
#include "localize/form_localizer.h"

namespace {

// A list in its panel: the grid fills what the navigator at the bottom leaves.
void placeList(kit::Panel* panel, kit::DBGrid* grid, kit::DBNavigator* navigator) {
    // Both panels dock left, so the second lands beside the first; together they take 432 of the
    // client width of 433.
    panel->setAlign(kit::Align::Left);
    navigator->setVisibleButtons(
        {kit::DBNavigator::Insert, kit::DBNavigator::Delete, kit::DBNavigator::Post});
    // The navigator keeps its height of 25 at the bottom, and the grid, docked as client, gets the
    // remainder.
    navigator->setAlign(kit::Align::Bottom);
    grid->setAlign(kit::Align::Client);
    grid->followNavigator(navigator);
}

} // namespace

TDefForm::TDefForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent) {
    setObjectName(QStringLiteral("DefForm"));
    setCaption(QStringLiteral("Definitioner"));
    setPosition(kit::Position::ScreenCenter);
    setClientSize(433, 446);
    // The two lists keep their width and have no resizer: smaller, they would be cut.
    setMinimumSize(433, 446);

    Panel1 = add<kit::Panel>({.name = "Panel1", .at = {0, 0, 216, 446}});
    DBGrid1 = add<kit::DBGrid>(
        {.name = "DBGrid1", .in = Panel1, .at = {1, 1, 214, 419}, .source = DM->FamilieSource});
    DBGrid1->columns()->add(QStringLiteral("Familie"), QStringLiteral("Plantefamilie"));
    kit::setAccessibleTexts(DBGrid1, {"Plantefamilier", "Plant families", "Plantefamilier",
                                      "Växtfamiljer", "Pflanzenfamilien"});
    DBNavigator1 = add<kit::DBNavigator>({.name = "DBNavigator1",
                                          .in = Panel1,
                                          .at = {1, 420, 214, 25},
                                          .source = DM->FamilieSource});
    placeList(Panel1, DBGrid1, DBNavigator1);

    Panel2 = add<kit::Panel>({.name = "Panel2", .at = {216, 0, 216, 446}});
    DBGrid2 = add<kit::DBGrid>(
        {.name = "DBGrid2", .in = Panel2, .at = {1, 1, 214, 419}, .source = DM->TypeSource});
    DBGrid2->columns()->add(QStringLiteral("Plantetype"));
    kit::setAccessibleTexts(
        DBGrid2, {"Plantetyper", "Plant types", "Plantetyper", "Växttyper", "Pflanzentypen"});
    DBNavigator2 = add<kit::DBNavigator>(
        {.name = "DBNavigator2", .in = Panel2, .at = {1, 420, 214, 25}, .source = DM->TypeSource});
    placeList(Panel2, DBGrid2, DBNavigator2);

    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint", "Columns"}, source);
}

// Each list on its own: a refused family does not keep a good plant type from
// being saved, and only the refused row is offered for discarding.
void TDefForm::FormClose(kit::CloseAction& action) {
    const bool families = familyRule_.settleRow(*DM->FamilieTable);
    const bool types = typeRule_.settleRow(*DM->TypeTable);
    if (!families || !types)
        action = kit::CloseAction::None;
}
