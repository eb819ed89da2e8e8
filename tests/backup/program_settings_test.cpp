#include "data/program_settings.h"
#include "db/alias.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// The program's own settings live beside the alias file and outlast the object
// that wrote them.
TEST(ProgramSettings, LiveBesideTheAliasFileAndAreKept) {
    EXPECT_EQ(QFileInfo(data::programSettingsPath()).absolutePath(),
              QFileInfo(db::alias::aliasFilePath()).absolutePath());
    data::programSettings()->setValue(QStringLiteral("Backup/Keep"), 7);
    EXPECT_TRUE(QFileInfo::exists(data::programSettingsPath()));
    EXPECT_EQ(data::programSettings()->value(QStringLiteral("Backup/Keep")).toInt(), 7);
}
