/*
 * Splits "name=value" lines at their first "=" and finds them by name. Lookups scan from the top,
 * so the first match wins and later lines of that name stay hidden. Reading and replacing share
 * indexOfName and so agree on the line.
 */
#include "name_value_lines.h"

#include <algorithm>

namespace localize {

QString lineName(const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.first(eq);
}

// "a=b=c" has the value "b=c"; "a=" and "a" both give an empty one.
QString lineValue(const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.sliced(eq + 1);
}

qsizetype indexOfName(const QStringList& lines, QStringView name) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        // A line without "=" is passed over even when the name sought is empty; "=x" would match
        // then.
        if (eq >= 0 && QStringView(lines[i]).first(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString valueOfName(const QStringList& lines, QStringView name) {
    const qsizetype at = indexOfName(lines, name);
    return at < 0 ? QString() : lineValue(lines[at]);
}

void setValueOfName(QStringList& lines, const QString& name, const QString& value) {
    const qsizetype at = indexOfName(lines, name);
    if (at < 0)
        lines << name + u'=' + value;
    else
        lines[at] = name + u'=' + value;
}

bool containsLine(const QStringList& lines, QStringView text) {
    return std::any_of(lines.begin(), lines.end(), [text](const QString& line) {
        return line.compare(text, Qt::CaseInsensitive) == 0;
    });
}

} // namespace localize
