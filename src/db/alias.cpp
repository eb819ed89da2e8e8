#include "alias.h"

#include "engine_error.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <mutex>
#include <optional>

namespace db::alias {
namespace {

const QString kPathKey = QStringLiteral("PATH");
const QString kNetworkDirectoryKey = QStringLiteral("NETDIR");
const QString kTypeKey = QStringLiteral("TYPE");
const QString kServerKey = QStringLiteral("SERVER");
const QString kServerType = QStringLiteral("POSTGRESQL");

QString configHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? QDir::home().filePath(QStringLiteral(".config")) : xdg;
}

// The section of an alias: its name ignores letter case, and of two the later wins.
QString groupOf(const QSettings& settings, const QString& alias) {
    QString group;
    for (const QString& g : settings.childGroups())
        if (g.compare(alias, Qt::CaseInsensitive) == 0)
            group = g;
    return group;
}

// One line of the alias file in a form the settings reader understands: empty, a
// comment, a section "[name]" or "key=value"; in UTF-8, without NUL bytes.
bool readableLine(QByteArrayView line) {
    if (line.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(line);
    if (utf8.hasError())
        return false;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return true;
    if (trimmed.startsWith(u'['))
        return trimmed.size() > 2 && trimmed.endsWith(u']');
    const qsizetype equals = trimmed.indexOf(u'=');
    return equals > 0 && !trimmed.left(equals).trimmed().isEmpty();
}

QByteArray contentOf(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw EngineError(ErrorKind::AliasFileUnreadable,
                          {.path = QDir::toNativeSeparators(file), .detail = in.errorString()});
    return in.readAll();
}

// Refuses an alias file with a line that cannot be read, naming the file and the
// line: reading past it would give a wrong folder or none, silently.
void checkReadable(const QString& file, QByteArray content) {
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    int number = 0;
    for (qsizetype start = 0; start <= content.size();) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArrayView line(content.constData() + start, end - start);
        start = end + 1;
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        if (!readableLine(line))
            throw EngineError(
                ErrorKind::AliasLineUnreadable,
                {.path = QDir::toNativeSeparators(file), .limit = QString::number(number)});
    }
}

void checkReadable(const QString& file) {
    checkReadable(file, contentOf(file));
}

// The folders path() found in the alias file, with the file's content they were found
// in: every table that opens asks for its folder, and while the file holds the same
// bytes the answers stay the same.
struct FoundFolders {
    QString file;
    QByteArray content;
    QHash<QString, QString> folders; // by the alias's case-folded name
};

std::mutex foundMutex;
FoundFolders found;

std::optional<QString> foundFolder(const QString& file, const QByteArray& content,
                                   const QString& alias) {
    const std::lock_guard lock(foundMutex);
    if (found.file != file || found.content != content)
        return std::nullopt;
    const auto it = found.folders.constFind(alias.toCaseFolded());
    return it == found.folders.cend() ? std::nullopt : std::optional(*it);
}

void keepFound(const QString& file, const QByteArray& content, const QString& alias,
               const QString& folder) {
    const std::lock_guard lock(foundMutex);
    if (found.file != file || found.content != content)
        found = {file, content, {}};
    found.folders.insert(alias.toCaseFolded(), folder);
}

} // namespace

QString aliasFilePath() {
    return QDir(configHome()).filePath(QStringLiteral("Verdalo/aliases.ini"));
}

bool exists(const QString& alias) {
    if (alias.isEmpty() || !QFileInfo::exists(aliasFilePath()))
        return false;
    QSettings settings(aliasFilePath(), QSettings::IniFormat);
    return settings.childGroups().contains(alias, Qt::CaseInsensitive);
}

namespace {

// The alias file's settings, checked to be readable, standing in the group of the
// alias; throws EngineError when the file or the alias is missing or unreadable.
void openAlias(QSettings& settings, const QString& alias) {
    const QString file = settings.fileName();
    if (!QFileInfo::exists(file))
        throw EngineError(ErrorKind::AliasFileMissing,
                          {.path = QDir::toNativeSeparators(file), .value = alias});
    checkReadable(file);
    const QString group = groupOf(settings, alias);
    if (group.isEmpty())
        throw EngineError(ErrorKind::AliasUnknown,
                          {.path = QDir::toNativeSeparators(file), .value = alias});
    settings.beginGroup(group);
}

} // namespace

Kind kind(const QString& alias) {
    QSettings settings(aliasFilePath(), QSettings::IniFormat);
    openAlias(settings, alias);
    return settings.value(kTypeKey).toString().compare(kServerType, Qt::CaseInsensitive) == 0
               ? Kind::Server
               : Kind::Folder;
}

