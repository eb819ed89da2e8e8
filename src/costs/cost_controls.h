#pragma once

#include "cost_chart.h"
#include "cost_view.h"
#include "kit/control.h"

#include <QComboBox>
#include <QFrame>
#include <QTableWidget>

namespace costs {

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
class CostChart : public QFrame, public kit::Control<CostChart> {
    Q_OBJECT
    KIT_CONTROL_PROPERTIES

public:
    explicit CostChart(QWidget* parent = nullptr);

    void show(const CostView& view);

    // Where the chart's parts lie at the control's present size and font.
    ChartLayout chartLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new font (the window was resized) lays the texts out again.
    void changeEvent(QEvent* event) override;

private:
    CostView view_;
};

} // namespace costs
