#include "windows_version.h"

#include "os/os_version.h"

namespace {

// Whether the name already carries the version as a number of its own: "12" in
// "Debian GNU/Linux 12 (bookworm)" or "22.04" in "Ubuntu 22.04.3 LTS", but not
// "1" in "... 12 ..." nor "2" in "2.12".
bool nameHoldsVersion(const QString& name, const QString& version) {
    if (version.isEmpty())
        return false;
    for (qsizetype at = name.indexOf(version); at >= 0; at = name.indexOf(version, at + 1)) {
        const qsizetype end = at + version.size();
        const bool startsFree =
            at == 0 || !(name[at - 1].isLetterOrNumber() || name[at - 1] == u'.');
        const bool endsFree = end == name.size() || !name[end].isDigit();
        if (startsFree && endsFree)
            return true;
    }
    return false;
}

} // namespace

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
        // The version once: a name that already holds it stands alone.
        if (nameHoldsVersion(product, version))
            return product;
        break;
    default:
        break;
    }
    return product + QStringLiteral(" (version ") + version + QStringLiteral(")");
}
