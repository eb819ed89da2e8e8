/*
 * Shows how far long work has come while that work keeps the program's one thread busy. The work
 * reports through setText and setProgress and calls proceed, which runs the pending events, brings
 * the window up once the delay has passed and tells whether to go on. Cancel button, Escape and
 * closing all end in requestStop, which just sets a flag: the work sees it at its next proceed and
 * must stop by itself. The other windows are disabled when this one appears and enabled again by
 * the destructor, so the object should live exactly as long as the work.
 */
#include "progress_window.h"

#include "language.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kit {
namespace {

const LanguageTexts kCancel{"Annuller", "Cancel", "Avbryt", "Avbryt", "Abbrechen"};
// Events are run at most once in this time, about 33 times a second, so frequent calls of proceed
// cost the work little.
constexpr qint64 kEventsEveryMs = 30;
// The bar counts in thousandths, as the work's units may not fit its int range.
constexpr int kBarSteps = 1000;

} // namespace

ProgressWindow::ProgressWindow(const QString& title, std::chrono::milliseconds showAfter)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , showAfter_(showAfter)
    , heading_(new QLabel(this))
    , label_(new QLabel(this))
    , bar_(new QProgressBar(this))
    , cancel_(new QPushButton(textInInterfaceLanguage(kCancel), this)) {
    setObjectName(QStringLiteral("ProgressWindow"));
    heading_->setObjectName(QStringLiteral("Heading"));
    label_->setObjectName(QStringLiteral("Stage"));
    bar_->setObjectName(QStringLiteral("Bar"));
    cancel_->setObjectName(QStringLiteral("Cancel"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    heading_->setWordWrap(true);
    heading_->hide();
    label_->setWordWrap(true);
    bar_->setRange(0, kBarSteps);
    bar_->setValue(0);
    bar_->setAccessibleName(title);
    // The window's one button: Return and Space press it, as Escape does.
    cancel_->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::requestStop);
    setMinimumWidth(420);
    // The delay before the window appears counts from construction, not from the first proceed.
    sinceStart_.start();
    sinceEvents_.start();
}

ProgressWindow::~ProgressWindow() {
    // Enables just the windows this object disabled; a pointer is null here if its window was
    // deleted meanwhile.
    for (const QPointer<QWidget>& window : disabled_)
        if (window)
            window->setEnabled(true);
}

void ProgressWindow::setHeading(const QString& heading) {
    heading_->setText(heading);
    heading_->setVisible(!heading.isEmpty());
}

void ProgressWindow::setText(const QString& text) {
    label_->setText(text);
    // A total of 0 in the stage before leaves the range at 0 to 0, so the range is restored along
    // with the value.
    bar_->setRange(0, kBarSteps);
    bar_->setValue(0);
}

QString ProgressWindow::text() const {
    return label_->text();
}

void ProgressWindow::setProgress(qint64 done, qint64 total) {
    if (total <= 0) {
        // An empty range turns the bar into Qt's busy indicator.
        bar_->setRange(0, 0);
        return;
    }
    bar_->setRange(0, kBarSteps);
    // The share is clamped and computed in double, so large counts cannot overflow: 3 of 8 gives
    // 0.375 and so 375 steps, and a count beyond the total shows a full bar.
    bar_->setValue(int(double(qBound<qint64>(0, done, total)) / double(total) * kBarSteps));
}

void ProgressWindow::setCancellable(bool cancellable) {
    cancellable_ = cancellable;
    // A stop requested earlier is kept while cancelling is off. stopRequested() hides it until
    // cancelling is allowed again, and the button stays disabled.
    cancel_->setEnabled(cancellable && !stopRequested_);
}

bool ProgressWindow::proceed(bool now) {
    if (!now && sinceEvents_.elapsed() < kEventsEveryMs)
        return !stopRequested();
    sinceEvents_.restart();
    if (!isVisible() && sinceStart_.elapsed() >= showAfter_.count()) {
        // The size must be settled first, as the centring below uses this window's rectangle.
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        disableOtherWindows();
        show();
        raise();
    }
    // Until the window is up, the user's input waits, so nothing else starts meanwhile.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents
                                                : QEventLoop::ExcludeUserInputEvents);
    return !stopRequested();
}

void ProgressWindow::disableOtherWindows() {
    // Windows that are already disabled are left out, or the destructor would enable them.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            disabled_.emplace_back(window);
        }
}

void ProgressWindow::requestStop() {
    // A request made while the work may not be stopped is dropped, not remembered for later.
    if (!cancellable_)
        return;
    stopRequested_ = true;
    cancel_->setEnabled(false);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Escape stops the work instead of hiding the window while it goes on.
    if (event->key() == Qt::Key_Escape) {
        requestStop();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    requestStop();
    // Closing counts as a request; the window stays up until the work ends.
    event->ignore();
}

} // namespace kit
