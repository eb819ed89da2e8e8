// The overview window as designed: places, texts, the grid's columns, the tab
// order, the localizer and the resizer; its remembered size; its texts in another
// language.
#include "kit/db_memo.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "oversigt_fixture.h"
#include "overview/easy_find.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>

namespace {

// Opens the overview window through the fixture and compares the state of its widgets with
// written-out values. What the window takes up on opening, the stored size in ConfigTable or the
// language of source, is set before open(); the tests then go on to resize, close or translate the
// open window. The two language tests first point the process's current directory at a folder of
// language files, because the files are found through it, and at their end put language and
// directory back. The last test opens a fresh window for each language and takes it through a
// series of sizes.
TEST_F(OversigtTest, LayoutAsDesigned) {
    TOversigtForm& f = open();
    EXPECT_EQ(f.objectName(), "OversigtForm");
    EXPECT_EQ(f.caption(), "Oversigt");
    // The outer size is larger than the area the controls share: grid and notes end at 195 + 821 =
    // 1016 of the 1032, and the panel is 734 high of the 770.
    EXPECT_EQ(kit::outerSize(&f), QSize(1032, 770));
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);

    // Control, its visual parent, place, caption.
    const std::vector<std::tuple<QWidget*, QWidget*, QRect, QString>> places{
        {f.Panel1, &f, {0, 0, 191, 734}, ""},
        // Down to the selection box, for "Filtrer".
        {f.GroupBox1, f.Panel1, {10, 10, 171, 130}, "Søgning"},
        {f.Label1, f.GroupBox1, {10, 25, f.Label1->width(), f.Label1->height()}, "Plantenavn"},
        {f.Edit1, f.GroupBox1, {10, 40, 151, 21}, ""},
        {f.Label2, f.GroupBox1, {10, 70, f.Label2->width(), f.Label2->height()}, "Latinske navn"},
        {f.Edit2, f.GroupBox1, {10, 85, 151, 21}, ""},
        {f.CheckBox1, f.GroupBox1, {10, 108, 151, 17}, "Filtrer"},
        {f.GroupBox2, f.Panel1, {10, 140, 171, 251}, "Selektering"},
        {f.Label4, f.GroupBox2, {10, 25, f.Label4->width(), f.Label4->height()}, "Plantefamilie"},
        {f.DBLookupComboBox1, f.GroupBox2, {10, 40, 151, 21}, ""},
        {f.Label3, f.GroupBox2, {10, 75, f.Label3->width(), f.Label3->height()}, "Plantetype"},
        {f.DBLookupComboBox2, f.GroupBox2, {10, 90, 151, 21}, ""},
        {f.Label5,
         f.GroupBox2,
         {10, 125, f.Label5->width(), f.Label5->height()},
         "Plantet i perioden"},
        {f.DateEdit1, f.GroupBox2, {10, 140, 151, 21}, ""},
        {f.DateEdit2, f.GroupBox2, {10, 175, 151, 21}, ""},
        {f.RadioButton1, f.GroupBox2, {55, 220, f.RadioButton1->width(), 17}, "Vis alle"},
        {f.Label6, f.Panel1, {10, 450, 171, f.Label6->height()}, ""},
        {f.Button3, f.Panel1, {15, 575, 161, 36}, "Dagbog"},
        {f.Button2, f.Panel1, {15, 630, 161, 36}, "Udskriv"},
        {f.Button1, f.Panel1, {15, 685, 161, 36}, "Luk oversigt"},
        {f.DBGrid1, &f, {195, 0, 821, 561}, ""},
        {f.DBMemo1, &f, {195, 565, 821, 166}, ""},
    };
    // geometry() is relative to the parent widget, so parent and place only mean something
    // together. Label sizes in the table are read from the labels themselves, as they depend on
    // the font; for those only the position is fixed.
    for (const auto& [control, parent, place, caption] : places) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->parentWidget(), parent);
        EXPECT_EQ(control->geometry(), place);
        // An empty caption in the table means "not compared". That covers controls without a
        // caption and also Label6, whose text is the plant count.
        if (!caption.isEmpty()) {
            // Reading the caption as a Qt property by name lets one loop serve widgets of
            // different classes. A widget without that property gives an empty string, which fails
            // against the expected text.
            EXPECT_EQ(control->property("Caption").toString(), caption);
        }
    }
    // "Vis alle" has at least its designed width and room for its caption.
    EXPECT_GE(f.RadioButton1->width(), std::max(61, f.RadioButton1->sizeHint().width()));
    EXPECT_EQ(f.Panel1->align(), kit::Align::Left);
    EXPECT_EQ(f.Label6->alignment(), kit::Alignment::Center);
    EXPECT_EQ(f.Label6->fontColor(), kit::designGrey());
    EXPECT_TRUE(f.Label6->font().bold());
    EXPECT_EQ(f.Label6->font().pointSize(), 10);

    // The lists offer the families and types; nothing of a plant is bound to them.
    EXPECT_EQ(f.DBLookupComboBox1->listSource(), dm->FamilieSource);
    EXPECT_EQ(f.DBLookupComboBox1->listField(), "Familie");
    EXPECT_EQ(f.DBLookupComboBox2->listSource(), dm->TypeSource);
    EXPECT_EQ(f.DBLookupComboBox2->listField(), "Plantetype");
    // With no data source of their own, the two lists only offer values to select by; a choice in
    // them has no plant field to be written to.
    EXPECT_EQ(f.DBLookupComboBox1->dataSource(), nullptr);
    EXPECT_EQ(f.DBLookupComboBox2->dataSource(), nullptr);

    // Every field of a plant but its notes, in the designed order and titles.
    EXPECT_EQ(f.DBGrid1->dataSource(), dm->PlanteSource);
    EXPECT_TRUE(f.DBGrid1->readOnly());
    // This list and the titles below run in parallel: entry i of both describes column i, so a
    // column added, removed or moved must change in both. Field and title can differ, as with
    // "Familie" under "Plantefamilie".
    const QStringList fields{"Regnr",         "Plantenavn",    "Latin",         "Antal",
                             "Plantetype",    "Familie",       "Lysforhold",    "Jordbund",
                             "Stoerrelse",    "Blomster",      "Blomstring",    "Plantning",
                             "Vanding",       "Goedning",      "Placering",     "Plantet",
                             "Omplantning_1", "Omplantning_2", "Omplantning_3", "Omplantning_4",
                             "Fjernet",       "Erhvervet_fra", "Pris"};
    const QStringList titles{"Regnr.",        "Plantenavn",    "Latin",         "Antal",
                             "Plantetype",    "Plantefamilie", "Lysforhold",    "Jordbund",
                             "Størrelse",     "Blomster",      "Blomstring",    "Plantning",
                             "Vanding",       "Gødning",       "Placering",     "Plantet",
                             "Omplantning 1", "Omplantning 2", "Omplantning 3", "Omplantning 4",
                             "Fjernet",       "Erhvervet fra", "Pris"};
    QStringList shownFields, shownTitles;
    // The titles come from the model's header data, which is what the view shows, not from the
    // column objects. Comparing whole lists afterwards catches a missing, extra or misplaced
    // column at once.
    for (int i = 0; i < f.DBGrid1->columns()->count(); ++i) {
        shownFields << f.DBGrid1->columns()->column(i)->fieldName();
        shownTitles << f.DBGrid1->model()->headerData(i, Qt::Horizontal).toString();
    }
    EXPECT_EQ(shownFields, fields);
    EXPECT_EQ(shownTitles, titles);
    EXPECT_EQ(f.DBMemo1->dataSource(), dm->PlanteSource);
    EXPECT_EQ(f.DBMemo1->dataField(), "Notater");
    EXPECT_TRUE(f.DBMemo1->readOnly());

    // The keyboard starts in the plant-name search and goes through the panel first.
    EXPECT_TRUE(f.Edit1->hasFocus());
    QStringList order;
    QWidget* at = f.Edit1;
    // Twelve steps, one for each name expected below; Edit1 is the starting point and not in the
    // list.
    for (int i = 0; i < 12; ++i) {
        // The focus chain also links widgets that Tab passes over, such as labels. The loop moves
        // on at least once and then skips those whose policy lacks the TabFocus bit.
        do
            at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus));
        order << at->objectName();
    }
    // The tab order is not the order on screen: "Vis alle" comes before the dates that stand above
    // it, and the buttons run from the bottom one upwards.
    EXPECT_EQ(order, QStringList({"Edit2", "CheckBox1", "DBLookupComboBox1", "DBLookupComboBox2",
                                  "RadioButton1", "DateEdit1", "DateEdit2", "Button1", "Button2",
                                  "Button3", "DBGrid1", "DBMemo1"}));

    // "Columns" is what lets a language file replace the grid's titles through an entry such as
    // DBGrid1.Columns.
    EXPECT_EQ(f.QFormLocalizer1->PropNames(), QStringList({"Caption", "Hint", "Columns"}));
    EXPECT_EQ(f.QFormLocalizer1->Source(), source.get());
    EXPECT_TRUE(f.FormResizer1->ResizeFonts());
    EXPECT_EQ(f.FormResizer1->MinFontSize(), 8);
    EXPECT_EQ(f.FormResizer1->MaxFontSize(), 48);
    EXPECT_EQ(f.EasyFind1->dataSource(), dm->PlanteSource);
    EXPECT_EQ(f.EasyFind1->searchField(), "Plantenavn");
    EXPECT_FALSE(f.EasyFind1->caseSensitive());
    EXPECT_FALSE(f.EasyFind1->allowWildcards());
}

