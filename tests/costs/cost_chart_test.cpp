// The cost chart's layout: round amounts on its axis, bars inside their plot, names
// shortened rather than run into one another, negative amounts below the zero line,
// an empty breakdown; and the picture painted from it.
#include "chart_checks.h"
#include "costs/cost_chart.h"
#include "costs/cost_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <cmath>

namespace {

using costs::BarSeries;
using costs::ChartLayout;
using costs::CostView;
using costs_testing::barOf;
using costs_testing::expectTidy;

const QSize kDesign(817, 392);

CostView upright(QStringList categories, std::vector<BarSeries> series) {
    CostView view;
    view.title = QStringLiteral("Udgifter pr. år");
    view.categories = std::move(categories);
    view.series = std::move(series);
    view.stacked = true;
    return view;
}

CostView across(QStringList categories, std::vector<double> amounts) {
    CostView view;
    view.title = QStringLiteral("Udgifter pr. plantefamilie");
    view.categories = std::move(categories);
    view.series = {{QStringLiteral("Udgift"), std::move(amounts)}};
    view.horizontal = true;
    return view;
}

CostView years(int count) {
    QStringList names;
    std::vector<BarSeries> series{{"Planter", {}}, {"Anlæg", {}}, {"Materialer", {}}};
    for (int i = 0; i < count; ++i) {
        names << QString::number(1990 + i);
        series[0].values.push_back(35.5 * (i + 1));
        series[1].values.push_back(i % 3 ? 0.0 : 5000.0);
        series[2].values.push_back(769.85);
    }
    return upright(names, series);
}

CostView families(int count, const QString& prefix = QStringLiteral("Familie")) {
    QStringList names;
    std::vector<double> amounts;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("%1 %2").arg(prefix).arg(i + 1);
        amounts.push_back(10.0 * (i + 1) * (i + 1));
    }
    return across(names, amounts);
}

QFont font(double points) {
    QFont f = QApplication::font();
    f.setPointSizeF(points);
    return f;
}

double step(const std::vector<double>& ticks) {
    return ticks.size() > 1 ? ticks[1] - ticks[0] : 0.0;
}

// 1, 2 or 5 times a power of ten, at least 1.
bool isRoundStep(double s) {
    if (s < 1)
        return false;
    const double power = std::pow(10.0, std::floor(std::log10(s) + 1e-9));
    const double factor = s / power;
    return std::abs(factor - 1) < 1e-9 || std::abs(factor - 2) < 1e-9 ||
           std::abs(factor - 5) < 1e-9;
}

TEST(NiceTicks, RoundStepsThroughZeroCoveringTheRange) {
    const struct {
        double low, high;
        int most;
        std::vector<double> expected; // empty: only the rules
    } cases[] = {
        {0, 8645.6, 5, {0, 2000, 4000, 6000, 8000, 10000}},
        {0, 5000, 5, {0, 1000, 2000, 3000, 4000, 5000}},
        {-250, 1000, 5, {-500, 0, 500, 1000}},
        {0, 0.5, 5, {0, 1}},
        {0, 0, 5, {0, 1}},
        {-40, 0, 4, {-40, -30, -20, -10, 0}},
        {0, 1, 10, {0, 1}},
        {0, 37, 10, {}},
        {0, 123456789, 7, {}},
        {-1, 99999, 3, {}},
        {-73.2, 12.5, 10, {}},
        {0, 999.99, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high << ", " << c.most);
        const std::vector<double> ticks = costs::niceTicks(c.low, c.high, c.most);
        if (!c.expected.empty()) {
            EXPECT_EQ(ticks, c.expected);
        }
        ASSERT_GE(ticks.size(), 2u);
        const double s = step(ticks);
        EXPECT_TRUE(isRoundStep(s)) << s;
        for (size_t i = 1; i < ticks.size(); ++i)
            EXPECT_DOUBLE_EQ(ticks[i] - ticks[i - 1], s);
        EXPECT_NE(std::find(ticks.begin(), ticks.end(), 0.0), ticks.end());
        // Covering the range, and by no more than a step beyond it.
        EXPECT_LE(ticks.front(), c.low);
        EXPECT_GT(ticks.front(), c.low - s);
        EXPECT_GE(ticks.back(), c.high);
        EXPECT_LE(ticks.back(), c.high + s);
        EXPECT_LE(int(ticks.size()) - 1, c.most + 1);
    }
}

