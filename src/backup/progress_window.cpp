#include "progress_window.h"

#include "texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace backup {
namespace {

constexpr qint64 kPumpEveryMs = 30;
// The bar counts in thousandths, as a stage's bytes may not fit its int range.
constexpr int kBarSteps = 1000;

} // namespace

ProgressWindow::ProgressWindow(const kit::LanguageTexts& title, std::chrono::milliseconds showAfter)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , showAfter_(showAfter)
    , heading_(new QLabel(this))
    , label_(new QLabel(this))
    , bar_(new QProgressBar(this))
    , cancel_(new QPushButton(kit::textInInterfaceLanguage(texts::kCancel), this)) {
    setObjectName(QStringLiteral("ProgressWindow"));
    heading_->setObjectName(QStringLiteral("Heading"));
    label_->setObjectName(QStringLiteral("Stage"));
    bar_->setObjectName(QStringLiteral("Bar"));
    cancel_->setObjectName(QStringLiteral("Cancel"));
    setWindowTitle(kit::textInInterfaceLanguage(title));
    setWindowModality(Qt::ApplicationModal);
    heading_->setWordWrap(true);
    heading_->hide();
    label_->setWordWrap(true);
    bar_->setRange(0, kBarSteps);
    bar_->setValue(0);
    cancel_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::requestCancel);
    setMinimumWidth(420);
    sinceStart_.start();
    sincePump_.start();
}

ProgressWindow::~ProgressWindow() {
    for (const QPointer<QWidget>& window : disabled_)
        if (window)
            window->setEnabled(true);
}

void ProgressWindow::stage(const kit::LanguageTexts& what, qint64 total, bool cancellable) {
    label_->setText(kit::textInInterfaceLanguage(what));
    total_ = qMax<qint64>(total, 0);
    done_ = 0;
    cancellable_ = cancellable;
    cancel_->setEnabled(cancellable && !cancelRequested_);
    bar_->setValue(0);
    pump(true);
}

void ProgressWindow::setHeading(const kit::LanguageTexts* heading) {
    heading_->setText(heading ? kit::textInInterfaceLanguage(*heading) : QString());
    heading_->setVisible(heading != nullptr);
}

void ProgressWindow::advance(qint64 units) {
    done_ = qMin(done_ + qMax<qint64>(units, 0), total_);
    pump(false);
}

void ProgressWindow::pump(bool now) {
    if (!now && sincePump_.elapsed() < kPumpEveryMs)
        return;
    sincePump_.restart();
    bar_->setValue(total_ > 0 ? int(double(done_) / double(total_) * kBarSteps) : 0);
    if (!isVisible() && sinceStart_.elapsed() >= showAfter_.count()) {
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
    if (cancelRequested_ && cancellable_)
        throw Cancelled();
}

void ProgressWindow::disableOtherWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            disabled_.emplace_back(window);
        }
}

void ProgressWindow::requestCancel() {
    if (!cancellable_)
        return;
    cancelRequested_ = true;
    cancel_->setEnabled(false);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Escape stops the work instead of hiding the window while it goes on.
    if (event->key() == Qt::Key_Escape) {
        requestCancel();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    requestCancel();
    event->ignore();
}

} // namespace backup
