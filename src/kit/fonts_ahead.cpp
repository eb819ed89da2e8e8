/*
 * Prepares fonts on one worker thread, which reads the configuration at once and then sleeps until
 * one of two flags, guarded by the mutex, is set.
 */
#include "fonts_ahead.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace kit {

// The thread may run before the constructor returns, so worker_ has to stay the last member: the
// mutex and flags it uses exist by then.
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

void FontsAhead::applicationReady() {
    {
        std::lock_guard lock(mutex_);
        ready_ = true;
    }
    changed_.notify_one();
}

void FontsAhead::work() {
    // fontconfig makes its configuration once, whichever thread asks first.
    FcInit();
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ready_ || ending_; });
        if (!ready_)
            return;
    }
    QFontDatabase::families();
}

} // namespace kit
