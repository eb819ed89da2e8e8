#pragma once

#include "control.h"
#include "focus_moves.h"

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace kit {

// A date typed in the locale's short date form with a four-digit year, with a
// button that drops down a calendar (also Alt+Down). It may be empty; an empty or
// incomplete date reads as no date (an invalid QDate).
class DateEdit : public QLineEdit, public Control<DateEdit> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QDate Date READ date WRITE setDate)
    KIT_CONTROL_PROPERTIES

public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate date() const;
    // An invalid date empties the edit.
    void setDate(const QDate& date);
    bool isEmpty() const;
    // The form dates are typed and shown in ("dd-MM-yyyy").
    static QString dateFormat();

    void showCalendar();

signals:
    // The text changed, by typing, by the calendar or by code.
    void changed();
    // The focus moved into or out of the edit from or to another control of the
    // window; the window losing the focus, or the calendar dropping down, is not
    // leaving the edit.
    void entered();
    void exited();

protected:
    // Asked before the user changes the date; a bound edit puts its table into
    // editing here and refuses when it cannot.
    virtual bool beginUserChange() { return true; }
    // Told after the user changed the date (typing or the calendar).
    virtual void userChanged() {}
    // Asked when the focus goes from the edit to another control of the window;
    // false keeps the edit entered (a bound edit whose date the field refuses has
    // taken the focus back).
    virtual bool leave(QFocusEvent* event) {
        (void)event;
        return true;
    }
    // The date form's input mask, or none: then any text can be shown.
    void setMasked(bool on);

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void chooseFromCalendar(const QDate& date);

    QCalendarWidget* calendar_ = nullptr;
    FocusMoves focusMoves_;
};

// Whether a key press would change the text of an edit.
bool changesText(const QKeyEvent* event);

} // namespace kit
