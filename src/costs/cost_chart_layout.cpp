// Where the parts of the cost chart go: the title on top, the legend at the bottom,
// the amount axis with round values and the bars with their names between them.
#include "cost_chart.h"
#include "cost_view.h"

#include <QFontMetricsF>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace costs {

namespace {

// Of a category's room along its axis the bars take this much, and no more than this
// many text lines.
constexpr double kBarShare = 0.6;
constexpr double kWidestBarInLines = 5.0;
// The most steps an amount axis is divided into.
constexpr int kMostSteps = 10;
// The names beside bars running across take at most this share of the width.
constexpr double kNamesShare = 0.35;

QFontMetricsF metricsOf(const QFont& font, const QPaintDevice* device) {
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

QFont titleFontOf(const QFont& font) {
    QFont title = font;
    title.setBold(true);
    if (font.pointSizeF() > 0)
        title.setPointSizeF(font.pointSizeF() * 1.25);
    else
        title.setPixelSize(qRound(font.pixelSize() * 1.25));
    return title;
}

double valueOf(const BarSeries& series, size_t category) {
    const double value = category < series.values.size() ? series.values[category] : 0.0;
    return std::isfinite(value) ? value : 0.0;
}

// The lowest and highest amounts the bars reach: a stacked bar adds up its positive
// parts upwards and its negative parts downwards from 0.
std::pair<double, double> reachOf(const CostView& view) {
    double low = 0, high = 0;
    for (qsizetype i = 0; i < view.categories.size(); ++i) {
        double up = 0, down = 0;
        for (const BarSeries& series : view.series) {
            const double value = valueOf(series, size_t(i));
            if (view.stacked)
                (value < 0 ? down : up) += value;
            else {
                up = std::max(up, value);
                down = std::min(down, value);
            }
        }
        high = std::max(high, up);
        low = std::min(low, down);
    }
    return {low, high};
}

QString amountText(double value) {
    return QLocale().toString(value == 0 ? 0.0 : value, 'f', 0);
}

QRectF rounded(const QRectF& r) {
    const double left = std::round(r.left()), top = std::round(r.top());
    const double right = std::max(left + 1, std::round(r.right()));
    const double bottom = std::max(top + 1, std::round(r.bottom()));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Where an amount lies along the amount axis of a plot that runs from `first` to
// `last`: upwards from the bottom, or across from the left.
double pixelAt(const QRectF& plot, bool across, double first, double last, double value) {
    const double share = (value - first) / (last - first);
    return std::round(across ? plot.left() + share * plot.width()
                             : plot.bottom() - share * plot.height());
}

// The legend's entries in centred rows above `bottom`; returns the top of the legend.
double layOutLegend(ChartLayout& out, const CostView& view, const QFontMetricsF& metrics,
                    const QRectF& inner, double bottom) {
    const double line = metrics.height();
    const double swatch = std::round(line * 0.7);
    const double gap = std::round(line * 0.3);
    const double spacing = std::round(line);
    struct Entry {
        QString name;
        double width; // swatch, gap and name
    };
    std::vector<Entry> entries;
    for (const BarSeries& series : view.series) {
        const QString name = metrics.elidedText(series.name, Qt::ElideRight,
                                                std::max(0.0, inner.width() - swatch - gap));
        entries.push_back({name, swatch + gap + metrics.horizontalAdvance(name)});
    }
    std::vector<std::pair<size_t, size_t>> rows; // first entry, end
    double rowWidth = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (rows.empty() || rowWidth + spacing + entries[i].width > inner.width()) {
            rows.push_back({i, i + 1});
            rowWidth = entries[i].width;
        } else {
            rows.back().second = i + 1;
            rowWidth += spacing + entries[i].width;
        }
    }
    const double top = bottom - double(rows.size()) * line;
    double y = top;
    for (const auto& [first, end] : rows) {
        double width = -spacing;
        for (size_t i = first; i < end; ++i)
            width += spacing + entries[i].width;
        double x = std::round(inner.left() + (inner.width() - width) / 2);
        for (size_t i = first; i < end; ++i) {
            LegendEntry entry;
            entry.swatch = QRectF(x, std::round(y + (line - swatch) / 2), swatch, swatch);
            entry.name = {entries[i].name,
                          QRectF(x + swatch + gap, y, entries[i].width - swatch - gap, line),
                          Qt::AlignLeft | Qt::AlignVCenter, int(i)};
            out.legend.push_back(entry);
            x += entries[i].width + spacing;
        }
        y += line;
    }
    return top;
}

// The amount axis: ticks over `length` pixels, as many as leave each label its room.
std::vector<double> ticksFor(double low, double high, double length, double room) {
    std::vector<double> values;
    for (int most = kMostSteps; most >= 1; --most) {
        values = niceTicks(low, high, most);
        if (length / double(values.size() - 1) >= room)
            break;
    }
    return values;
}

double widestText(const QFontMetricsF& metrics, const QStringList& texts) {
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

QStringList tickTexts(const std::vector<double>& values) {
    QStringList texts;
    for (double value : values)
        texts << amountText(value);
    return texts;
}

// Bars standing up: the amounts on the left, the names below.
void layOutUpright(ChartLayout& out, const QFontMetricsF& metrics, const QRectF& inner, double top,
                   double bottom, double low, double high) {
    const double line = metrics.height();
    const double gap = std::round(line * 0.4);
    // The top tick's label is centred on its line, so half a line stays free above.
    const double plotTop = std::round(top + line / 2);
    const double plotBottom = std::round(bottom - line - gap / 2);
    const std::vector<double> values =
        ticksFor(low, high, std::max(1.0, plotBottom - plotTop), line * 1.5);
    const QStringList texts = tickTexts(values);
    const double labels = widestText(metrics, texts);
    out.plot = rounded(
        QRectF(QPointF(inner.left() + labels + gap, plotTop), QPointF(inner.right(), plotBottom)));
    const QRectF& plot = out.plot;
    for (size_t i = 0; i < values.size(); ++i) {
        const double at = pixelAt(plot, false, values.front(), values.back(), values[i]);
        const double width = metrics.horizontalAdvance(texts[int(i)]);
        out.ticks.push_back(
            {values[i],
             at,
             {texts[int(i)], QRectF(inner.left() + labels - width, at - line / 2, width, line),
              Qt::AlignRight | Qt::AlignVCenter}});
    }
    out.zero = pixelAt(plot, false, values.front(), values.back(), 0);
}

// Bars running across: the names on the left, the amounts below.
void layOutAcross(ChartLayout& out, const QFontMetricsF& metrics, const QRectF& inner, double top,
                  double bottom, double low, double high) {
    const double line = metrics.height();
    const double gap = std::round(line * 0.4);
    const double names = out.categories.isEmpty()
                             ? 0.0
                             : std::min(std::ceil(widestText(metrics, out.categories)),
                                        std::round(inner.width() * kNamesShare));
    const double plotBottom = std::round(bottom - line - gap / 2);
    // The first and the last tick's labels are centred on their lines and stay inside.
    std::vector<double> values;
    QStringList texts;
    double labels = 0, plotLeft = inner.left(), plotRight = inner.right();
    for (int most = kMostSteps; most >= 1; --most) {
        values = niceTicks(low, high, most);
        texts = tickTexts(values);
        labels = widestText(metrics, texts);
        plotLeft = std::max(inner.left() + names + gap,
                            inner.left() + metrics.horizontalAdvance(texts.front()) / 2);
        plotRight = inner.right() - metrics.horizontalAdvance(texts.back()) / 2;
        if ((plotRight - plotLeft) / double(values.size() - 1) >= labels + line)
            break;
    }
    out.plot = rounded(QRectF(QPointF(plotLeft, top), QPointF(plotRight, plotBottom)));
    const QRectF& plot = out.plot;
    for (size_t i = 0; i < values.size(); ++i) {
        const double at = pixelAt(plot, true, values.front(), values.back(), values[i]);
        const double width = metrics.horizontalAdvance(texts[int(i)]);
        QRectF box(at - width / 2, plot.bottom() + gap / 2, width, line);
        box.moveLeft(
            std::clamp(box.left(), inner.left(), std::max(inner.left(), inner.right() - width)));
        out.ticks.push_back({values[i], at, {texts[int(i)], box, Qt::AlignCenter}});
    }
    out.zero = pixelAt(plot, true, values.front(), values.back(), 0);
}

// The bars: one slot per category along the category axis (the first on the left,
// or at the bottom when the bars run across), the series stacked in it or side by side.
void layOutBars(ChartLayout& out, const CostView& view, double line) {
    const qsizetype count = out.categories.size();
    if (count == 0)
        return;
    const QRectF& plot = out.plot;
    const double length = out.horizontal ? plot.height() : plot.width();
    const double slot = length / double(count);
    const double band = std::min(slot * kBarShare, line * kWidestBarInLines);
    const size_t seriesCount = std::max<size_t>(1, view.series.size());
    const double thickness = view.stacked ? band : band / double(seriesCount);
    const auto position = [&](double value) {
        return pixelAt(plot, out.horizontal, out.ticks.front().value, out.ticks.back().value,
                       value);
    };
    for (qsizetype i = 0; i < count; ++i) {
        const double centre = out.horizontal ? plot.bottom() - (double(i) + 0.5) * slot
                                             : plot.left() + (double(i) + 0.5) * slot;
        double up = 0, down = 0;
        for (size_t s = 0; s < view.series.size(); ++s) {
            const double value = valueOf(view.series[s], size_t(i));
            double from = 0;
            if (view.stacked) {
                double& end = value < 0 ? down : up;
                from = end;
                end += value;
            }
            const double start = centre - band / 2 + (view.stacked ? 0.0 : double(s) * thickness);
            const double a = std::round(start), b = std::round(start + thickness);
            const double p = position(from), q = position(from + value);
            const QRectF rect =
                out.horizontal ? QRectF(QPointF(std::min(p, q), a), QPointF(std::max(p, q), b))
                               : QRectF(QPointF(a, std::min(p, q)), QPointF(b, std::max(p, q)));
            out.bars.push_back({rect, int(i), int(s), value});
        }
    }
}

// The category names, shortened with "…" to their room. Where the bars are too
// close for a name each, names are left out so that none overlaps another: across,
// from the largest bar at the top down; upright, every second, third, ... name when
// there is no room for a few letters (a year).
void layOutNames(ChartLayout& out, const QFontMetricsF& metrics, const QRectF& inner) {
    const qsizetype count = out.categories.size();
    if (count == 0)
        return;
    const QRectF& plot = out.plot;
    const double line = metrics.height();
    const double gap = std::round(line * 0.4);
    if (out.horizontal) {
        const double slot = plot.height() / double(count);
        const double room = std::max(0.0, plot.left() - gap - inner.left());
        double below = plot.top();
        for (qsizetype i = count - 1; i >= 0; --i) {
            const double centre = plot.bottom() - (double(i) + 0.5) * slot;
            const double y = std::clamp(centre - line / 2, plot.top(),
                                        std::max(plot.top(), plot.bottom() - line));
            if (y < below)
                continue;
            const QString text = metrics.elidedText(out.categories[i], Qt::ElideRight, room);
            const double width = metrics.horizontalAdvance(text);
            out.categoryLabels.push_back({text, QRectF(plot.left() - gap - width, y, width, line),
                                          Qt::AlignRight | Qt::AlignVCenter, int(i)});
            below = y + line;
        }
        return;
    }
    const double slot = plot.width() / double(count);
    const double few = std::min(widestText(metrics, out.categories),
                                5 * metrics.averageCharWidth() + metrics.horizontalAdvance(u'…'));
    // Each name has the room of `stride` slots, the first and the last only half of
    // theirs on the outer side.
    const int stride = std::max({1, int(std::ceil((few + gap) / slot - 1e-9)),
                                 int(std::ceil((2 * few + gap) / slot - 1 - 1e-9))});
    for (qsizetype i = 0; i < count; i += stride) {
        const double centre = plot.left() + (double(i) + 0.5) * slot;
        const double half = (double(stride) * slot - gap) / 2;
        const double left = std::max(plot.left(), centre - half);
        const double right = std::min(inner.right(), centre + half);
        const QString text =
            metrics.elidedText(out.categories[i], Qt::ElideRight, std::max(0.0, right - left));
        const double width = metrics.horizontalAdvance(text);
        const double x = std::clamp(centre - width / 2, left, std::max(left, right - width));
        out.categoryLabels.push_back(
            {text, QRectF(x, plot.bottom() + gap / 2, width, line), Qt::AlignCenter, int(i)});
    }
}

} // namespace

std::vector<double> niceTicks(double low, double high, int most) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (high - low <= 0)
        high = 1;
    const double rough = (high - low) / double(std::max(1, most));
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough * (1 - 1e-9)) {
            step = power * factor;
            break;
        }
    }
    // Labels show whole amounts, so a step is never below 1.
    step = std::max(step, 1.0);
    const double first = std::floor(low / step + 1e-9);
    const double last = std::ceil(high / step - 1e-9);
    std::vector<double> values;
    for (double k = first; k <= last + 0.5; ++k)
        values.push_back(k == 0 ? 0.0 : k * step);
    return values;
}

