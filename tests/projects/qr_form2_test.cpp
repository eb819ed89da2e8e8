// The project list report on its page objects: the design's places, the sub-title
// by language and radio button, one line per material after its project, empty
// lines where there is nothing, and where it leaves the two tables.
#include "projects/qr_form2.h"
#include "report/layout.h"
#include "report_pages.h"
#include "seeded_data_folder.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using testing_support::bandNames;
using testing_support::runsOf;
using testing_support::texts;

struct SeedProject {
    QString work;
    QString planned = QStringLiteral("Nej");
    QString place = {};
    QDate begun = {};
    QDate finished = {};
};

// The project number must lie between 1 and the number of projects given to seed(), because seed()
// looks up the project's name with it and checks no bounds.
struct SeedMaterial {
    int project; // 1-based number of the project
    QString name;
    int count = 1;
    double price = 0;
    QString dealer = {};
};

class ProjectListTest : public testing_support::SeededDataFolderTest {
protected:
    // Fills both tables and then opens the data module on them. The tests that print call it
    // before they create TQRForm2, as the report reads its rows from those tables.
    void seed(const std::vector<SeedProject>& projects,
              const std::vector<SeedMaterial>& materials = {}) {
        testing_support::SeedRows projectRows("Zudev.DB");
        for (std::size_t i = 0; i < projects.size(); ++i) {
            const SeedProject& p = projects[i];
            // A project's number is its place in the list plus one, so the third project gets
            // Regnr 3, which is the number a SeedMaterial must give to belong to it.
            projectRows.row()
                .set("Regnr", int(i) + 1)
                .set("Arbejdet", p.work)
                .set("Planlagt", p.planned)
                .set("Placering", p.place)
                .set("Datostart", p.begun)
                .set("Datoslut", p.finished);
        }
        testing_support::SeedRows materialRows("Materialer.db");
        for (const SeedMaterial& m : materials) {
            // A material row repeats both the number and the name of its project. The name is
            // taken from the project list so that the two cannot disagree: project = 3 reads
            // projects[2] and stores "Terrasse" in the test with three projects.
            materialRows.row()
                .set("Regnr", m.project)
                .set("Arbejdet", projects[std::size_t(m.project - 1)].work)
                .set("Materialer", m.name)
                .set("Antal", m.count)
                .set("Pris", materialRows.money(m.price))
                .set("Forhandler", m.dealer);
        }
        // Both tables are created before the data module opens, also when a list is empty, so
        // seed({}) still gives two tables, with no rows in them.
        projectRows.create(folder);
        materialRows.create(folder);
        openDataModule();
    }
};

