// The cost overview window: its breakdowns chosen by mouse and keyboard, the year
// choice, the chart, the size kept in the program's settings, saving the chart as a
// picture, printing, and its texts in another language.
#include "chart_checks.h"
#include "data/program_settings.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "report/preview_window.h"
#include "report_pages.h"
#include "udgift_fixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <map>

namespace {

using costs_testing::barOf;

TEST_F(UdgiftTest, OpensOnTheYearsWithTheUndatedLineAndTheTotal) {
    plantGarden();
    TUdgiftForm& w = open();
    EXPECT_TRUE(w.RadioButton1->isChecked());
    EXPECT_FALSE(w.ComboBox1->isEnabled());
    EXPECT_EQ(headings(), QStringList({"År", "Planter", "Anlæg", "Materialer", "I alt"}));
    // 2019: plants 35,50, the terrace 5.000 and its materials 500 + 269,85;
    // undated: the birch 300, the greenhouse 1.000 and its glass 1.500.
    EXPECT_EQ(lines(), QStringList({"2019|35,50 kr.|5.000,00 kr.|769,85 kr.|5.805,35 kr.",
                                    "2021|40,25 kr.|0,00 kr.|0,00 kr.|40,25 kr.",
                                    "Uden dato|300,00 kr.|1.000,00 kr.|1.500,00 kr.|2.800,00 kr.",
                                    "I alt|375,75 kr.|6.000,00 kr.|2.269,85 kr.|8.645,60 kr."}));
    EXPECT_TRUE(w.StringGrid1->item(3, 0)->font().bold());
    EXPECT_FALSE(w.StringGrid1->item(0, 0)->font().bold());
    EXPECT_EQ(plainSpaces({w.Label2->caption()}), QStringList("I alt\n8.645,60 kr."));

    // Upright bars, the three kinds of spend stacked in each year's bar.
    const costs::ChartLayout chart = w.Chart1->chartLayout();
    EXPECT_FALSE(chart.horizontal);
    EXPECT_EQ(chart.title.text, "Udgifter pr. år");
    EXPECT_EQ(chart.categories, QStringList({"2019", "2021", "Uden dato"}));
    EXPECT_EQ(costs_testing::legendNames(chart), QStringList({"Planter", "Anlæg", "Materialer"}));
    ASSERT_EQ(chart.bars.size(), 9u);
    const costs::ChartBar* materials = barOf(chart, 0, 2);
    ASSERT_NE(materials, nullptr);
    EXPECT_DOUBLE_EQ(materials->value, 769.85);
    EXPECT_EQ(materials->rect.bottom(), barOf(chart, 0, 1)->rect.top());
    EXPECT_DOUBLE_EQ(barOf(chart, 2, 1)->value, 1000);
}

// The breakdowns follow the radio buttons (by mouse and by the arrow keys), and the
// year list narrows them to one year or to the undated things.
TEST_F(UdgiftTest, BreakdownsAndYearsByMouseAndKeyboard) {
    plantGarden();
    TUdgiftForm& w = open();
    QTest::mouseClick(w.RadioButton2, Qt::LeftButton, {}, QPoint(5, w.RadioButton2->height() / 2));
    EXPECT_EQ(w.grouping(), costs::Grouping::Family);
    EXPECT_TRUE(w.ComboBox1->isEnabled());
    EXPECT_EQ(headings(), QStringList({"Plantefamilie", "Antal planter", "Udgift"}));
    EXPECT_EQ(lines(), QStringList({"Liliefamilien|1|10,00 kr.", "Rosenfamilien|2|65,75 kr.",
                                    "(ingen plantefamilie)|1|300,00 kr.", "I alt|4|375,75 kr."}));
    // One bar per family running across, the largest at the top and the longest.
    const costs::ChartLayout chart = w.Chart1->chartLayout();
    EXPECT_TRUE(chart.horizontal);
    EXPECT_TRUE(chart.legend.empty());
    EXPECT_EQ(chart.categories,
              QStringList({"Liliefamilien", "Rosenfamilien", "(ingen plantefamilie)"}));
    ASSERT_EQ(chart.bars.size(), 3u);
    for (int i = 1; i < 3; ++i) {
        EXPECT_LT(barOf(chart, i, 0)->rect.top(), barOf(chart, i - 1, 0)->rect.top());
        EXPECT_GT(barOf(chart, i, 0)->rect.width(), barOf(chart, i - 1, 0)->rect.width());
    }
    EXPECT_DOUBLE_EQ(barOf(chart, 1, 0)->value, 65.75);

    // The years from the latest back, then the undated things.
    QStringList years;
    for (int i = 0; i < w.ComboBox1->count(); ++i)
        years << w.ComboBox1->itemText(i);
    EXPECT_EQ(years, QStringList({"Alle år", "2021", "2019", "Uden dato"}));
    w.ComboBox1->setFocus();
    QTest::keyClick(w.ComboBox1, Qt::Key_Down);
    QTest::keyClick(w.ComboBox1, Qt::Key_Down);
    EXPECT_EQ(w.yearChoice(), costs::YearChoice(2019));
    EXPECT_EQ(lines(), QStringList({"Liliefamilien|1|10,00 kr.", "Rosenfamilien|1|25,50 kr.",
                                    "I alt|2|35,50 kr."}));
    EXPECT_EQ(w.Chart1->chartLayout().title.text, "Udgifter pr. plantefamilie, 2019");
    EXPECT_EQ(w.Chart1->chartLayout().categories, QStringList({"Liliefamilien", "Rosenfamilien"}));

    w.RadioButton2->setFocus();
    QTest::keyClick(w.RadioButton2, Qt::Key_Down);
    QTest::keyClick(w.RadioButton3, Qt::Key_Down);
    ASSERT_TRUE(w.RadioButton4->isChecked());
    EXPECT_EQ(headings(), QStringList({"Forhandler", "Antal materialer", "Udgift"}));
    EXPECT_EQ(lines(), QStringList({"Byggemarkedet|1|500,00 kr.", "Grusgraven|1|269,85 kr.",
                                    "I alt|2|769,85 kr."}));
    QTest::keyClick(w.ComboBox1, Qt::Key_End);
    EXPECT_EQ(w.yearChoice(), costs::YearChoice(costs::kUndated));
    EXPECT_EQ(lines(), QStringList({"Glarmesteren|1|1.500,00 kr.", "I alt|1|1.500,00 kr."}));

    QTest::mouseClick(w.RadioButton3, Qt::LeftButton, {}, QPoint(5, w.RadioButton3->height() / 2));
    EXPECT_EQ(lines(), QStringList({"Skoven|1|300,00 kr.", "I alt|1|300,00 kr."}));
    QTest::mouseClick(w.RadioButton1, Qt::LeftButton, {}, QPoint(5, w.RadioButton1->height() / 2));
    EXPECT_FALSE(w.ComboBox1->isEnabled());
    EXPECT_EQ(lines().size(), 4);
}

// More families than the chart shows bars for: the largest, and the rest as one bar.
TEST_F(UdgiftTest, ChartGathersTheSmallestFamiliesInOneBar) {
    QStringList plants;
    for (int i = 1; i <= costs::kMostBars + 3; ++i)
        plants << QStringLiteral("%1, 'P', 'Familie %2', NULL, NULL, %1")
                      .arg(i)
                      .arg(i, 2, 10, QChar(u'0'));
    plant({plants, {}, {}});
    openDataModule();
    TUdgiftForm& w = open();
    w.RadioButton2->click();
    EXPECT_EQ(w.StringGrid1->rowCount(), costs::kMostBars + 4);
    const costs::ChartLayout chart = w.Chart1->chartLayout();
    ASSERT_EQ(chart.categories.size(), costs::kMostBars);
    EXPECT_EQ(chart.categories.front(), "Øvrige");
    EXPECT_EQ(chart.categories.back(), "Familie 18");
    ASSERT_EQ(chart.bars.size(), size_t(costs::kMostBars));
    EXPECT_DOUBLE_EQ(barOf(chart, 0, 0)->value, 1 + 2 + 3 + 4);
    // Every family's name is drawn, none shortened.
    ASSERT_EQ(chart.categoryLabels.size(), size_t(costs::kMostBars));
    for (const costs::ChartText& label : chart.categoryLabels)
        EXPECT_EQ(label.text, chart.categories[label.index]);
}

TEST_F(UdgiftTest, KeepsItsSizeInTheProgramSettings) {
    plantGarden();
    open().resize(700, 640);
    const QSize outer = kit::outerSize(form.get());
    form->Button3->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(data::programSettings()->value("Udgifter/Bredde").toInt(), outer.width());
    open();
    EXPECT_EQ(kit::outerSize(form.get()), outer);

    // A size another hand damaged opens the window at its design size.
    form.reset();
    data::programSettings()->setValue("Udgifter/Hoejde", "høj");
    open();
    EXPECT_EQ(kit::outerSize(form.get()).height(), TUdgiftForm::kDesignSize.height());
}

// Closed maximised, the window opens maximised again, and the size it comes back to
// is the one it had before.
TEST_F(UdgiftTest, AWindowClosedMaximisedOpensMaximised) {
    plantGarden();
    open().resize(700, 640);
    const QSize normal = kit::outerSize(form.get());
    form->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(form->isMaximized());
    form->Button3->click();
    EXPECT_EQ(data::programSettings()->value("Udgifter/Bredde").toInt(), normal.width());
    open();
    EXPECT_TRUE(form->isMaximized());
    form->showNormal();
    QApplication::processEvents();
    form->Button3->click();
    open();
    EXPECT_FALSE(form->isMaximized());
}

// At the design size, larger and smaller the table and the chart share the right
// side without overlapping, the total keeps room for its two lines, and the chart of
// every breakdown lays its texts out again in the font the window gives it, all of
// them whole and clear of each other. The grabs are left in the build folder for a
// person to look at.
TEST_F(UdgiftTest, ScalesWithTheWindow) {
    plantGarden();
    TUdgiftForm& w = open();
    const struct {
        const char* name;
        QSize outer;
    } sizes[] = {{"design", TUdgiftForm::kDesignSize},
                 {"larger", QSize(1240, 900)},
                 {"smaller", QSize(900, 680)},
                 {"design-again", TUdgiftForm::kDesignSize}};
    const struct {
        const char* name;
        kit::RadioButton* button;
    } breakdowns[] = {{"years", w.RadioButton1},
                      {"families", w.RadioButton2},
                      {"plant-dealers", w.RadioButton3},
                      {"material-dealers", w.RadioButton4}};
    for (const auto& breakdown : breakdowns) {
        breakdown.button->click();
        std::map<std::string, double> titleHeights;
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << breakdown.name << " at " << size.name);
            kit::setOuterSize(&w, size.outer);
            QApplication::processEvents();
            w.grab().save(QStringLiteral(COSTS_SNAPSHOT_DIR "/UdgiftForm-%1-%2.png")
                              .arg(QLatin1String(breakdown.name), QLatin1String(size.name)));
            const QRect grid = w.StringGrid1->geometry();
            const QRect chart = w.Chart1->geometry();
            EXPECT_FALSE(grid.intersects(chart));
            EXPECT_LE(chart.bottom(), w.height());
            EXPECT_LE(chart.right(), w.width());
            EXPECT_GE(grid.left(), w.Panel1->width());
            EXPECT_LE(w.Button3->geometry().bottom(), w.Panel1->height());
            const QFontMetrics metrics(w.Label2->font());
            EXPECT_GE(w.Label2->height(), 2 * metrics.lineSpacing());
            EXPECT_GE(w.Label2->width(), metrics.horizontalAdvance(w.view().total));
            for (kit::RadioButton* button : {w.RadioButton1, w.RadioButton4})
                EXPECT_GE(w.GroupBox1->width(), button->x() + button->sizeHint().width());
            // The names and the total line keep up with the grid's font.
            const int totalRow = w.StringGrid1->rowCount() - 1;
            const QTableWidgetItem* total = w.StringGrid1->item(totalRow, 0);
            EXPECT_EQ(total->font().pointSize(), w.StringGrid1->font().pointSize());
            const QFontMetrics cells(w.StringGrid1->font());
            for (int row = 0; row < w.StringGrid1->rowCount(); ++row)
                EXPECT_GE(w.StringGrid1->columnWidth(0),
                          cells.horizontalAdvance(w.StringGrid1->item(row, 0)->text()));

            const costs::ChartLayout drawn = w.Chart1->chartLayout();
            costs_testing::expectTidy(drawn, w.Chart1->contentsRect(), w.Chart1);
            EXPECT_EQ(drawn.title.text, w.view().title);
            ASSERT_EQ(drawn.categoryLabels.size(), size_t(drawn.categories.size()));
            for (const costs::ChartText& label : drawn.categoryLabels)
                EXPECT_EQ(label.text, drawn.categories[label.index]);
            titleHeights[size.name] = drawn.title.box.height();
        }
        EXPECT_GT(titleHeights["larger"], titleHeights["design"]);
        EXPECT_EQ(titleHeights["design-again"], titleHeights["design"]);
    }
}