// Every kind of breakdown at the design size, smaller, larger and as the saved
// picture's font: nothing outside, nothing over anything else; short names (years,
// families) drawn whole, leaving some out where the bars stand too close for all.
TEST(CostChartLayout, StaysTidyAtEverySize) {
    CostView longNames = families(6, QStringLiteral("Planteskolen ved den gamle landevej nr."));
    CostView negative = years(4);
    negative.series[0].values[1] = -1200;
    CostView sideBySide = families(5);
    sideBySide.series.push_back({QStringLiteral("Sidste år"), {50, 40, 30, 20, 10}});
    const struct {
        const char* name;
        CostView view;
        bool shortNames = true;
    } views[] = {
        {"three years", years(3)},
        {"one year", years(1)},
        {"thirty years", years(30)},
        {"fifteen families", families(costs::kMostBars)},
        {"one family", families(1)},
        {"long names", longNames, false},
        {"a negative year", negative},
        {"a negative family", across({"Refusion", "Rosenfamilien"}, {-80, 65.75})},
        {"two series side by side", sideBySide},
        {"no years", upright({}, {{"Planter", {}}, {"Anlæg", {}}, {"Materialer", {}}})},
        {"no families", across({}, {})},
    };
    const struct {
        const char* name;
        QSize size;
        double points;
    } sizes[] = {{"design", kDesign, 8},
                 {"smaller", QSize(560, 270), 8},
                 {"low", QSize(700, 190), 8},
                 {"larger", QSize(1200, 600), 12},
                 {"picture", QSize(1600, 1000), 25}};
    for (const auto& v : views)
        for (const auto& s : sizes) {
            SCOPED_TRACE(testing::Message() << v.name << " at " << s.name);
            const QRectF area(QPointF(0, 0), s.size);
            const ChartLayout chart = costs::layOutCostChart(v.view, area, font(s.points));
            expectTidy(chart, area);
            EXPECT_EQ(chart.bars.size(), size_t(v.view.categories.size()) * v.view.series.size());
            // The plot keeps most of the room.
            EXPECT_GT(chart.plot.width(), area.width() / 2);
            EXPECT_GT(chart.plot.height(), area.height() / 3);
            if (v.shortNames) {
                for (const costs::ChartText& label : chart.categoryLabels)
                    EXPECT_EQ(label.text, chart.categories[label.index]);
            }
            EXPECT_EQ(chart.categoryLabels.empty(), chart.categories.isEmpty());
        }
}

// Stacked parts stand on one another from 0 up; the axis reaches above the highest
// sum and its round values are spread out over the plot's height.
TEST(CostChartLayout, StackedPartsStandOnOneAnotherUnderTheHighestTick) {
    const CostView view = years(3);
    const QRectF area(QPointF(0, 0), kDesign);
    const ChartLayout chart = costs::layOutCostChart(view, area, font(8));
    double highest = 0;
    for (int year = 0; year < 3; ++year) {
        SCOPED_TRACE(year);
        double sum = 0;
        double base = chart.zero;
        for (int series = 0; series < 3; ++series) {
            const costs::ChartBar* bar = barOf(chart, year, series);
            ASSERT_NE(bar, nullptr);
            EXPECT_DOUBLE_EQ(bar->value, view.series[size_t(series)].values[size_t(year)]);
            EXPECT_EQ(bar->rect.bottom(), base);
            EXPECT_EQ(bar->rect.left(), barOf(chart, year, 0)->rect.left());
            EXPECT_EQ(bar->rect.width(), barOf(chart, year, 0)->rect.width());
            base = bar->rect.top();
            sum += bar->value;
        }
        highest = std::max(highest, sum);
        if (year > 0) {
            EXPECT_GT(barOf(chart, year, 0)->rect.left(), barOf(chart, year - 1, 0)->rect.right());
        }
    }
    EXPECT_EQ(chart.zero, chart.plot.bottom());
    EXPECT_EQ(chart.ticks.front().value, 0);
    EXPECT_GE(chart.ticks.back().value, highest);
    EXPECT_GE(chart.ticks.size(), 4u);
    EXPECT_EQ(costs_testing::legendNames(chart), QStringList({"Planter", "Anlæg", "Materialer"}));
    // Whole amounts in the locale's form.
    EXPECT_EQ(chart.ticks[1].label.text, QLocale().toString(chart.ticks[1].value, 'f', 0));
}

