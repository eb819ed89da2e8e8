#pragma once

#include <QtGlobal>

// How far a long import or export has come, told often by the work itself, and
// whether the user asked to stop it.
namespace exchange {

class Progress {
public:
    virtual ~Progress() = default;
    // `done` of `total` units (rows or bytes); false when the work is to stop.
    virtual bool proceed(qint64 done, qint64 total) = 0;
    // The work now finishes and can no longer be stopped.
    virtual void finishing() {}
};

// How often long loops tell their progress, in rows.
constexpr int kRowsPerProgress = 256;

} // namespace exchange
