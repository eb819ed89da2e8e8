#include "progress_window.h"

#include "kit/language.h"

#include <QApplication>
#include <QProgressDialog>

namespace exchange {

namespace {

const kit::LanguageTexts kCancel = {"Annuller", "Cancel", "Avbryt", "Avbryt", "Abbrechen"};
const kit::LanguageTexts kFinishing = {"Gemmer …", "Saving …", "Lagrer …", "Sparar …",
                                       "Wird gespeichert …"};

// Steps of the bar: fine enough to move smoothly, whatever the units.
constexpr int kSteps = 1000;
// How long the work runs between two turns of the program's events.
constexpr qint64 kEventsEveryMs = 40;

} // namespace

ProgressWindow::ProgressWindow(const QString& title, const QString& text, int showAfterMs)
    : dialog_(new QProgressDialog(text, kit::textInInterfaceLanguage(kCancel), 0, kSteps,
                                  QApplication::activeWindow())) {
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(showAfterMs);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumWidth(420);
    QObject::connect(dialog_, &QProgressDialog::canceled, [this] { cancelled_ = true; });
    dialog_->setValue(0);
    sinceEvents_.start();
}

ProgressWindow::~ProgressWindow() {
    delete dialog_;
}

void ProgressWindow::setText(const QString& text) {
    dialog_->setLabelText(text);
    dialog_->setValue(0);
}

bool ProgressWindow::proceed(qint64 done, qint64 total) {
    if (sinceEvents_.elapsed() >= kEventsEveryMs) {
        const int step = total > 0 ? int(std::min(done, total) * kSteps / total) : 0;
        // setValue shows the window once it is due and lets a shown one handle its events.
        dialog_->setValue(std::min(step, kSteps - 1));
        QApplication::processEvents();
        sinceEvents_.restart();
    }
    return !cancelled_;
}

void ProgressWindow::finishing() {
    dialog_->setCancelButton(nullptr);
    dialog_->setLabelText(kit::textInInterfaceLanguage(kFinishing));
    dialog_->setValue(kSteps - 1);
    QApplication::processEvents();
}

} // namespace exchange
