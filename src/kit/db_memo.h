#pragma once

#include "control.h"
#include "field_link.h"

#include <QPlainTextEdit>

namespace kit {

// The most of a memo's text that a control lays out. Text without a place to
// break a line takes time growing with the square of its length to lay out (a
// megabyte took many seconds); this much takes a moment even then.
constexpr qsizetype kMemoShownLength = 32 * 1024;
// The most of a memo's first line that a grid cell shows: more than any column
// is wide.
constexpr qsizetype kMemoCellLength = 256;

// What a grid cell shows of a memo: the beginning of its first line.
QString memoFirstLine(const QString& text);

// A multi-line edit of a memo field, with a vertical scroll bar; the Tab key types
// a tab, Ctrl+Tab and Ctrl+Shift+Tab move on to the next or previous control, as
// its hint says (the design text, translated by the window's localizer; a
// read-only memo lets Tab move on and has no such hint). Typing and writing back
// work as in DBEdit. A memo longer than kMemoShownLength is shown cut, with a line
// saying so, and cannot be changed here (writing the cut text back would lose the
// rest).
class DBMemo : public QPlainTextEdit, public Control<DBMemo>, private FieldLinkClient {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString Text READ toPlainText)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)
    KIT_CONTROL_PROPERTIES

public:
    explicit DBMemo(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
    const QString& dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    db::Field* field() const { return link_.field(); }
    bool modified() const { return link_.modified(); }

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void showField() override;
    void writeField() override;

    FieldLink link_{*this};
    bool readOnly_ = false;
    bool showing_ = false;
};

} // namespace kit
