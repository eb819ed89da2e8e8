#pragma once

#include <QString>
#include <functional>

// Runs `body` where file permissions hold: root may write any file, so as root the
// body runs in a child process as the unprivileged user "nobody", in a fresh folder
// that user owns, with its own alias file; otherwise it runs here in `folder`.
// The body points the alias "Zudev" at the folder it is given. Test failures inside
// the body fail the calling test.
void runAsPlainUser(const QString& folder, const std::function<void(const QString&)>& body);
