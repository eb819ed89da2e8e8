// The plant list report on its page objects: the design's places, the sub-title
// rules, the selection it prints, the running sum, and where it leaves the table;
// and "Udskriv" of the overview opening its preview.
#include "oversigt_fixture.h"
#include "overview/qr_form.h"
#include "report/layout.h"
#include "report/preview_window.h"
#include "report_pages.h"
#include "seeded_data_folder.h"

#include <gtest/gtest.h>

namespace {

using testing_support::bandNames;
using testing_support::runsOf;
using testing_support::texts;

// Lays out the plant list report and inspects the finished pages: text runs, bands and fills,
// looked up by the name of the control they came from. PlantListTest writes a plants table, opens
// the data module on it, sets a filter where needed and then lays out a TQRForm directly.
// PrintFromOverviewTest instead works the overview's controls, clicks Button2 and takes the
// document from the preview that opens. In both, the state of the plants table at layout time
// decides which plants are printed, so seeding and selecting come before the layout.
int bandCount(const report::Page& page, const char* band) {
    return int(bandNames(page).count(QLatin1String(band)));
}

// Everything but the name has a default, so a test states just the fields it depends on.
// Designated initializers must follow the order of declaration here, so moving a member can stop
// the tests from compiling.
struct SeedPlant {
    QString name;
    QString family = {};
    double price = 0;
    QString type = {};
    QString place = {};
    QDate planted = {};
};

// A data folder whose plants table holds the given plants (numbered from 1), with
// the data module's tables open.
class PlantListTest : public testing_support::SeededDataFolderTest {
protected:
    // Numbers follow the order of the vector, so the first plant gets Regnr 1. Call it before
    // building a TQRForm or touching dm, as it is what opens the data module here.
    void seed(const std::vector<SeedPlant>& garden) {
        testing_support::SeedRows plants("Planter.db");
        int number = 0;
        for (const SeedPlant& p : garden) {
            plants.row()
                .set("Regnr", ++number)
                .set("Plantenavn", p.name)
                .set("Familie", p.family)
                .set("Plantetype", p.type)
                .set("Placering", p.place)
                .set("Plantet", p.planted)
                .set("Pris", plants.money(p.price));
        }
        // The table is written to the folder before the module opens its tables there.
        plants.create(folder);
        openDataModule();
    }
};

TEST_F(PlantListTest, ColumnsStandWhereTheDesignPutsThem) {
    // A single plant with all its fields set gives each column exactly one run, which makes the
    // positions unambiguous.
    seed({{.name = "Rose",
           .family = "Rosaceae",
           .price = 12.5,
           .type = "Busk",
           .place = "Bed",
           .planted = QDate(2010, 4, 5)}});
    TQRForm form;
    // Set before the layout, which turns the label's text into a run on the page.
    form.QRLabel3->text = QStringLiteral("Rosaceae");
    const report::Page page = report::layout(form.QuickRep1).pages.at(0);

    struct Column {
        const char* heading;
        const char* field;
        double left;
        double width;
        QString text;
    };
    // Lefts are measured from the left margin, so 10.0 is added when they are compared. The date
    // and the price are built with the display functions and the current locale instead of fixed
    // strings.
    const Column columns[] = {
        {"QRLabel2", "QRDBText1", 2.6, 36.0, "Rose"},
        {"QRLabel4", "QRDBText2", 41.0, 20.1,
         db::convert::displayText(db::FieldType::Date, QDate(2010, 4, 5))},
        {"QRLabel6", "QRDBText3", 63.5, 29.4, "Rosaceae"},
        {"QRLabel5", "QRDBText4", 95.3, 29.4, "Busk"},
        {"QRLabel7", "QRDBText5", 127.0, 34.7, "Bed"},
        {"QRLabel8", "QRDBText6", 164.0, 20.1, QLocale().toCurrencyString(12.5)},
    };
    // Top margin, title band and heading band add up to 32.8, where the detail line starts; its
    // fields sit 1.3 lower, at 34.1.
    const double detailTop = 10.0 + 16.7 + 6.1;
    for (const Column& c : columns) {
        SCOPED_TRACE(c.field);
        // Guards the [0] on the next line, and also catches a heading printed twice.
        ASSERT_EQ(runsOf(page, c.heading).size(), 1u);
        const report::TextRun& heading = *runsOf(page, c.heading)[0];
        // Headings are checked by where their text starts, fields by their box, since a
        // right-aligned text does not start at the left edge of its box.
        EXPECT_NEAR(heading.origin.x(), 10.0 + c.left, 1e-9);
        EXPECT_NEAR(heading.box.top(), 10.0 + 16.7 + 0.8, 1e-9);
        EXPECT_TRUE(heading.font.bold());
        ASSERT_EQ(runsOf(page, c.field).size(), 1u);
        const report::TextRun& field = *runsOf(page, c.field)[0];
        EXPECT_NEAR(field.box.left(), 10.0 + c.left, 1e-9);
        EXPECT_NEAR(field.box.width(), c.width, 1e-9);
        EXPECT_NEAR(field.box.top(), detailTop + 1.3, 1e-9);
        EXPECT_NEAR(field.box.height(), 4.0, 1e-9);
        EXPECT_EQ(field.text, c.text);
        EXPECT_EQ(field.font.pointSize(), 8);
    }
    // The price is right-aligned in its box.
    const report::TextRun& price = *runsOf(page, "QRDBText6")[0];
    // Start of the text plus its width has to meet the right edge of the box, 194.1.
    EXPECT_NEAR(price.origin.x() + price.textWidth, 10.0 + 164.0 + 20.1, 1e-9);

    const report::TextRun& title = *runsOf(page, "QRLabel1")[0];
    EXPECT_EQ(title.text, QStringLiteral("Havens planter"));
    EXPECT_EQ(title.font.pointSize(), 18);
    EXPECT_TRUE(title.font.bold());
    EXPECT_EQ(title.colour, QColor(0, 0, 128));
    // The middle of the text lies at the middle of the printed width: 10.0 + 190.0 / 2 = 105.0.
    EXPECT_NEAR(title.origin.x() + title.textWidth / 2, 105.0, 1e-9);
    const report::TextRun& subTitle = *runsOf(page, "QRLabel3")[0];
    EXPECT_EQ(subTitle.text, QStringLiteral("Rosaceae"));
    EXPECT_EQ(subTitle.font.pointSize(), 10);
    EXPECT_NEAR(subTitle.box.top(), 10.0 + 9.3, 1e-9);

    ASSERT_EQ(page.fills.size(), 1u);
    EXPECT_EQ(page.fills[0].colour, QColor(192, 192, 192));
    // The grey fill covers the heading band exactly: it starts below the title band at 10.0 + 16.7
    // = 26.7 and ends at 32.8, where the details begin.
    EXPECT_EQ(page.fills[0].rect, QRectF(10.0, 26.7, 190.0, 6.1));

    // The sum under the price column, at the foot of the page.
    const report::TextRun& sum = *runsOf(page, "QRExpr1")[0];
    EXPECT_EQ(sum.text, QStringLiteral("12,50"));
    // The sum's box ends at 194.9, slightly to the right of the price box, which ends at 194.1.
    EXPECT_NEAR(sum.box.right(), 10.0 + 172.2 + 12.7, 1e-9);
    // The box top is at 281.2. With one detail line printed far above, a footer that merely
    // followed the details would miss this.
    EXPECT_NEAR(sum.box.top(), 287.0 - 7.1 + 1.3, 1e-9);
}

TEST_F(PlantListTest, TheSubTitleNamesTheLastSelectionMade) {
    struct Case {
        PlantListSelection selection;
        QString subTitle;
    };
    // The cases fix the precedence: a period with a complete end date beats the type, and the type
    // beats the family. A start text counts only when its flag says it holds a date.
    const Case cases[] = {
        {{}, ""},
        {{.family = "Rosaceae"}, "Rosaceae"},
        {{.family = "Rosaceae", .type = "Busk"}, "Busk"},
        // The period wins while the end date holds a date, also over a family chosen later.
        {{.family = "Rosaceae",
          .startText = "01.04.2010",
          .endText = "30.04.2010",
          .startHoldsDate = true,
          .endHoldsDate = true},
         "01.04.2010  -  30.04.2010"},
        // A start edit with no date, empty or half typed, prints as nothing: its
        // blank places are no date.
        {{.startText = "  .  .    ", .endText = "30.04.2010", .endHoldsDate = true},
         "  -  30.04.2010"},
        {{.startText = "01.0 .    ", .endText = "30.04.2010", .endHoldsDate = true},
         "  -  30.04.2010"},
        // An end date still being typed holds no date.
        {{.family = "Rosaceae", .startText = "01.04.2010", .endText = "30.0"}, "Rosaceae"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plantListSubTitle(c.selection), c.subTitle) << c.subTitle.toStdString();
}

TEST_F(PlantListTest, ListsTheSelectedPlantsAndLeavesTheLastOneCurrent) {
    seed({{.name = "Hunderose", .family = "Rosaceae"},
          {.name = "Tulipan", .family = "Liliaceae"},
          {.name = "Æblerose", .family = "Rosaceae"},
          {.name = "Lilje", .family = "Liliaceae"}});
    // The filter is set on the shared table, not on the report, which prints whatever the table
    // lets through.
    dm->PlanteTable->setFilter(QStringLiteral("Familie = 'Rosaceae'"));
    dm->PlanteTable->setFiltered(true);
    TQRForm form;
    const report::Page page = report::layout(form.QuickRep1).pages.at(0);

    EXPECT_EQ(texts(page, "QRDBText1"), QStringList({"Hunderose", "Æblerose"}));
    // Printing moves the table's cursor. It ends on the last plant that passes the filter, not on
    // Lilje, the last one in the table.
    EXPECT_EQ(dm->PlanteTable->fieldByName("Plantenavn").asString(), QStringLiteral("Æblerose"));
    EXPECT_TRUE(runsOf(page, "QRLabel3").empty()); // no sub-title set
}

TEST_F(PlantListTest, NoPlantSelectedPrintsOneEmptyLineAndASumOfZero) {
    seed({{.name = "Rose", .family = "Rosaceae", .price = 10}});
    // No seeded plant has this family. The table itself still holds Rose at 10, so a sum that
    // ignored the filter would not be zero.
    dm->PlanteTable->setFilter(QStringLiteral("Familie = 'Ingen'"));
    dm->PlanteTable->setFiltered(true);
    TQRForm form;
    const report::Document doc = report::layout(form.QuickRep1);

    ASSERT_EQ(doc.pages.size(), 1u);
    // The detail band is still printed once, but an empty field leaves no text run, hence the
    // empty result for the name.
    EXPECT_EQ(bandCount(doc.pages[0], "QRBand3"), 1);
    EXPECT_TRUE(runsOf(doc.pages[0], "QRDBText1").empty());
    EXPECT_EQ(texts(doc.pages[0], "QRExpr1"), QStringList({"0,00"}));
}

TEST_F(PlantListTest, EachFooterShowsTheSumSoFarInDanishSeparators) {
    std::vector<SeedPlant> garden;
    // 60 plants are enough to fill more than one page, and the total passes 1000, so the thousands
    // separator is tested along with the decimal comma.
    for (int i = 0; i < 59; ++i)
        garden.push_back({.name = QStringLiteral("Plante %1").arg(i), .price = 20});
    garden.push_back({.name = QStringLiteral("Dyr plante"), .price = 54.5});
    seed(garden);
    TQRForm form;
    const report::Document doc = report::layout(form.QuickRep1);

    ASSERT_EQ(doc.pages.size(), 2u);
    // How many lines fit is read from the layout instead of being fixed here. If 40 lines fitted,
    // the first footer would have to show 40 * 20, "800,00".
    const int onFirst = bandCount(doc.pages[0], "QRBand3");
    EXPECT_EQ(onFirst + bandCount(doc.pages[1], "QRBand3"), 60);
    EXPECT_EQ(texts(doc.pages[0], "QRExpr1"),
              QStringList({QLocale().toString(onFirst * 20.0, 'f', 2)}));
    // 59 * 20 + 54.5
    EXPECT_EQ(texts(doc.pages[1], "QRExpr1"), QStringList({"1.234,50"}));
    // Title on the first page only, headings on both.
    EXPECT_EQ(bandCount(doc.pages[0], "QRBand1"), 1);
    EXPECT_EQ(bandCount(doc.pages[1], "QRBand1"), 0);
    EXPECT_EQ(bandCount(doc.pages[1], "QRBand2"), 1);
}

TEST_F(PlantListTest, ANameWiderThanItsBoxKeepsTheWordsThatFit) {
    seed({{.name = "Rosa 'Gertrude Jekyll' Austin engelsk buskrose med stærk duft"}});
    TQRForm form;
    const report::Page page = report::layout(form.QuickRep1).pages.at(0);
    const report::TextRun& name = *runsOf(page, "QRDBText1").at(0);
    // The added space proves that the cut falls between words: a text cut inside a word is not
    // followed by a space in the full name, and neither is the uncut name.
    EXPECT_TRUE(QStringLiteral("Rosa 'Gertrude Jekyll' Austin engelsk buskrose med stærk duft")
                    .startsWith(name.text + u' '))
        << name.text.toStdString();
    // 36.0 is the width of the name's box in the column table above.
    EXPECT_LE(name.textWidth, 36.0);
    // "Rosa" alone has 4 characters, so more than the first word has to survive.
    EXPECT_GT(name.text.size(), 4);
}

// "Udskriv" in the overview: the preview of the selection with its sub-title.
class PrintFromOverviewTest : public OversigtTest {};

TEST_F(PrintFromOverviewTest, UdskrivPreviewsTheChosenFamilyUnderItsName) {
    addToList(*dm->FamilieTable, "Familie", {"Liliaceae", "Rosaceae"});
    addPlants({{.name = "Hunderose", .family = "Rosaceae"},
               {.name = "Tulipan", .family = "Liliaceae"},
               {.name = "Æblerose", .family = "Rosaceae"}});
    TOversigtForm& window = open();
    choose(window.DBLookupComboBox1, QStringLiteral("Rosaceae"));

    report::Document shown;
    // Registered before the click on Button2, because the preview is read and closed while that
    // click is still being handled.
    onModal([&](QWidget* modal) {
        auto* preview = qobject_cast<report::PreviewWindow*>(modal);
        ASSERT_NE(preview, nullptr);
        shown = preview->document();
        preview->close();
    });
    QTest::mouseClick(window.Button2, Qt::LeftButton);

    ASSERT_EQ(shown.pages.size(), 1u);
    const report::Page& page = shown.pages[0];
    EXPECT_EQ(texts(page, "QRLabel1"), QStringList({"Havens planter"}));
    EXPECT_EQ(texts(page, "QRLabel3"), QStringList({"Rosaceae"}));
    EXPECT_EQ(texts(page, "QRDBText1"), QStringList({"Hunderose", "Æblerose"}));
    // The grid shows the last plant printed as the current one.
    EXPECT_EQ(current(), QStringLiteral("Æblerose"));
    // Row 1 is the second of the two Rosaceae rows, so the grid has followed the table's cursor to
    // the last plant printed.
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 1);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(PrintFromOverviewTest, TheSubTitleReadsTheSelectionControlsAsTheyStand) {
    addToList(*dm->FamilieTable, "Familie", {"Liliaceae", "Rosaceae"});
    addPlants({{.name = "Hunderose", .family = "Rosaceae", .planted = QDate(2021, 4, 5)},
               {.name = "Tulipan", .family = "Liliaceae", .planted = QDate(2021, 4, 20)},
               {.name = "Æblerose", .family = "Rosaceae", .planted = QDate(2021, 6, 1)}});
    TOversigtForm& window = open();
    // Registers a fresh handler on each call, so it can be used after each change of selection. If
    // no preview delivered a page, at(0) throws and the test fails there.
    const auto printed = [&window] {
        report::Document shown;
        onModal([&shown](QWidget* modal) {
            auto* preview = qobject_cast<report::PreviewWindow*>(modal);
            ASSERT_NE(preview, nullptr);
            shown = preview->document();
            preview->close();
        });
        QTest::mouseClick(window.Button2, Qt::LeftButton);
        return shown.pages.at(0);
    };
    const auto dateText = [](const QDate& date) {
        return date.toString(kit::DateEdit::dateFormat());
    };

    // A period, then a family: the family's plants under the period the date edits
    // still show.
    typeDate(window.DateEdit1, QDate(2021, 4, 1));
    // Leaves the start edit before the end date is typed.
    QTest::keyClick(window.DateEdit1, Qt::Key_Tab);
    typeDate(window.DateEdit2, QDate(2021, 4, 30));
    choose(window.DBLookupComboBox1, QStringLiteral("Rosaceae"));
    report::Page page = printed();
    // Rows and sub-title come from different controls here: the family chosen last picks the
    // plants, while the sub-title still shows the period. Æblerose, planted on 1 June, is
    // therefore listed under April.
    EXPECT_EQ(texts(page, "QRLabel3"),
              QStringList({dateText({2021, 4, 1}) + "  -  " + dateText({2021, 4, 30})}));
    EXPECT_EQ(texts(page, "QRDBText1"), QStringList({"Hunderose", "Æblerose"}));

    // "Vis alle": every plant, no sub-title.
    QTest::mouseClick(window.RadioButton1, Qt::LeftButton, {}, QPoint(5, 5));
    // "Vis alle" also has to empty both date edits: a date left in the end edit would still give a
    // sub-title, and the next step relies on an empty start.
    page = printed();
    EXPECT_TRUE(runsOf(page, "QRLabel3").empty());
    EXPECT_EQ(texts(page, "QRDBText1"), QStringList({"Hunderose", "Tulipan", "Æblerose"}));

    // An end date with no start date: the empty start prints as nothing, not as the
    // blank places the edit shows.
    typeDate(window.DateEdit2, QDate(2021, 4, 30));
    // Makes sure the case means something: the empty edit does display characters, so leaving them
    // out of the sub-title is a real requirement.
    ASSERT_NE(window.DateEdit1->displayText(), QString());
    page = printed();
    EXPECT_EQ(texts(page, "QRLabel3"), QStringList({"  -  " + dateText({2021, 4, 30})}));
    // With no start the period is open backwards: both April plants are in, and Æblerose from 1
    // June is out.
    EXPECT_EQ(texts(page, "QRDBText1"), QStringList({"Hunderose", "Tulipan"}));
    EXPECT_TRUE(dialogs->messages.empty());
}

} // namespace
