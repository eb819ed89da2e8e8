// The overview window's controls, as designed (places in design pixels of the
// client area), and its tab order.
#include "data/dm.h"
#include "easy_find.h"
#include "kit/buttons.h"
#include "kit/control_names.h"
#include "kit/date_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_memo.h"
#include "kit/edit.h"
#include "kit/fonts.h"
#include "kit/grid_shape.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "oversigt_form.h"

namespace {

// The grid's columns in order: the field and, where the field's name is not the
// title, the title.
struct Column {
    // Field name and title are UTF-8 literals: createPlantControls decodes both with
    // QString::fromUtf8, which titles such as "Størrelse" and "Gødning" need.
    const char* field;
    // Null means no title of its own: the column is then added with an empty QString, as for
    // "Latin".
    const char* title;
};
// The array order is the order in which createPlantControls adds the columns, so moving a row here
// moves the column. "Notater" has no row, because the notes are shown in DBMemo1 and named to the
// grid's shape separately.
const Column kColumns[] = {
    {"Regnr", "Regnr."},
    {"Plantenavn", nullptr},
    {"Latin", nullptr},
    {"Antal", nullptr},
    {"Plantetype", nullptr},
    {"Familie", "Plantefamilie"},
    {"Lysforhold", nullptr},
    {"Jordbund", nullptr},
    {"Stoerrelse", "Størrelse"},
    {"Blomster", nullptr},
    {"Blomstring", nullptr},
    {"Plantning", nullptr},
    {"Vanding", nullptr},
    {"Goedning", "Gødning"},
    {"Placering", nullptr},
    {"Plantet", nullptr},
    {"Omplantning_1", "Omplantning 1"},
    {"Omplantning_2", "Omplantning 2"},
    {"Omplantning_3", "Omplantning 3"},
    {"Omplantning_4", "Omplantning 4"},
    {"Fjernet", nullptr},
    {"Erhvervet_fra", "Erhvervet fra"},
    {"Pris", nullptr},
};

} // namespace

// The order of the steps matters. The form gets its size first, then Panel1 is made, and only then
// the controls that name Panel1 as their parent. setTabOrder can run only after this, since it
// uses the pointers filled here and in the three helpers.
void TOversigtForm::createControls() {
    // Must come before Panel1, which takes its own height from height().
    kit::setOuterSize(this, kDesignSize);

    // The panel is 191 pixels wide and the grid and memo start at 195, which leaves a gap of 4
    // pixels.
    Panel1 = add<kit::Panel>({.name = "Panel1", .at = {0, 0, 191, height()}});
    Panel1->setAlign(kit::Align::Left);
    createSearchControls();
    createSelectionControls();

    Label6 = add<kit::Label>({.name = "Label6", .in = Panel1, .at = {10, 450, 171, 21}});
    // The label keeps its box of 171 by 21, so a caption of any length is centred over the same
    // width as the group boxes above.
    Label6->setAutoSize(false);
    Label6->setAlignment(kit::Alignment::Center);
    Label6->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 10, kit::Bold));
    Label6->setFontColor(kit::designGrey());
    Label6->setCaption(QStringLiteral("0"));
    // In the free room above "Udskriv", as far from it as "Luk oversigt" is.
    Button3 = add<kit::Button>(
        {.name = "Button3", .in = Panel1, .at = {15, 575, 161, 36}, .text = "Dagbog"});
    // The texts stand in the order Danish, English, Norwegian, Swedish, German, as in the other
    // text sets of this file. A swapped pair would compile and give users the wrong language.
    kit::setAccessibleTexts(Button3,
                            {"Dagbog for de viste planter", "Journal of the plants shown",
                             "Dagbok for de viste plantene", "Dagbok för de visade växterna",
                             "Tagebuch der angezeigten Pflanzen"});
    // The three buttons are 36 high and start 55 apart, so 575 + 36 = 611 leaves 19 pixels to this
    // one at 630, and 666 leaves 19 to the next at 685.
    Button2 = add<kit::Button>(
        {.name = "Button2", .in = Panel1, .at = {15, 630, 161, 36}, .text = "Udskriv"});
    Button1 = add<kit::Button>(
        {.name = "Button1", .in = Panel1, .at = {15, 685, 161, 36}, .text = "Luk oversigt"});

    createPlantControls();
}

// Needs Panel1 and a created data module, since DM is dereferenced for the search's data source.
void TOversigtForm::createSearchControls() {
    // 9 pixels taller than designed, down to the selection box, so that "Filtrer" fits
    // below the Latin-name search; no control moves.
    GroupBox1 = add<kit::GroupBox>(
        {.name = "GroupBox1", .in = Panel1, .at = {10, 10, 171, 130}, .text = "Søgning"});
    Label1 =
        add<kit::Label>({.name = "Label1", .in = GroupBox1, .at = {10, 25}, .text = "Plantenavn"});
    Edit1 = add<kit::Edit>({.name = "Edit1", .in = GroupBox1, .at = {10, 40, 151, 21}});
    Label2 = add<kit::Label>(
        {.name = "Label2", .in = GroupBox1, .at = {10, 70}, .text = "Latinske navn"});
    Edit2 = add<kit::Edit>({.name = "Edit2", .in = GroupBox1, .at = {10, 85, 151, 21}});
    // Edit2 ends at 85 + 21 = 106, so the check box fits from 108 to 125 inside the group's height
    // of 130.
    CheckBox1 = add<kit::CheckBox>(
        {.name = "CheckBox1", .in = GroupBox1, .at = {10, 108, 151, 17}, .text = "Filtrer"});
    kit::setAccessibleTexts(CheckBox1,
                            {"Filtrer listen efter søgningen", "Filter the list by the search",
                             "Filtrer listen etter søket", "Filtrera listan efter sökningen",
                             "Liste nach der Suche filtern"});

    EasyFind1 = add<TEasyFind>({.name = "EasyFind1"});
    EasyFind1->setDataSource(DM->PlanteSource);
    // The search compares this text with the display labels of the fields, without regard to
    // letter case, so it has to follow the label if that is changed.
    EasyFind1->setSearchField(QStringLiteral("Plantenavn"));
    EasyFind1->setCaseSensitive(false);
    // With wildcards off, a key matches when it occurs anywhere in the value, and a typed "%" or
    // "_" is an ordinary character. The two patterns set below count only once wildcards are
    // allowed.
    EasyFind1->setAllowWildcards(false);
    EasyFind1->setMultiCharPattern(QStringLiteral("%"));
    EasyFind1->setSingleCharPattern(u'_');
}

