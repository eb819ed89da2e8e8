/*
 * Sets up Qt's calendar with week numbers and Monday first, keeps its locale in step with the
 * interface language, and passes its selection and page changes on as the control's own signals.
 */
#include "month_calendar.h"

#include "language.h"
#include "qt_texts.h"

#include <QTextCharFormat>

namespace kit {

MonthCalendar::MonthCalendar(QWidget* parent)
    : QCalendarWidget(parent) {
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    setFirstDayOfWeek(Qt::Monday);
    // The names of months and days in the interface language, as the date edits'
    // calendars give them.
    setLocale(interfaceLocale(interfaceLanguage()));
    connect(&InterfaceLanguage::instance(), &InterfaceLanguage::changed, this,
            [this](int language) { setLocale(interfaceLocale(language)); });
    connect(this, &QCalendarWidget::selectionChanged, this,
            [this] { emit dayChosen(selectedDate()); });
    connect(this, &QCalendarWidget::currentPageChanged, this, &MonthCalendar::pageShown);
}

void MonthCalendar::mark(const QDate& day, const Mark& mark) {
    // Starts from an empty format, so nothing of an earlier mark on the day survives; an invalid
    // colour leaves the calendar's own.
    QTextCharFormat format;
    if (mark.bold)
        format.setFontWeight(QFont::Bold);
    format.setFontUnderline(mark.underline);
    if (mark.color.isValid())
        format.setForeground(mark.color);
    setDateTextFormat(day, format);
}

void MonthCalendar::clearMarks() {
    // A null date tells Qt to drop the formats of all days.
    setDateTextFormat(QDate(), QTextCharFormat());
}

} // namespace kit
