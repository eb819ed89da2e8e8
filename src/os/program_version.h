#pragma once

#include <QString>
#include <optional>

namespace os {

// The four parts of a program's version, as the build gives them.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
};

// The version this program was built as; nothing when the build gave none.
std::optional<ProgramVersion> programVersion();

// "2.7 (Build: 0.0)": major and minor, then the build word and release and build.
// Empty without a version.
QString versionText(const std::optional<ProgramVersion>& version,
                    const QString& buildWord = QStringLiteral("Build"));

} // namespace os