TEST_F(UdgiftTest, SavesTheChartAsPngOrSaysWhyNot) {
    plantGarden();
    TUdgiftForm& w = open();
    const QString picture = QDir(folder).filePath("udgifter.png");
    dialogs->chooseFileNext(picture);
    w.Button2->click();
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_TRUE(dialogs->fileRequests.back().save);
    EXPECT_EQ(dialogs->fileRequests.back().filter, "PNG-billede (*.png)");
    QImageReader reader(picture);
    EXPECT_EQ(reader.format(), "png");
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(1600, 1000));
    image.save(QStringLiteral(COSTS_SNAPSHOT_DIR "/udgifter-chart.png"));
    // The bars are drawn on it: the middle row crosses colours besides the white.
    QSet<QRgb> colours;
    for (int x = 0; x < image.width(); ++x)
        colours.insert(image.pixel(x, image.height() / 2));
    EXPECT_GT(colours.size(), 3);
    EXPECT_TRUE(dialogs->messages.empty());

    // Cancelled: nothing is written; a folder that is not there: a message, no file.
    dialogs->chooseFileNext(QString());
    w.Button2->click();
    const QString nowhere = QDir(folder).filePath("mangler/udgifter.png");
    dialogs->chooseFileNext(nowhere);
    w.Button2->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages.front().text.startsWith("Billedet kunne ikke gemmes som " +
                                                          QDir::toNativeSeparators(nowhere)));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(UdgiftTest, PrintsTheTableAndTheChart) {
    plantGarden();
    TUdgiftForm& w = open();
    w.RadioButton2->click();
    report::Document printed;
    onModal([&printed](QWidget* modal) {
        auto* preview = qobject_cast<report::PreviewWindow*>(modal);
        ASSERT_NE(preview, nullptr);
        printed = preview->document();
        preview->close();
    });
    w.Button1->click();
    ASSERT_EQ(printed.pages.size(), 1u);
    const report::Page& page = printed.pages.front();
    EXPECT_EQ(testing_support::texts(page, "QRLabel1"), QStringList("Udgifter"));
    EXPECT_EQ(testing_support::texts(page, "QRLabel3"), QStringList("Udgifter pr. plantefamilie"));
    EXPECT_EQ(testing_support::texts(page, "Heading1"), QStringList("Plantefamilie"));
    EXPECT_EQ(testing_support::texts(page, "Line2Cell1"), QStringList("Rosenfamilien"));
    EXPECT_EQ(plainSpaces(testing_support::texts(page, "Line4Cell3")), QStringList("375,75 kr."));
    EXPECT_TRUE(testing_support::runsOf(page, "Line4Cell3").front()->font.bold());
    ASSERT_EQ(page.pictures.size(), 1u);
    const report::PictureRun& chart = page.pictures.front();
    EXPECT_EQ(chart.item, "Chart");
    // The picture keeps its proportions inside the printable width.
    EXPECT_NEAR(chart.rect.width() / chart.rect.height(),
                double(chart.image.width()) / chart.image.height(), 0.01);
    EXPECT_LE(chart.rect.right(), 200.0 + 1e-6);
    EXPECT_GT(chart.rect.top(), testing_support::runsOf(page, "Line4Cell1").front()->box.bottom());
}