// Needs Panel1 and the data module. The box starts at 140, exactly where GroupBox1 ends (10 +
// 130), so a change of height there has to be matched here.
void TOversigtForm::createSelectionControls() {
    GroupBox2 = add<kit::GroupBox>(
        {.name = "GroupBox2", .in = Panel1, .at = {10, 140, 171, 251}, .text = "Selektering"});
    Label4 = add<kit::Label>(
        {.name = "Label4", .in = GroupBox2, .at = {10, 25}, .text = "Plantefamilie"});
    DBLookupComboBox1 = add<kit::DBLookupComboBox>(
        {.name = "DBLookupComboBox1", .in = GroupBox2, .at = {10, 40, 151, 21}});
    // The choices come from the table of families, not from the plants, so the list does not
    // shrink when the plants are filtered.
    DBLookupComboBox1->setListSource(DM->FamilieSource);
    DBLookupComboBox1->setListField(QStringLiteral("Familie"));
    Label3 =
        add<kit::Label>({.name = "Label3", .in = GroupBox2, .at = {10, 75}, .text = "Plantetype"});
    DBLookupComboBox2 = add<kit::DBLookupComboBox>(
        {.name = "DBLookupComboBox2", .in = GroupBox2, .at = {10, 90, 151, 21}});
    DBLookupComboBox2->setListSource(DM->TypeSource);
    DBLookupComboBox2->setListField(QStringLiteral("Plantetype"));

    Label5 = add<kit::Label>(
        {.name = "Label5", .in = GroupBox2, .at = {10, 125}, .text = "Plantet i perioden"});
    DateEdit1 =
        add<kit::DateEdit>({.name = "DateEdit1", .in = GroupBox2, .at = {10, 140, 151, 21}});
    DateEdit2 =
        add<kit::DateEdit>({.name = "DateEdit2", .in = GroupBox2, .at = {10, 175, 151, 21}});
    // The left edge centres the button in the group box: (171 - 61) / 2 = 55.
    RadioButton1 = add<kit::RadioButton>(
        {.name = "RadioButton1", .in = GroupBox2, .at = {55, 220, 61, 17}, .text = "Vis alle"});
}

// Grid and memo share one data source, so the memo follows the plant that is current in the grid
// without any code to connect them.
void TOversigtForm::createPlantControls() {
    db::DataSource* plants = DM->PlanteSource;
    DBGrid1 = add<kit::DBGrid>({.name = "DBGrid1", .at = {195, 0, 821, 561}, .source = plants});
    kit::setAccessibleTexts(DBGrid1, {"Planter", "Plants", "Planter", "Växter", "Pflanzen"});
    for (const Column& column : kColumns) {
        DBGrid1->columns()->add(QString::fromUtf8(column.field),
                                column.title ? QString::fromUtf8(column.title) : QString());
    }
    DBGrid1->setReadOnly(true);
    // Made after the loop, so the grid already has its columns when it is handed over.
    gridShape_ = new kit::GridShape(
        DBGrid1, QStringLiteral("OversigtForm.DBGrid1"),
        {{"Notater", {"Notater", "Notes", "Notater", "Anteckningar", "Notizen"}}});

    // The grid ends at 561, so the memo starts 4 pixels below it, with the same left edge and
    // width.
    DBMemo1 = add<kit::DBMemo>(
        {.name = "DBMemo1", .at = {195, 565, 821, 166}, .source = plants, .field = "Notater"});
    DBMemo1->setReadOnly(true);
    kit::setAccessibleTexts(DBMemo1, {"Notater", "Notes", "Notater", "Anteckningar", "Notizen"});
}

// The search edits first, so the keyboard starts in the plant-name search, then
// "Filtrer" that belongs to them.
void TOversigtForm::setTabOrder() {
    // The order differs from the places on screen: "Vis alle" comes before the two date edits
    // above it, and the buttons run from the bottom one upwards.
    const QList<QWidget*> order{
        Edit1,        Edit2,     CheckBox1, DBLookupComboBox1, DBLookupComboBox2,
        RadioButton1, DateEdit1, DateEdit2, Button1,           Button2,
        Button3,      DBGrid1,   DBMemo1};
    // Each call links one neighbouring pair, so the 13 controls take 12 calls and the loop starts
    // at 1. The QWidget:: prefix is needed because this method hides the static function of the
    // same name.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}
