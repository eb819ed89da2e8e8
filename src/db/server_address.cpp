/*
 * Turns a PostgreSQL connection address into its parts and back. An address starts as text given
 * to parse, which throws an EngineError on a form it does not accept, or as separate fields given
 * to fromParts, which trims the names but checks nothing. From there uri writes an address that
 * can be parsed again, displayText a readable one, and connectionParameters the key and value
 * pairs for a connection. The last fills in TLS and timeout defaults, where isLocal decides
 * whether TLS settings are added.
 */
#include "server_address.h"

#include "engine_error.h"

#include <QFileInfo>
#include <QUrl>

namespace db {
namespace {

// Both are accepted when reading; uri writes the first, so the order matters.
const QString kSchemes[] = {QStringLiteral("postgresql://"), QStringLiteral("postgres://")};

// Only percent escapes are undone: a plus sign stays a plus sign, not a space.
QString decoded(QStringView text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString encoded(const QString& text, const QByteArray& keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

[[noreturn]] void refuse(const QString& alias, const QString& uri) {
    throw EngineError(ErrorKind::ServerAddressInvalid, {.value = alias, .detail = uri});
}

// The error carries the alias but not the address, so the password is not repeated in it.
[[noreturn]] void refusePassword(const QString& alias) {
    throw EngineError(ErrorKind::ServerAddressHasPassword, {.value = alias});
}

// An empty host means the client's default, and a leading slash or @ names a Unix socket (a folder
// or an abstract one). Names are not resolved, so another name for this machine counts as remote.
bool isLocalHost(const QString& host) {
    return host.isEmpty() || host.startsWith(u'/') || host.startsWith(u'@') ||
           host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

// Parameters that name the server itself, kept in their own members.
bool isAddressKeyword(const QString& key) {
    return key == QLatin1String("host") || key == QLatin1String("port") ||
           key == QLatin1String("dbname") || key == QLatin1String("user");
}

} // namespace

ServerAddress ServerAddress::parse(const QString& uri, const QString& alias) {
    const QString text = uri.trimmed();
    QStringView rest;
    for (const QString& scheme : kSchemes)
        if (text.startsWith(scheme, Qt::CaseInsensitive))
            rest = QStringView(text).mid(scheme.size());
    if (rest.isNull())
        refuse(alias, text);

    // The query is cut off first and the path second, because a query value may hold slashes or an
    // @ of its own, as in "?host=/run/db".
    const qsizetype queryAt = rest.indexOf(u'?');
    const QStringView query = queryAt < 0 ? QStringView() : rest.mid(queryAt + 1);
    QStringView head = queryAt < 0 ? rest : rest.left(queryAt);
    const qsizetype pathAt = head.indexOf(u'/');
    const QStringView path = pathAt < 0 ? QStringView() : head.mid(pathAt + 1);
    QStringView authority = pathAt < 0 ? head : head.left(pathAt);

    ServerAddress address;
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) {
        const QStringView userInfo = authority.left(at);
        // Checked before decoding, so a colon belonging to the user name can still be given as
        // %3A.
        if (userInfo.contains(u':'))
            refusePassword(alias);
        address.user_ = decoded(userInfo);
        authority = authority.mid(at + 1);
    }
    if (authority.contains(u','))
        refuse(alias, text); // several servers: a garden lives on one
    QStringView hostText = authority;
    QStringView portText;
    // Brackets keep the colons of an IPv6 host apart from the port's: "[::1]:5433" gives host
    // "::1" and port text "5433".
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        if (close < 0)
            refuse(alias, text);
        hostText = authority.mid(1, close - 1);
        const QStringView after = authority.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(u':'))
            refuse(alias, text);
        portText = after.mid(1);
    } else if (const qsizetype colon = authority.indexOf(u':'); colon >= 0) {
        // The first colon splits, so an IPv6 host without brackets is refused: "::1" leaves ":1"
        // as its port, which is no number.
        hostText = authority.left(colon);
        portText = authority.mid(colon + 1);
    }
    address.host_ = decoded(hostText);
    // An empty port, as in "db:/garden", counts as none given.
    if (!portText.isEmpty()) {
        bool ok = false;
        address.port_ = portText.toInt(&ok);
        if (!ok || address.port_ < 1 || address.port_ > 65535)
            refuse(alias, text);
    }
    if (path.contains(u'/'))
        refuse(alias, text);
    address.database_ = decoded(path);

