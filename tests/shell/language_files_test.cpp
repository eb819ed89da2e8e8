// The shipped language files against the language template: every text of every
// window has a translation in every file, in the files' own format.
#include "localize/language_file.h"
#include "test_home.h"
#include "tools/language_template.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

const QStringList kLanguageFiles{"English.lng", "Norsk.lng", "Svensk.lng", "Deutsch.lng"};

// Section -> key -> decoded value, in the file's letter case.
using Texts = QMap<QString, QMap<QString, QString>>;

Texts textsOf(const QString& fileName) {
    const TQLanguageFile file(fileName);
    Texts texts;
    for (const localize::IniSection section : file.document().sections()) {
        const QString name = section.name.toString();
        for (const localize::IniLine line : section.lines) {
            if (line.isEntry)
                texts[name][line.key.toString()] =
                    file.ReadString(name, line.key.toString(), QString());
        }
    }
    return texts;
}

QString shipped(const QString& name) {
    return QDir(testing_support::sourceDir()).filePath(QStringLiteral("resources/lang/") + name);
}

// The texts of the program's windows as they are designed, from the template writer.
const Texts& templateTexts() {
    static const Texts texts = [] {
        const QString name = QDir(testing_support::makeFolder("template")).filePath("Template.lng");
        lngtemplate::writeLanguageTemplate(name);
        return textsOf(name);
    }();
    return texts;
}

// Texts that read the same in every language: the product's name, the menu's
// separator, the language names and the title of the language menu (so everyone
// finds their own language), the file ending and the counts that the windows fill
// in themselves.
bool sameInEveryLanguage(const QString& section, const QString& key) {
    static const QSet<QString> keys{
        "HovedForm/Caption",         "HovedForm/RxLabel1.Caption", "HovedForm/N1.Caption",
        "HovedForm/N2.Caption",      "HovedForm/Sprog1.Caption",   "HovedForm/Dansk.Caption",
        "HovedForm/English.Caption", "HovedForm/Norsk.Caption",    "HovedForm/Svensk.Caption",
        "HovedForm/Deutsch.Caption", "HovedForm/Info.Caption",     "RegForm/Label13.Caption",
        "HaveForm/Label13.Caption",  "NavneForm/Label4.Caption",   "OversigtForm/Label6.Caption",
        "HaveForm/Label8.Caption",
    };
    return keys.contains(section + u'/' + key);
}

} // namespace

TEST(LanguageFiles, EveryFileTranslatesExactlyTheTextsOfTheWindows) {
    const Texts& design = templateTexts();
    ASSERT_TRUE(design.contains("HovedForm"));
    for (const QString& name : kLanguageFiles) {
        SCOPED_TRACE(name.toStdString());
        const Texts texts = textsOf(shipped(name));
        // (A file may already translate a window that the program does not have yet.)
        for (auto section = design.begin(); section != design.end(); ++section) {
            if (section.key() == "General Settings")
                continue;
            ASSERT_TRUE(texts.contains(section.key())) << section.key().toStdString();
            const QMap<QString, QString> translated = texts.value(section.key());
            for (const QString& key : section.value().keys()) {
                EXPECT_FALSE(translated.value(key).isEmpty())
                    << "no text for " << section.key().toStdString() << "/" << key.toStdString();
            }
            for (const QString& key : translated.keys()) {
                EXPECT_TRUE(section.value().contains(key))
                    << "no window has " << section.key().toStdString() << "/" << key.toStdString();
            }
        }
        EXPECT_EQ(texts.value("General Settings"),
                  (QMap<QString, QString>{{"BiDiMode", "0"}, {"FontCharSet", "DEFAULT_CHARSET"}}));
    }
}

// The materials button of the garden projects opens its panel when its caption is
// the opening text of the language; Norwegian and Swedish share the Danish one.
TEST(LanguageFiles, MaterialsButtonCarriesTheOpeningTextOfItsLanguage) {
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        {"English.lng", "Usage of materials"},
        {"Norsk.lng", "Forbrug af materialer"},
        {"Svensk.lng", "Forbrug af materialer"},
        {"Deutsch.lng", "Materialienverbrauch"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textsOf(shipped(c.name)).value("HaveForm").value("Button5.Caption"),
                  QString::fromUtf8(c.caption))
            << c.name;
    }
}

// English and German share no word with the Danish design texts beyond those that
// read the same everywhere, so a text left untranslated shows up here.
TEST(LanguageFiles, EnglishAndGermanLeaveNoDanishText) {
    const Texts& design = templateTexts();
    for (const QString& name : {QStringLiteral("English.lng"), QStringLiteral("Deutsch.lng")}) {
        SCOPED_TRACE(name.toStdString());
        const Texts texts = textsOf(shipped(name));
        for (auto section = design.begin(); section != design.end(); ++section) {
            if (section.key() == "General Settings")
                continue;
            for (auto entry = section.value().begin(); entry != section.value().end(); ++entry) {
                const std::string translated =
                    texts.value(section.key()).value(entry.key()).toStdString();
                if (sameInEveryLanguage(section.key(), entry.key()))
                    EXPECT_EQ(translated, entry.value().toStdString()) << entry.key().toStdString();
                else
                    EXPECT_NE(translated, entry.value().toStdString())
                        << section.key().toStdString() << "/" << entry.key().toStdString();
            }
        }
    }
}

// The files are as translators and older versions of the program know them:
// Windows-1252 bytes (æ, ø, å, ä, ö, ü, ß as single bytes), lines ending in CR LF.
TEST(LanguageFiles, AreWindows1252WithCrLfLines) {
    const struct {
        const char* name;
        QByteArray word; // a word with a letter beyond ASCII, as one byte
    } cases[] = {
        {"English.lng", {}},
        {"Norsk.lng", "Maks. h\xF8yde"},
        {"Svensk.lng", "V\xE4xtnamn"},
        {"Deutsch.lng", "\xDC"
                        "bersicht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(shipped(c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.contains(c.word));
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        // Text with letters beyond ASCII in Windows-1252 is never valid UTF-8.
        if (!c.word.isEmpty()) {
            QStringDecoder utf8(QStringDecoder::Utf8);
            (void)QString(utf8(bytes));
            EXPECT_TRUE(utf8.hasError());
        }
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    }
}
