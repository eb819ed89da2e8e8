// The layout stage on page objects: where items land, what of a text is printed,
// how bands go onto pages, running sums, empty data sets and sub-detail rows.
#include "kit/fonts.h"
#include "report/layout.h"
#include "report/mask_format.h"
#include "report/text_fit.h"
#include "report_fixture.h"

namespace {

using db::FieldType;
using report::Align;
using report::BandKind;

// The rows in the tests give their values by position, so a change of order here must be made in
// each of those lists too.
const std::vector<db::FieldDef> kPlantFields = {{"Regnr", FieldType::Integer},
                                                {"Plantenavn", FieldType::String},
                                                {"Plantet", FieldType::Date},
                                                {"Pris", FieldType::Currency}};

// A list like the plant list: title, silver headings, one line per plant, the sum of
// the prices at the foot of every page.
struct PlantList {
    // Holds bands that point at the table given to the constructor, so that table must outlive the
    // layout.
    report::Report report;
    report::Band* detail = nullptr;

    explicit PlantList(db::Table* plants) {
        // The type for items that name no font of their own. The test of firstLineThatFits
        // measures with the same font.
        report.font = kit::designFont(QStringLiteral("Arial"), 8);
        // The heights decide how many lines fit: below the 10 mm margin, the title and the
        // headings take 16.7 + 6.1 mm, so the first line of page one starts at 32.8.
        auto& title = report.addBand(BandKind::Title, QStringLiteral("Title"), 16.7);
        report.addCentredLabel(title, QStringLiteral("Heading"), 1.3,
                               QStringLiteral("Havens planter"),
                               kit::designFont(QStringLiteral("Arial"), 18, kit::Bold));
        auto& headers = report.addBand(BandKind::ColumnHeader, QStringLiteral("Headers"), 6.1);
        headers.colour = Qt::lightGray;
        report.addLabel(headers, QStringLiteral("NameHeading"), 2.6, 0.8,
                        QStringLiteral("Plantenavn"));
        detail = &report.addBand(BandKind::Detail, QStringLiteral("Detail"), 6.6);
        detail->dataSet = plants;
        // Without this flag an empty table would not be sure of its one blank line, which the test
        // of the empty data set counts on.
        detail->printWhenEmpty = true;
        report.addField(*detail, QStringLiteral("Name"), 2.6, 1.3, 36.0, 4.0,
                        QStringLiteral("Plantenavn"));
        report.addField(*detail, QStringLiteral("Planted"), 41.0, 1.3, 20.1, 4.0,
                        QStringLiteral("Plantet"));
        report.addField(*detail, QStringLiteral("Price"), 164.0, 1.3, 20.1, 4.0,
                        QStringLiteral("Pris"), Align::Right);
        auto& footer = report.addBand(BandKind::PageFooter, QStringLiteral("Footer"), 7.1);
        // The box ends at 172.2 + 12.7 = 184.9 mm inside the margin. That right edge is the fixed
        // one: a longer sum moves the left edge.
        report.addSum(footer, QStringLiteral("Sum"), 172.2, 1.3, 12.7, 4.0, QStringLiteral("Pris"),
                      QStringLiteral("###,##0.00"));
    }
};

class LayoutTest : public ReportTest {
protected:
    // Numbers and prices both run from 1 to count, so the prices of the first n rows add up to n(n
    // + 1) / 2. The table is returned open, ready for the layout; a count of 0 gives a table
    // without rows.
    std::unique_ptr<db::Table> plants(int count, const QString& name = QStringLiteral("Rose")) {
        std::vector<std::vector<QVariant>> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({i, name, QDate(2010, 4, 5), money(i)});
        auto table = openTable(QStringLiteral("Planter.db"), kPlantFields, {"Regnr"}, rows);
        table->open();
        return table;
    }
};

TEST_F(LayoutTest, ItemsStandAtTheirMillimetresInsideTheMargins) {
    auto table = plants(1);
    PlantList list(table.get());
    const report::Document doc = report::layout(list.report);

    ASSERT_EQ(doc.pages.size(), 1u);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(bandNames(page), QStringList({"Title", "Headers", "Detail", "Footer"}));

    const report::TextRun& name = onlyRun(page, "Name");
    // The left margin of 10 mm plus the field's 2.6.
    EXPECT_DOUBLE_EQ(name.box.left(), 12.6);
    EXPECT_DOUBLE_EQ(name.box.width(), 36.0);
    // The bands stack from the top margin down: 10 + 16.7 + 6.1 puts the line at 32.8, and the
    // field stands 1.3 lower, at 34.1.
    EXPECT_DOUBLE_EQ(name.box.top(), 10.0 + 16.7 + 6.1 + 1.3);
    EXPECT_DOUBLE_EQ(name.box.height(), 4.0);
    EXPECT_DOUBLE_EQ(name.origin.x(), 12.6);
    // Every text here fits its box: nothing needs clipping when painted.
    for (const report::TextRun& run : page.texts)
        EXPECT_FALSE(run.overflows) << run.item.toStdString();

    // Right-aligned: the text ends at the box's right edge.
    const report::TextRun& price = onlyRun(page, "Price");
    EXPECT_DOUBLE_EQ(price.box.left(), 174.0);
    // Only the end of the text is fixed, so the start is worked back from the measured width. That
    // measurement is the reason for a tolerance here.
    EXPECT_NEAR(price.origin.x() + price.textWidth, 174.0 + 20.1, 1e-9);
    EXPECT_EQ(price.text, QLocale().toCurrencyString(1.0));

    // Centred across the band's printable width.
    const report::TextRun& heading = onlyRun(page, "Heading");
    EXPECT_DOUBLE_EQ(heading.box.left(), 10.0);
    // The page is 210 mm wide with 10 mm margins on both sides, which leaves 190 mm and puts the
    // middle at 105.
    EXPECT_DOUBLE_EQ(heading.box.width(), 190.0);
    EXPECT_NEAR(heading.origin.x() + heading.textWidth / 2, 105.0, 1e-9);

    // The headings band is filled with its colour; white bands are left to the paper.
    ASSERT_EQ(page.fills.size(), 1u);
    // The headings start right under the title, at 10 + 16.7 = 26.7 mm, and their colour spans the
    // full printable width, not just the labels.
    EXPECT_EQ(page.fills[0].rect, QRectF(10.0, 26.7, 190.0, 6.1));
    EXPECT_EQ(page.fills[0].colour, QColor(Qt::lightGray));

    // The footer stands at the foot of the printable area.
    EXPECT_DOUBLE_EQ(page.bands.back().rect.bottom(), 287.0);
}

TEST_F(LayoutTest, ATextKeepsTheWordsThatFitOnItsOneLine) {
    const QFont font = kit::designFont(QStringLiteral("Arial"), 8);
    report::TextMeasure measure;
    // The width of the Name field in PlantList.
    const double box = 36.0;

    const QString longName = QStringLiteral("Rosa canina Lykkefund hybrid alba plena");
    const QString kept = report::firstLineThatFits(longName, box, font, measure);
    ASSERT_FALSE(kept.isEmpty());
    // The space must follow in the full name, so no word is cut in two.
    EXPECT_TRUE(longName.startsWith(kept + u' ')) << kept.toStdString();
    EXPECT_LE(measure.width(font, kept), box);
    // Finds the end of the next word. Had "Rosa canina Lykkefund" been kept, its 21 characters end
    // at the space, the search starts at 22 and stops at 28, after "hybrid". A result of -1 means
    // the next word is the last, and the whole name is measured.
    const qsizetype nextWordEnd = longName.indexOf(u' ', kept.size() + 1);
    // With one more word the text is too wide, which proves that the kept words are the most that
    // fit and not merely some that do.
    EXPECT_GT(measure.width(font, longName.left(nextWordEnd < 0 ? longName.size() : nextWordEnd)),
              box);

    struct Case {
        QString text;
        QString printed;
    };
    // A line break ends the text even when more would fit, and of "\r\n" neither character is left
    // behind. An empty text stays empty.
    const Case cases[] = {
        {QStringLiteral("Kort navn"), QStringLiteral("Kort navn")},
        {QStringLiteral("Første linje\nanden linje"), QStringLiteral("Første linje")},
        {QStringLiteral("Første\r\nanden"), QStringLiteral("Første")},
        // One word wider than the box is kept whole; the box clips it.
        {QStringLiteral("Rhododendronhybridernesfarvestrålendeblomster er"),
         QStringLiteral("Rhododendronhybridernesfarvestrålendeblomster")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report::firstLineThatFits(c.text, box, font, measure), c.printed)
            << c.text.toStdString();
}

// A word wider than its box prints the letters that show whole between the box's
// edges, and the run holds just those: the box's side the text is aligned to keeps
// its letters, a box reaching past the printable width ends there.
TEST_F(LayoutTest, AWordWiderThanItsBoxPrintsTheLettersThatShowWhole) {
    const QString word = QStringLiteral("Rhododendronhybridernesfarvestrålendeblomster");
    auto table = plants(1, word + QStringLiteral(" rød"));
    const QFont font = kit::designFont(QStringLiteral("Arial"), 8);
    report::TextMeasure measure;
    struct Case {
        const char* what;
        double left;
        double width;
        Align alignment;
        double shownLeft; // the edges the page shows, from the paper's left edge
        double shownRight;
    };
    const Case cases[] = {
        {"left-aligned", 2.6, 36.0, Align::Left, 12.6, 48.6},
        {"right-aligned", 2.6, 36.0, Align::Right, 12.6, 48.6},
        {"centred", 2.6, 36.0, Align::Center, 12.6, 48.6},
        {"past the printable width", 160.0, 60.0, Align::Left, 170.0, 200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        report::Report r;
        r.font = font;
        auto& detail = r.addBand(BandKind::Detail, QStringLiteral("Detail"), 6.6);
        detail.dataSet = table.get();
        r.addField(detail, QStringLiteral("Name"), c.left, 1.3, c.width, 4.0,
                   QStringLiteral("Plantenavn"), c.alignment);
        const report::Page page = report::layout(r).pages.at(0);

        const report::TextRun& name = onlyRun(page, "Name");
        ASSERT_FALSE(name.text.isEmpty());
        ASSERT_TRUE(word.contains(name.text)) << name.text.toStdString();
        ASSERT_LT(name.text.size(), word.size());
        EXPECT_FALSE(name.overflows); // nothing left for a renderer to cut off
        EXPECT_GE(name.origin.x(), c.shownLeft - 1e-6);
        EXPECT_LE(name.origin.x() + name.textWidth, c.shownRight + 1e-6);
        EXPECT_NEAR(name.textWidth, measure.width(font, name.text), 1e-9);
        // The letters stand where they stood in the whole word: one more letter on
        // either side would reach past an edge.
        const qsizetype from = word.indexOf(name.text);
        const double wordLeft = name.origin.x() - measure.width(font, word.left(from));
        const double wordWidth = measure.width(font, word);
        if (c.alignment == Align::Left) {
            EXPECT_NEAR(wordLeft, 10.0 + c.left, 1e-6);
        } else if (c.alignment == Align::Right) {
            EXPECT_NEAR(wordLeft + wordWidth, 10.0 + c.left + c.width, 1e-6);
        }
        if (from > 0) {
            EXPECT_LT(wordLeft + measure.width(font, word.left(from - 1)), c.shownLeft);
        }
        const qsizetype to = from + name.text.size();
        if (to < word.size()) {
            EXPECT_GT(wordLeft + measure.width(font, word.left(to + 1)), c.shownRight);
        }
        EXPECT_EQ(from == 0, c.alignment == Align::Left);
        EXPECT_DOUBLE_EQ(page.bands[0].rect.height(), 6.6); // the band did not grow
    }
}

TEST_F(LayoutTest, TwoPagesCarryHeadingsAndARunningSumInEveryFooter) {
    const int count = 50;
    auto table = plants(count);
    PlantList list(table.get());
    const report::Document doc = report::layout(list.report);

    ASSERT_EQ(doc.pages.size(), 2u);
    const report::Page& first = doc.pages[0];
    const report::Page& second = doc.pages[1];
    EXPECT_EQ(bandNames(first).mid(0, 2), QStringList({"Title", "Headers"}));
    EXPECT_EQ(bandNames(second).front(), QStringLiteral("Headers"));
    EXPECT_EQ(bandNames(first).back(), QStringLiteral("Footer"));
    EXPECT_EQ(bandNames(second).back(), QStringLiteral("Footer"));

    // The first page is full: its last line ends above the footer, one more would not.
    const int onFirst = int(bandNames(first).count("Detail"));
    // The band before the footer is the last plant line of the page.
    const QRectF lastLine = first.bands[first.bands.size() - 2].rect;
    const QRectF footer = first.bands.back().rect;
    EXPECT_LE(lastLine.bottom(), footer.top() + 1e-9);
    // The footer's top is at 287 - 7.1 = 279.9 mm. From 32.8, 37 lines of 6.6 mm end at 277.0, and
    // one more would end at 283.6, inside the footer.
    EXPECT_GT(lastLine.bottom() + 6.6, footer.top());
    // The remaining lines are all on page two, so the break loses and repeats none.
    EXPECT_EQ(onFirst + int(bandNames(second).count("Detail")), count);

    // Prices 1..n: the first footer sums the first page, the second the whole list.
    const double firstSum = onFirst * (onFirst + 1) / 2.0;
    EXPECT_EQ(onlyRun(first, "Sum").text, report::formatMasked(firstSum, "###,##0.00"));
    // The sum is carried on from page to page: 50 × 51 / 2 = 1275. The mask has a comma for
    // thousands and a point for decimals, but the text comes out with the separators of the
    // locale.
    EXPECT_EQ(onlyRun(second, "Sum").text, QStringLiteral("1.275,00"));

    // The report leaves the table on its last row.
    EXPECT_EQ(table->fieldByName("Regnr").asInteger(), count);
}

TEST_F(LayoutTest, AnEmptyDataSetPrintsOneEmptyDetailBandAndASumOfZero) {
    auto table = plants(0);
    PlantList list(table.get());
    const report::Document doc = report::layout(list.report);

    ASSERT_EQ(doc.pages.size(), 1u);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(bandNames(page), QStringList({"Title", "Headers", "Detail", "Footer"}));
    EXPECT_TRUE(runsOf(page, "Name").empty());
    EXPECT_TRUE(runsOf(page, "Price").empty());
    // The sum of no rows is printed as a zero, unlike the fields of the empty line, which print
    // nothing.
    EXPECT_EQ(onlyRun(page, "Sum").text, QStringLiteral("0,00"));
}

TEST_F(LayoutTest, TheSumBoxWidensFromItsRightEdgeToFitItsText) {
    // Three prices of 400000000.25 add up to 1200000000.75, whose text is too wide for the 12.7 mm
    // box. The quarters also show that the decimals survive at this size.
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= 3; ++i)
        rows.push_back({i, QStringLiteral("Eg"), QDate(2010, 4, 5), money(400000000.25)});
    auto table = openTable(QStringLiteral("Planter.db"), kPlantFields, {"Regnr"}, rows);
    table->open();
    PlantList list(table.get());
    const report::TextRun& sum = onlyRun(report::layout(list.report).pages.at(0), "Sum");

    EXPECT_EQ(sum.text, QStringLiteral("1.200.000.000,75"));
    EXPECT_GT(sum.box.width(), 12.7);
    // The right edge stays at 194.9 mm, so the sum keeps its place under the prices and grows to
    // the left.
    EXPECT_NEAR(sum.box.right(), 10.0 + 172.2 + 12.7, 1e-9);
    EXPECT_NEAR(sum.origin.x(), sum.box.left(), 1e-9);
}

// A band with an order of its rows prints them in that order, page after page,
// also when pages are laid out out of order, and leaves the table on the last row
// printed.
TEST_F(LayoutTest, ABandsRowOrderRunsOverPagesLaidOutInAnyOrder) {
    const int count = 9000;
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, QStringLiteral("Rose %1").arg(i), QDate(2010, 4, 5), money(i)});
    auto table = openTable(QStringLiteral("Planter.db"), kPlantFields, {"Regnr"}, rows);
    table->open();
    PlantList list(table.get());
    for (int row = count - 1; row >= 0; --row) // the last plant first
        list.detail->rowOrder.push_back(row);
    report::PagedLayout pages(list.report);
    pages.countAll();
    const int pageCount = pages.knownPages();
    ASSERT_GE(pageCount, 130);
    std::vector<report::Page> shown(static_cast<std::size_t>(pageCount));
    for (const int index : {pageCount - 1, 65, 0, 64, 129, 1})
        shown[std::size_t(index)] = pages.page(index);
    for (int index = 0; index < pageCount; ++index)
        if (shown[std::size_t(index)].bands.empty())
            shown[std::size_t(index)] = pages.page(index);