// A negative amount (a refund typed as a price) reaches below, or left of, the zero
// line; the axis goes down to it.
TEST(CostChartLayout, NegativeAmountsGoBelowTheZeroLine) {
    CostView stacked = years(2);
    stacked.series[2].values[1] = -900;
    const CostView refund = across({"Refusion", "Rosenfamilien"}, {-80, 65.75});
    const QRectF area(QPointF(0, 0), kDesign);
    for (const CostView& view : {stacked, refund}) {
        SCOPED_TRACE(view.title.toStdString());
        const ChartLayout chart = costs::layOutCostChart(view, area, font(8));
        const costs::ChartBar* below = view.horizontal ? barOf(chart, 0, 0) : barOf(chart, 1, 2);
        const costs::ChartBar* above = barOf(chart, 1, 0);
        ASSERT_TRUE(below && above);
        EXPECT_LE(chart.ticks.front().value, below->value);
        EXPECT_LT(chart.ticks.front().value, 0);
        if (view.horizontal) {
            EXPECT_EQ(below->rect.right(), chart.zero);
            EXPECT_GT(below->rect.width(), 0);
            EXPECT_EQ(above->rect.left(), chart.zero);
        } else {
            EXPECT_EQ(below->rect.top(), chart.zero);
            EXPECT_GT(below->rect.height(), 0);
            EXPECT_EQ(above->rect.bottom(), chart.zero);
        }
        EXPECT_TRUE(costs_testing::inside(below->rect, chart.plot));
    }
}

// Names too long for their room end in "…"; upright and across they never overlap,
// and across they leave most of the width to the bars.
TEST(CostChartLayout, LongNamesAreShortenedRatherThanOverlapping) {
    const QString longName = QStringLiteral("Havecentret ved den gamle landevej");
    CostView upright = years(8);
    for (QString& name : upright.categories)
        name = longName + QStringLiteral(" ") + name;
    const CostView across = families(4, longName);
    const QRectF area(QPointF(0, 0), QSize(600, 300));
    for (const CostView& view : {upright, across}) {
        SCOPED_TRACE(view.title.toStdString());
        const ChartLayout chart = costs::layOutCostChart(view, area, font(9));
        ASSERT_EQ(chart.categoryLabels.size(), size_t(view.categories.size()));
        for (const costs::ChartText& label : chart.categoryLabels) {
            SCOPED_TRACE(label.text.toStdString());
            ASSERT_TRUE(label.text.endsWith(u'…'));
            EXPECT_GE(label.text.size(), 4);
            EXPECT_TRUE(view.categories[label.index].startsWith(label.text.chopped(1)));
        }
        expectTidy(chart, area);
        if (view.horizontal) {
            EXPECT_GT(chart.plot.width(), area.width() * 0.6);
        }
    }
}

