// A window holding every kind of control, bound to a table, grabbed to a picture
// in the build folder for a person to look at.
#include "kit/buttons.h"
#include "kit/date_edit.h"
#include "kit/db_check_box.h"
#include "kit/db_date_edit.h"
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_memo.h"
#include "kit/db_navigator.h"
#include "kit/db_text.h"
#include "kit/edit.h"
#include "kit/fonts.h"
#include "kit/form.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "kit/panel.h"
#include "kit/scroll_box.h"
#include "kit/status_bar.h"
#include "kit_fixture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTest>

namespace {

// Builds one window in code with a sample of each control kind, binds the data controls to the
// fixture's plant table and saves a picture of the result. Two helpers paint the images, so the
// test needs no image files. The tables are opened first, then the controls are added from the top
// down, parents before the children placed in them. Only after the window has its size and is on
// screen does the test step through the table, grab the picture and check sizes, texts and
// positions.
QPixmap flowerPicture() {
    QPixmap picture(480, 260);
    QPainter p(&picture);
    // Start and end share x = 0, so the colour changes only from top to bottom. The fill covers
    // the whole pixmap, whose pixels are undefined until painted.
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(170, 210, 240));
    sky.setColorAt(1, QColor(90, 160, 70));
    p.fillRect(picture.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 7; ++i) {
        // The seven centres run from x = 30 to 30 + 6 * 65 = 420, at heights 40, 65 and 90 in
        // turn. The lowest flower's stem ends at 90 + 170 = 260, just at the picture's bottom
        // edge.
        const QPointF c(30 + i * 65, 40 + (i % 3) * 25);
        p.setPen(QPen(QColor(40, 110, 40), 4));
        p.drawLine(c, c + QPointF(0, 170));
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(220, 40, 60) : QColor(250, 200, 40));
        // The angle is k in radians, so the petals sit about 57 degrees apart, with a slightly
        // wider gap between the last and the first.
        for (int k = 0; k < 6; ++k)
            p.drawEllipse(c + QPointF(18 * std::cos(k), 18 * std::sin(k)), 14, 14);
        // Drawn after the petals, so that the centre covers their inner ends.
        p.setBrush(QColor(120, 70, 20));
        p.drawEllipse(c, 9, 9);
    }
    return picture;
}

// Paints a disc 18 pixels wide in a 24 pixel square, which leaves a margin of 3 on each side. The
// fill must come first: a new pixmap holds undefined pixels, and the area around the disc has to
// be transparent for the button to show through.
QPixmap buttonGlyph(const QColor& color) {
    QPixmap glyph(24, 24);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    return glyph;
}

// Gives the test its own suite name while keeping the tables and sources that KitTest provides.
class Snapshot : public KitTest {};

