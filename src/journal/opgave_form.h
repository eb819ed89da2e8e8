#pragma once

#include "kit/form.h"

namespace kit {
class Button;
class DBGrid;
class Label;
} // namespace kit

class TFormResizer;
class TQCustomLanguageSource;
class TQFormLocalizer;

// The task list: every task that is overdue, due today or due within the next 14
// days, by date, each with its plant, project or the garden. "Udført" records it in
// the owner's journal and moves it on; "Udsæt" moves it a day or a week.
class TOpgaveForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which translates the window.
    explicit TOpgaveForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~TOpgaveForm() override;

    static const QSize kDesignSize; // of the client area
    // The days after today the list looks ahead.
    static constexpr int kDaysAhead = 14;

    kit::Label* Label1;
    kit::DBGrid* DBGrid1;
    kit::Button* Button1; // "Udført"
    kit::Button* Button2; // "Udsæt en dag"
    kit::Button* Button3; // "Udsæt en uge"
    kit::Button* Button4; // "Dagbog"
    kit::Button* Button5; // "Eksporter kalender"
    kit::Button* Button6; // "Luk"
    kit::Button* Button7; // "Udskriv"
    kit::Button* Button8; // "Eksporter"

    TQFormLocalizer* QFormLocalizer1;
    TFormResizer* FormResizer1;

    void FormShow();
    void FormResize();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button7Click();
    void Button8Click();

protected:
    void formShow() override { FormShow(); }
    void formResize() override { FormResize(); }

private:
    void createControls();
    // The chosen task's number, or 0 with a message when the list is empty.
    int chosenTask() const;
    // The list as of today, with the task `nr` current where it still is in it.
    void showList(int nr = 0);

    TQCustomLanguageSource* source_;
};

// The filter expression of the task list on `today`.
QString dueFilter(const QDate& today, int daysAhead = TOpgaveForm::kDaysAhead);

// Shows the task list once the journal's tables are open; their error when they
// cannot be.
void showTaskList(TQCustomLanguageSource* source);
