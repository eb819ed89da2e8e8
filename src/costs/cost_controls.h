#pragma once

#include "kit/control.h"

#include <QChartView>
#include <QComboBox>
#include <QTableWidget>

namespace costs {

struct CostView;

// A drop-down list of fixed choices, with the properties every control publishes.
class ChoiceBox : public QComboBox, public kit::Control<ChoiceBox> {
    Q_OBJECT
    KIT_CONTROL_PROPERTIES

public:
    explicit ChoiceBox(QWidget* parent = nullptr);
};

// The cost table: read-only, one line per year, family or dealer and the total
// line in bold; amounts right-aligned.
class CostGrid : public QTableWidget, public kit::Control<CostGrid> {
    Q_OBJECT
    KIT_CONTROL_PROPERTIES

public:
    explicit CostGrid(QWidget* parent = nullptr);

    void show(const CostView& view);

protected:
    // A new font (the window was resized) gives the total line its bold font again
    // and the columns room for their texts.
    void changeEvent(QEvent* event) override;

private:
    void fitToFont();

    int totalRow_ = -1;
};

// The bar chart of a breakdown: stacked bars per year, or one bar per family or
// dealer running across. Its texts take the control's font.
class CostChart : public QChartView, public kit::Control<CostChart> {
    Q_OBJECT
    KIT_CONTROL_PROPERTIES

public:
    explicit CostChart(QWidget* parent = nullptr);

    void show(const CostView& view);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyFont();
};

// Fills a new chart with the bars of a view and its title.
void fillChart(QChart& chart, const CostView& view);
// Gives a chart's title, legend and axes a font (the title larger and bold).
void styleChart(QChart& chart, const QFont& font);

// The chart of a view drawn on a white picture of its own size, for a saved picture
// or a printed page; its texts are sized to read well on the picture.
QImage chartPicture(const CostView& view, const QSize& size);

} // namespace costs
