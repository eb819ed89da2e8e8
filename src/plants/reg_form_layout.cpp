// The registration window's controls, as designed (places in design pixels of the
// client area), and its tab order. The buttons take the focus from the keyboard
// only: a click leaves it in the field being typed in.
#include "data/dm.h"
#include "journal/stored_row_link.h"
#include "kit/buttons.h"
#include "kit/db_date_edit.h"
#include "kit/db_edit.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_memo.h"
#include "kit/db_navigator.h"
#include "kit/db_text.h"
#include "kit/fonts.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/open_dialog.h"
#include "kit/panel.h"
#include "kit/scroll_box.h"
#include "reg_form.h"
#include "reg_glyphs.h"

namespace {

// Shared by DBText1 and Label13, which must look alike to read as one file name.
const QColor kNavy(0, 0, 128);

QFont navyBoldFont() {
    return kit::designFont(QStringLiteral("MS Sans Serif"), 8, kit::Bold);
}

} // namespace

void TRegForm::createControls() {
    // Controls given this source show and edit the current plant, so they follow the table without
    // code in the window.
    db::DataSource* plants = DM->PlanteSource;

    GroupBox1 = add<kit::GroupBox>(
        {.name = "GroupBox1", .at = {15, 15, 396, 41}, .text = "Plante database"});
    // Has no source or field of its own, unlike the two lookups in createFieldControls: picking an
    // entry changes nothing in the plant until SpeedButton1Click copies it. Its place counts from
    // GroupBox1's corner, not the window's.
    DBLookupComboBox3 = add<kit::DBLookupComboBox>(
        {.name = "DBLookupComboBox3", .in = GroupBox1, .at = {10, 15, 241, 21}});
    // Two entries may share a Danish name: the list shows the Latin name beside it
    // and keeps the pair, so the entry picked is the one copied.
    DBLookupComboBox3->setListSource(DM->NavneSource);
    DBLookupComboBox3->setListField(QStringLiteral("Navn;Latin"));
    // SpeedButton1Click relies on this order and on there being exactly two parts. Swapping them
    // would put the Latin name in the Danish field, and a third part would make each pick count as
    // none.
    DBLookupComboBox3->setKeyField(QStringLiteral("Navn;Latin"));
    DBLookupComboBox3->setMaxVisibleItems(27);
    SpeedButton1 = add<kit::SpeedButton>({.name = "SpeedButton1",
                                          .in = GroupBox1,
                                          .at = {265, 11, 121, 24},
                                          .text = "Indsæt plante"});
    SpeedButton1->setGlyph(plants::insertPlantGlyph());

    SpeedButton3 = add<kit::SpeedButton>(
        {.name = "SpeedButton3", .at = {437, 14, 106, 24}, .text = "Hent billede"});
    SpeedButton3->setGlyph(plants::fetchPictureGlyph());
    // In the free space beside "Hent billede"; only a stored plant has a journal.
    SpeedButton4 =
        add<kit::SpeedButton>({.name = "SpeedButton4", .at = {555, 14, 106, 24}, .text = "Dagbog"});
    journal::enableForStoredRow(SpeedButton4, plants);

    // Right-justified so that the number ends at 916 + 65 = 981, just before Label13 at 983: plant
    // 12 reads as "12.jpg" whatever the number's length.
    DBText1 = add<kit::DBText>(
        {.name = "DBText1", .at = {916, 20, 65, 17}, .source = plants, .field = "Regnr"});
    DBText1->setAlignment(kit::Alignment::RightJustify);
    DBText1->setFont(navyBoldFont());
    DBText1->setFontColor(kNavy);
    Label13 = add<kit::Label>({.name = "Label13", .at = {983, 19}, .text = ".jpg"});
    Label13->setFont(navyBoldFont());
    Label13->setFontColor(kNavy);

    createFieldControls();
    createPictureControls();

    Label12 = add<kit::Label>({.name = "Label12", .at = {435, 425}, .text = "Notater"});
    DBMemo1 = add<kit::DBMemo>(
        {.name = "DBMemo1", .at = {435, 440, 566, 241}, .source = plants, .field = "Notater"});

    // Works on the same source as the fields, so it deletes the plant on show. Its two signals are
    // handled in connectHandlers: one notes the number, the other refreshes the picture.
    DBNavigator1 = add<kit::DBNavigator>({.name = "DBNavigator1",
                                          .at = {437, 693, 479, 25},
                                          .source = plants,
                                          .hint = "Slet denne plante"});
    // Showing a button that moves to another plant would need more than a change here:
    // DBNavigator1Click returns for all but Delete, so the old plant's picture would stay beside
    // the new plant's data.
    DBNavigator1->setVisibleButtons({kit::DBNavigator::Delete});
    DBNavigator1->hints()->setLine(kit::DBNavigator::Delete, QStringLiteral("Slet"));

    // Ends at 930 + 76 = 1006, in line with the right edge of the picture box, 435 + 571.
    SpeedButton2 =
        add<kit::SpeedButton>({.name = "SpeedButton2", .at = {930, 692, 76, 26}, .text = "Luk"});

    OpenDialog1 = add<kit::OpenDialog>({.name = "OpenDialog1"});
    // The part before the bar is what the user reads, the part after it is the pattern that
    // selects files.
    OpenDialog1->setFilter(QStringLiteral("Billede (*.jpg)|*.jpg"));
}

