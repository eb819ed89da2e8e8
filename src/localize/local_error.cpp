/*
 * Keeps a std::string copy so that what() can return a lasting pointer.
 */
#include "local_error.h"

EQLocalError::EQLocalError(const QString& message)
    : message_(message)
    , what_(message.toStdString()) {}
