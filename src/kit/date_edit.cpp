/*
 * Edits a date as text under an input mask made from the short date form, with a drop-down
 * calendar as a second way in. The text is the only store: date() parses it on each read and
 * setDate() formats into it. Keys that change the text and days picked in the calendar first ask
 * beginUserChange(), and the change then ends in userChanged(), where a subclass hooks in.
 */
#include "date_edit.h"

#include "db/field.h"
#include "glyphs.h"
#include "language.h"
#include "qt_texts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>

namespace kit {

namespace {

// The input mask for a date form: a digit place for each d, M and y.
QString maskFor(const QString& format) {
    // These characters have a meaning of their own in a Qt input mask, so a literal one gets a
    // backslash. "dd-MM-yyyy" gives "99-99-9999; ", where the space after the semicolon is shown
    // in unfilled places.
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
    QString mask;
    for (QChar c : format) {
        if (c == u'd' || c == u'M' || c == u'y')
            mask += u'9';
        else if (meta.contains(c))
            mask += u'\\' + QString(c);
        else
            mask += c;
    }
    return mask + QStringLiteral("; ");
}

const LanguageTexts kCalendarHint{"Kalender", "Calendar", "Kalender", "Kalender", "Kalender"};

} // namespace

bool changesText(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::DeleteEndOfWord) ||
        event->matches(QKeySequence::DeleteStartOfWord))
        return true;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    // Tab or Escape gives no printable text, and a letter with Ctrl or Alt is a shortcut, so
    // neither counts as typing.
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QString DateEdit::dateFormat() {
    // Fixed places for day and month, so the mask fits every date.
    QString format = db::convert::shortDateFormat();
    static const QRegularExpression days(QStringLiteral("d+"));
    static const QRegularExpression months(QStringLiteral("M+"));
    // A form such as "d/M/yyyy" becomes "dd/MM/yyyy"; a single d would give the mask one digit
    // place, too few for the 31st.
    format.replace(days, QStringLiteral("dd"));
    format.replace(months, QStringLiteral("MM"));
    return format;
}

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent) {
    setMasked(true);
    QAction* drop = addAction(
        QIcon(glyphs::draw(glyphs::Glyph::Calendar, palette().color(QPalette::ButtonText))),
        QLineEdit::TrailingPosition);
    drop->setToolTip(textInInterfaceLanguage(kCalendarHint));
    connect(&InterfaceLanguage::instance(), &InterfaceLanguage::changed, drop,
            [drop] { drop->setToolTip(textInInterfaceLanguage(kCalendarHint)); });
    connect(drop, &QAction::triggered, this, &DateEdit::showCalendar);
    connect(this, &QLineEdit::textChanged, this, &DateEdit::changed);
    // setText() does not emit textEdited, so a date set by code is not reported as the user's
    // change.
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(); });
}

void DateEdit::setMasked(bool on) {
    // Returns when the mask is already on or off as asked, so the text is not put through the mask
    // again.
    if (on != inputMask().isEmpty())
        return;
    setInputMask(on ? maskFor(dateFormat()) : QString());
}

QDate DateEdit::date() const {
    return QDate::fromString(text(), dateFormat());
}

void DateEdit::setDate(const QDate& date) {
    if (date.isValid())
        setText(date.toString(dateFormat()));
    else
        clear();
}

bool DateEdit::isEmpty() const {
    // Under the mask, text() keeps the separators even with no date ("--"), so only a digit shows
    // that something was typed.
    const QString shown = text();
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

void DateEdit::showCalendar() {
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setGridVisible(true);
        connect(calendar_, &QCalendarWidget::clicked, this, &DateEdit::chooseFromCalendar);
        connect(calendar_, &QCalendarWidget::activated, this, &DateEdit::chooseFromCalendar);
    }
    // Month and day names in the interface language; the week starts as the
    // user's own locale has it.
    calendar_->setLocale(interfaceLocale(interfaceLanguage()));
    calendar_->setFirstDayOfWeek(locale().firstDayOfWeek());
    const QDate shown = date();
    calendar_->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    calendar_->adjustSize();
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

void DateEdit::chooseFromCalendar(const QDate& chosen) {
    calendar_->hide();
    setFocus();
    // One choice can arrive through both clicked and activated; the second finds the date already
    // set and does nothing. setDate() raises no textEdited, so userChanged() is called here.
    if (chosen != date() && beginUserChange()) {
        setDate(chosen);
        userChanged();
    }
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) {
        showCalendar();
        return;
    }
    // When the change is refused the key is swallowed; accepting it keeps it from going on to the
    // parent widget.
    if (changesText(event) && !isReadOnly() && !beginUserChange()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A click into an empty date starts typing at its first place: the mask leaves the
// cursor where the click fell, and digits typed from the middle of the mask would
// make another date than the one typed.
void DateEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (isEmpty() && !hasSelectedText() && !inputMask().isEmpty())
        setCursorPosition(0);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (focusMoves_.entering(this, event))
        emit entered();
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // If leave() refuses, focusMoves_ is not told and exited() is not emitted, so the edit still
    // counts as entered.
    if (!leave(event))
        return;
    if (focusMoves_.leaving(this, event))
        emit exited();
}

} // namespace kit
