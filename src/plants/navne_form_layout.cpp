// The catalogue window's controls, as designed (places in design pixels of the
// client area), and its tab order.
#include "data/dm.h"
#include "kit/buttons.h"
#include "kit/control_names.h"
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "kit/edit.h"
#include "kit/fonts.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "navne_form.h"
#include "overview/easy_find.h"

namespace {

// The client area of the design. The window may grow (the edits and the grid grow
// with it) but not shrink below what shows the whole panel and a usable grid.
constexpr int kDesignWidth = 671;
constexpr int kDesignHeight = 433;
constexpr int kSmallestWidth = 480;

} // namespace

void TNavneForm::createControls() {
    db::DataSource* names = DM->NavneSource;
    setClientSize(kDesignWidth, kDesignHeight);
    setMinimumSize(kSmallestWidth, kDesignHeight);

    Panel1 = add<kit::Panel>({.name = "Panel1", .at = {0, 0, 226, kDesignHeight}});
    Panel1->setAlign(kit::Align::Left);
    Label3 =
        add<kit::Label>({.name = "Label3", .in = Panel1, .at = {15, 15}, .text = "Find plante"});
    Edit1 = add<kit::Edit>({.name = "Edit1", .in = Panel1, .at = {15, 35, 191, 21}});
    RadioButton1 = add<kit::RadioButton>(
        {.name = "RadioButton1", .in = Panel1, .at = {20, 70, 113, 17}, .text = "Dansk navn"});
    RadioButton1->setChecked(true);
    RadioButton2 = add<kit::RadioButton>(
        {.name = "RadioButton2", .in = Panel1, .at = {20, 100, 113, 17}, .text = "Latinsk navn"});
    Button2 = add<kit::Button>(
        {.name = "Button2", .in = Panel1, .at = {20, 160, 181, 36}, .text = "Registrer ny plante"});
    Button4 = add<kit::Button>(
        {.name = "Button4", .in = Panel1, .at = {20, 210, 181, 36}, .text = "Gem"});
    Button3 = add<kit::Button>(
        {.name = "Button3", .in = Panel1, .at = {20, 260, 181, 36}, .text = "Slet plante"});
    Label4 = add<kit::Label>({.name = "Label4", .in = Panel1, .at = {20, 330, 181, 21}});
    Label4->setAutoSize(false);
    Label4->setAlignment(kit::Alignment::Center);
    Label4->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 10, kit::Bold));
    Label4->setFontColor(kit::designGrey());
    Label4->setCaption(QStringLiteral("0"));
    Button1 = add<kit::Button>(
        {.name = "Button1", .in = Panel1, .at = {20, 375, 181, 36}, .text = "Luk plantenavne"});

    const kit::Anchors acrossTheWindow = kit::AnchorLeft | kit::AnchorTop | kit::AnchorRight;
    Label1 = add<kit::Label>({.name = "Label1", .at = {245, 10}, .text = "Dansk navn"});
    DBEdit1 = add<kit::DBEdit>(
        {.name = "DBEdit1", .at = {245, 25, 406, 21}, .source = names, .field = "Navn"});
    DBEdit1->setAnchors(acrossTheWindow);
    Label2 = add<kit::Label>({.name = "Label2", .at = {245, 55}, .text = "Latinsk navn"});
    DBEdit2 = add<kit::DBEdit>(
        {.name = "DBEdit2", .at = {245, 70, 406, 21}, .source = names, .field = "Latin"});
    DBEdit2->setAnchors(acrossTheWindow);

    // One column per field of the catalogue, titled with the field's name; the two
    // share the grid's width.
    DBGrid1 = add<kit::DBGrid>({.name = "DBGrid1", .at = {245, 110, 406, 301}, .source = names});
    kit::setAccessibleTexts(
        DBGrid1, {"Plantenavne", "Plant names", "Plantenavn", "Växtnamn", "Pflanzennamen"});
    DBGrid1->columns()->add(QStringLiteral("Navn"))->setWidth(170);
    DBGrid1->columns()->add(QStringLiteral("Latin"))->setWidth(205);
    DBGrid1->setReadOnly(true);
    DBGrid1->setAnchors(acrossTheWindow | kit::AnchorBottom);

    EasyFind1 = add<TEasyFind>({.name = "EasyFind1"});
    EasyFind1->setDataSource(names);
    EasyFind1->setSearchField(QStringLiteral("Navn"));
    EasyFind1->setCaseSensitive(false);
    EasyFind1->setAllowWildcards(false);
    EasyFind1->setMultiCharPattern(QStringLiteral("%"));
    EasyFind1->setSingleCharPattern(u'_');
}

// The panel's controls first, so the keyboard starts in the search edit.
void TNavneForm::setTabOrder() {
    const QList<QWidget*> order{Edit1,   Button1, RadioButton1, RadioButton2, Button2,
                                Button3, Button4, DBEdit1,      DBEdit2,      DBGrid1};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}