    int next = count;
    for (int index = 0; index < pageCount; ++index) {
        SCOPED_TRACE(index);
        for (const QString& name : texts(shown[std::size_t(index)], "Name"))
            EXPECT_EQ(name, QStringLiteral("Rose %1").arg(next--));
        const double printed = (count * (count + 1) - next * (next + 1)) / 2.0;
        EXPECT_EQ(onlyRun(shown[std::size_t(index)], "Sum").text,
                  report::formatMasked(printed, "###,##0.00"));
    }
    EXPECT_EQ(next, 0);
    pages.finish();
    EXPECT_EQ(table->fieldByName("Regnr").asInteger(), 1);
}

TEST_F(LayoutTest, ABandTallerThanAPageStillEndsTheReport) {
    auto table = plants(3);
    report::Report tall;
    // The printable height is 277 mm, so this band fits on no page, not even an empty one. A
    // layout that kept starting new pages until it fitted would never end; instead each of the
    // three rows gets a page.
    auto& detail = tall.addBand(BandKind::Detail, QStringLiteral("Tall"), 400.0);
    detail.dataSet = table.get();
    const report::Document doc = report::layout(tall);
    EXPECT_EQ(doc.pages.size(), 3u);
}

// Pages asked for one at a time and out of order hold what a run from the start
// prints: consecutive plants, each footer the sum of the prices so far. Enough
// pages that some lie far from the first.
TEST_F(LayoutTest, PagesLaidOutOutOfOrderContinueWhereTheirPageBegins) {
    const int count = 6000;
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, QStringLiteral("Rose %1").arg(i), QDate(2010, 4, 5), money(i)});
    auto table = openTable(QStringLiteral("Planter.db"), kPlantFields, {"Regnr"}, rows);
    table->open();
    PlantList list(table.get());
    report::PagedLayout pages(list.report);

    // The first page is there before the others are counted.
    const report::Page first = pages.page(0);
    EXPECT_FALSE(pages.complete());
    EXPECT_EQ(texts(first, "Name").front(), QStringLiteral("Rose 1"));

    pages.countAll();
    const int pageCount = pages.knownPages();
    ASSERT_GE(pageCount, 140);
    std::vector<report::Page> shown(static_cast<std::size_t>(pageCount));
    for (const int index : {pageCount - 1, 1, 0, 65, 63, 64, 130, 128, 2, pageCount - 2})
        shown[std::size_t(index)] = pages.page(index);
    for (int index = 0; index < pageCount; ++index) {
        if (shown[std::size_t(index)].bands.empty())
            shown[std::size_t(index)] = pages.page(index);
    }
    EXPECT_THROW(pages.page(pageCount), std::out_of_range);

    int next = 1;
    for (int index = 0; index < pageCount; ++index) {
        SCOPED_TRACE(index);
        const report::Page& page = shown[std::size_t(index)];
        EXPECT_EQ(bandNames(page).front(), index == 0 ? "Title" : "Headers");
        for (const QString& name : texts(page, "Name"))
            EXPECT_EQ(name, QStringLiteral("Rose %1").arg(next++));
        const int last = next - 1;
        EXPECT_EQ(onlyRun(page, "Sum").text,
                  report::formatMasked(last * (last + 1) / 2.0, "###,##0.00"));
    }
    EXPECT_EQ(next, count + 1);
    EXPECT_EQ(texts(first, "Name"), texts(shown[0], "Name"));

    // Whatever page was looked at last, the table ends on the last plant printed.
    pages.finish();
    EXPECT_EQ(table->fieldByName("Regnr").asInteger(), count);
}

