// The projects window as designed: places, bindings, texts, the two grids' columns,
// tab order, the dialog filter, the localizer and the resizer.
#include "db/data_source.h"
#include "kit/db_check_box.h"
#include "kit/db_date_edit.h"
#include "kit/db_grid.h"
#include "kit/db_memo.h"
#include "kit/db_text.h"
#include "kit/label.h"
#include "kit/open_dialog.h"
#include "kit/scroll_box.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "projects_fixture.h"
#include "widget_look.h"

namespace {

// One bound field of the design: its label, the control under it, and the column the control
// edits. expectRows() finds both widgets by these names, and a position counts from the parent
// passed to it. The texts hold UTF-8 bytes, since captions such as "Påbegyndt" go beyond ASCII, so
// they are read with fromUtf8.
struct Row {
    const char* label;
    QPoint labelAt;
    const char* caption;
    const char* control;
    QRect place;
    const char* field;
};

// The field rows of the design, the materials panel's relative to the panel.
const std::vector<Row> kProjectRows{
    {"Label4", {10, 15}, "Betegnelse", "DBEdit1", {10, 30, 401, 21}, "Arbejdet"},
    {"Label10", {10, 60}, "Placering", "DBEdit5", {10, 75, 401, 21}, "Placering"},
    {"Label2", {10, 105}, "Påbegyndt", "DBDateEdit1", {10, 120, 121, 21}, "Datostart"},
    {"Label3", {160, 105}, "Afsluttet", "DBDateEdit2", {160, 120, 121, 21}, "Datoslut"},
    {"Label1", {10, 145}, "Kategori", "DBEdit4", {10, 160, 401, 21}, "Kategori"},
    {"Label5", {10, 190}, "Notater", "DBMemo1", {10, 205, 401, 266}, "Notater"},
};
// DBEdit3 at (290, 40) stands at (725, 42) once the panel's own corner (435, 2) is added. Captions
// and fields cross here: "Pris" stands over the field Ialt, while the field Pris is captioned
// "Stk. pris", so a row cannot be checked by matching the two names.
const std::vector<Row> kMaterialRows{
    {"Label26", {290, 25}, "Materiale", "DBEdit3", {290, 40, 266, 21}, "Materialer"},
    {"Label27", {290, 70}, "Antal", "DBEdit14", {290, 85, 41, 21}, "Antal"},
    {"Label28", {355, 70}, "Stk. pris", "DBEdit15", {355, 85, 71, 21}, "Pris"},
    {"Label6", {450, 70}, "Pris", "DBEdit2", {450, 85, 106, 21}, "Ialt"},
    {"Label25", {290, 120}, "Forhandler", "DBEdit16", {290, 135, 266, 21}, "Forhandler"},
    {"Label9", {25, 170}, "Notater", "DBMemo2", {25, 185, 531, 96}, "Notater"},
};

// A button needs no label or field, so its caption is compared on the control itself; the place is
// relative to the panel given to expectButtons().
struct ButtonRow {
    const char* name;
    QRect place;
    const char* caption;
};

// Checks each row's label and control against the form. It has to return void, because ASSERT_NE
// leaves by a plain return: a missing widget ends this helper and skips its remaining rows, but
// the calling test goes on.
void expectRows(THaveForm& form, const std::vector<Row>& rows, QWidget* parent,
                db::DataSource* source) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        auto* label = form.findComponent<kit::Label>(QString::fromUtf8(r.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), r.labelAt);
        EXPECT_EQ(label->caption(), QString::fromUtf8(r.caption));
        EXPECT_EQ(label->parentWidget(), parent);
        // The control's class differs from row to row, so it is looked up untyped and then cast; a
        // missing component and one that is no widget both give null and stop at the assertion.
        auto* control = qobject_cast<QWidget*>(form.findComponent(QString::fromUtf8(r.control)));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), r.place);
        EXPECT_EQ(control->parentWidget(), parent);
        // The field name is read as a Qt property, which works through QWidget whatever the bound
        // class is; the data source below needs the concrete class.
        EXPECT_EQ(control->property("DataField").toString(), r.field);
        if (auto* edit = qobject_cast<kit::DBEdit*>(control)) {
            EXPECT_EQ(edit->dataSource(), source);
        } else if (auto* memo = qobject_cast<kit::DBMemo*>(control)) {
            EXPECT_EQ(memo->dataSource(), source);
        } else if (auto* date = qobject_cast<kit::DBDateEdit*>(control)) {
            EXPECT_EQ(date->dataSource(), source);
        } else {
            // A control of another class would otherwise pass with its data source unchecked. This
            // failure is not fatal, so the next rows are still compared.
            ADD_FAILURE() << "not a bound control";
        }
    }
}

