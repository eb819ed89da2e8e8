#pragma once

#include <QString>
#include <QStringList>

namespace os {

// Starts the first of these programs that is found on the PATH and starts, on its
// own (it goes on when this program ends), without a shell and without
// arguments. Returns the program started, or an empty text when none started.
QString startFirstProgram(const QStringList& programNames);

// Starts a program file on its own (it goes on when this program ends), without a
// shell and without arguments, in the program file's folder. Returns whether it
// started.
bool startProgram(const QString& programPath);

} // namespace os
