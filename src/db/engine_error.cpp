#include "engine_error.h"

namespace db {

EngineError::EngineError(int code, const QString& message)
    : EngineError(std::vector<Entry>{{code, message}}) {}

EngineError::EngineError(std::vector<Entry> entries)
    : entries_(std::move(entries)) {
    if (entries_.empty())
        entries_.push_back({GeneralError, QStringLiteral("Unknown engine error")});
    what_ = entries_.front().message.toStdString();
}

} // namespace db