// Each field: its label above, its control below.
void TRegForm::createFieldControls() {
    db::DataSource* plants = DM->PlanteSource;
    // Takes a position but no size. The text is decoded as UTF-8, which captions with Danish
    // letters, such as "Gødning", depend on.
    const auto label = [this](const char* name, int left, int top, const char* text) {
        return add<kit::Label>({.name = name, .at = {left, top}, .text = QString::fromUtf8(text)});
    };
    // Takes a whole place because the widths differ, from 51 for the quantity to 394 for the long
    // texts. The field is the table's column name and must match it, whatever the label says.
    const auto edit = [this, plants](const char* name, kit::Place at, const char* field) {
        return add<kit::DBEdit>({.name = name, .at = at, .source = plants, .field = field});
    };
    // The size is fixed at 121 by 21, which sets the spacing of the columns at 15, 150 and 290:
    // the first ends at 136, the second at 271.
    const auto dateEdit = [this, plants](const char* name, int left, int top, const char* field) {
        return add<kit::DBDateEdit>(
            {.name = name, .at = {left, top, 121, 21}, .source = plants, .field = field});
    };

    // A label at 65 has its control 15 lower, at 80, which ends at 101; the next label follows at
    // 104. Rows repeat every 39 pixels down to 572, so a field put in between means moving all
    // those below it.
    Label1 = label("Label1", 15, 65, "Plantenavn");
    DBEdit1 = edit("DBEdit1", {15, 80, 336, 21}, "Plantenavn");
    Label14 = label("Label14", 360, 65, "Antal");
    // FormClose reads the text of this control and of DBEdit1 directly, so its checks depend on
    // these two staying bound to quantity and name.
    DBEdit12 = edit("DBEdit12", {360, 80, 51, 21}, "Antal");
    Label2 = label("Label2", 15, 104, "Latinske navn");
    DBEdit2 = edit("DBEdit2", {15, 119, 394, 21}, "Latin");

    Label24 = label("Label24", 15, 143, "Plantefamilie");
    // Two sources meet here: source and field name the plant's column that is edited, while the
    // list source set below supplies the choices. DBLookupComboBox2 is built the same way.
    DBLookupComboBox1 = add<kit::DBLookupComboBox>({.name = "DBLookupComboBox1",
                                                    .at = {15, 158, 396, 21},
                                                    .source = plants,
                                                    .field = "Familie"});
    DBLookupComboBox1->setListSource(DM->FamilieSource);
    DBLookupComboBox1->setListField(QStringLiteral("Familie"));
    Label3 = label("Label3", 15, 182, "Plantetype");
    DBLookupComboBox2 = add<kit::DBLookupComboBox>({.name = "DBLookupComboBox2",
                                                    .at = {15, 197, 396, 21},
                                                    .source = plants,
                                                    .field = "Plantetype"});
    DBLookupComboBox2->setListSource(DM->TypeSource);
    DBLookupComboBox2->setListField(QStringLiteral("Plantetype"));

    Label11 = label("Label11", 15, 221, "Placering i zudev");
    DBEdit4 = edit("DBEdit4", {15, 236, 394, 21}, "Placering");
    // Caption and column differ here: the height is kept in "Stoerrelse".
    Label6 = label("Label6", 15, 260, "Max. højde");
    DBEdit5 = edit("DBEdit5", {15, 275, 394, 21}, "Stoerrelse");
    Label5 = label("Label5", 15, 299, "Jordbundsforhold");
    DBEdit6 = edit("DBEdit6", {15, 314, 394, 21}, "Jordbund");
    Label4 = label("Label4", 15, 338, "Lysforhold");
    DBEdit7 = edit("DBEdit7", {15, 353, 394, 21}, "Lysforhold");
    Label7 = label("Label7", 15, 377, "Blomster");
    // "Blomster" here and "Blomstring" two lines down are separate columns with similar names. The
    // control numbers do not follow the order on screen either, so go by the field name when
    // changing one.
    DBEdit13 = edit("DBEdit13", {15, 392, 394, 21}, "Blomster");
    Label23 = label("Label23", 15, 416, "Blomstringsperiode");
    DBEdit8 = edit("DBEdit8", {15, 431, 394, 21}, "Blomstring");
    Label8 = label("Label8", 15, 455, "Plantning");
    DBEdit9 = edit("DBEdit9", {15, 470, 394, 21}, "Plantning");
    Label9 = label("Label9", 15, 494, "Vanding");
    DBEdit10 = edit("DBEdit10", {15, 509, 394, 21}, "Vanding");
    Label10 = label("Label10", 15, 533, "Gødning");
    DBEdit11 = edit("DBEdit11", {15, 548, 396, 21}, "Goedning");

    Label15 = label("Label15", 15, 572, "Plantet");
    DBDateEdit1 = dateEdit("DBDateEdit1", 15, 587, "Plantet");
    Label22 = label("Label22", 150, 572, "Pris");
    DBEdit20 = edit("DBEdit20", {150, 587, 116, 21}, "Pris");
    Label20 = label("Label20", 290, 572, "Fjernet");
    DBDateEdit2 = dateEdit("DBDateEdit2", 290, 587, "Fjernet");
    Label16 = label("Label16", 15, 610, "Omplantning 1");
    DBDateEdit3 = dateEdit("DBDateEdit3", 15, 625, "Omplantning_1");
    Label17 = label("Label17", 150, 610, "Omplantning 2");
    DBDateEdit4 = dateEdit("DBDateEdit4", 150, 625, "Omplantning_2");
    Label18 = label("Label18", 290, 610, "Omplantning 3");
    DBDateEdit5 = dateEdit("DBDateEdit5", 290, 625, "Omplantning_3");
    Label21 = label("Label21", 15, 649, "Erhvervet fra");
    DBEdit19 = edit("DBEdit19", {15, 664, 394, 21}, "Erhvervet_fra");
}