// Works for push buttons of different classes, since it needs no more than QAbstractButton and the
// Caption property. As in expectRows(), a button that is not found ends the helper but not the
// test.
void expectButtons(THaveForm& form, const std::vector<ButtonRow>& rows, QWidget* parent) {
    for (const ButtonRow& b : rows) {
        SCOPED_TRACE(b.name);
        auto* button = qobject_cast<QAbstractButton*>(form.findComponent(QString(b.name)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), parent);
        EXPECT_EQ(button->geometry(), b.place);
        EXPECT_EQ(button->property("Caption").toString(), QString::fromUtf8(b.caption));
    }
}

// Gives each column as "field=title" in grid order, such as "Regnr=Regnr.", so that one list
// comparison covers the number of columns, their order, their fields and their titles.
QStringList columnsOf(const kit::DBGrid* grid) {
    QStringList columns;
    for (int i = 0; i < grid->columns()->count(); ++i) {
        const kit::GridColumn* c = grid->columns()->column(i);
        columns << c->fieldName() + "=" + c->title()->caption();
    }
    return columns;
}

// The form is built directly and never shown, so these are the values the constructor leaves,
// before open() or a language plays any part.
TEST_F(ProjectsTest, ControlsStandInTheirDesignPlacesBoundToTheirFields) {
    THaveForm form(source.get());
    EXPECT_EQ(form.objectName(), "HaveForm");
    EXPECT_EQ(form.caption(), QString::fromUtf8("Haveanlæg"));
    EXPECT_EQ(form.outerWidth(), 1032);
    EXPECT_EQ(form.outerHeight(), 770);
    // The mask is zero only when both bits are clear, so either button alone would fail this.
    EXPECT_FALSE(form.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.position(), kit::Position::ScreenCenter);

    expectRows(form, kProjectRows, &form, dm->HaveSource);
    expectRows(form, kMaterialRows, form.Panel3, dm->MaterialeSource);
    EXPECT_TRUE(form.DBEdit2->isReadOnly());

    EXPECT_EQ(form.DBCheckBox1->geometry(), QRect(300, 120, 95, 17));
    EXPECT_EQ(form.DBCheckBox1->caption(), "Planlagt");
    EXPECT_EQ(form.DBCheckBox1->dataField(), "Planlagt");
    // These are the texts kept in the field for the two states; a filter on the projects such as
    // Planlagt = 'Ja' depends on the exact spelling.
    EXPECT_EQ(form.DBCheckBox1->valueChecked(), "Ja");
    EXPECT_EQ(form.DBCheckBox1->valueUnchecked(), "Nej");

    EXPECT_EQ(form.SpeedButton3->geometry(), QRect(437, 4, 106, 24));
    EXPECT_EQ(form.SpeedButton3->caption(), "Hent billede");
    EXPECT_FALSE(form.SpeedButton3->glyph().isNull());
    EXPECT_EQ(form.DBText1->geometry(), QRect(911, 10, 65, 17));
    EXPECT_EQ(form.DBText1->dataField(), "Regnr");
    EXPECT_EQ(form.DBText1->alignment(), kit::Alignment::RightJustify);
    // The number is right-justified in a box ending at 911 + 65 = 976, and this label starts at
    // 978, so the two read as one file name, such as "3.jpg".
    EXPECT_EQ(form.Label13->pos(), QPoint(978, 9));
    EXPECT_EQ(form.Label13->caption(), ".jpg");
    // The casts give the list a single element type, as the two controls are of different classes.
    for (const QWidget* navy :
         {static_cast<QWidget*>(form.DBText1), static_cast<QWidget*>(form.Label13)}) {
        EXPECT_TRUE(navy->font().bold());
        EXPECT_EQ(navy->property("FontColor").value<QColor>(), QColor(0, 0, 128));
    }
    EXPECT_EQ(form.ScrollBox1->geometry(), QRect(435, 30, 571, 376));
    // The picture belongs to the box's inner client widget, not to the box itself, which is what
    // lets it scroll.
    EXPECT_EQ(form.Image1->parentWidget(), form.ScrollBox1->client());

    EXPECT_EQ(form.DBGrid1->geometry(), QRect(435, 415, 571, 261));
    EXPECT_EQ(form.DBGrid1->dataSource(), dm->HaveSource);
    EXPECT_FALSE(form.DBGrid1->readOnly());
    EXPECT_EQ(columnsOf(form.DBGrid1),
              (QStringList{"Regnr=Regnr.", "Arbejdet=Betegnelse", "Placering=Placering",
                           "Kategori=Kategori", "Datostart=Startdato", "Datoslut=Slutdato",
                           "Planlagt=Planlagt", "Pris=Pris"}));
    // The list above shows "Placering=Placering" whether the title was set or taken from the field
    // name; this tells the two apart and requires the latter.
    EXPECT_FALSE(form.DBGrid1->columns()->column(2)->title()->hasOwnCaption());

    EXPECT_EQ(form.Panel2->geometry(), QRect(10, 485, 185, 241));
    expectButtons(form,
                  {{"Button1", {20, 20, 141, 25}, "Ny registrering"},
                   {"Button2", {20, 60, 141, 25}, "Gem"},
                   {"Button3", {20, 100, 141, 25}, "Slet"},
                   {"Button9", {20, 140, 141, 26}, "Udskriv"},
                   {"Button4", {20, 195, 141, 30}, "Afslut"}},
                  form.Panel2);
    EXPECT_EQ(form.Panel1->geometry(), QRect(225, 485, 186, 241));
    expectButtons(form, {{"Button5", {15, 195, 156, 31}, "Forbrug af materialer"}}, form.Panel1);
    // Position alone is compared here; whether the width holds the caption is left to
    // FilterChoicesAndTheMaterialsButtonShowTheirWholeCaption.
    for (const auto& [radio, top, caption] :
         {std::tuple{form.RadioButton1, 12, "Planlagte arbejder"},
          std::tuple{form.RadioButton2, 36, "Afsluttede arbejder"},
          std::tuple{form.RadioButton3, 60, "Vis alle"}}) {
        EXPECT_EQ(radio->parentWidget(), form.Panel1);
        EXPECT_EQ(radio->pos(), QPoint(15, top));
        EXPECT_EQ(radio->caption(), caption);
        EXPECT_FALSE(radio->isChecked());
    }

    EXPECT_EQ(form.Panel3->geometry(), QRect(435, 2, 578, 724));
    // isHidden() is true only for a widget hidden explicitly. isVisible() would prove nothing,
    // being false for every child of a window that has not been shown.
    EXPECT_TRUE(form.Panel3->isHidden());
    expectButtons(form,
                  {{"Button6", {30, 35, 186, 31}, "Tilføj materiale"},
                   {"Button7", {30, 75, 186, 31}, "Gem"},
                   {"Button8", {30, 115, 186, 31}, "Slet materiale"}},
                  form.Panel3);
    EXPECT_EQ(form.DBGrid2->parentWidget(), form.Panel3);
    EXPECT_EQ(form.DBGrid2->geometry(), QRect(25, 295, 531, 396));
    EXPECT_EQ(form.DBGrid2->dataSource(), dm->MaterialeSource);
    EXPECT_EQ(columnsOf(form.DBGrid2),
              (QStringList{"Materialer=Materialer", "Antal=Antal", "Pris=Pris",
                           "Forhandler=Forhandler", "Ialt=Ialt"}));
    // At the design's place; wider, and the total further right, where the desktop's
    // font needs it (see TheTotalStandsBesideItsWholeCaption).
    EXPECT_EQ(form.Label7->pos(), QPoint(25, 700));
    EXPECT_EQ(form.Label7->height(), 16);
    // Lower bounds, not exact values: at the design width the caption ends at 25 + 209 = 234,
    // which leaves 6 pixels before the total at 240.
    EXPECT_GE(form.Label7->width(), 209);
    EXPECT_EQ(form.Label7->caption(), QString::fromUtf8("Haveanlægget har kostet i alt:"));
    EXPECT_EQ(form.Label7->alignment(), kit::Alignment::Center);
    EXPECT_EQ(form.Label8->y(), 700);
    EXPECT_GE(form.Label8->x(), 240);
    EXPECT_EQ(form.Label8->caption(), "0");
    for (const kit::Label* total : {form.Label7, form.Label8}) {
        EXPECT_TRUE(total->font().bold());
        EXPECT_EQ(total->font().pointSize(), 10);
        EXPECT_EQ(total->fontColor(), kit::designGrey());
    }

    EXPECT_EQ(form.OpenDialog1->qtFilter(), "Billeder (*.jpg)");
    // Columns must be among these names for a language file's "DBGrid1.Columns" entry to reach the
    // grid titles.
    EXPECT_EQ(form.QFormLocalizer1->PropNames(), (QStringList{"Caption", "Hint", "Columns"}));
    EXPECT_EQ(form.QFormLocalizer1->Source(), source.get());
    EXPECT_TRUE(form.FormResizer1->ResizeFonts());
    EXPECT_EQ(form.FormResizer1->MinFontSize(), 8);
    EXPECT_EQ(form.FormResizer1->MaxFontSize(), 48);
    // The captured size is the base for scaling, so it must be the design's 1032 by 770 for the
    // design places to come back at that size.
    EXPECT_TRUE(form.FormResizer1->Captured());
    EXPECT_EQ(form.FormResizer1->OriginalWidth(), 1032);
    EXPECT_EQ(form.FormResizer1->OriginalHeight(), 770);
}

