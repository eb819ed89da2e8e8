// The projects window's controls, as designed (places in design pixels of the
// client area, or of their panel), and its tab order.
#include "data/dm.h"
#include "have_form.h"
#include "journal/stored_row_link.h"
#include "kit/buttons.h"
#include "kit/control_names.h"
#include "kit/db_check_box.h"
#include "kit/db_date_edit.h"
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "kit/db_memo.h"
#include "kit/db_text.h"
#include "kit/fonts.h"
#include "kit/grid_shape.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/open_dialog.h"
#include "kit/panel.h"
#include "kit/scroll_box.h"
#include "plants/reg_glyphs.h"

namespace {

const QColor kNavy(0, 0, 128);

QFont boldFont(int pointSize) {
    return kit::designFont(QStringLiteral("MS Sans Serif"), pointSize, kit::Bold);
}

} // namespace

void THaveForm::createControls() {
    createProjectControls();
    createButtonPanels();
    // Last, so that it lies above the picture and the project list it covers.
    createMaterialsPanel();

    OpenDialog1 = add<kit::OpenDialog>({.name = "OpenDialog1"});
    OpenDialog1->setFilter(QStringLiteral("Billeder (*.jpg)|*.jpg"));
}

// The project's fields, its number and picture, and the project list.
void THaveForm::createProjectControls() {
    db::DataSource* projects = DM->HaveSource;
    const auto label = [this](const char* name, int left, int top, const char* text) {
        return add<kit::Label>({.name = name, .at = {left, top}, .text = QString::fromUtf8(text)});
    };
    const auto edit = [this, projects](const char* name, int top, const char* field) {
        return add<kit::DBEdit>(
            {.name = name, .at = {10, top, 401, 21}, .source = projects, .field = field});
    };
    const auto dateEdit = [this, projects](const char* name, int left, const char* field) {
        return add<kit::DBDateEdit>(
            {.name = name, .at = {left, 120, 121, 21}, .source = projects, .field = field});
    };

    Label4 = label("Label4", 10, 15, "Betegnelse");
    DBEdit1 = edit("DBEdit1", 30, "Arbejdet");
    Label10 = label("Label10", 10, 60, "Placering");
    DBEdit5 = edit("DBEdit5", 75, "Placering");
    Label2 = label("Label2", 10, 105, "Påbegyndt");
    DBDateEdit1 = dateEdit("DBDateEdit1", 10, "Datostart");
    Label3 = label("Label3", 160, 105, "Afsluttet");
    DBDateEdit2 = dateEdit("DBDateEdit2", 160, "Datoslut");
    DBCheckBox1 = add<kit::DBCheckBox>({.name = "DBCheckBox1",
                                        .at = {300, 120, 95, 17},
                                        .text = "Planlagt",
                                        .source = projects,
                                        .field = "Planlagt"});
    Label1 = label("Label1", 10, 145, "Kategori");
    DBEdit4 = edit("DBEdit4", 160, "Kategori");
    Label5 = label("Label5", 10, 190, "Notater");
    DBMemo1 = add<kit::DBMemo>(
        {.name = "DBMemo1", .at = {10, 205, 401, 266}, .source = projects, .field = "Notater"});

    SpeedButton3 = add<kit::SpeedButton>(
        {.name = "SpeedButton3", .at = {437, 4, 106, 24}, .text = "Hent billede"});
    SpeedButton3->setGlyph(plants::fetchPictureGlyph());
    // It acts on the project without taking the focus from the field being typed in.
    SpeedButton3->setFocusPolicy(Qt::NoFocus);
    // In the free space beside "Hent billede"; only a stored project has a journal.
    SpeedButton4 =
        add<kit::SpeedButton>({.name = "SpeedButton4", .at = {555, 4, 106, 24}, .text = "Dagbog"});
    SpeedButton4->setFocusPolicy(Qt::NoFocus);
    journal::enableForStoredRow(SpeedButton4, projects);

    DBText1 = add<kit::DBText>(
        {.name = "DBText1", .at = {911, 10, 65, 17}, .source = projects, .field = "Regnr"});
    DBText1->setAlignment(kit::Alignment::RightJustify);
    DBText1->setFont(boldFont(8));
    DBText1->setFontColor(kNavy);
    Label13 = add<kit::Label>({.name = "Label13", .at = {978, 9}, .text = ".jpg"});
    Label13->setFont(boldFont(8));
    Label13->setFontColor(kNavy);

    // The picture at its own size in a scrolling box; empty until the window is shown.
    ScrollBox1 = add<kit::ScrollBox>({.name = "ScrollBox1", .at = {435, 30, 571, 376}});
    Image1 = add<kit::Image>({.name = "Image1", .in = ScrollBox1, .at = {0, 0, 0, 0}});
    Image1->setAutoSize(true);

    DBGrid1 =
        add<kit::DBGrid>({.name = "DBGrid1", .at = {435, 415, 571, 261}, .source = DM->HaveSource});
    kit::setAccessibleTexts(DBGrid1, {"Haveanlæg", "Garden projects", "Hageanlegg",
                                      "Trädgårdsprojekt", "Gartenprojekte"});
    kit::GridColumns* columns = DBGrid1->columns();
    // A project's number is given once, when it is made: its materials and its
    // picture are found by it, and the counter issues the numbers still to come.
    columns->add(QStringLiteral("Regnr"), QStringLiteral("Regnr."))->setReadOnly(true);
    columns->add(QStringLiteral("Arbejdet"), QStringLiteral("Betegnelse"));
    columns->add(QStringLiteral("Placering"));
    columns->add(QStringLiteral("Kategori"));
    columns->add(QStringLiteral("Datostart"), QStringLiteral("Startdato"));
    columns->add(QStringLiteral("Datoslut"), QStringLiteral("Slutdato"));
    columns->add(QStringLiteral("Planlagt"));
    columns->add(QStringLiteral("Pris"));
    gridShape_ = new kit::GridShape(
        DBGrid1, QStringLiteral("HaveForm.DBGrid1"),
        {{"Notater", {"Notater", "Notes", "Notater", "Anteckningar", "Notizen"}}});
}

