// The language template: every translatable text of every window, in the windows'
// own sections; a language made from it by changing every value translates every
// text, and the original language brings the design texts back exactly.
#include "data/dm.h"
#include "kit/component_owner.h"
#include "localize/form_localizer.h"
#include "localize/language_file.h"
#include "localize/language_source.h"
#include "localize/value_codec.h"
#include "test_home.h"
#include "tools/language_template.h"
#include "tools/template_windows.h"
#include "window_texts.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace tools_test;
using lngtemplate::templateWindows;

namespace {

// A file that cannot be opened gives no bytes, so it shows up as failed expectations on the
// contents.
QByteArray readBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's start: the main window, then the data module with its tables closed.
struct Program {
    // Members are initialized in the order they are declared, so the window exists before the data
    // module is made.
    std::unique_ptr<QWidget> mainWindow = templateWindows().front().create(nullptr);
    std::unique_ptr<TDM> dm = std::make_unique<TDM>();

    // Searches the components owned by the main window. The reference is valid only as long as
    // that window, so it must not outlive the Program.
    TQLanguageSource& source() {
        for (QObject* component : kit::componentOwner(mainWindow.get())->components()) {
            if (auto* found = qobject_cast<TQLanguageSource*>(component))
                return *found;
        }
        throw std::logic_error("no language source");
    }
    // Taken down in the reverse order of creation: the data module goes while the main window
    // still exists.
    ~Program() {
        dm.reset();
        mainWindow.reset();
    }
};

// Runs in a folder of its own, which is the program's working folder.
class TemplateTest : public ::testing::Test {
protected:
    // The tests use bare names such as "Template.lng"; a folder named after the running test keeps
    // their files apart.
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(testing_support::makeFolder(
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QString previous_;
};

} // namespace

TEST_F(TemplateTest, HoldsTheMainWindowsTextsAndTheGeneralSettings) {
    lngtemplate::writeLanguageTemplate("Template.lng");
    const QByteArray bytes = readBytes("Template.lng");
    // Compared as raw bytes, so the section's place at the very start, the quotes and the CRLF
    // line ends are all checked.
    EXPECT_TRUE(bytes.startsWith("[HovedForm]\r\nCaption=\"Verdalo\"\r\n"))
        << bytes.left(80).toStdString();
    // The line ends on both sides tie the match to a whole line, so a longer key ending in the
    // same words does not pass.
    EXPECT_TRUE(bytes.contains("\r\nSpeedButton4.Caption=\"Afslut\"\r\n"));
    // Menu captions with the mark of their mnemonic, for the translator to place.
    EXPECT_TRUE(bytes.contains("\r\nSprog1.Caption=\"&Sprog/Language/Sprache\"\r\n"));
    // In Windows-1252 the letter æ is the single byte E6; UTF-8 would write the two bytes C3 A6
    // and fail here.
    EXPECT_TRUE(bytes.contains("\r\nSpeedButton5.Caption=\"Haveanl\xE6g\"\r\n")); // Windows-1252
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n[General Settings]\r\nBiDiMode=\"0\"\r\n"
                               "FontCharSet=\"DEFAULT_CHARSET\"\r\n\r\n"));

    const TQLanguageFile file("Template.lng");
    QStringList sections;
    for (const localize::IniSection& section : file.document().sections())
        sections << section.name.toString();
    QStringList expected;
    for (const lngtemplate::TemplateWindow& window : templateWindows())
        expected << window.section;
    expected << "General Settings";
    // Comparing the lists in order also catches a section that is missing, doubled or out of
    // place.
    EXPECT_EQ(sections, expected);
    // Read through the language file, the æ is a Unicode letter again, the way back from the
    // single byte checked above.
    EXPECT_EQ(file.ReadString("HovedForm", "emnerihjlp1.caption", "-"), "&Emner i hjælp");
}

