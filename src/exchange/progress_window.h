#pragma once

#include "progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

// The progress of a long import or export in a window of its own with a cancel
// button. The work runs on the program's one thread and tells its progress often;
// the window then lets the program handle its events (at most every few
// hundredths of a second), so every window keeps painting while the others take
// no input. A short piece of work ends before the window would show.
namespace exchange {

class ProgressWindow : public Progress {
public:
    // `title` is the window's, `text` says what is being done; the window shows
    // when the work has run `showAfterMs` and is not nearly done.
    ProgressWindow(const QString& title, const QString& text, int showAfterMs = 400);
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // The next step of the work, from its start again.
    void setText(const QString& text);
    bool proceed(qint64 done, qint64 total) override;
    void finishing() override;
    // The window itself, for looking at it.
    QProgressDialog* dialog() const { return dialog_; }

private:
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer sinceEvents_;
    bool cancelled_ = false;
};

} // namespace exchange
