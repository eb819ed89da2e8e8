#include "progress_window.h"

namespace backup {

ProgressWindow::ProgressWindow(const kit::LanguageTexts& title, std::chrono::milliseconds showAfter)
    : kit::ProgressWindow(kit::textInInterfaceLanguage(title), showAfter) {}

void ProgressWindow::stage(const kit::LanguageTexts& what, qint64 total, bool cancellable) {
    setText(kit::textInInterfaceLanguage(what));
    total_ = qMax<qint64>(total, 0);
    done_ = 0;
    setCancellable(cancellable);
    report(true);
}

void ProgressWindow::setHeading(const kit::LanguageTexts* heading) {
    kit::ProgressWindow::setHeading(heading ? kit::textInInterfaceLanguage(*heading) : QString());
}

void ProgressWindow::advance(qint64 units) {
    done_ = qMin(done_ + qMax<qint64>(units, 0), total_);
    report(false);
}

void ProgressWindow::report(bool now) {
    // A stage of no units is done at once: its bar stays empty rather than busy.
    setProgress(done_, total_ > 0 ? total_ : 1);
    if (!proceed(now))
        throw Cancelled();
}

} // namespace backup
