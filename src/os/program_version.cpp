/*
 * Turns the build's version macros into an optional value, and that value into display text.
 */
#include "program_version.h"

namespace os {

std::optional<ProgramVersion> programVersion() {
#ifdef VERDALO_VERSION_MAJOR
    // Only the major macro is tested; once it is defined, the other three must be too.
    return ProgramVersion{VERDALO_VERSION_MAJOR, VERDALO_VERSION_MINOR, VERDALO_VERSION_RELEASE,
                          VERDALO_VERSION_BUILD};
#else
    return std::nullopt;
#endif
}

QString versionText(const std::optional<ProgramVersion>& version, const QString& buildWord) {
    if (!version)
        return {};
    return QStringLiteral("%1.%2 (%3: %4.%5)")
        .arg(version->major)
        .arg(version->minor)
        .arg(buildWord)
        .arg(version->release)
        .arg(version->build);
}

} // namespace os
