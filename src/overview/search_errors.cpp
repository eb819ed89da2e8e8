/*
 * Stores each message both as a QString and as a std::string, so the pointer from what() stays
 * valid while the exception lives.
 */
#include "search_errors.h"

EEasyFindException::EEasyFindException(const QString& message)
    : message_(message)
    , what_(message.toStdString()) {}

EDBSearchError::EDBSearchError()
    : EEasyFindException(QStringLiteral("No initial Find/Locate done first")) {}

EDBSearchPatternNotFound::EDBSearchPatternNotFound()
    : EEasyFindException(QStringLiteral("Search Field not in Dataset")) {}
