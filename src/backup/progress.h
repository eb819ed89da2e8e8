#pragma once

#include "kit/language.h"

#include <QtGlobal>
#include <exception>

// How a long backup or restore tells how far it has come, and where the user may
// stop it.
namespace backup {

// The user stopped the work; whatever it had made so far is gone again.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

class Progress {
public:
    virtual ~Progress() = default;
    // A new stage of `total` units (bytes, tables, renames); `cancellable` says
    // whether the user may still stop. Throws Cancelled when the user has stopped
    // and the stage may be stopped.
    virtual void stage(const kit::LanguageTexts& what, qint64 total, bool cancellable) = 0;
    // `units` more of the stage are done. Throws Cancelled as stage() does.
    virtual void advance(qint64 units) = 0;
};

// Progress that shows nothing and is never stopped.
Progress& noProgress();

} // namespace backup