ServerAddress server(const QString& alias) {
    QSettings settings(aliasFilePath(), QSettings::IniFormat);
    openAlias(settings, alias);
    const QString uri = settings.value(kServerKey).toString();
    if (settings.value(kTypeKey).toString().compare(kServerType, Qt::CaseInsensitive) != 0 ||
        uri.isEmpty())
        throw EngineError(ErrorKind::ServerAddressInvalid, {.value = alias, .detail = uri});
    return ServerAddress::parse(uri, alias);
}

QString path(const QString& alias) {
    const QString file = aliasFilePath();
    if (!QFileInfo::exists(file))
        throw EngineError(ErrorKind::AliasFileMissing,
                          {.path = QDir::toNativeSeparators(file), .value = alias});
    const QByteArray content = contentOf(file);
    if (const std::optional<QString> folder = foundFolder(file, content, alias))
        return *folder;
    checkReadable(file, content);
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        throw EngineError(ErrorKind::AliasFileUnreadable,
                          {.path = QDir::toNativeSeparators(file),
                           .detail = settings.status() == QSettings::AccessError
                                         ? QStringLiteral("QSettings::AccessError")
                                         : QStringLiteral("QSettings::FormatError")});
    const QString group = groupOf(settings, alias);
    if (group.isEmpty())
        throw EngineError(ErrorKind::AliasUnknown,
                          {.path = QDir::toNativeSeparators(file), .value = alias});
    settings.beginGroup(group);
    if (settings.value(kTypeKey).toString().compare(kServerType, Qt::CaseInsensitive) == 0)
        throw EngineError(ErrorKind::AliasNotFolder,
                          {.path = QDir::toNativeSeparators(file), .value = alias});
    const QString folder = settings.value(kPathKey).toString();
    if (folder.isEmpty())
        throw EngineError(ErrorKind::AliasWithoutFolder,
                          {.path = QDir::toNativeSeparators(file), .value = alias});
    keepFound(file, content, alias, folder);
    return folder;
}

namespace {

using Parameters = std::initializer_list<std::pair<QString, QString>>;

// Sets parameters of an alias in one write (removes one given an empty value),
// making the alias when it is missing.
void setParameters(const QString& alias, Parameters parameters) {
    const QString file = aliasFilePath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    // An alias file that exists is changed only when it can be read, and only into
    // one that still can: the settings writer may write the file's other lines in a
    // form the lookup refuses (a key "/" becomes a line without a name), and then
    // the file is put back as it was.
    const bool existed = QFileInfo::exists(file);
    QByteArray before;
    if (existed) {
        checkReadable(file);
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            before = in.readAll();
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        const QString group = groupOf(settings, alias);
        settings.beginGroup(group.isEmpty() ? alias : group);
        for (const auto& [key, value] : parameters) {
            if (value.isEmpty())
                settings.remove(key);
            else
                settings.setValue(key, value);
        }
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            throw EngineError(ErrorKind::AliasFileNotWritable,
                              {.path = QDir::toNativeSeparators(file)});
    }
    try {
        checkReadable(file);
    } catch (const EngineError&) {
        QSaveFile back(file);
        if (!existed)
            QFile::remove(file);
        else if (!back.open(QIODevice::WriteOnly) || back.write(before) != before.size() ||
                 !back.commit())
            throw EngineError(ErrorKind::AliasFileNotWritable,
                              {.path = QDir::toNativeSeparators(file)});
        throw EngineError(ErrorKind::AliasFileNotChangeable,
                          {.path = QDir::toNativeSeparators(file)});
    }
}

} // namespace

void setPath(const QString& alias, const QString& folder) {
    setParameters(alias, {{kPathKey, QDir::cleanPath(folder)}, {kTypeKey, {}}, {kServerKey, {}}});
}

void setServer(const QString& alias, const ServerAddress& address) {
    setParameters(alias, {{kTypeKey, kServerType},
                          {kServerKey, address.uri()},
                          {kPathKey, {}},
                          {kNetworkDirectoryKey, {}}});
}

QString networkDirectory(const QString& alias) {
    if (!exists(alias))
        return {};
    checkReadable(aliasFilePath());
    QSettings settings(aliasFilePath(), QSettings::IniFormat);
    settings.beginGroup(groupOf(settings, alias));
    return settings.value(kNetworkDirectoryKey).toString();
}

void setNetworkDirectory(const QString& alias, const QString& folder) {
    path(alias); // the alias must exist, with its data folder
    setParameters(alias,
                  {{kNetworkDirectoryKey, folder.isEmpty() ? QString() : QDir::cleanPath(folder)}});
}

} // namespace db::alias
