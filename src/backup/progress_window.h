#pragma once

#include "kit/progress_window.h"
#include "progress.h"

#include <chrono>

namespace backup {

// The progress of a backup or a restore in the kit's progress window: a stage line
// with its bar, a heading for the work as a whole. The cancel button stops the work
// at the next report, where the stage allows it (Cancelled is thrown there).
class ProgressWindow : public kit::ProgressWindow, public Progress {
    Q_OBJECT
public:
    ProgressWindow(const kit::LanguageTexts& title, std::chrono::milliseconds showAfter);

    void stage(const kit::LanguageTexts& what, qint64 total, bool cancellable) override;
    void advance(qint64 units) override;
    // A line above the stage naming the work as a whole; none when null.
    void setHeading(const kit::LanguageTexts* heading);

private:
    void report(bool now);

    qint64 total_ = 0;
    qint64 done_ = 0;
};

} // namespace backup
