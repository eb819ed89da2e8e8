/*
 * Shows a memo field as plain text and passes the user's changes back through the field link.
 * Loading the field also decides whether the text is locked. Typed and pasted text needs the
 * link's consent to edit, each change then marks the link modified, and leaving the control has
 * the link update the record. While showing_ is set, text loaded from the field does not count as
 * typing.
 */
#include "db_memo.h"

#include "date_edit.h"
#include "db/field.h"
#include "focus_moves.h"
#include "handlers.h"
#include "language.h"

#include <QKeyEvent>
#include <QLocale>

namespace kit {
namespace {

// %1 the memo's length, %2 how much of it is shown.
const LanguageTexts kMemoCut{
    "… (notatet har %1 tegn; her vises de første %2, og det kan ikke rettes her)",
    "… (the note has %1 characters; the first %2 are shown here, and it cannot be edited here)",
    "… (notatet har %1 tegn; her vises de første %2, og det kan ikke endres her)",
    "… (anteckningen har %1 tecken; här visas de första %2, och den kan inte ändras här)",
    "… (die Notiz hat %1 Zeichen; hier werden die ersten %2 gezeigt, und sie kann hier nicht "
    "bearbeitet werden)",
};

// The first `length` code units of a text, one fewer where that would split a
// character of two.
QString beginning(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    // With length 256 and a high surrogate at index 255, only 255 units are kept.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

QString memoFirstLine(const QString& text) {
    // Only the first 256 units are searched, so a long memo is not scanned whole; a later line
    // break does not matter, as beginning() cuts before it.
    const qsizetype end = QStringView(text).left(kMemoCellLength).indexOf(u'\n');
    return beginning(end < 0 ? text : text.left(end), kMemoCellLength);
}

namespace {
const char* const kTabKeysHint =
    "Tab indsætter et tabulatortegn; Ctrl+Tab går til næste felt, Ctrl+Skift+Tab til forrige.";
} // namespace

DBMemo::DBMemo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    setHint(QString::fromUtf8(kTabKeysHint));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            link_.setModified();
    });
    showField();
}

void DBMemo::setReadOnly(bool on) {
    readOnly_ = on;
    const QString tabKeys = QString::fromUtf8(kTabKeysHint);
    // Only the standard hint is removed or restored; a different one stays.
    if (on && hint() == tabKeys)
        setHint(QString());
    else if (!on && hint().isEmpty())
        setHint(tabKeys);
    showField();
}

void DBMemo::showField() {
    const db::Field* f = field();
    QString text = f ? f->editText() : QString();
    const bool cut = text.size() > kMemoShownLength;
    // The right side is worked out before the assignment, so text.size() is still the full length:
    // 40000 units show the first 32768 and the notice.
    if (cut)
        text = beginning(text, kMemoShownLength) + u'\n' +
               textInInterfaceLanguage(kMemoCut).arg(QLocale().toString(text.size()),
                                                     QLocale().toString(kMemoShownLength));
    const bool locked = readOnly_ || !link_.canModify() || cut;
    // The base method is named because this class's own setReadOnly() would overwrite readOnly_
    // and call showField() again.
    if (locked != isReadOnly())
        QPlainTextEdit::setReadOnly(locked);
    // Setting equal text again would reset the cursor and the undo history.
    if (text == toPlainText())
        return;
    showing_ = true;
    setPlainText(text);
    showing_ = false;
}

void DBMemo::writeField() {
    if (db::Field* f = field())
        f->setEditText(toPlainText());
}

void DBMemo::keyPressEvent(QKeyEvent* event) {
    // Tab types a tab here, so Ctrl+Tab and Ctrl+Shift+Tab move on, as in other
    // desktop programs' notes fields (past the text edit's own refusal to move).
    if (const std::optional<bool> forward = controlTabDirection(event)) {
        QWidget::focusNextPrevChild(*forward);
        return;
    }
    if (event->key() == Qt::Key_Escape && link_.modified()) {
        link_.reset();
        return;
    }
    const bool typing = changesText(event) || event->key() == Qt::Key_Return ||
                        event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab;
    // When editing is refused the key is accepted and dropped, so it neither changes the text nor
    // reaches the parent widget.
    if (typing && !isReadOnly() && !link_.edit()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DBMemo::insertFromMimeData(const QMimeData* source) {
    // Drops and the context menu's paste arrive here without a key press, so consent is asked
    // again.
    if (!isReadOnly() && link_.edit())
        QPlainTextEdit::insertFromMimeData(source);
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // A popup such as the context menu takes the focus only for a while, so the text is not
    // written yet.
    if (event->reason() != Qt::PopupFocusReason)
        runHandler([this] { link_.updateRecord(); });
}

} // namespace kit