// Needs no seeded rows and no form: the sub-title depends on the two arguments alone.
TEST_F(ProjectListTest, TheSubTitleFollowsTheLanguageAndTheRadioButton) {
    using S = ProjectSelection;
    struct Case {
        int language;
        S selection;
        QString subTitle;
    };
    // Languages -1, 1 and 2 give the Danish texts. Language 0 has a text of its own for Planned
    // and falls back to Danish for the other two, while 3 translates all three. The numbers 4 and
    // -2 give an empty sub-title, and so does the selection None.
    const Case cases[] = {
        {-1, S::Planned, "Planlagte arbejder"},
        {-1, S::Finished, "Afsluttede arbejder"},
        {-1, S::All, "Alle haveanlæg"},
        {1, S::Planned, "Planlagte arbejder"},
        {2, S::All, "Alle haveanlæg"},
        {0, S::Planned, "Planned projects"},
        {0, S::Finished, "Afsluttede arbejder"},
        {0, S::All, "Alle haveanlæg"},
        {3, S::Planned, "Geplante Arbeiten"},
        {3, S::Finished, "Beendigte Arbeiten"},
        {3, S::All, "Alle Gartenanlage"},
        {-1, S::None, ""},
        {3, S::None, ""},
        {4, S::Planned, ""},
        {-2, S::All, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(projectListSubTitle(c.language, c.selection), c.subTitle)
            << c.language << " " << int(c.selection);
}

TEST_F(ProjectListTest, ColumnsStandWhereTheDesignPutsThem) {
    // One project and one material with every field filled, so that each item prints exactly one
    // run and can be looked up by its name below.
    seed(
        {{.work = "Stenbed", .place = "Forhaven", .begun = {2011, 5, 1}, .finished = {2011, 6, 2}}},
        {{.project = 1, .name = "Granitsten", .count = 3, .price = 12.5, .dealer = "Bauhaus"}});
    TQRForm2 form;
    // The page is copied out because the document is a temporary that is gone after this
    // statement, while the runs looked up below are read from the page.
    const report::Page page = report::layout(form.QuickRep1).pages.at(0);
    EXPECT_EQ(bandNames(page), QStringList({"QRBand1", "QRBand2", "QRBand3", "QRSubDetail1"}));

    // The expected dates go through the database layer's own display conversion, so the test holds
    // for whatever date format that uses.
    const auto date = [](QDate d) { return db::convert::displayText(db::FieldType::Date, d); };
    struct Place {
        const char* item;
        double left;
        double width; // 0: a heading
        QString text;
    };
    // Places are in millimetres from the left margin, which is 10 mm wide: QRDBText1 at 2.6 must
    // land at 12.6 on the page, and the material's count in QRDBText5 at 19.3, indented under its
    // project.
    const Place places[] = {
        {"QRLabel2", 2.6, 0, "Haveanlæg"},
        {"QRLabel4", 50.3, 0, "Begyndt"},
        {"QRLabel5", 68.8, 0, "Afsluttet"},
        {"QRLabel6", 87.3, 0, "Placering"},
        {"QRDBText1", 2.6, 45.2, "Stenbed"},
        {"QRDBText2", 50.3, 16.1, date({2011, 5, 1})},
        {"QRDBText3", 68.8, 16.1, date({2011, 6, 2})},
        {"QRDBText4", 87.3, 77.0, "Forhaven"},
        {"QRDBText5", 9.3, 6.9, "3"},
        {"QRDBText6", 19.8, 54.5, "Granitsten"},
        {"QRDBText7", 79.4, 63.8, "Bauhaus"},
        // The unit price, not the line total.
        {"QRDBText8", 146.8, 17.5, QLocale().toCurrencyString(12.5)},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.item);
        // Must stop the test when it fails, since the next line takes the first run without
        // looking.
        ASSERT_EQ(runsOf(page, p.item).size(), 1u);
        const report::TextRun& run = *runsOf(page, p.item)[0];
        EXPECT_EQ(run.text, p.text);
        // A field is checked by its box, with the width and the 4 mm height of the design. A
        // heading has no width in the table, so only the start of its text and its bold type are
        // checked.
        if (p.width > 0) {
            EXPECT_NEAR(run.box.left(), 10.0 + p.left, 1e-9);
            EXPECT_NEAR(run.box.width(), p.width, 1e-9);
            EXPECT_NEAR(run.box.height(), 4.0, 1e-9);
        } else {
            EXPECT_NEAR(run.origin.x(), 10.0 + p.left, 1e-9);
            EXPECT_TRUE(run.font.bold());
        }
    }
    const report::TextRun& price = *runsOf(page, "QRDBText8")[0];
    // The price is right-aligned, so the end of its text is what stays fixed: 10 + 146.8 + 17.5 =
    // 174.3 mm, however many digits it has.
    EXPECT_NEAR(price.origin.x() + price.textWidth, 10.0 + 146.8 + 17.5, 1e-9);
    EXPECT_EQ(texts(page, "QRLabel1"), QStringList({"Havens anlæg"}));
    EXPECT_EQ(page.fills.size(), 1u); // the silver headings, nothing else
}

TEST_F(ProjectListTest, EachProjectIsFollowedByItsMaterialsOrOneEmptyLine) {
    // Hæk, project 2, gets no material on purpose. It stands between two projects that have some,
    // so a line left over from Stenbed or taken from Terrasse would show up.
    seed({{.work = "Stenbed"}, {.work = "Hæk"}, {.work = "Terrasse"}},
         {{.project = 1, .name = "Granitsten"},
          {.project = 1, .name = "Grus"},
          {.project = 1, .name = "Muld"},
          {.project = 3, .name = "Fliser"},
          {.project = 3, .name = "Sand"}});
    TQRForm2 form;
    const report::Page page = report::layout(form.QuickRep1).pages.at(0);

    // The title and the headings are cut off the front. What remains is three project bands and 3
    // + 1 + 2 = 6 material bands, the single one being the empty line under Hæk.
    EXPECT_EQ(bandNames(page).mid(2),
              QStringList({"QRBand3", "QRSubDetail1", "QRSubDetail1", "QRSubDetail1", "QRBand3",
                           "QRSubDetail1", "QRBand3", "QRSubDetail1", "QRSubDetail1"}));
    EXPECT_EQ(texts(page, "QRDBText1"), QStringList({"Stenbed", "Hæk", "Terrasse"}));
    // Five texts for six material bands: the empty line prints its band but no text run.
    EXPECT_EQ(texts(page, "QRDBText6"),
              QStringList({"Granitsten", "Grus", "Muld", "Fliser", "Sand"}));

    // Afterwards the projects stand on the last one, the materials on its materials.
    EXPECT_EQ(dm->HaveTable->fieldByName("Arbejdet").asString(), QStringLiteral("Terrasse"));
    // The materials table shows the rows of the current project only, so the count is 2, Fliser
    // and Sand, and not the 5 seeded.
    EXPECT_EQ(dm->MaterialeTable->recordCount(), 2);
    EXPECT_EQ(dm->MaterialeTable->fieldByName("Materialer").asString(), QStringLiteral("Sand"));
}

TEST_F(ProjectListTest, AFilterInForceListsOnlyItsProjects) {
    seed({{.work = "Stenbed", .planned = "Ja"},
          {.work = "Hæk"},
          {.work = "Terrasse", .planned = "Ja"}});
    // Set after seed(), which opens the data module that owns the table. Hæk keeps the default
    // "Nej" and falls outside the filter.
    dm->HaveTable->setFilter(QStringLiteral("Planlagt = 'Ja'"));
    dm->HaveTable->setFiltered(true);
    TQRForm2 form;
    // None gives an empty sub-title, and a label with an empty text must leave no run on the page,
    // as the last check shows.
    form.QRLabel3->text = projectListSubTitle(-1, ProjectSelection::None);
    const report::Page page = report::layout(form.QuickRep1).pages.at(0);
    EXPECT_EQ(texts(page, "QRDBText1"), QStringList({"Stenbed", "Terrasse"}));
    EXPECT_TRUE(runsOf(page, "QRLabel3").empty());
}

TEST_F(ProjectListTest, NoProjectPrintsOneEmptyProjectAndOneEmptyMaterialLine) {
    seed({});
    TQRForm2 form;
    const report::Document doc = report::layout(form.QuickRep1);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(bandNames(doc.pages[0]),
              QStringList({"QRBand1", "QRBand2", "QRBand3", "QRSubDetail1"}));
    // The two bands are printed, but a field without a row behind it adds no run.
    EXPECT_TRUE(runsOf(doc.pages[0], "QRDBText1").empty());
    EXPECT_TRUE(runsOf(doc.pages[0], "QRDBText6").empty());
}

TEST_F(ProjectListTest, ALongListHasItsTitleOnceAndHeadingsOnEveryPage) {
    std::vector<SeedProject> projects;
    std::vector<SeedMaterial> materials;
    // One material per project makes 60 lines below the headings, more than one page holds but few
    // enough for two.
    for (int i = 1; i <= 30; ++i) {
        projects.push_back({.work = QStringLiteral("Anlæg %1").arg(i)});
        materials.push_back({.project = i, .name = QStringLiteral("Sten")});
    }
    // A name wider than its box keeps the words that fit; the line stays one line.
    projects[0].work =
        QStringLiteral("Nyt stenbed med granitkantsten og bunddække langs indkørslen");
    // Comes after the long name is put in, as the rows are written here. That name belongs to
    // project 1, so it is the first QRDBText1 on the first page.
    seed(projects, materials);
    TQRForm2 form;
    const report::Document doc = report::layout(form.QuickRep1);

    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(bandNames(doc.pages[0]).mid(0, 2), QStringList({"QRBand1", "QRBand2"}));
    EXPECT_EQ(bandNames(doc.pages[1]).front(), QStringLiteral("QRBand2"));
    EXPECT_EQ(bandNames(doc.pages[1]).count("QRBand1"), 0);
    // Adding up both pages shows that the page break neither drops a project nor prints one twice.
    EXPECT_EQ(bandNames(doc.pages[0]).count("QRBand3") + bandNames(doc.pages[1]).count("QRBand3"),
              30);

    const report::TextRun& longName = *runsOf(doc.pages[0], "QRDBText1").at(0);
    // The space after the printed text proves two things at once: the name was cut, and the cut
    // fell between two words.
    EXPECT_TRUE(projects[0].work.startsWith(longName.text + u' ')) << longName.text.toStdString();
    EXPECT_LE(longName.textWidth, 45.2);
    // Band 2 is the first project line, after the title and the headings. Its height is still the
    // 6.6 mm of the design, so the long name did not make it grow.
    EXPECT_NEAR(doc.pages[0].bands[2].rect.height(), 6.6, 1e-9);
}

} // namespace
