#pragma once

#include "cost_sums.h"
#include "cost_view.h"
#include "kit/form.h"

#include <QPointer>
#include <optional>

namespace kit {
class Button;
class GroupBox;
class Label;
class Panel;
class RadioButton;
} // namespace kit

namespace costs {
class ChoiceBox;
class CostChart;
class CostGrid;
} // namespace costs

class TFormResizer;
class TQCustomLanguageSource;
class TQFormLocalizer;

// The cost overview: what the garden has cost, per year (plants by the year they were
// planted, projects and their materials by the year they were finished, or began while
// still under way), per plant family, per plant dealer or per material dealer, for all
// years or one; as a table with its total and as a bar chart. The overview prints
// through the report preview and saves its chart as a PNG picture. It reads the data
// module's tables and changes nothing in them; its size is kept in the program's own
// settings.
class TUdgiftForm : public kit::Form {
    Q_OBJECT
public:
    explicit TUdgiftForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~TUdgiftForm() override;

    // The window's outer size as designed.
    static const QSize kDesignSize;

    kit::Panel* Panel1;
    kit::GroupBox* GroupBox1;
    kit::RadioButton* RadioButton1; // "Pr. år"
    kit::RadioButton* RadioButton2; // "Pr. plantefamilie"
    kit::RadioButton* RadioButton3; // "Pr. planteforhandler"
    kit::RadioButton* RadioButton4; // "Pr. materialeforhandler"
    kit::Label* Label1;             // "År"
    costs::ChoiceBox* ComboBox1;    // all years, each year, the undated things
    kit::Label* Label2;             // the total
    kit::Button* Button2;           // "Gem som billede"
    kit::Button* Button1;           // "Udskriv"
    kit::Button* Button3;           // "Luk"
    costs::CostGrid* StringGrid1;
    costs::CostChart* Chart1;

    TQFormLocalizer* QFormLocalizer1;
    TFormResizer* FormResizer1;

    // Window events.
    void FormCreate();
    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormResize();

    void RadioButtonClick(); // any breakdown chosen
    void ComboBox1Change();  // a year chosen
    void Button1Click();     // "Udskriv"
    void Button2Click();     // "Gem som billede"
    void Button3Click();     // "Luk"

    // What the window shows now.
    costs::Grouping grouping() const;
    costs::YearChoice yearChoice() const;
    const costs::CostView& view() const { return view_; }

protected:
    void formShow() override { FormShow(); }
    void formClose(kit::CloseAction& action) override { FormClose(action); }
    void formResize() override { FormResize(); }

private:
    void createControls();
    void createChoiceControls();
    void setTabOrder();
    void connectHandlers();

    void fillYearChoices();
    void showView();
    void keepTextsWhole();

    costs::CostSums sums_;
    costs::CostView view_;
};