// The project buttons and the filter choice with the materials button.
void THaveForm::createButtonPanels() {
    const auto button = [this](const char* name, kit::Panel* panel, kit::Place at,
                               const char* caption) {
        return add<kit::Button>(
            {.name = name, .in = panel, .at = at, .text = QString::fromUtf8(caption)});
    };
    Panel2 = add<kit::Panel>({.name = "Panel2", .at = {10, 485, 185, 241}});
    Button1 = button("Button1", Panel2, {20, 20, 141, 25}, "Ny registrering");
    Button2 = button("Button2", Panel2, {20, 60, 141, 25}, "Gem");
    Button3 = button("Button3", Panel2, {20, 100, 141, 25}, "Slet");
    Button9 = button("Button9", Panel2, {20, 140, 141, 26}, "Udskriv");
    Button4 = button("Button4", Panel2, {20, 195, 141, 30}, "Afslut");

    const auto radio = [this](const char* name, int top, const char* caption) {
        return add<kit::RadioButton>({.name = name,
                                      .in = Panel1,
                                      .at = {15, top, 160, 17},
                                      .text = QString::fromUtf8(caption)});
    };
    Panel1 = add<kit::Panel>({.name = "Panel1", .at = {225, 485, 186, 241}});
    RadioButton1 = radio("RadioButton1", 12, "Planlagte arbejder");
    RadioButton2 = radio("RadioButton2", 36, "Afsluttede arbejder");
    RadioButton3 = radio("RadioButton3", 60, "Vis alle");
    Button5 = button("Button5", Panel1, {15, 195, 156, 31}, "Forbrug af materialer");
}