// Projects with their materials: a sub-detail band per material after its project.
class SubDetailTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        projects = openTable(QStringLiteral("Zudev.DB"),
                             {{"Regnr", FieldType::Integer}, {"Arbejdet", FieldType::String}},
                             {"Regnr"}, {{1, QStringLiteral("Bed")}, {2, QStringLiteral("Hegn")}});
        // All three materials belong to Bed. Hegn has none, which gives the tests a project whose
        // material line is empty.
        materials = openTable(QStringLiteral("Materialer.db"),
                              {{"Regnr", FieldType::Integer},
                               {"Arbejdet", FieldType::String},
                               {"Materialer", FieldType::String}},
                              {"Regnr", "Arbejdet", "Materialer"},
                              {{1, QStringLiteral("Bed"), QStringLiteral("Jord")},
                               {1, QStringLiteral("Bed"), QStringLiteral("Kompost")},
                               {1, QStringLiteral("Bed"), QStringLiteral("Sten")}});
        projects->open();
        // The link is made in steps: the projects are open and behind the source before the
        // materials are tied to it, and the materials open last, already limited to the current
        // project.
        source.setDataSet(projects.get());
        // The index fields are the same two, in the same order, as the master fields in the next
        // call, so each pair of number and name finds its own rows.
        materials->setIndexFieldNames(QStringLiteral("Regnr;Arbejdet"));
        materials->setMasterSource(&source, QStringLiteral("Regnr;Arbejdet"));
        materials->open();

        auto& detail = report.addBand(BandKind::Detail, QStringLiteral("Project"), 6.6);
        detail.dataSet = projects.get();
        detail.printWhenEmpty = true;
        report.addField(detail, QStringLiteral("Work"), 2.6, 1.3, 45.2, 4.0,
                        QStringLiteral("Arbejdet"));
        auto& sub = report.addBand(BandKind::SubDetail, QStringLiteral("Material"), 6.6);
        sub.dataSet = materials.get();
        // Ties the material lines to the project band, so they are run through anew after each
        // project line and not once for the whole report.
        sub.master = &detail;
        sub.printWhenEmpty = true;
        report.addField(sub, QStringLiteral("Name"), 19.8, 1.3, 54.5, 4.0,
                        QStringLiteral("Materialer"));
    }

    std::unique_ptr<db::Table> projects;
    std::unique_ptr<db::Table> materials;
    db::DataSource source;
    // Declared last and so destroyed first, before the tables that its bands point to.
    report::Report report;
};

