#pragma once

#include "kit/progress_window.h"
#include "progress.h"

#include <QString>
#include <memory>

// The progress of a long import or export in the kit's progress window, with a
// cancel button. A short piece of work ends before the window would show.
namespace exchange {

class ProgressWindow : public Progress {
public:
    // `title` is the window's, `text` says what is being done; the window shows
    // when the work has run `showAfterMs`.
    ProgressWindow(const QString& title, const QString& text, int showAfterMs = 400);
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // The next step of the work, from its start again.
    void setText(const QString& text);
    bool proceed(qint64 done, qint64 total) override;
    void finishing() override;
    // The window itself, for looking at it.
    kit::ProgressWindow* dialog() const { return window_.get(); }

private:
    std::unique_ptr<kit::ProgressWindow> window_;
};

} // namespace exchange