// The picture at its own size in a scrolling box; empty until the window is shown.
void TRegForm::createPictureControls() {
    ScrollBox1 = add<kit::ScrollBox>({.name = "ScrollBox1", .at = {435, 40, 571, 376}});
    // Starts with no size and lies at the box's corner, so a picture larger than the box is
    // reached by scrolling.
    Image1 = add<kit::Image>({.name = "Image1", .in = ScrollBox1, .at = {0, 0, 0, 0}});
    // Without this the image would keep its size of 0 by 0 and the loaded picture would not be
    // seen.
    Image1->setAutoSize(true);
}

// Replaces Qt's default order, which follows creation and would put the catalogue list ahead of
// the plant's own fields.
void TRegForm::setTabOrder() {
    // Follows the fields as they stand on screen, starting at DBEdit1, where FormShow puts the
    // focus. For the navigator it is the inner Delete button that is listed, as that is what takes
    // the focus. A new control that can take the focus needs its place here.
    const QList<QWidget*> order{DBEdit1,
                                DBEdit12,
                                DBEdit2,
                                DBLookupComboBox1,
                                DBLookupComboBox2,
                                DBEdit4,
                                DBEdit5,
                                DBEdit6,
                                DBEdit7,
                                DBEdit13,
                                DBEdit8,
                                DBEdit9,
                                DBEdit10,
                                DBEdit11,
                                DBDateEdit1,
                                DBEdit20,
                                DBDateEdit2,
                                DBDateEdit3,
                                DBDateEdit4,
                                DBDateEdit5,
                                DBEdit19,
                                DBMemo1,
                                ScrollBox1,
                                SpeedButton3,      // "Hent billede"
                                SpeedButton4,      // "Dagbog"
                                DBLookupComboBox3, // GroupBox1's pick list
                                SpeedButton1,      // "Indsæt plante"
                                DBNavigator1->button(kit::DBNavigator::Delete),
                                SpeedButton2}; // "Luk"
    // Links neighbours in pairs, so it starts at 1: first DBEdit1 to DBEdit12, then DBEdit12 to
    // DBEdit2. The 29 entries give 28 links, which must be made in this order for Qt to form one
    // chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}