TEST_F(SubDetailTest, EachProjectIsFollowedByItsMaterialsOrOneEmptyLine) {
    const report::Page page = report::layout(report).pages.at(0);
    EXPECT_EQ(bandNames(page),
              QStringList({"Project", "Material", "Material", "Material", "Project", "Material"}));
    // Three names for four material bands, as the one under Hegn has no text.
    EXPECT_EQ(texts(page, "Name"), QStringList({"Jord", "Kompost", "Sten"}));
    EXPECT_EQ(texts(page, "Work"), QStringList({"Bed", "Hegn"}));

    // Afterwards the projects stand on the last one and the materials follow it.
    EXPECT_EQ(projects->fieldByName("Regnr").asInteger(), 2);
    // The materials have followed the projects to Hegn, which has none; the three rows of Bed are
    // out of view.
    EXPECT_EQ(materials->recordCount(), 0);
}

// A page break among a project's materials: the next page goes on with the next
// material of that project, also when the pages are laid out backwards.
TEST_F(SubDetailTest, APageThatBeginsAmongAProjectsMaterialsGoesOnWithTheNextOne) {
    std::vector<std::vector<QVariant>> projectRows, materialRows;
    QStringList expected;
    for (int p = 1; p <= 40; ++p) {
        const QString work = QStringLiteral("Bed %1").arg(p);
        projectRows.push_back({p, work});
        expected << work;
        for (int m = 1; m <= p % 4; ++m) {
            const QString material = QStringLiteral("Sten %1-%2").arg(p).arg(m);
            materialRows.push_back({p, work, material});
            expected << material;
        }
        if (p % 4 == 0)
            expected << QString();
    }
    materials.reset();
    projects.reset();
    projects = openTable(QStringLiteral("Anlæg.db"),
                         {{"Regnr", FieldType::Integer}, {"Arbejdet", FieldType::String}},
                         {"Regnr"}, projectRows);
    materials = openTable(QStringLiteral("Materialer2.db"),
                          {{"Regnr", FieldType::Integer},
                           {"Arbejdet", FieldType::String},
                           {"Materialer", FieldType::String}},
                          {"Regnr", "Arbejdet", "Materialer"}, materialRows);
    projects->open();
    source.setDataSet(projects.get());
    materials->setIndexFieldNames(QStringLiteral("Regnr;Arbejdet"));
    materials->setMasterSource(&source, QStringLiteral("Regnr;Arbejdet"));
    materials->open();
    for (const auto& band : report.bands())
        band->dataSet = band->kind() == BandKind::Detail ? projects.get() : materials.get();

    report::PagedLayout pages(report);
    pages.countAll();
    ASSERT_GE(pages.knownPages(), 2);
    std::vector<QStringList> onPage(std::size_t(pages.knownPages()));
    for (int index = pages.knownPages() - 1; index >= 0; --index) {
        // Each line as the text printed on its band (empty for an empty material).
        const report::Page page = pages.page(index);
        for (const report::PlacedBand& band : page.bands) {
            QString line;
            for (const report::TextRun& run : page.texts)
                if (band.rect.contains(run.box.center()))
                    line = run.text;
            onPage[std::size_t(index)] << line;
        }
    }
    QStringList printed;
    for (const QStringList& lines : onPage)
        printed += lines;
    EXPECT_EQ(printed, expected);

    pages.finish();
    EXPECT_EQ(projects->fieldByName("Regnr").asInteger(), 40);
}

TEST_F(SubDetailTest, NoProjectPrintsOneEmptyProjectAndOneEmptyMaterial) {
    // Neither project 1 nor 2 passes the filter, so there is no current project for the materials
    // to follow, and both bands are printed once because of printWhenEmpty.
    projects->setFilter(QStringLiteral("Regnr > 5"));
    const report::Page page = report::layout(report).pages.at(0);
    EXPECT_EQ(bandNames(page), QStringList({"Project", "Material"}));
    EXPECT_TRUE(page.texts.empty());
}

} // namespace
