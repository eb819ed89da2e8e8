#pragma once

#include <QString>
#include <QStringList>

// Lists of "name=value" lines, as the language source and the localizer keep
// them. Names are matched without regard to letter case; a line without "=" has
// the empty name.
namespace localize {

QString lineName(const QString& line);
QString lineValue(const QString& line);
qsizetype indexOfName(const QStringList& lines, QStringView name);
// The value of the first line with that name; empty when there is none.
QString valueOfName(const QStringList& lines, QStringView name);
// Replaces the first line with that name, or appends one.
void setValueOfName(QStringList& lines, const QString& name, const QString& value);
// Whether a line equals the text, letter case ignored.
bool containsLine(const QStringList& lines, QStringView text);

} // namespace localize
