#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <chrono>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kit {

// The progress of long work that runs on the program's one thread (a backup, an
// export, printing), in a small window of its own: a heading, a line saying what is
// being done, a bar and a cancel button. The work calls proceed() often; it lets the
// windows repaint and the user press cancel a few dozen times a second at most.
//
// The window appears once the work has taken `showAfter`, so quick work shows
// nothing; until then the user's input waits. While it is up the program's other
// windows are disabled. Its cancel button, Escape and its close box ask the work to
// stop, while the work says it may be stopped.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(const QString& title, std::chrono::milliseconds showAfter);
    ~ProgressWindow() override;

    // A line above the text naming the work as a whole; none when empty.
    void setHeading(const QString& heading);
    // What is being done now; the bar starts again.
    void setText(const QString& text);
    QString text() const;
    // How far the work has come; with a total of 0 the bar only shows that it runs.
    void setProgress(qint64 done, qint64 total);
    // Whether the user may stop the work from now on.
    void setCancellable(bool cancellable);

    // Lets the windows repaint and take the user's input when the last time was long
    // enough ago (always when `now`); false once the user asked to stop and the work
    // may be stopped.
    bool proceed(bool now = false);
    bool stopRequested() const { return stopRequested_ && cancellable_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void requestStop();
    void disableOtherWindows();

    std::chrono::milliseconds showAfter_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceEvents_;
    QLabel* heading_;
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    bool cancellable_ = true;
    bool stopRequested_ = false;
    std::vector<QPointer<QWidget>> disabled_;
};

} // namespace kit