TEST_F(OversigtTest, OpensAtTheRememberedSizeAndRemembersItOnClosing) {
    db::Table& config = *dm->ConfigTable;
    // The size has to be in the table before open(), since the window takes it up while opening.
    // Height and width are separate fields, while QSize takes the width first: 680 and 780 become
    // QSize(780, 680).
    config.edit();
    config.fieldByName("H_Oversigt").setAsInteger(680);
    config.fieldByName("W_Oversigt").setAsInteger(780);
    config.post();

    open();
    EXPECT_EQ(kit::outerSize(form.get()), QSize(780, 680));
    // A size other than the stored one, so that the values read after closing can only come from
    // the close.
    kit::setOuterSize(form.get(), QSize(790, 700));
    form->close();
    EXPECT_EQ(config.fieldByName("H_Oversigt").asInteger(), 700);
    EXPECT_EQ(config.fieldByName("W_Oversigt").asInteger(), 790);
}

// The window's texts, its column titles among them, follow the language; the
// count keeps its own rule.
TEST_F(OversigtTest, TheActiveLanguageTranslatesCaptionsAndColumnTitles) {
    // The current directory belongs to the whole process, so it is kept here and restored for the
    // tests that follow.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(testing_support::makeFolder("program"));
    QFile german("Deutsch.lng");
    ASSERT_TRUE(german.open(QIODevice::WriteOnly));
    // The file is written in a single-byte encoding, with \xDC for Ü and \xDF for ß. The literals
    // are split after these escapes because a hex escape takes in every hex digit that follows:
    // the "be" of "bersicht" would become part of it.
    german.write("[OversigtForm]\r\n"
                 "Caption=\"\xDC"
                 "bersicht\"\r\n"
                 "Button1.Caption=\"\xDC"
                 "bersicht schlie\xDF"
                 "en\"\r\n"
                 "DBGrid1.Columns=\"Nr.,Name,Latein\"\r\n");
    // Closing writes out the buffered text before the language is chosen and the file is read.
    german.close();
    addPlants({{"Rose"}});
    source->SetActiveLanguage(3);

    open();
    EXPECT_EQ(form->caption(), "Übersicht");
    EXPECT_EQ(form->Button1->caption(), "Übersicht schließen");
    const QAbstractItemModel* grid = form->DBGrid1->model();
    // The entry is split at its commas and applied by position: "Nr.", "Name" and "Latein" go to
    // columns 0 to 2, and a column past the end of the list keeps its designed title.
    EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), "Nr.");
    EXPECT_EQ(grid->headerData(2, Qt::Horizontal).toString(), "Latein");
    EXPECT_EQ(grid->headerData(3, Qt::Horizontal).toString(), "Antal"); // not in the file
    EXPECT_EQ(count(), "In alles 1 Pflanzen");

    // The language changes while the window is open, so the same form and the same grid model must
    // return to the designed texts without being opened again.
    source->SetActiveLanguage(-1);
    EXPECT_EQ(form->caption(), "Oversigt");
    EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), "Regnr.");
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), "Plantenavn");
    QDir::setCurrent(previous);
}

