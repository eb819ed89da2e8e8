#include "open_document.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace os {

namespace {

bool hasScheme(const QString& pathOrAddress) {
    // A scheme of two letters or more: a one-letter "scheme" would be a drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(pathOrAddress).hasMatch();
}

bool within(const QString& path, const QString& folder) {
    return !folder.isEmpty() && path.startsWith(folder + u'/');
}

} // namespace

QString fileInsideFolder(const QString& pathOrAddress, const QString& folder, const QString& base) {
    if (pathOrAddress.isEmpty() || folder.isEmpty())
        return {};
    QString path = pathOrAddress;
    if (hasScheme(pathOrAddress)) {
        const QUrl url(pathOrAddress, QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
            return {};
        path = url.toLocalFile();
    }
    path = QDir::cleanPath(QDir(base).absoluteFilePath(path));
    if (!within(path, QDir::cleanPath(QDir(base).absoluteFilePath(folder))))
        return {};
    const QFileInfo file(path);
    if (file.exists() && (!file.isFile() ||
                          !within(file.canonicalFilePath(), QFileInfo(folder).canonicalFilePath())))
        return {};
    return path;
}

bool openDocument(const QString& pathOrAddress) {
    if (pathOrAddress.isEmpty())
        return false;
    const QUrl url = hasScheme(pathOrAddress) ? QUrl(pathOrAddress, QUrl::StrictMode)
                                              : QUrl::fromLocalFile(pathOrAddress);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace os
