/*
 * Passes a long job's counts on to the kit's window and returns that window's answer, which tells
 * the job whether to go on.
 */
#include "progress_window.h"

#include "kit/language.h"

#include <chrono>

namespace exchange {

namespace {

const kit::LanguageTexts kFinishing = {"Gemmer …", "Saving …", "Lagrer …", "Sparar …",
                                       "Wird gespeichert …"};

} // namespace

ProgressWindow::ProgressWindow(const QString& title, const QString& text, int showAfterMs)
    : window_(
          std::make_unique<kit::ProgressWindow>(title, std::chrono::milliseconds(showAfterMs))) {
    window_->setText(text);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::setText(const QString& text) {
    window_->setText(text);
}

bool ProgressWindow::proceed(qint64 done, qint64 total) {
    // An empty or unknown total becomes 1, so 0 of 0 is passed on as 0 of 1.
    window_->setProgress(done, total > 0 ? total : 1);
    return window_->proceed();
}

void ProgressWindow::finishing() {
    // Cancelling goes off first, since the answer of proceed(true) below is dropped.
    window_->setCancellable(false);
    window_->setText(kit::textInInterfaceLanguage(kFinishing));
    window_->setProgress(1, 1);
    window_->proceed(true);
}

} // namespace exchange
