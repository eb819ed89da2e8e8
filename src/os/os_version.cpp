/*
 * Reads the system's name and version from the first os-release file that opens. Each value is
 * found by scanning the whole content for its key, then stripped of quotes and escapes.
 */
#include "os_version.h"

#include <QFile>

namespace os {
namespace {

// os-release files are small; anything larger is not one.
constexpr qint64 kMaxOsReleaseBytes = 64 * 1024;

// A shell-like value: quoted parts and unquoted parts joined, as os-release allows.
QString unquote(QStringView value) {
    QString out;
    // A null quote means outside quotes; otherwise it holds the character that will close the
    // part. Thus "A B"c # x gives A Bc.
    QChar quote;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quote.isNull() && (c == u'"' || c == u'\'')) {
            quote = c;
        } else if (!quote.isNull() && c == quote) {
            quote = QChar();
        } else if (c == u'\\' && quote != u'\'' && i + 1 < value.size()) {
            // Single quotes keep a backslash literal, and so does the end of the value, where no
            // character follows to be escaped.
            out += value[++i];
        } else if (quote.isNull() && c.isSpace()) {
            break; // a value ends at unquoted white space (a trailing comment)
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString osReleaseValue(const QByteArray& content, const QString& key) {
    QString value;
    for (const QByteArray& rawLine : content.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // A line without "=" or with nothing before it is skipped; the key must match exactly,
        // letter case included.
        if (equals <= 0 || QStringView(line).left(equals).trimmed() != key)
            continue;
        value = unquote(QStringView(line).mid(equals + 1).trimmed()); // the last one counts
    }
    return value;
}

OsVersionInformation osVersionInformationFrom(const QStringList& osReleaseFiles) {
    OsVersionInformation info;
    // Set before any file is tried, so it holds even when none can be opened.
    info.platformId = 2;
    for (const QString& path : osReleaseFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.read(kMaxOsReleaseBytes);
        info.productName = osReleaseValue(content, QStringLiteral("PRETTY_NAME"));
        info.version = osReleaseValue(content, QStringLiteral("VERSION_ID"));
        // The first file that opens settles the result, even if it lacks a key; values are not
        // combined across files.
        break;
    }
    return info;
}

OsVersionInformation osVersionInformation() {
    return osVersionInformationFrom(
        {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")});
}

} // namespace os
