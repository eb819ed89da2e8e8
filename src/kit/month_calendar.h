#pragma once

#include "control.h"

#include <QCalendarWidget>

namespace kit {

// A month of days to pick one from, with the month and year to page through; days
// can be marked (bold, a colour, underlined) by what falls on them.
class MonthCalendar : public QCalendarWidget, public Control<MonthCalendar> {
    Q_OBJECT
    Q_PROPERTY(QDate Date READ selectedDate WRITE setSelectedDate)
    KIT_CONTROL_PROPERTIES

public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    struct Mark {
        bool bold = false;
        bool underline = false;
        QColor color = {};
    };
    // Marks a day; a mark on a day that already has one replaces it.
    void mark(const QDate& day, const Mark& mark);
    // Takes every mark away.
    void clearMarks();

signals:
    // The user chose a day (click, keys); also when the code chooses one.
    void dayChosen(const QDate& day);
    // Another month is shown.
    void pageShown(int year, int month);
};

} // namespace kit