// The current project's materials, hidden until Button5 opens it.
void THaveForm::createMaterialsPanel() {
    db::DataSource* materials = DM->MaterialeSource;
    Panel3 = add<kit::Panel>({.name = "Panel3", .at = {435, 2, 578, 724}});
    // It covers the picture and the project list, so it paints its own background.
    Panel3->setAutoFillBackground(true);
    const auto button = [this](const char* name, int top, const char* caption) {
        return add<kit::Button>({.name = name,
                                 .in = Panel3,
                                 .at = {30, top, 186, 31},
                                 .text = QString::fromUtf8(caption)});
    };
    const auto label = [this](const char* name, int left, int top, const char* text) {
        return add<kit::Label>(
            {.name = name, .in = Panel3, .at = {left, top}, .text = QString::fromUtf8(text)});
    };
    const auto edit = [this, materials](const char* name, kit::Place at, const char* field) {
        return add<kit::DBEdit>(
            {.name = name, .in = Panel3, .at = at, .source = materials, .field = field});
    };

    Button6 = button("Button6", 35, "Tilføj materiale");
    Button7 = button("Button7", 75, "Gem");
    Button8 = button("Button8", 115, "Slet materiale");
    Label26 = label("Label26", 290, 25, "Materiale");
    DBEdit3 = edit("DBEdit3", {290, 40, 266, 21}, "Materialer");
    Label27 = label("Label27", 290, 70, "Antal");
    DBEdit14 = edit("DBEdit14", {290, 85, 41, 21}, "Antal");
    Label28 = label("Label28", 355, 70, "Stk. pris");
    DBEdit15 = edit("DBEdit15", {355, 85, 71, 21}, "Pris");
    Label6 = label("Label6", 450, 70, "Pris");
    DBEdit2 = edit("DBEdit2", {450, 85, 106, 21}, "Ialt");
    DBEdit2->setReadOnly(true);
    Label25 = label("Label25", 290, 120, "Forhandler");
    DBEdit16 = edit("DBEdit16", {290, 135, 266, 21}, "Forhandler");
    Label9 = label("Label9", 25, 170, "Notater");
    DBMemo2 = add<kit::DBMemo>({.name = "DBMemo2",
                                .in = Panel3,
                                .at = {25, 185, 531, 96},
                                .source = materials,
                                .field = "Notater"});

    DBGrid2 = add<kit::DBGrid>(
        {.name = "DBGrid2", .in = Panel3, .at = {25, 295, 531, 396}, .source = materials});
    kit::setAccessibleTexts(DBGrid2,
                            {"Materialer", "Materials", "Materialer", "Material", "Materialien"});
    for (const char* field : {"Materialer", "Antal", "Pris", "Forhandler", "Ialt"})
        DBGrid2->columns()->add(QString::fromLatin1(field), QString::fromLatin1(field));

    Label7 = add<kit::Label>({.name = "Label7",
                              .in = Panel3,
                              .at = {25, 700, 209, 16},
                              .text = QString::fromUtf8("Haveanlægget har kostet i alt:")});
    Label7->setAlignment(kit::Alignment::Center);
    Label8 = label("Label8", 240, 700, "0");
    for (kit::Label* total : {Label7, Label8}) {
        total->setFont(boldFont(10));
        total->setFontColor(kit::designGrey());
    }
    Panel3->hide();
}

// The total stands right of its caption, whose width depends on the desktop's font
// and the language: the caption keeps at least its design width and is never cut,
// and the total never covers it.
void THaveForm::placeTotalBesideItsCaption() {
    constexpr int kDesignCaptionWidth = 209;
    constexpr int kDesignGap = 6;
    const int fitted = Label7->sizeHint().width();
    if (Label7->width() < fitted)
        Label7->resize(qMax(fitted, kDesignCaptionWidth), Label7->height());
    const int gap = qMax(2, kDesignGap * width() / 1016);
    const int left = Label7->geometry().right() + 1 + gap;
    if (Label8->x() < left)
        Label8->move(left, Label8->y());
}

// Fonts stop shrinking at 8 points while widths keep following the window, and a
// caption can be longer in another language ("Materialienverbrauch schliessen"):
// the filter choices and the materials button keep their whole caption inside
// their panel, first by growing towards the panel's edge (the choices keep their
// common left edge, the button may move left), then by a smaller font. The next
// resize starts again from the resizer's fonts.
void THaveForm::keepCaptionsWhole() {
    constexpr int kPanelMargin = 3;
    constexpr double kSmallestFont = 6.5;
    for (QWidget* control :
         std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3, Button5}) {
        const int firstLeft = control == Button5 ? kPanelMargin : control->x();
        const int needed = control->sizeHint().width();
        if (control->width() < needed) {
            const int width = qMin(needed, Panel1->width() - kPanelMargin - firstLeft);
            const int left =
                qBound(firstLeft, control->x(), Panel1->width() - kPanelMargin - width);
            control->setGeometry(left, control->y(), width, control->height());
        }
        QFont font = control->font();
        while (control->sizeHint().width() > control->width() &&
               font.pointSizeF() > kSmallestFont) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            control->setFont(font);
        }
    }
}

void THaveForm::setTabOrder() {
    const QList<QWidget*> order{
        DBEdit1,    DBEdit5,     DBDateEdit1,  DBDateEdit2,  DBEdit4,      DBMemo1,  DBGrid1,
        ScrollBox1, DBCheckBox1, RadioButton1, RadioButton2, RadioButton3, Button5,  Button1,
        Button2,    Button3,     Button9,      Button4,      DBEdit3,      DBEdit14, DBEdit15,
        DBEdit2,    DBEdit16,    DBMemo2,      DBGrid2,      Button6,      Button7,  Button8};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}