// A long table runs over pages with its headings on each, and the chart goes
// below the last line.
TEST_F(UdgiftTest, LongTablesRunOverPagesAndTheChartFollows) {
    QStringList plants;
    for (int i = 1; i <= 80; ++i)
        plants << QStringLiteral("%1, 'P', NULL, 'Forhandler %2', NULL, 1").arg(i).arg(i);
    plant({plants, {}, {}});
    openDataModule();
    TUdgiftForm& w = open();
    w.RadioButton3->click();
    report::Document printed;
    onModal([&printed](QWidget* modal) {
        printed = qobject_cast<report::PreviewWindow*>(modal)->document();
        modal->close();
    });
    w.Button1->click();
    ASSERT_GE(printed.pages.size(), 2u);
    for (const report::Page& page : printed.pages)
        EXPECT_EQ(testing_support::texts(page, "Heading1"), QStringList("Forhandler"));
    EXPECT_TRUE(printed.pages.front().pictures.empty());
    EXPECT_EQ(printed.pages.back().pictures.size(), 1u);
    EXPECT_EQ(plainSpaces(testing_support::texts(printed.pages.back(), "Line81Cell3")),
              QStringList("80,00 kr."));
}

// With English as the language the window, its headings, lines and chart speak English.
TEST_F(UdgiftTest, FollowsTheLanguage) {
    plantGarden();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QDir(testing_support::sourceDir()).filePath("resources/lang"));
    source->SetActiveLanguage(0);
    kit::setInterfaceLanguage(0);
    TUdgiftForm& w = open();
    EXPECT_EQ(w.caption(), "Expenses");
    EXPECT_EQ(w.RadioButton4->caption(), "Per material dealer");
    EXPECT_EQ(headings(), QStringList({"Year", "Plants", "Projects", "Materials", "Total"}));
    EXPECT_TRUE(lines().at(2).startsWith("No date|"));
    EXPECT_EQ(w.ComboBox1->itemText(0), "All years");
    EXPECT_EQ(w.Chart1->chartLayout().title.text, "Expenses per year");
    w.RadioButton2->click();
    EXPECT_TRUE(lines().at(2).startsWith("(no plant family)|"));
    QDir::setCurrent(previous);
}

} // namespace
