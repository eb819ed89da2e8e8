#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace os {

// What the operating system tells about itself, in the shape the setup program's
// version strip reads it: a platform identifier (0 the oldest 16-bit platform, 1
// the 9x line, 2 the NT line; anything else unknown), the product name and the
// version. A part the system does not give is empty.
struct OsVersionInformation {
    int platformId = -1;
    QString productName;
    QString version;
};

// The system this program runs on. On Linux the platform is identifier 2; the
// product name is PRETTY_NAME and the version VERSION_ID of the system's
// os-release file (/etc/os-release, else /usr/lib/os-release). A missing file or
// value leaves that part empty.
OsVersionInformation osVersionInformation();

// The same from the first of these os-release files that can be read.
OsVersionInformation osVersionInformationFrom(const QStringList& osReleaseFiles);

// The value of one variable of an os-release file: KEY=VALUE lines, the value
// unquoted or in single or double quotes (a backslash escapes the next character
// inside double quotes or outside quotes), comments starting with "#". Empty when
// the variable is absent.
QString osReleaseValue(const QByteArray& content, const QString& key);

} // namespace os
