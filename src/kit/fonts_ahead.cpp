#include "fonts_ahead.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <fontconfig/fontconfig.h>

namespace kit {

FontsAhead::FontsAhead()
    : worker_([this] { work(); }) {}

FontsAhead::~FontsAhead() {
    wait();
}

void FontsAhead::wait() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    if (worker_.joinable())
        worker_.join();
}

void FontsAhead::applicationReady(QList<QFont> fonts) {
    {
        std::lock_guard lock(mutex_);
        fonts_ = std::move(fonts);
        ready_ = true;
    }
    changed_.notify_one();
}

void FontsAhead::work() {
    // fontconfig makes its configuration once, whichever thread asks first.
    FcInit();
    QList<QFont> fonts;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ready_ || ending_; });
        if (!ready_)
            return;
        fonts = fonts_;
    }
    // Qt's font list and the stand-ins for missing families are shared by every
    // thread; the measuring fills them in.
    QFontDatabase::families();
    for (const QFont& font : fonts)
        QFontMetrics(font).height();
}

} // namespace kit