TEST_F(ProjectsTest, TabMovesThroughTheControlsInTheDesignOrder) {
    addProjects({{"Hæk"}});
    open();
    // The controls of the hidden materials panel are absent: Tab must not reach them until the
    // panel is opened.
    const QList<QWidget*> closedPanel{have->DBEdit1,      have->DBEdit5,      have->DBDateEdit1,
                                      have->DBDateEdit2,  have->DBEdit4,      have->DBMemo1,
                                      have->DBGrid1,      have->ScrollBox1,   have->DBCheckBox1,
                                      have->RadioButton1, have->RadioButton2, have->RadioButton3,
                                      have->Button5,      have->Button1,      have->Button2,
                                      have->Button3,      have->Button9,      have->Button4};
    EXPECT_EQ(testing_support::tabStops(have.get(), have->DBEdit1), closedPanel);

    click(have->Button5);
    // Opening the panel appends its controls and removes none. DBGrid1 and ScrollBox1 lie within
    // the area the panel covers, yet they keep their stops, and so does the read-only DBEdit2.
    const QList<QWidget*> openPanel =
        closedPanel + QList<QWidget*>{have->DBEdit3,  have->DBEdit14, have->DBEdit15, have->DBEdit2,
                                      have->DBEdit16, have->DBMemo2,  have->DBGrid2,  have->Button6,
                                      have->Button7,  have->Button8};
    EXPECT_EQ(testing_support::tabStops(have.get(), have->DBEdit1), openPanel);
}

