#include "failure.h"

#include "texts.h"

#include <QDir>

namespace backup {
namespace {

QString filled(const kit::LanguageTexts& reason, const QStringList& values) {
    // One arg() call for all values, so a value holding "%2" stays as it is.
    const QString text = kit::textInInterfaceLanguage(reason);
    switch (values.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(values[0]);
    default:
        return text.arg(values[0], values[1]);
    }
}

} // namespace

Failure::Failure(const kit::LanguageTexts& reason, const QStringList& values)
    : kit::Error(filled(reason, values)) {}

void failWrite(const QString& path, const QString& systemWords) {
    throw Failure(texts::kCannotWrite, {QDir::toNativeSeparators(path), systemWords});
}

void failRead(const QString& path, const QString& systemWords) {
    throw Failure(texts::kCannotRead, {QDir::toNativeSeparators(path), systemWords});
}

} // namespace backup
