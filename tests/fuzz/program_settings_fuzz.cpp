// The program's own settings file (Zudev.ini) from outside: whatever bytes it
// holds, the backup folder and count and the cost window's size read as usable
// values, never a crash or hang; a backup setting changed reads back as set, and
// every other setting in the file reads back as it was.
#include "backup/backup_settings.h"
#include "data/program_settings.h"
#include "fuzz_support.h"
#include "kit/window_size.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <map>

namespace {

// One settings file for every input, its folders named once (the environment
// keeps every value it was ever given). The settings reader takes a file whose
// size and time are unchanged to be unchanged, so each input's file gets a time
// of its own.
QString writeSettingsFile(QByteArrayView bytes) {
    static QTemporaryDir home;
    static qint64 count = 0;
    if (count == 0) {
        QDir().mkpath(home.filePath(QStringLiteral("config/Verdalo")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("share"))));
    }
    const QString file = data::programSettingsPath();
    QFile out(file);
    check(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(out.write(bytes.data(), bytes.size()) == bytes.size() && out.flush());
    check(out.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + count++),
                          QFileDevice::FileModificationTime));
    return file;
}

std::map<QString, QVariant> allSettings() {
    std::map<QString, QVariant> values;
    const auto settings = data::programSettings();
    for (const QString& key : settings->allKeys())
        values[key] = settings->value(key);
    return values;
}

bool isUsableSide(int side, int design, int available) {
    return side == design || (side >= kit::kSmallestStoredWindowSide && side <= available);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QString file = writeSettingsFile(QByteArrayView(data + 1, qsizetype(size - 1)));
    check(QFileInfo(file).dir().dirName() == QLatin1String("Verdalo"));

    check(!backup::settings::folder().isEmpty());
    check(backup::settings::folderChosen() ||
          backup::settings::folder() == backup::settings::defaultFolder());
    check(backup::settings::keepCount() >= 1);

    const QSize design(1032, 770);
    const QSize screen(1920, 1080);
    {
        const auto settings = data::programSettings();
        const QSize opened = kit::usableWindowSize(
            settings->value("Udgifter/Hoejde"), settings->value("Udgifter/Bredde"), design, screen);
        check(isUsableSide(opened.height(), design.height(), screen.height()));
        check(isUsableSide(opened.width(), design.width(), screen.width()));
    }

    // Changing the backup settings keeps every other setting of the file.
    std::map<QString, QVariant> before = allSettings();
    const int keep = int(data[0]) - 8;
    backup::settings::setKeepCount(keep);
    backup::settings::setFolder(QStringLiteral("/srv/Haven kopier/./x/.."));
    check(backup::settings::keepCount() == qMax(keep, 1));
    check(backup::settings::folderChosen());
    check(backup::settings::folder() == QLatin1String("/srv/Haven kopier"));
    // A key the file spells with empty parts ("Sikkerhedskopi//Antal") is listed as
    // spelt but looked up as the key without them, so it reads as the key changed.
    const auto isChanged = [](const QString& key) {
        const QString plain = key.split(u'/', Qt::SkipEmptyParts).join(u'/');
        return plain == QLatin1String("Sikkerhedskopi/Antal") ||
               plain == QLatin1String("Sikkerhedskopi/Mappe");
    };
    std::map<QString, QVariant> after = allSettings();
    std::erase_if(before, [&](const auto& setting) { return isChanged(setting.first); });
    std::erase_if(after, [&](const auto& setting) { return isChanged(setting.first); });
    check(after == before);
    return 0;
}
