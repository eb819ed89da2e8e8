#pragma once

#include "progress.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <chrono>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace backup {

// The progress of a backup or a restore in a small window of its own, for work that
// runs on the program's one thread: each report lets the windows repaint (a few
// dozen times a second at most). The window appears once the work has taken
// `showAfter`, so a quick backup shows nothing; while it is up, the program's other
// windows are disabled. Its cancel button (and Escape, and closing the window)
// stops the work at the next report, where the stage allows it.
class ProgressWindow : public QDialog, public Progress {
    Q_OBJECT
public:
    ProgressWindow(const kit::LanguageTexts& title, std::chrono::milliseconds showAfter);
    ~ProgressWindow() override;

    void stage(const kit::LanguageTexts& what, qint64 total, bool cancellable) override;
    void advance(qint64 units) override;
    // A line above the stage naming the work as a whole; none when null.
    void setHeading(const kit::LanguageTexts* heading);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void requestCancel();
    // Repaints and handles the user's input when the last time was long enough ago
    // (always when `now`), then throws Cancelled when the user stopped.
    void pump(bool now);
    void disableOtherWindows();

    std::chrono::milliseconds showAfter_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sincePump_;
    QLabel* heading_;
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    bool cancellable_ = true;
    bool cancelRequested_ = false;
    std::vector<QPointer<QWidget>> disabled_;
};

} // namespace backup