// A language file translates captions, hints and the grids' column titles.
TEST_F(ProjectsTest, TheActiveLanguageTranslatesCaptionsHintsAndColumns) {
    // A key without a component name, such as Caption, is for the form itself. Columns holds
    // titles separated by commas in column order, and a short list leaves the rest alone: three
    // titles for DBGrid1 keep "Kategori" as its fourth. Button2 has no entry and keeps its Danish
    // caption.
    writeLanguageFiles(
        {{"English.lng",
          {"Caption=\"Garden projects\"", "Button4.Caption=\"Close\"",
           "SpeedButton3.Hint=\"Fetch a picture\"", "DBGrid1.Columns=\"No.,Name,Place\"",
           "DBGrid2.Columns=\"Material,Quantity\""}}});
    source->SetActiveLanguage(0);
    open();
    EXPECT_EQ(have->caption(), "Garden projects");
    EXPECT_EQ(have->Button4->caption(), "Close");
    EXPECT_EQ(have->Button2->caption(), "Gem");
    EXPECT_EQ(columnsOf(have->DBGrid1).mid(0, 4),
              (QStringList{"Regnr=No.", "Arbejdet=Name", "Placering=Place", "Kategori=Kategori"}));
    EXPECT_EQ(columnsOf(have->DBGrid2).mid(0, 3),
              (QStringList{"Materialer=Material", "Antal=Quantity", "Pris=Pris"}));

    // Index -1 means the design's own texts. The window is still open, so the change has to reach
    // it without reopening.
    source->SetActiveLanguage(-1);
    EXPECT_EQ(have->caption(), QString::fromUtf8("Haveanlæg"));
    EXPECT_EQ(have->Button4->caption(), "Afslut");
    EXPECT_EQ(columnsOf(have->DBGrid1).mid(0, 2),
              (QStringList{"Regnr=Regnr.", "Arbejdet=Betegnelse"}));
}

