// The cost overview's controls (places in design pixels of the client area) and
// its tab order.
#include "cost_controls.h"
#include "kit/buttons.h"
#include "kit/fonts.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "udgift_form.h"

// Runs first in the constructor, because the smallest share, tab order and resizer all work on the
// controls made here. Children name their parent through `.in`, so Panel1 must exist before
// createChoiceControls() and the labels and buttons that go into it.
void TUdgiftForm::createControls() {
    // Sized before anything else, since Panel1 below takes its height from height().
    kit::setOuterSize(this, kDesignSize);

    Panel1 = add<kit::Panel>({.name = "Panel1", .at = {0, 0, 191, height()}});
    Panel1->setAlign(kit::Align::Left);
    createChoiceControls();

    Label2 = add<kit::Label>({.name = "Label2", .in = Panel1, .at = {10, 440, 171, 42}});
    // The total keeps a fixed box and wraps inside it. keepTextsWhole() later sets its width from
    // the panel and makes room for at least two lines.
    Label2->setAutoSize(false);
    Label2->setWordWrap(true);
    Label2->setAlignment(kit::Alignment::Center);
    Label2->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 10, kit::Bold));
    Label2->setFontColor(kit::designGrey());
    Button2 = add<kit::Button>(
        {.name = "Button2", .in = Panel1, .at = {15, 575, 161, 36}, .text = "Gem som billede"});
    Button1 = add<kit::Button>(
        {.name = "Button1", .in = Panel1, .at = {15, 630, 161, 36}, .text = "Udskriv"});
    Button3 = add<kit::Button>(
        {.name = "Button3", .in = Panel1, .at = {15, 685, 161, 36}, .text = "Luk"});

    // The table starts 4 pixels right of the panel (195 - 191), a gap keepTextsWhole() works out
    // again from these positions when the panel has to widen. The chart keeps the same gap below
    // the table: 331 + 4 = 335.
    StringGrid1 = add<costs::CostGrid>({.name = "StringGrid1", .at = {195, 0, 817, 331}});
    Chart1 = add<costs::CostChart>({.name = "Chart1", .at = {195, 335, 817, 392}});
}

void TUdgiftForm::createChoiceControls() {
    // The group's 171 pixels and a margin of 10 on both sides make up the panel's 191.
    // keepTextsWhole() uses the same sum, so at these sizes it leaves the panel alone.
    GroupBox1 = add<kit::GroupBox>(
        {.name = "GroupBox1", .in = Panel1, .at = {10, 10, 171, 131}, .text = "Opdeling"});
    RadioButton1 = add<kit::RadioButton>(
        {.name = "RadioButton1", .in = GroupBox1, .at = {10, 24, 155, 17}, .text = "Pr. år"});
    RadioButton2 = add<kit::RadioButton>({.name = "RadioButton2",
                                          .in = GroupBox1,
                                          .at = {10, 50, 155, 17},
                                          .text = "Pr. plantefamilie"});
    RadioButton3 = add<kit::RadioButton>({.name = "RadioButton3",
                                          .in = GroupBox1,
                                          .at = {10, 76, 155, 17},
                                          .text = "Pr. planteforhandler"});
    RadioButton4 = add<kit::RadioButton>({.name = "RadioButton4",
                                          .in = GroupBox1,
                                          .at = {10, 102, 155, 17},
                                          .text = "Pr. materialeforhandler"});
    Label1 = add<kit::Label>({.name = "Label1", .in = Panel1, .at = {10, 155}, .text = "År"});
    // Made without entries; fillYearChoices() fills it when the window is shown.
    ComboBox1 =
        add<costs::ChoiceBox>({.name = "ComboBox1", .in = Panel1, .at = {10, 170, 171, 21}});
}

void TUdgiftForm::setTabOrder() {
    // Follows the window from top to bottom, so Button2 comes before Button1.
    const QList<QWidget*> order{RadioButton1, RadioButton2, RadioButton3, RadioButton4, ComboBox1,
                                StringGrid1,  Button2,      Button1,      Button3};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}