TEST_F(Snapshot, EveryControlKindBoundToATable) {
    openThreePlants();
    openFamilies({"Asteraceae", "Liliaceae", "Rosaceae"});
    const QColor green(0, 128, 0);
    const QColor navy(0, 0, 128);

    kit::MainForm form;
    form.setObjectName("KitForm");
    form.setCaption("Verdalo - alle kontroller");
    form.setColor(Qt::white);
    auto* menu = form.add<kit::MainMenu>({.name = "MainMenu1"});
    auto* functions =
        form.add<kit::MenuItem>({.name = "Funktioner1", .in = menu, .text = "Funktioner"});
    form.add<kit::MenuItem>({.name = "Definitioner1", .in = functions, .text = "Definitioner"});
    auto* language =
        form.add<kit::MenuItem>({.name = "Sprog1", .in = menu, .text = "Sprog/Language/Sprache"});
    // The loop gives the items the names Dansk1 and English1. They share group index 1, which ties
    // them together as one radio choice.
    for (const char* name : {"Dansk", "English"}) {
        auto* item =
            form.add<kit::MenuItem>({.name = QString(name) + "1", .in = language, .text = name});
        item->setRadioItem(true);
        item->setGroupIndex(1);
    }
    // Item 0 is Dansk1, because the loop above added it first.
    language->item(0)->setChecked(true);
    form.add<kit::MenuItem>({.name = "Afslut", .in = menu, .text = "Afslut"});
    form.setMenu(menu);

    auto* panel = form.add<kit::Panel>({.name = "Panel1", .at = {0, 0, 191, 100}});
    // The children reach down to 382 + 36 = 418, far past the stated height of 100, so the panel
    // depends on this alignment for its height.
    panel->setAlign(kit::Align::Left);
    auto* title = form.add<kit::ShadowLabel>({.name = "RxLabel1", .in = panel, .at = {12, 8}});
    title->setFont(kit::designFont("Times New Roman", kit::pixelsToPoints(40), kit::Bold));
    title->setFontColor(green);
    title->setShadowColor(Qt::gray);
    title->setShadowSize(3);
    title->setCaption("Verdalo");
    auto* line = form.add<kit::Bevel>({.name = "Bevel1", .in = panel, .at = {10, 62, 171, 2}});
    line->setShape(kit::Bevel::Shape::TopLine);
    // Controls placed in the group count their positions from the group's corner, not the panel's.
    // The lowest one ends at 85 + 21 = 106, inside the group's height of 121.
    auto* group = form.add<kit::GroupBox>(
        {.name = "GroupBox1", .in = panel, .at = {10, 72, 171, 121}, .text = "Søgning"});
    form.add<kit::Label>({.name = "Label1", .in = group, .at = {10, 25}, .text = "Plantenavn"});
    form.add<kit::Edit>({.name = "Edit1", .in = group, .at = {10, 40, 151, 21}, .text = "ros"});
    form.add<kit::Label>(
        {.name = "Label2", .in = group, .at = {10, 70}, .text = "Plantet i perioden"});
    auto* date =
        form.add<kit::DateEdit>({.name = "DateEdit1", .in = group, .at = {10, 85, 151, 21}});
    date->setDate(QDate(2010, 4, 5));
    form.add<kit::RadioButton>(
            {.name = "RadioButton1", .in = panel, .at = {15, 200, 120, 17}, .text = "Vis alle"})
        ->setChecked(true);
    form.add<kit::RadioButton>({.name = "RadioButton2",
                                .in = panel,
                                .at = {15, 222, 150, 17},
                                .text = "Planlagte arbejder"});
    form.add<kit::CheckBox>(
        {.name = "CheckBox1", .in = panel, .at = {15, 246, 150, 17}, .text = "Vis noter"});
    auto* count = form.add<kit::Label>(
        {.name = "Label6", .in = panel, .at = {10, 276, 171, 21}, .text = "I alt 3 planter"});
    count->setAlignment(kit::Alignment::Center);
    count->setFont(kit::designFont("MS Sans Serif", 10, kit::Bold));
    count->setFontColor(Qt::gray);
    auto* big = form.add<kit::SpeedButton>(
        {.name = "SpeedButton2", .in = panel, .at = {15, 306, 161, 66}, .text = "Planteoversigt"});
    big->setGlyph(buttonGlyph(green));
    big->setLayout(kit::SpeedButton::Layout::GlyphTop);
    big->setFont(kit::designFont("MS Sans Serif", kit::pixelsToPoints(16), kit::Bold));
    big->setFontColor(green);
    big->setCursor(Qt::PointingHandCursor);
    form.add<kit::Button>(
        {.name = "Button1", .in = panel, .at = {15, 382, 161, 36}, .text = "Luk oversigt"});

    // Left edge of the data controls, 14 pixels to the right of the panel's width of 191.
    // Positions below are given relative to it, so the whole block moves with this one number.
    const int x = 205;
    form.add<kit::Label>({.name = "Label3", .at = {x, 8}, .text = "Plantenavn"});
    form.add<kit::DBEdit>(
        {.name = "DBEdit1", .at = {x, 23, 250, 21}, .source = &plantSource, .field = "Plantenavn"});
    form.add<kit::Label>({.name = "Label4", .at = {x + 265, 8}, .text = "Pris"});
    form.add<kit::DBEdit>({.name = "DBEdit20",
                           .at = {x + 265, 23, 110, 21},
                           .source = &plantSource,
                           .field = "Pris"});
    // Right-justified in a field that ends at x + 430, two pixels before the ".jpg" label, so that
    // number and ending read as one file name.
    auto* number = form.add<kit::DBText>(
        {.name = "DBText1", .at = {x + 390, 26, 40, 17}, .source = &plantSource, .field = "Regnr"});
    number->setAlignment(kit::Alignment::RightJustify);
    number->setFont(kit::designFont("MS Sans Serif", 8, kit::Bold));
    number->setFontColor(navy);
    auto* jpg = form.add<kit::Label>({.name = "Label13", .at = {x + 432, 25}, .text = ".jpg"});
    // Takes the font from the number, so it must follow the number's own setFont. The colour is
    // set separately on both.
    jpg->setFont(number->font());
    jpg->setFontColor(navy);
    form.add<kit::Label>({.name = "Label24", .at = {x, 50}, .text = "Plantefamilie"});
    // Two sources meet here: the value belongs to the current plant, while the choices come from
    // the family table set below.
    auto* family = form.add<kit::DBLookupComboBox>({.name = "DBLookupComboBox1",
                                                    .at = {x, 65, 250, 21},
                                                    .source = &plantSource,
                                                    .field = "Familie"});
    family->setListSource(&familySource);
    family->setListField("Familie");
    form.add<kit::Label>({.name = "Label15", .at = {x + 265, 50}, .text = "Plantet"});
    form.add<kit::DBDateEdit>({.name = "DBDateEdit1",
                               .at = {x + 265, 65, 121, 21},
                               .source = &plantSource,
                               .field = "Plantet"});
    form.add<kit::DBCheckBox>({.name = "DBCheckBox1",
                               .at = {x + 400, 67, 95, 17},
                               .text = "Planlagt",
                               .source = &plantSource,
                               .field = "Planlagt"});
    form.add<kit::Label>({.name = "Label12", .at = {x, 92}, .text = "Notater"});
    form.add<kit::DBMemo>(
        {.name = "DBMemo1", .at = {x, 107, 250, 110}, .source = &plantSource, .field = "Notater"});
    // The picture is 480 by 260 and the box 300 by 125, so the box has something to scroll.
    auto* box = form.add<kit::ScrollBox>({.name = "ScrollBox1", .at = {x + 265, 92, 300, 125}});
    auto* image = form.add<kit::Image>({.name = "Image1", .in = box});
    image->setPicture(flowerPicture());
    auto* grid = form.add<kit::DBGrid>(
        {.name = "DBGrid1", .at = {x, 225, 565, 160}, .source = &plantSource});
    grid->columns()->add("Regnr", "Regnr.");
    grid->columns()->add("Plantenavn");
    grid->columns()->add("Familie", "Plantefamilie");
    grid->columns()->add("Plantet");
    grid->columns()->add("Pris");
    auto* navigator = form.add<kit::DBNavigator>({.name = "DBNavigator1",
                                                  .at = {x, 392, 565, 25},
                                                  .source = &plantSource,
                                                  .hint = "Slet denne plante"});
    navigator->setVisibleButtons({kit::DBNavigator::First, kit::DBNavigator::Prior,
                                  kit::DBNavigator::Next, kit::DBNavigator::Last,
                                  kit::DBNavigator::Insert, kit::DBNavigator::Delete,
                                  kit::DBNavigator::Post, kit::DBNavigator::Cancel});
    auto* status = form.add<kit::StatusBar>({.name = "StatusBar1"});
    status->setSimplePanel(true);
    status->setSimpleText("Klar");

    // The widest rows end at 205 + 565 = 770 and the lowest control at 418, which leaves room in
    // 790 by 470 for the menu and the status bar. A control added beyond these limits fails the
    // position check at the end.
    form.resize(790, 470);
    form.show();
    // The grab and the visibility checks need a window that is really shown. If it never appears,
    // the test stops here and writes no picture.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // One step forward and one back makes the bound controls follow a change of record, and ends
    // on the record it began with.
    plants->next();
    plants->prior();

    const QImage shot = form.grab().toImage();
    const QString path = QStringLiteral(KIT_SNAPSHOT_DIR) + "/kit_all_controls.png";
    // Saving fails when the target folder does not exist, and the remaining checks are then
    // skipped.
    ASSERT_TRUE(shot.save(path));
    // The image counts device pixels, the window logical ones. At a ratio of 2, a window of 790 by
    // 470 gives an image of 1580 by 940.
    EXPECT_EQ(shot.size(), form.size() * shot.devicePixelRatio());
    // The name is given in lower case on purpose: DBGrid1 has to be found whatever the case.
    EXPECT_EQ(form.findComponent(u"dbgrid1"), grid);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    // Rosaceae is the last of the three families opened above, so a box that merely showed its
    // first choice would fail.
    EXPECT_EQ(family->currentText(), "Rosaceae");
    // Every visual component sits inside the window's client area (a picture in a
    // scroll box may be larger: the box shows part of it).
    for (QObject* c : form.components()) {
        // Components that are not widgets give a null cast and are skipped, as are hidden ones.
        // The image is left out because it would reach to 470 + 480 = 950, past the window's 790.
        if (auto* w = qobject_cast<QWidget*>(c); w && w->isVisible() && w != image) {
            const QRect inWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
            EXPECT_TRUE(form.rect().contains(inWindow)) << c->objectName().toStdString();
        }
    }
}

} // namespace