// The fonts follow the window's height and the places its width: in a tall or a
// narrow window, and in every language with the shipped language files, every text
// of the panel stays whole inside its control and its box, the count among them;
// the grid and the notes keep the rest of the window.
TEST_F(OversigtTest, EveryTextOfThePanelStaysWholeInTallAndNarrowWindows) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QDir(testing_support::sourceDir()).filePath("resources/lang"));
    addPlants({{"Rose"}, {"Lilje"}, {"Tulipan"}});
    // Measures with the control's current font, so the result follows each font change the resizer
    // makes.
    const auto textWidth = [](const QWidget* control, const QString& text) {
        return QFontMetrics(control->font()).horizontalAdvance(text);
    };
    for (int language = -1; language <= 3; ++language) {
        source->SetActiveLanguage(language);
        open();
        // The pointers belong to the window just opened, so the list is built anew in each round
        // and not used after form.reset().
        const std::vector<std::pair<QWidget*, int>> texts{
            // a control and the room its style takes around the text
            {form->GroupBox1, 12}, {form->GroupBox2, 12}, {form->RadioButton1, 20},
            {form->Button1, 6},    {form->Button2, 6},    {form->Button3, 6},
            {form->Label6, 0},
        };
        // 1290 x 963 is the design size times 1.25 both ways. 1032 x 1150 grows only the height,
        // which enlarges the fonts without widening the controls, and 800 x 770 shrinks only the
        // width. The design size comes last again to show that scaling there and back leaves no
        // drift.
        for (const QSize size : {QSize(1032, 770), QSize(1032, 1150), QSize(1290, 963),
                                 QSize(900, 680), QSize(800, 770), QSize(1032, 770)}) {
            SCOPED_TRACE(testing::Message() << "language " << language << " at " << size.width()
                                            << " x " << size.height());
            kit::setOuterSize(form.get(), size);
            // Lets pending resize and layout events run, so that the measurements below see the
            // final places and fonts.
            QApplication::processEvents();
            for (const auto& [control, chrome] : texts) {
                const QString text = control->property("Caption").toString();
                SCOPED_TRACE(text.toStdString());
                EXPECT_LE(textWidth(control, text) + chrome, control->width());
                EXPECT_LE(control->geometry().right(), control->parentWidget()->width());
            }
            // These labels are checked against their box, from their left edge to the end of the
            // text, and not against their own width.
            for (kit::Label* label :
                 {form->Label1, form->Label2, form->Label4, form->Label3, form->Label5}) {
                SCOPED_TRACE(label->caption().toStdString());
                EXPECT_LE(label->x() + textWidth(label, label->caption()),
                          label->parentWidget()->width());
            }
            EXPECT_GT(form->DBGrid1->x(), form->Panel1->width());
            EXPECT_EQ(form->DBGrid1->geometry().right(), form->DBMemo1->geometry().right());
            // The grid keeps about half the window or more: at least 390 at a width of 800, and
            // 506 at 1032.
            EXPECT_GE(form->DBGrid1->width(), form->width() / 2 - 10);
        }
        EXPECT_EQ(form->Panel1->width(), 191); // back at the design size, as designed
        form.reset();
    }
    source->SetActiveLanguage(-1);
    QDir::setCurrent(previous);
}

} // namespace
