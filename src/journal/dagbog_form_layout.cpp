// The journal window's controls, in design pixels of the client area: the entries on
// the left, the owner's tasks on the right.
#include "dagbog_form.h"
#include "data/dm.h"
#include "kit/buttons.h"
#include "kit/combo_box.h"
#include "kit/control_names.h"
#include "kit/date_edit.h"
#include "kit/db_grid.h"
#include "kit/edit.h"
#include "kit/fonts.h"
#include "kit/label.h"
#include "kit/panel.h"

// Builds the left column, calls createTaskControls() for the right one, and sets the tab order
// once both exist. Positions inside a group box count from that box, so Label2 at 10, 22 stands at
// 20, 402 in the window.
void TDagbogForm::createControls() {
    Label1 = add<kit::Label>({.name = "Label1", .at = {10, 10}});
    Label1->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 10, kit::Bold));

    DBGrid1 =
        add<kit::DBGrid>({.name = "DBGrid1", .at = {10, 40, 470, 330}, .source = DM->DagbogSource});
    // The grid only shows and selects rows; entries are added and deleted through the buttons,
    // which check the input and ask first.
    DBGrid1->setReadOnly(true);
    // The widths add up to 442 (80 + 80 + 172 + 60 + 50) of the grid's 470, which leaves 28 for
    // the rest of the grid. Widening one column means taking the pixels from another.
    DBGrid1->columns()->add(QStringLiteral("Dato"), QStringLiteral("Dato"))->setWidth(80);
    DBGrid1->columns()->add(QStringLiteral("Slagsnavn"), QStringLiteral("Slags"))->setWidth(80);
    DBGrid1->columns()->add(QStringLiteral("Tekst"), QStringLiteral("Tekst"))->setWidth(172);
    DBGrid1->columns()->add(QStringLiteral("Maengde"), QStringLiteral("Mængde"))->setWidth(60);
    DBGrid1->columns()->add(QStringLiteral("Enhed"), QStringLiteral("Enhed"))->setWidth(50);
    // The order is Danish, English, Norwegian, Swedish, German, so "Dagbok" stands twice on
    // purpose.
    kit::setAccessibleTexts(DBGrid1, {"Dagbog", "Journal", "Dagbok", "Dagbok", "Tagebuch"});

    GroupBox1 =
        add<kit::GroupBox>({.name = "GroupBox1", .at = {10, 380, 470, 160}, .text = "Ny notering"});
    Label2 = add<kit::Label>({.name = "Label2", .in = GroupBox1, .at = {10, 22}, .text = "Dato"});
    DateEdit1 = add<kit::DateEdit>({.name = "DateEdit1", .in = GroupBox1, .at = {10, 38, 110, 21}});
    Label3 = add<kit::Label>({.name = "Label3", .in = GroupBox1, .at = {130, 22}, .text = "Slags"});
    ComboBox1 =
        add<kit::ComboBox>({.name = "ComboBox1", .in = GroupBox1, .at = {130, 38, 150, 21}});
    Label5 =
        add<kit::Label>({.name = "Label5", .in = GroupBox1, .at = {290, 22}, .text = "Mængde"});
    Edit2 = add<kit::Edit>({.name = "Edit2", .in = GroupBox1, .at = {290, 38, 80, 21}});
    Label6 = add<kit::Label>({.name = "Label6", .in = GroupBox1, .at = {380, 22}, .text = "Enhed"});
    Edit3 = add<kit::Edit>({.name = "Edit3", .in = GroupBox1, .at = {380, 38, 80, 21}});
    Edit3->setMaxLength(20);
    Label4 = add<kit::Label>({.name = "Label4", .in = GroupBox1, .at = {10, 68}, .text = "Tekst"});
    Edit1 = add<kit::Edit>({.name = "Edit1", .in = GroupBox1, .at = {10, 84, 450, 21}});
    // Ends at 460 (340 + 120), flush with the text field above it, which runs from 10 to 460.
    Button1 = add<kit::Button>(
        {.name = "Button1", .in = GroupBox1, .at = {340, 118, 120, 28}, .text = "Tilføj"});

    // The group boxes of both columns end at 540 (380 + 160 here, 300 + 240 for the tasks), so the
    // buttons below them share one row at 556.
    Button2 =
        add<kit::Button>({.name = "Button2", .at = {10, 556, 140, 30}, .text = "Slet notering"});

    Button7 = add<kit::Button>({.name = "Button7", .at = {160, 556, 120, 30}, .text = "Udskriv"});
    Button8 = add<kit::Button>({.name = "Button8", .at = {290, 556, 120, 30}, .text = "Eksporter"});

    // Must run before the tab order is set, because the list below reads the pointers it assigns.
    createTaskControls();

    // Its right edge is 966 (846 + 120), in line with the task column.
    Button6 = add<kit::Button>({.name = "Button6", .at = {846, 596, 120, 30}, .text = "Luk"});

    // Holds the controls that take part in the tab order; labels and group boxes are left out.
    // Amount and unit come before the text, as they stand on the form. A new input control needs
    // its place in this list.
    const QList<QWidget*> order{DBGrid1,   DateEdit1, ComboBox1, Edit2,     Edit3,     Edit1,
                                Button1,   Button2,   Button7,   Button8,   DBGrid2,   Edit4,
                                ComboBox2, ComboBox3, Edit5,     DateEdit2, ComboBox4, ComboBox5,
                                CheckBox1, Button3,   Button4,   Button5,   Button6};
    // Qt links two widgets per call, so the chain is made from neighbouring pairs in order,
    // starting with DBGrid1 and DateEdit1 and ending with Button5 and Button6.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Builds the right column, from 496 to 966. It relies on createControls() to call it and to set
