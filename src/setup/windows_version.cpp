/*
 * Picks the product and version parts by platform identifier and joins them with fixed text.
 */
#include "windows_version.h"

#include "os/os_version.h"

QString windowsVersionText(const os::OsVersionInformation& system) {
    QString product;
    QString version;
    switch (system.platformId) {
    case 0:
        product = QStringLiteral("Windows 3.1");
        break;
    case 1:
    case 2:
        product = system.productName;
        version = system.version;
        break;
    default:
        break;
    }
    // The brackets are added even around an empty version: platform 0 gives "Windows 3.1 (version
    // )".
    return product + QStringLiteral(" (version ") + version + QStringLiteral(")");
}