// Each window's section holds exactly the window's non-blank texts.
TEST_F(TemplateTest, EverySectionHoldsEveryTextOfItsWindow) {
    lngtemplate::writeLanguageTemplate("Template.lng");
    const TQLanguageFile file("Template.lng");

    Program program;
    auto check = [&](QWidget& window, const QString& section) {
        EXPECT_EQ(window.objectName(), section);
        WindowTexts inFile;
        QStringList entries;
        file.ReadSectionValues(section, entries);
        for (const QString& entry : entries) {
            // Only the first equals sign divides key from value: "A=b=c" gives the key A and the
            // value b=c.
            const QString key = entry.section(u'=', 0, 0);
            const QString value = entry.section(u'=', 1);
            // A Columns entry packs several texts into one value and is split again; other entries
            // become a list of one, so both kinds compare with the window's texts.
            inFile.insert(key, key.endsWith(".Columns") ? localize::fromCommaText(value)
                                                        : QStringList{value});
        }
        // Equality works both ways: a text missing from the file fails, and so does an entry the
        // window does not have.
        EXPECT_EQ(inFile, windowTexts(window)) << section.toStdString();
    };
    check(*program.mainWindow, templateWindows().front().section);
    // The first window is skipped because Program has already created it. Each of the others is a
    // temporary that lives until its check returns.
    for (const lngtemplate::TemplateWindow& entry : templateWindows().subspan(1))
        check(*entry.create(&program.source()), entry.section);
}

TEST_F(TemplateTest, ChangedTemplateTranslatesEveryTextAndDanishRestoresThem) {
    lngtemplate::writeLanguageTemplate("Template.lng");
    // Written before the source is given the folder, so the language is there when index 0 is
    // activated below.
    writeChangedCopy("Template.lng", "English.lng"); // the first language of the program

    Program program;
    TQLanguageSource& source = program.source();
    source.SetLanguageFolder(QDir::currentPath());
    QWidget& main = *program.mainWindow;
    // Taken while no translation is active; both the translated and the restored texts are
    // measured against this copy.
    const WindowTexts mainDesign = windowTexts(main);
    ASSERT_TRUE(mainDesign.contains("SpeedButton4.Caption"));

    source.SetActiveLanguage(0);
    EXPECT_EQ(windowTexts(main), changed(mainDesign));
    EXPECT_EQ(main.findChild<QObject*>("SpeedButton4")->property("Caption").toString(), "«Afslut»");
    source.SetActiveLanguage(-1);
    EXPECT_EQ(windowTexts(main), mainDesign);
    // Equal texts alone would not show leftovers: the localizer must also hold no saved originals
    // once the design texts are back.
    EXPECT_TRUE(localizerOf(main)->Originals().isEmpty());

    // The other windows, created while the translation is active as their openers
    // do, and taken back to Danish.
    for (const lngtemplate::TemplateWindow& entry : templateWindows().subspan(1)) {
        // Each round starts in the original language, because the one before ended with -1. This
        // first window only supplies the design texts and is gone before the language changes.
        const WindowTexts design = windowTexts(*entry.create(&source));
        source.SetActiveLanguage(0);
        // Created with the language already active, so its texts must be translated on creation;
        // the switch to -1 then has to restore a window that is still open.
        std::unique_ptr<QWidget> window = entry.create(&source);
        EXPECT_EQ(windowTexts(*window), changed(design)) << entry.section.toStdString();
        source.SetActiveLanguage(-1);
        EXPECT_EQ(windowTexts(*window), design) << entry.section.toStdString();
        EXPECT_TRUE(localizerOf(*window)->Originals().isEmpty());
    }
}

TEST_F(TemplateTest, ReplacesAnOldFileWholeAndRefusesUnusableNames) {
    QFile old("Template.lng");
    // The old file holds a section that the template lacks, so merging into it instead of
    // replacing it would leave "Old" behind.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Old]\r\nLabel9.Caption=\"Gammel\"\r\n");
    // Closing flushes the buffered text, so the old contents are really on disk before the
    // template is written.
    old.close();
    lngtemplate::writeLanguageTemplate("Template.lng");
    const TQLanguageFile file("Template.lng");
    EXPECT_FALSE(file.document().findSection(u"Old"));
    EXPECT_EQ(file.ReadString("HovedForm", "SpeedButton4.Caption", "-"), "Afslut");

    ASSERT_TRUE(QDir().mkdir("Folder"));
    // Three kinds of unusable name: an empty one, an existing folder, and a file in a folder that
    // does not exist.
    for (const char* name : {"", "Folder", "Missing/Template.lng"}) {
        EXPECT_THROW(lngtemplate::writeLanguageTemplate(name), lngtemplate::TemplateError) << name;
    }
    // A refused name must leave no trace: the missing folder is not created, and nothing is left
    // in the existing one.
    EXPECT_FALSE(QFile::exists("Missing"));
    EXPECT_TRUE(QDir("Folder").isEmpty());
}
