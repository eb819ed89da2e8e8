#pragma once

#include "kit/form.h"

#include <QDate>
#include <QStringList>
#include <map>

class TDM;
namespace kit {
class Button;
class Label;
class MonthCalendar;
} // namespace kit

class TFormResizer;
class TQCustomLanguageSource;
class TQFormLocalizer;

namespace journal {

// What falls on each day of a month: the tasks due (with their rhythm counted on)
// and the journal entries, each as a line with its owner.
struct DayContents {
    QStringList tasks;
    QStringList entries;
};
std::map<QDate, DayContents> monthContents(const TDM& dm, int year, int month);

} // namespace journal

// The month calendar: days with tasks and days with journal entries marked; a click
// on a day lists what falls on it.
class TKalenderForm : public kit::Form {
    Q_OBJECT
public:
    explicit TKalenderForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~TKalenderForm() override;

    static const QSize kDesignSize; // of the client area

    kit::MonthCalendar* MonthCalendar1;
    kit::Label* Label3; // what the marks mean
    kit::Label* Label4;
    kit::Label* Label1; // the chosen day
    kit::Label* Label2; // what falls on it
    kit::Button* Button1;

    TQFormLocalizer* QFormLocalizer1;
    TFormResizer* FormResizer1;

    void FormShow();
    void FormResize();
    void MonthCalendar1Click(const QDate& day);
    void MonthCalendar1Change(int year, int month);

protected:
    void formShow() override { FormShow(); }
    void formResize() override { FormResize(); }

private:
    std::map<QDate, journal::DayContents> month_;
};

// Shows the calendar once the journal's tables are open.
void showCalendar(TQCustomLanguageSource* source);