// the tab order afterwards.
void TDagbogForm::createTaskControls() {
    Label14 = add<kit::Label>({.name = "Label14", .at = {496, 24}, .text = "Opgaver"});
    DBGrid2 = add<kit::DBGrid>(
        {.name = "DBGrid2", .at = {496, 40, 470, 250}, .source = DM->OpgaverSource});
    DBGrid2->setReadOnly(true);
    // These widths also add up to 442 (80 + 182 + 110 + 70), as in the entries grid of the same
    // width.
    DBGrid2->columns()->add(QStringLiteral("Naeste"), QStringLiteral("Næste gang"))->setWidth(80);
    DBGrid2->columns()->add(QStringLiteral("Opgave"), QStringLiteral("Opgave"))->setWidth(182);
    DBGrid2->columns()->add(QStringLiteral("Gentages"), QStringLiteral("Gentages"))->setWidth(110);
    DBGrid2->columns()->add(QStringLiteral("Status"), QStringLiteral("Status"))->setWidth(70);
    kit::setAccessibleTexts(DBGrid2, {"Opgaver", "Tasks", "Oppgaver", "Uppgifter", "Aufgaben"});

    GroupBox2 =
        add<kit::GroupBox>({.name = "GroupBox2", .at = {496, 300, 470, 240}, .text = "Ny opgave"});
    Label7 = add<kit::Label>({.name = "Label7", .in = GroupBox2, .at = {10, 22}, .text = "Opgave"});
    Edit4 = add<kit::Edit>({.name = "Edit4", .in = GroupBox2, .at = {10, 38, 290, 21}});
    Edit4->setMaxLength(100);
    Label8 = add<kit::Label>({.name = "Label8", .in = GroupBox2, .at = {310, 22}, .text = "Slags"});
    ComboBox2 =
        add<kit::ComboBox>({.name = "ComboBox2", .in = GroupBox2, .at = {310, 38, 150, 21}});
    Label9 =
        add<kit::Label>({.name = "Label9", .in = GroupBox2, .at = {10, 68}, .text = "Gentages"});
    ComboBox3 = add<kit::ComboBox>({.name = "ComboBox3", .in = GroupBox2, .at = {10, 84, 150, 21}});
    Label10 =
        add<kit::Label>({.name = "Label10", .in = GroupBox2, .at = {170, 68}, .text = "Hver"});
    Edit5 = add<kit::Edit>({.name = "Edit5", .in = GroupBox2, .at = {170, 84, 60, 21}});
    // Three characters fit the upper limit of 999 that Button3Click() checks; the lower limit of 1
    // is left to that check.
    Edit5->setMaxLength(3);
    Label11 = add<kit::Label>(
        {.name = "Label11", .in = GroupBox2, .at = {240, 68}, .text = "Første gang"});
    DateEdit2 =
        add<kit::DateEdit>({.name = "DateEdit2", .in = GroupBox2, .at = {240, 84, 110, 21}});
    Label12 =
        add<kit::Label>({.name = "Label12", .in = GroupBox2, .at = {10, 114}, .text = "Fra måned"});
    // This list and ComboBox5 stay empty until fillChoices() adds the months, and
    // ComboBox3Change() enables them for a yearly task only.
    ComboBox4 =
        add<kit::ComboBox>({.name = "ComboBox4", .in = GroupBox2, .at = {10, 130, 150, 21}});
    Label13 = add<kit::Label>(
        {.name = "Label13", .in = GroupBox2, .at = {170, 114}, .text = "Til måned"});
    ComboBox5 =
        add<kit::ComboBox>({.name = "ComboBox5", .in = GroupBox2, .at = {170, 130, 150, 21}});
    // Read by Button3Click() only for tasks repeated by days, weeks or months; for the others it
    // is disabled.
    CheckBox1 = add<kit::CheckBox>({.name = "CheckBox1",
                                    .in = GroupBox2,
                                    .at = {10, 166, 450, 17},
                                    .text = "Tæl fra den dag, den er udført (efter udført)"});
    Button3 = add<kit::Button>(
        {.name = "Button3", .in = GroupBox2, .at = {320, 198, 140, 28}, .text = "Tilføj opgave"});

    // These two stand outside the group box because they act on the task selected in the grid, not
    // on the new one being typed.
    Button4 = add<kit::Button>({.name = "Button4", .at = {496, 556, 120, 30}, .text = "Udført"});
    Button5 =
        add<kit::Button>({.name = "Button5", .at = {626, 556, 120, 30}, .text = "Slet opgave"});
}
