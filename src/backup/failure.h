#pragma once

#include "kit/handlers.h"
#include "kit/language.h"

#include <QStringList>

namespace backup {

// Why a backup or a restore could not be done, as a reason in the interface
// language ("the table Planter.db in it is damaged.").
class Failure : public kit::Error {
public:
    Failure(const kit::LanguageTexts& reason, const QStringList& values = {});
};

// A file or folder could not be written or read, in the system's words.
[[noreturn]] void failWrite(const QString& path, const QString& systemWords);
[[noreturn]] void failRead(const QString& path, const QString& systemWords);

} // namespace backup