// Names that come twice get a number, so each bar keeps a name of its own.
TEST(CostChartLayout, RepeatedNamesAreMadeDistinct) {
    const ChartLayout chart =
        costs::layOutCostChart(across({"Skoven", "Planteskolen", "Skoven", "Skoven"}, {1, 2, 3, 4}),
                               QRectF(0, 0, 817, 392), font(8));
    EXPECT_EQ(chart.categories,
              QStringList({"Skoven", "Planteskolen", "Skoven (2)", "Skoven (3)"}));
    QStringList drawn;
    for (const costs::ChartText& label : chart.categoryLabels)
        drawn << label.text;
    // Across, the names are laid out from the top down.
    EXPECT_EQ(drawn, QStringList({"Skoven (3)", "Skoven (2)", "Planteskolen", "Skoven"}));
}

// With nothing to show the chart still has its title and an axis from 0, and paints.
TEST(CostChartLayout, AnEmptyViewHasItsTitleAndAxesOnly) {
    for (CostView view : {upright({}, {{"Planter", {}}, {"Anlæg", {}}}), across({}, {})}) {
        SCOPED_TRACE(view.horizontal ? "across" : "upright");
        const ChartLayout chart = costs::layOutCostChart(view, QRectF(0, 0, 817, 392), font(8));
        EXPECT_TRUE(chart.bars.empty());
        EXPECT_TRUE(chart.categoryLabels.empty());
        EXPECT_EQ(chart.title.text, view.title);
        EXPECT_EQ(chart.ticks.front().value, 0);
        EXPECT_GT(chart.ticks.back().value, 0);
        EXPECT_EQ(chart.zero, view.horizontal ? chart.plot.left() : chart.plot.bottom());

        QImage picture(kDesign, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        costs::paintCostChart(painter, picture.rect(), view, font(8));
        painter.end();
        EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
        // The title is written: dark pixels in its box.
        const QRect title = chart.title.box.toAlignedRect();
        int dark = 0;
        for (int x = title.left(); x <= title.right(); ++x)
            dark += qGray(picture.pixel(x, title.center().y())) < 128;
        EXPECT_GT(dark, 0);
    }
}

// The picture: white at its size, the bars where the layout for the picture's font
// puts them, each series in a colour of its own, the title written; a small picture
// keeps its texts at 9 points.
TEST(CostChartPicture, DrawsTheBarsOnWhiteWithTextsToItsSize) {
    const CostView view = years(3);
    const QImage small = costs::chartPicture(view, QSize(800, 400));
    const QImage large = costs::chartPicture(view, QSize(1900, 1150));
    ASSERT_EQ(large.size(), QSize(1900, 1150));
    EXPECT_EQ(large.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(large.pixel(1899, 1149), qRgb(255, 255, 255));

    QFont pictureFont = QApplication::font();
    pictureFont.setPointSizeF(1150 / 40.0);
    const ChartLayout chart =
        costs::layOutCostChart(view, QRectF(0, 0, 1900, 1150), pictureFont, &large);
    // Each part of the first year's bar in a colour of its own.
    QSet<QRgb> colours;
    for (int series = 0; series < 3; ++series) {
        const costs::ChartBar* bar = barOf(chart, 0, series);
        ASSERT_NE(bar, nullptr);
        if (bar->rect.height() >= 3)
            colours.insert(large.pixel(bar->rect.center().toPoint()));
    }
    EXPECT_EQ(colours.size(), 3);
    EXPECT_FALSE(colours.contains(qRgb(255, 255, 255)));

    // The small picture has its texts at the smallest size, 9 points.
    QFont smallFont = QApplication::font();
    smallFont.setPointSizeF(9);
    const ChartLayout smallChart =
        costs::layOutCostChart(view, QRectF(0, 0, 800, 400), smallFont, &small);
    const QRect title = smallChart.title.box.toAlignedRect();
    int dark = 0;
    for (int x = title.left(); x <= title.right(); ++x)
        dark += qGray(small.pixel(x, title.center().y())) < 128;
    EXPECT_GT(dark, 0);
}

} // namespace