    // Runs after the authority and path are stored, so a host, port, dbname or user given here
    // replaces the one before it. Splitting precedes decoding, which lets a value hold %26 or %3D.
    for (const QStringView pair : query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        // Refuses both a pair without an equals sign and one with an empty key.
        if (equals <= 0)
            refuse(alias, text);
        const QString key = decoded(pair.left(equals));
        const QString value = decoded(pair.mid(equals + 1));
        if (key == QLatin1String("password"))
            refusePassword(alias);
        if (key == QLatin1String("host")) {
            if (value.contains(u','))
                refuse(alias, text);
            address.host_ = value;
        } else if (key == QLatin1String("port")) {
            bool ok = false;
            address.port_ = value.toInt(&ok);
            if (!ok || address.port_ < 1 || address.port_ > 65535)
                refuse(alias, text);
        } else if (key == QLatin1String("dbname")) {
            address.database_ = value;
        } else if (key == QLatin1String("user")) {
            address.user_ = value;
        } else {
            address.parameters_.emplace_back(key, value);
        }
    }
    return address;
}

ServerAddress ServerAddress::fromParts(const QString& host, int port, const QString& database,
                                       const QString& user, const QString& rootCertificate) {
    ServerAddress address;
    address.host_ = host.trimmed();
    address.port_ = port;
    address.database_ = database.trimmed();
    address.user_ = user.trimmed();
    // isLocal reads host_, so the host must be set by now. A local server gets no certificate
    // parameter.
    if (!rootCertificate.isEmpty() && !address.isLocal())
        address.parameters_.emplace_back(QStringLiteral("sslrootcert"), rootCertificate);
    return address;
}

// The first match counts. A missing parameter and an empty one look the same to the caller.
QString ServerAddress::parameter(const QString& name) const {
    for (const auto& [key, value] : parameters_)
        if (key == name)
            return value;
    return {};
}

bool ServerAddress::isLocal() const {
    const QString hostAddress = parameter(QStringLiteral("hostaddr"));
    if (!hostAddress.isEmpty())
        return hostAddress == QLatin1String("127.0.0.1") || hostAddress == QLatin1String("::1");
    return isLocalHost(host_);
}

QString ServerAddress::uri() const {
    QString out = kSchemes[0];
    if (!user_.isEmpty())
        out += encoded(user_) + u'@';
    // A socket folder goes as a parameter: its slashes would read as the path.
    const bool socketFolder = host_.startsWith(u'/') || host_.startsWith(u'@');
    if (!socketFolder)
        out += host_.contains(u':') ? u'[' + host_ + u']' : encoded(host_, ".-");
    // Port 0 stands for no port given, here and in the methods below.
    if (port_ != 0)
        out += u':' + QString::number(port_);
    out += u'/' + encoded(database_);
    Parameters query = parameters_;
    if (socketFolder)
        query.insert(query.begin(), {QStringLiteral("host"), host_});
    QChar separator = u'?';
    for (const auto& [key, value] : query) {
        // Slashes are kept so that socket folders and certificate paths stay readable; parse has
        // already cut off the query before it looks for the path.
        out += separator + encoded(key) + u'=' + encoded(value, "/");
        separator = u'&';
    }
    return out;
}

// Nothing is percent-encoded, so this text is for reading and not for parse. With no database
// named the user's name is shown, which is what PostgreSQL falls back on.
QString ServerAddress::displayText() const {
    QString host = host_.isEmpty() ? QStringLiteral("localhost") : host_;
    if (host.contains(u':'))
        host = u'[' + host + u']';
    QString out;
    if (!user_.isEmpty())
        out += user_ + u'@';
    out += host;
    if (port_ != 0)
        out += u':' + QString::number(port_);
    out += u'/' + (database_.isEmpty() ? user_ : database_);
    return out;
}

std::vector<std::pair<QByteArray, QByteArray>> ServerAddress::connectionParameters() const {
    std::vector<std::pair<QByteArray, QByteArray>> out;
    // Empty values are left out, so the client library applies its own default for them.
    const auto add = [&out](const char* key, const QString& value) {
        if (!value.isEmpty())
            out.emplace_back(QByteArray(key), value.toUtf8());
    };
    add("host", host_);
    if (port_ != 0)
        add("port", QString::number(port_));
    add("dbname", database_);
    add("user", user_);
    for (const auto& [key, value] : parameters_)
        if (!isAddressKeyword(key))
            out.emplace_back(key.toUtf8(), value.toUtf8());
    // Settings from the address take precedence; these only fill gaps. verify-full checks both the
    // certificate chain and the host name. If no certificate file is found, add drops the empty
    // path.
    if (!isLocal()) {
        if (parameter(QStringLiteral("sslmode")).isEmpty())
            add("sslmode", QStringLiteral("verify-full"));
        if (parameter(QStringLiteral("sslrootcert")).isEmpty())
            add("sslrootcert", systemCertificateAuthorities());
    }
    // In seconds; it applies to local servers as well.
    if (parameter(QStringLiteral("connect_timeout")).isEmpty())
        add("connect_timeout", QStringLiteral("10"));
    if (parameter(QStringLiteral("application_name")).isEmpty())
        add("application_name", QStringLiteral("Zudev"));
    return out;
}

QString systemCertificateAuthorities() {
    // The usual bundle places differ between systems; the first one present is used, and the
    // result is empty if none is.
    for (const char* path : {"/etc/ssl/certs/ca-certificates.crt",
                             "/etc/pki/tls/certs/ca-bundle.crt", "/etc/ssl/cert.pem"})
        if (QFileInfo(QString::fromLatin1(path)).isFile())
            return QString::fromLatin1(path);
    return {};
}

} // namespace db
