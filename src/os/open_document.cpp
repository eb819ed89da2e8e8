#include "open_document.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace os {

bool openDocument(const QString& pathOrAddress) {
    if (pathOrAddress.isEmpty())
        return false;
    // A scheme of two letters or more: a one-letter "scheme" would be a drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QUrl url = scheme.match(pathOrAddress).hasMatch() ? QUrl(pathOrAddress, QUrl::StrictMode)
                                                            : QUrl::fromLocalFile(pathOrAddress);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace os
