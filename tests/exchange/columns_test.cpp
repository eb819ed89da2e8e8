// The column titles of the exchanged files are those the windows' grids show in
// each language, and each names one field only, so a file of ours maps back by its
// header whatever language wrote it.
#include "exchange/columns.h"
#include "exchange/plant_import.h"
#include "localize/language_file.h"
#include "localize/value_codec.h"
#include "test_home.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

// The titles come from the language files in the source tree. An absent section or key reads as
// empty text, so a renamed grid shows up as a failed comparison of titles, not as an error here.
QStringList gridTitles(const char* file, const char* section, const char* key) {
    const TQLanguageFile language(
        QDir(testing_support::sourceDir()).filePath(QStringLiteral("resources/lang/") + file));
    return localize::fromCommaText(language.ReadString(section, key, {}));
}

QStringList titles(std::span<const Column> columns, int languageIndex) {
    QStringList result;
    for (const Column& c : columns)
        result << titleIn(c, languageIndex);
    return result;
}

} // namespace

TEST(Columns, TitlesAreTheGridsTitlesOfEachLanguageFile) {
    const char* files[] = {"English.lng", "Norsk.lng", "Svensk.lng", "Deutsch.lng"};
    // The number is both the place in files and the language index given to titleIn, so the two
    // orders must agree: 0 is English, 3 is German.
    for (int language = 0; language <= 3; ++language) {
        SCOPED_TRACE(files[language]);
        EXPECT_EQ(titles(plantColumns(), language),
                  gridTitles(files[language], "OversigtForm", "DBGrid1.Columns"));
        EXPECT_EQ(titles(projectColumns(), language),
                  gridTitles(files[language], "HaveForm", "DBGrid1.Columns"));
        EXPECT_EQ(titles(materialColumns(), language),
                  gridTitles(files[language], "HaveForm", "DBGrid2.Columns"));
    }
}

TEST(Columns, EveryTitleOfEveryLanguageNamesItsOwnPlantField) {
    QSet<QString> fields;
    for (const QString& field : importableFields())
        fields.insert(field);
    // Starts at -1, the program's own Danish titles, which have no language file and so are not
    // reached by the test above.
    for (int language = -1; language <= 3; ++language)
        for (const Column& c : plantColumns()) {
            const QString title = titleIn(c, language);
            EXPECT_EQ(plantFieldForTitle(title), QLatin1String(c.field)) << title.toStdString();
            // Letter case and outer spaces must not matter: "Plant name" may also arrive as "
            // plant name ".
            EXPECT_EQ(plantFieldForTitle(QStringLiteral("  ") + title.toLower() + u' '),
                      QLatin1String(c.field));
        }
    // Notater has no column in an export, yet its title is known. A field's own name is accepted
    // too, and an unknown title gives an empty string.
    EXPECT_EQ(plantFieldForTitle("Notes"), "Notater");
    EXPECT_EQ(plantFieldForTitle("Erhvervet_fra"), "Erhvervet_fra");
    EXPECT_TRUE(plantFieldForTitle("Colour").isEmpty());
}
