#include "cost_view.h"

#include "cost_texts.h"
#include "money_format.h"

#include <algorithm>
#include <numeric>

namespace costs {

namespace {

QString text(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

void viewOfYears(const CostSums& sums, const QLocale& locale, CostView& view) {
    view.title = text(texts::kPerYear);
    view.headings = {text(texts::kYear), text(texts::kPlants), text(texts::kProjects),
                     text(texts::kMaterials), text(texts::kTotal)};
    view.right = {false, true, true, true, true};
    view.stacked = true;
    // The loop below fills these by index, so the order must stay plants, projects, materials;
    // each year adds one value to each series and one category, which keeps them in step.
    view.series = {
        {text(texts::kPlants), {}}, {text(texts::kProjects), {}}, {text(texts::kMaterials), {}}};
    const auto lineOf = [&locale](const QString& name, const Spend& spend) {
        return QStringList{
            name, formatMoney(spend.plants, locale), formatMoney(spend.projects, locale),
            formatMoney(spend.materials, locale), formatMoney(spend.total(), locale)};
    };
    for (const YearSpend& y : sums.years()) {
        const QString name = yearText(y.year);
        view.lines.push_back({lineOf(name, y.spend)});
        view.categories << name;
        view.series[0].values.push_back(toDouble(y.spend.plants));
        view.series[1].values.push_back(toDouble(y.spend.projects));
        view.series[2].values.push_back(toDouble(y.spend.materials));
    }
    const Spend total = sums.total();
    view.lines.push_back({lineOf(text(texts::kTotal), total), true});
    view.total = formatMoney(total.total(), locale);
}

void viewOfGroups(const CostSums& sums, Grouping grouping, YearChoice year, const QLocale& locale,
                  CostView& view) {
    // True for Family and PlantDealer; Year does not reach this function.
    const bool plants = grouping != Grouping::MaterialDealer;
    const kit::LanguageTexts& title = grouping == Grouping::Family ? texts::kPerFamily
                                      : grouping == Grouping::PlantDealer
                                          ? texts::kPerPlantDealer
                                          : texts::kPerMaterialDealer;
    view.title = text(title);
    // Tests for a choice, not its value: kUndated (0) also adds its text, as in ", No date".
    if (year)
        view.title += QStringLiteral(", ") + yearText(*year);
    view.headings = {text(grouping == Grouping::Family ? texts::kFamily : texts::kDealer),
                     text(plants ? texts::kPlantCount : texts::kMaterialCount),
                     text(texts::kSpend)};
    view.right = {false, true, true};
    view.horizontal = true;

    const std::vector<GroupSpend> groups = sums.groups(grouping, year);
    const QString unnamed =
        text(grouping == Grouping::Family ? texts::kNoFamily : texts::kNoDealer);
    // Summed here because sums.total() knows nothing of the chosen year or grouping.
    int count = 0;
    Money amount = 0;
    for (const GroupSpend& g : groups) {
        view.lines.push_back({{g.name.isEmpty() ? unnamed : g.name, locale.toString(g.count),
                               formatMoney(g.amount, locale)}});
        count += g.count;
        amount += g.amount;
    }
    view.lines.push_back(
        {{text(texts::kTotal), locale.toString(count), formatMoney(amount, locale)}, true});
    view.total = formatMoney(amount, locale);

    // The largest first, the rest as one bar; a horizontal chart draws its first
    // category at the bottom, so the largest goes last.
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, so the table's name order is untouched; equal amounts keep that order.
    std::stable_sort(order.begin(), order.end(),
                     [&groups](size_t a, size_t b) { return groups[a].amount > groups[b].amount; });
    // One place is kept for the bar of the rest: were kMostBars 10, then 10 groups would show in
    // full, and 11 would give 9 bars plus one for the last two.
    const size_t shown = order.size() > size_t(kMostBars) ? size_t(kMostBars - 1) : order.size();
    BarSeries bars{text(texts::kSpend), {}};
    if (shown < order.size()) {
        Money rest = 0;
        for (size_t i = shown; i < order.size(); ++i)
            rest += groups[order[i]].amount;
        view.categories << text(texts::kOthers);
        bars.values.push_back(toDouble(rest));
    }
    // The test reads i before decrementing it: with 3 shown the loop visits 2, 1, 0, and the
    // wrapped value is never used as an index.
    for (size_t i = shown; i-- > 0;) {
        const GroupSpend& g = groups[order[i]];
        view.categories << (g.name.isEmpty() ? unnamed : g.name);
        bars.values.push_back(toDouble(g.amount));
    }
    view.series.push_back(std::move(bars));
}

} // namespace

QString yearText(int year) {
    // QString::number puts in no group separators, so 2021 does not become 2,021.
    return year == kUndated ? text(texts::kUndated) : QString::number(year);
}

// The year choice has no effect for Grouping::Year, which lists every year that has anything.
CostView makeCostView(const CostSums& sums, Grouping grouping, YearChoice year,
                      const QLocale& locale) {
    CostView view;
    if (grouping == Grouping::Year)
        viewOfYears(sums, locale, view);
    else
        viewOfGroups(sums, grouping, year, locale, view);
    return view;
}

} // namespace costs