// The controls scale with the window and come back to their places; the picture
// keeps its own size.
TEST_F(ProjectsTest, ResizingScalesTheControlsButNotThePicture) {
    const auto numbers = addProjects({{"Hæk"}});
    writePicture(projectPicture(numbers[0]), QSize(800, 600), Qt::darkGreen);
    open();
    // The factors are 1290 / 1032 = 1.25 and 963 / 770 = 1.2506. Width 401 becomes 501.25,
    // expected as 501; top 30 becomes 37.5 and a little, expected as 38; left 10 becomes 12.5,
    // expected as 12.
    kit::setOuterSize(have.get(), QSize(1290, 963));
    QApplication::processEvents();
    EXPECT_EQ(have->DBEdit1->geometry(), QRect(12, 38, 501, 26));
    EXPECT_EQ(have->DBGrid2->geometry(), QRect(31, 369, 664, 495));
    EXPECT_GT(have->DBEdit1->font().pointSize(), 8);
    EXPECT_EQ(have->Image1->size(), QSize(800, 600));
    // Back at the design size the exact design numbers are required, so the rounding of the step
    // before must not add up.
    kit::setOuterSize(have.get(), QSize(1032, 770));
    EXPECT_EQ(have->DBEdit1->geometry(), QRect(10, 30, 401, 21));
    EXPECT_EQ(have->DBGrid2->geometry(), QRect(25, 295, 531, 396));
    EXPECT_EQ(have->Label8->font().pointSize(), 10);
}

// The caption of the total is never cut, and the total never covers it, whatever
// the desktop's font makes of the design's width, at any size of the window.
TEST_F(ProjectsTest, TheTotalStandsBesideItsWholeCaption) {
    open();
    click(have->Button5);
    EXPECT_TRUE(have->Panel3->autoFillBackground()); // the picture does not show through
    // The narrowest the window can be made among them.
    const int narrowest = have->minimumWidth() + kit::frameAllowance().width();
    // The design size comes last as well as first, to catch a layout that does not recover from
    // the narrowest window.
    for (const QSize size : {QSize(1032, 770), QSize(1290, 963), QSize(900, 680), QSize(1400, 700),
                             QSize(narrowest, 760), QSize(1032, 770)}) {
        SCOPED_TRACE(size.width());
        kit::setOuterSize(have.get(), size);
        QApplication::processEvents();
        // sizeHint() is the width the whole caption needs in the current font, so the check holds
        // on any desktop.
        EXPECT_GE(have->Label7->width(), have->Label7->sizeHint().width());
        // right() is the last pixel inside the caption, so the total may start on the very next
        // one but not earlier.
        EXPECT_GT(have->Label8->x(), have->Label7->geometry().right());
        EXPECT_LE(have->Label8->geometry().right(), have->Panel3->width());
    }
}

// German captions are the longest: at the design size and smaller, with the panel
// closed and open, the filter choices and the materials button show their whole
// caption inside their panel.
TEST_F(ProjectsTest, FilterChoicesAndTheMaterialsButtonShowTheirWholeCaption) {
    writeLanguageFiles(
        {{"Deutsch.lng",
          {"RadioButton1.Caption=\"Geplante Arbeiten\"",
           "RadioButton2.Caption=\"Abgeschlossene Arbeiten\"",
           "RadioButton3.Caption=\"Alle zeigen\"", "Button5.Caption=\"Materialienverbrauch\""}}});
    // Index 3 selects Deutsch although a single file is written here: the index is the language's
    // place in the source's list, not among these files.
    for (const int language : {-1, 3}) {
        source->SetActiveLanguage(language);
        open();
        // The closed pass has to come first, since the click opens the panel and nothing closes it
        // again before the window is destroyed.
        for (const bool panel : {false, true}) {
            if (panel)
                click(have->Button5);
            for (const QSize size : {QSize(1032, 770), QSize(900, 680), QSize(1032, 770)}) {
                SCOPED_TRACE(testing::Message()
                             << language << (panel ? " open " : " closed ") << size.width());
                kit::setOuterSize(have.get(), size);
                QApplication::processEvents();
                // The element type is spelled out because it cannot be deduced from radio buttons
                // and a push button together.
                for (QAbstractButton* control :
                     std::initializer_list<QAbstractButton*>{have->RadioButton1, have->RadioButton2,
                                                             have->RadioButton3, have->Button5}) {
                    SCOPED_TRACE(control->text().toStdString());
                    EXPECT_LE(control->sizeHint().width(), control->width());
                    // Both rectangles are in Panel1's coordinates, so a button widened for its
                    // caption but reaching past the panel's edge fails here.
                    EXPECT_TRUE(have->Panel1->rect().contains(control->geometry()));
                }
                // The second choice may not be shifted left to make room for its long caption; the
                // choices stay in line.
                EXPECT_EQ(have->RadioButton2->x(), have->RadioButton1->x());
            }
        }
        // With the panel open the button carries a longer caption than the file's
        // "Materialienverbrauch", so the open pass above measured this longer text.
        EXPECT_EQ(have->Button5->caption(),
                  language == 3 ? "Materialienverbrauch schliessen" : "Luk forbrug af materialer");
        // Destroying the window gives the next language a new one, with the panel closed again.
        have.reset();
    }
}

} // namespace
