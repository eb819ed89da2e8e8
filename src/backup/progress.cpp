/*
 * Gives work that reports its progress a shared receiver that ignores every report and never
 * throws.
 */
#include "progress.h"

namespace backup {
namespace {

class Silent : public Progress {
public:
    void stage(const kit::LanguageTexts&, qint64, bool) override {}
    void advance(qint64) override {}
};

} // namespace

Progress& noProgress() {
    static Silent silent;
    return silent;
}

} // namespace backup