QStringList distinctNames(const QStringList& names) {
    QStringList out;
    for (const QString& name : names) {
        QString unique = name;
        for (int n = 2; out.contains(unique); ++n)
            unique = QStringLiteral("%1 (%2)").arg(name).arg(n);
        out << unique;
    }
    return out;
}

ChartLayout layOutCostChart(const CostView& view, const QRectF& area, const QFont& font,
                            const QPaintDevice* device) {
    ChartLayout out;
    out.horizontal = view.horizontal;
    out.font = font;
    out.titleFont = titleFontOf(font);
    out.categories = distinctNames(view.categories);

    const QFontMetricsF metrics = metricsOf(font, device);
    const double line = metrics.height();
    const double gap = std::round(line * 0.4);
    const double margin = std::max(4.0, std::round(line * 0.6));
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
    double top = inner.top();
    double bottom = inner.bottom();
    if (!view.title.isEmpty()) {
        const QFontMetricsF titleMetrics = metricsOf(out.titleFont, device);
        const QString title = titleMetrics.elidedText(view.title, Qt::ElideRight, inner.width());
        const double width = titleMetrics.horizontalAdvance(title);
        out.title = {
            title,
            QRectF(inner.left() + (inner.width() - width) / 2, top, width, titleMetrics.height()),
            Qt::AlignCenter};
        top += titleMetrics.height() + gap;
    }
    if (view.series.size() > 1)
        bottom = layOutLegend(out, view, metrics, inner, bottom) - gap;
    // Too small a window still gets a plot a pixel high.
    bottom = std::max(bottom, top + 2 * line + 1);

    const auto [low, high] = reachOf(view);
    if (view.horizontal)
        layOutAcross(out, metrics, inner, top, bottom, low, high);
    else
        layOutUpright(out, metrics, inner, top, bottom, low, high);
    layOutBars(out, view, line);
    layOutNames(out, metrics, inner);
    return out;
}

} // namespace costs
