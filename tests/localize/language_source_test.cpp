// The language source: language list, switching with its notifications, loading,
// storage on the current section, settings, errors and destruction.
#include "localize/language_source.h"
#include "localize/local_error.h"
#include "qt_printers.h"
#include "recording_localizer.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Valid indexes run from 0 to 3, and -1 stands for the original language. SetUp makes no
// Svensk.lng, so index 2 is the case of a listed language whose file does not exist.
const QStringList kLanguages = {"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng",
                                "Deutsch=Deutsch.lng"};

// Runs the callable and hands back the error's message. If nothing is thrown the marker text comes
// back, so a comparison with the expected message fails visibly. Exceptions of other types pass
// through and fail the test.
template <typename F> QString errorOf(F&& f) {
    try {
        f();
    } catch (const EQLocalError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// A source whose storage is a plain list, read-only as the base class is.
class ListSource : public TQCustomLanguageSource {
public:
    // Lines have the form section/key=value. The comparison is exact, with case counting, and the
    // first match wins. The value is all that follows the first equals sign, including later ones.
    QString ReadValue(const QString& key, const QString& def) override {
        for (const QString& line : lines)
            if (line.section(u'=', 0, 0) == GetSection() + u'/' + key)
                return line.section(u'=', 1);
        return def;
    }
    void ReadSectionEntries(QStringList& list) override { list = lines; }
    QStringList lines;

protected:
    // The four storage overrides leave a mark instead of storing. A write that slips past the
    // read-only check therefore shows up in lines, which the test expects to stay empty.
    void storeValue(const QString&, const QString&) override { lines << "written"; }
    void storeSectionEntries(const QStringList&) override { lines << "written"; }
    void eraseSection() override { lines << "written"; }
    void clearAll() override { lines << "written"; }
};

// Each test runs in its own working directory, where relative language file
// names are found.
class LanguageSourceTest : public ::testing::Test {
protected:
    // The working directory has to change before the files are written, because write() and the
    // language list both use bare file names. The old directory is remembered for TearDown.
    void SetUp() override {
        previous_ = QDir::currentPath();
        dir_ = testing_support::makeFolder("language_source");
        QDir::setCurrent(dir_);
        write("English.lng",
              "[Win]\r\nCaption=\"Plants\"\r\nHint=\"Plant hint\"\r\n"
              "[General Settings]\r\nBiDiMode=\"0\"\r\nFontCharSet=\"ANSI_CHARSET\"\r\n");
        write("Norsk.lng", "[Win]\r\nCaption=\"Planter\"\r\n");
        // Deutsch.lng has settings but no window texts, and its character set name is in lower
        // case to check that the lookup ignores case.
        write("Deutsch.lng",
              "[General Settings]\r\nBiDiMode=\"1\"\r\nFontCharSet=\"greek_charset\"\r\n");
        source_ = std::make_unique<TQLanguageSource>();
        source_->SetLanguages(kLanguages);
        source_->SetOriginalName("Dansk");
    }
    // The source goes first, while the relative names still point into the test's folder; then the
    // directory is restored for the tests that follow.
    void TearDown() override {
        source_.reset();
        QDir::setCurrent(previous_);
    }

    static void write(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Source events go into the same log as those of the RecordingLocalizers, so one list shows
    // their order relative to each other. The handler leaves the permission flag alone, which lets
    // the change go ahead.
    void logSourceEvents() {
        source_->OnLanguageChanging = [this](QObject* sender, int index, bool&) {
            EXPECT_EQ(sender, source_.get());
            log_ << "source changing " + QString::number(index);
        };
        source_->OnLanguageChanged = [this](QObject*) { log_ << "source changed"; };
    }

    QString previous_;
    QString dir_;
    QStringList log_;
    std::unique_ptr<TQLanguageSource> source_;
};

} // namespace

TEST_F(LanguageSourceTest, NamesAndFilesOfTheLanguages) {
    EXPECT_EQ(source_->GetLanguageName(-1), "Dansk");
    EXPECT_EQ(source_->GetLanguageName(2), "Svensk");
    EXPECT_EQ(source_->GetLanguageFileName(-1), "");
    EXPECT_EQ(source_->GetLanguageFileName(2), "Svensk.lng");
    // These are the nearest indexes outside the range: one past the last language and one below
    // the original's -1.
    for (int bad : {4, -2}) {
        const QString message = QStringLiteral("Index out of bounds (%1)").arg(bad);
        EXPECT_EQ(errorOf([&] { source_->GetLanguageName(bad); }), message);
        EXPECT_EQ(errorOf([&] { source_->GetLanguageFileName(bad); }), message);
    }

    // A line without "=" has no name; the file is looked up by name, case ignored.
    source_->SetLanguages({"Bare", "=nameless.lng", "English=first.lng", "ENGLISH=second.lng"});
    EXPECT_EQ(source_->GetLanguageName(0), "");
    EXPECT_EQ(source_->GetLanguageFileName(0), "nameless.lng");
    // Index 3 has the name ENGLISH, and looking that up with case ignored stops at the line
    // English=first.lng, so second.lng is out of reach. In the same way the empty name of Bare
    // finds =nameless.lng.
    EXPECT_EQ(source_->GetLanguageFileName(3), "first.lng");
    EXPECT_EQ(TQLanguageSource().OriginalName(), "Original");
    EXPECT_EQ(TQLanguageSource().DefaultFileExt(), "lng");
}

TEST_F(LanguageSourceTest, ChangesNotifyInOrder) {
    RecordingLocalizer first(nullptr, "L1", log_);
    RecordingLocalizer second(nullptr, "L2", log_);
    source_->RegisterLocalizer(&first);
    source_->RegisterLocalizer(&second);
    // Registering the same localizer twice must not list it twice, or it would be notified and
    // localized twice for each change.
    source_->RegisterLocalizer(&first);
    EXPECT_EQ(source_->Localizers().size(), 2);
    logSourceEvents();

    // Setting the languages turned notifications on.
    EXPECT_TRUE(source_->NotificationsEnabled());
    source_->SetActiveLanguage(0);
    ASSERT_NE(source_->LanguageFile(), nullptr);
    EXPECT_EQ(source_->LanguageFile()->FileName(), "English.lng");

    log_.clear();
    source_->SetActiveLanguage(1);
    // Each phase finishes for both localizers before the next begins, and the source's own event
    // closes the changing and the changed phase. The new texts are applied between the two, so a
    // changed handler already sees the new language.
    EXPECT_EQ(log_,
              QStringList({"L1 changing 1", "L2 changing 1", "source changing 1", "L1 localize",
                           "L2 localize", "L1 changed", "L2 changed", "source changed"}));
    EXPECT_EQ(source_->LanguageFile()->FileName(), "Norsk.lng");

    // The same index again: nothing at all.
    log_.clear();
    const TQLanguageFile* open = source_->LanguageFile();
    source_->SetActiveLanguage(1);
    EXPECT_TRUE(log_.isEmpty());
    // The same pointer shows that the file was not opened again.
    EXPECT_EQ(source_->LanguageFile(), open);

    // Back to the original: the file is closed.
    source_->SetActiveLanguage(-1);
    EXPECT_EQ(source_->LanguageFile(), nullptr);
    // Returning to the original runs the same full round: two changing, one from the source, two
    // localize, two changed, one from the source.
    EXPECT_EQ(log_.size(), 8);

    // A registered localizer while a translation is active is localized at once.
    source_->SetActiveLanguage(0);
    log_.clear();
    RecordingLocalizer third(nullptr, "L3", log_);
    source_->RegisterLocalizer(&third);
    // The late localizer gets its texts without changing or changed notices, because the language
    // itself did not change.
    EXPECT_EQ(log_, QStringList({"L3 localize"}));
    source_->UnregisterLocalizer(&third);
    // Unregistering one that is no longer listed does nothing and leaves the others in their
    // order.
    source_->UnregisterLocalizer(&third);
    EXPECT_EQ(source_->Localizers(), QList<TQCustomLocalizer*>({&first, &second}));
}

TEST_F(LanguageSourceTest, RefusalsAndBadIndexesChangeNothing) {
    RecordingLocalizer localizer(nullptr, "L", log_);
    source_->RegisterLocalizer(&localizer);
    source_->SetActiveLanguage(0);
    const TQLanguageFile* english = source_->LanguageFile();

    // A localizer's answer is not consulted.
    localizer.refuse = true;
    source_->SetActiveLanguage(1);
    EXPECT_EQ(source_->ActiveLanguage(), 1);
    source_->SetActiveLanguage(0);
    // Fetched again because switching away and back may have replaced the file object; the checks
    // below compare this pointer.
    english = source_->LanguageFile();

    source_->OnLanguageChanging = [](QObject*, int, bool& allow) { allow = false; };
    log_.clear();
    source_->SetActiveLanguage(1);
    EXPECT_EQ(source_->ActiveLanguage(), 0);
    EXPECT_EQ(source_->LanguageFile(), english);
    // Localizers are told of the change before the source's event is asked, so after a refusal
    // they have heard changing with no localize or changed to follow. Localizers must not act on
    // changing as if the switch were certain.
    EXPECT_EQ(log_, QStringList({"L changing 1"}));

    for (int bad : {4, -2}) {
        log_.clear();
        // The range is checked before anything else happens: the log stays empty and the open file
        // is kept.
        EXPECT_EQ(errorOf([&] { source_->SetActiveLanguage(bad); }),
                  QStringLiteral("Index out of bounds (%1)").arg(bad));
        EXPECT_EQ(source_->ActiveLanguage(), 0);
        EXPECT_EQ(source_->LanguageFile(), english);
        EXPECT_TRUE(log_.isEmpty());
    }
}

TEST_F(LanguageSourceTest, LoadingKeepsTheLanguagePending) {
    TQLanguageSource source;
    EXPECT_FALSE(source.NotificationsEnabled());
    RecordingLocalizer localizer(nullptr, "L", log_);
    source.RegisterLocalizer(&localizer);
    // While loading, SetActiveLanguage just records the index. The order of the setters matters,
    // because SetLanguages resets the pending index: 2 is lost, and the 3 set afterwards is
    // applied by endLoading.
    source.beginLoading();
    source.SetActiveLanguage(2);
    source.SetLanguages(kLanguages); // resets the pending language to -1
    EXPECT_EQ(source.PendingLanguage(), -1);
    source.SetActiveLanguage(3);
    EXPECT_EQ(source.PendingLanguage(), 3);
    EXPECT_EQ(source.ActiveLanguage(), -1);
    EXPECT_TRUE(log_.isEmpty());
    source.endLoading();
    EXPECT_EQ(source.ActiveLanguage(), 3);
    EXPECT_EQ(log_, QStringList({"L localize"})); // still silent: notifications were off
    EXPECT_TRUE(source.NotificationsEnabled());

    // A pending index out of range is dropped at the end of loading.
    log_.clear();
    source.beginLoading();
    source.SetActiveLanguage(9);
    // Still off after endLoading as well, since the dropped index 9 leads to no switch; language 3
    // stays active from the load before.
    EXPECT_FALSE(source.NotificationsEnabled());
    source.endLoading();
    EXPECT_EQ(source.ActiveLanguage(), 3);
    EXPECT_FALSE(source.NotificationsEnabled());
    EXPECT_TRUE(log_.isEmpty());

    // A new list of languages returns to the original.
    source.SetActiveLanguage(3);
    source.SetLanguages({"English=English.lng"});
    // Index 3 would not exist in the one-line list, so the source falls back to -1 and closes the
    // file.
    EXPECT_EQ(source.ActiveLanguage(), -1);
    EXPECT_EQ(source.LanguageFile(), nullptr);
}

TEST_F(LanguageSourceTest, StorageActsOnTheCurrentSection) {
    EXPECT_EQ(source_->ReadValue("Caption", "def"), "def"); // no file open
    source_->SetActiveLanguage(0);
    source_->SetSection("Win");
    EXPECT_EQ(source_->ReadValue("Caption", "def"), "Plants");
    EXPECT_EQ(source_->ReadValue("", "def"), "def");
    EXPECT_EQ(source_->ReadValue("Missing", "def"), "def");

    QStringList entries{"old"};
    source_->ReadSectionEntries(entries);
    // The list passed in is replaced, so the old line is gone.
    EXPECT_EQ(entries, QStringList({"Caption=Plants", "Hint=Plant hint"}));

    source_->SetSection("New");
    source_->WriteValue("b.Caption", "Bee");
    source_->WriteValue("", "ignored");
    // Each line is written with the value found for its name, and that search ignores case and
    // stops at the first match. C.HINT therefore writes first, not second, and replaces the
    // spelling c.Hint.
    source_->WriteSectionEntries({"c.Hint=first", "a.Caption=Ay", "C.HINT=second"});
    // Storage order is b, c, a. Sorting changes the order in which entries are read out.
    source_->SetSortSections(true);
    source_->ReadSectionEntries(entries);
    // A repeated name writes the value of its first line, under its own spelling.
    EXPECT_EQ(entries, QStringList({"a.Caption=Ay", "b.Caption=Bee", "C.HINT=first"}));
    // Reading through a separate TQLanguageFile proves that the entry is already on disk and not
    // just in the source's open document.
    EXPECT_EQ(TQLanguageFile("English.lng").ReadString("New", "a.caption", "-"), "Ay");

    source_->SetSection("Win");
    source_->EraseCurrentSection();
    EXPECT_EQ(TQLanguageFile("English.lng").ReadString("Win", "Caption", "-"), "-");
    source_->SetSection("");
    source_->EraseCurrentSection(); // nothing to erase
    EXPECT_EQ(TQLanguageFile("English.lng").ReadString("New", "a.Caption", "-"), "Ay");

    source_->ClearStorage();
    // Clearing empties the document in memory while the file object stays open, so the next write
    // replaces everything on disk with section Only.
    EXPECT_TRUE(source_->LanguageFile()->document().sections().empty());
    EXPECT_FALSE(read("English.lng").isEmpty()); // until the next write
    source_->SetSection("Only");
    source_->WriteValue("k", "v");
    EXPECT_EQ(read("English.lng"), QByteArray("[Only]\r\nk=\"v\"\r\n\r\n"));
}

TEST_F(LanguageSourceTest, MissingFilesAndRelativeNames) {
    // Svensk.lng does not exist: an empty language, and no file is made by opening.
    RecordingLocalizer localizer(nullptr, "L", log_);
    source_->RegisterLocalizer(&localizer);
    source_->SetActiveLanguage(2);
    source_->SetSection("Win");
    EXPECT_EQ(source_->ReadValue("Caption", "def"), "def");
    // With no settings in the file the getters give their defaults, left to right and character
    // set 1, rather than failing.
    EXPECT_EQ(source_->ActiveSettings().BiDiMode(), bdLeftToRight);
    EXPECT_EQ(source_->ActiveSettings().FontCharSet(), 1);
    EXPECT_FALSE(QFile::exists(QDir(dir_).filePath("Svensk.lng")));

    // Names are used as they stand, against the working directory.
    testing_support::makeFolder("language_source/sub");
    write("sub/English.lng", "[Win]\r\nCaption=\"In sub\"\r\n");
    // The new list returns the source to -1, so the SetActiveLanguage(0) that follows is a real
    // change and opens the file. The text In sub tells it apart from the English.lng in the main
    // folder, whose caption is Plants.
    source_->SetLanguages({"English=sub/English.lng"});
    source_->SetActiveLanguage(0);
    source_->SetSection("Win");
    EXPECT_EQ(source_->ReadValue("Caption", "def"), "In sub");
}

TEST_F(LanguageSourceTest, ReadOnlySourcesRefuseEveryWrite) {
    ListSource source;
    const QString message = QStringLiteral("Cannot write to source file (ReadOnly = True)!");
    // The four public writing calls must all throw the same message before reaching the storage
    // overrides.
    EXPECT_EQ(errorOf([&] { source.WriteValue("k", "v"); }), message);
    EXPECT_EQ(errorOf([&] { source.WriteSectionEntries({"k=v"}); }), message);
    EXPECT_EQ(errorOf([&] { source.EraseCurrentSection(); }), message);
    EXPECT_EQ(errorOf([&] { source.ClearStorage(); }), message);
    EXPECT_TRUE(source.lines.isEmpty());

    // The settings of a read-only source keep their values in memory.
    source.SetLanguages({"X=x"});
    source.SetActiveLanguage(0);
    source.ActiveSettings().SetBiDiMode(bdRightToLeft);
    EXPECT_TRUE(source.lines.isEmpty());
    source.SetActiveLanguage(-1);
    EXPECT_EQ(source.ActiveSettings().BiDiMode(), bdRightToLeft);
}

TEST_F(LanguageSourceTest, SettingsComeFromTheActiveFile) {
    TQLanguageSettings& settings = source_->ActiveSettings();
    EXPECT_EQ(settings.Source(), source_.get());
    EXPECT_EQ(settings.BiDiMode(), bdLeftToRight);
    EXPECT_EQ(settings.FontCharSet(), 1);
    // With the original language active there is no file to write to, so these values are kept in
    // the settings object. They are checked again near the end of the test.
    settings.SetBiDiMode(bdRightToLeftNoAlign);
    settings.SetFontCharSet(238);
    EXPECT_EQ(settings.BiDiMode(), bdRightToLeftNoAlign);
    EXPECT_EQ(settings.FontCharSet(), 238);

    source_->SetActiveLanguage(3);
    source_->SetSection("Win");
    EXPECT_EQ(settings.BiDiMode(), bdRightToLeft);
    EXPECT_EQ(settings.FontCharSet(), 161); // written in lower case
    // Settings live in a section of their own, but reading them must leave the caller's current
    // section as it was.
    EXPECT_EQ(source_->GetSection(), "Win");

    // Out of range above and below, not a number, and empty: each gives the default direction
    // instead of an error. The unknown character set name gives 1 in the same way.
    for (const char* bad : {"7", "-1", "abc", "\"\""}) {
        write("Deutsch.lng",
              QByteArray("[General Settings]\r\nBiDiMode=") + bad + "\r\nFontCharSet=KLINGON\r\n");
        // Selecting the active index again does nothing, so the source has to leave language 3 and
        // come back to read the rewritten file.
        source_->SetActiveLanguage(-1);
        source_->SetActiveLanguage(3);
        EXPECT_EQ(settings.BiDiMode(), bdLeftToRight) << bad;
        EXPECT_EQ(settings.FontCharSet(), 1) << bad;
    }

    // Writing while a translation is active goes into its file.
    settings.SetBiDiMode(bdRightToLeftReadingOnly);
    settings.SetFontCharSet(204);
    // 99 has no name to store, so the file gets DEFAULT_CHARSET in place of what was written for
    // 204.
    settings.SetFontCharSet(99);
    EXPECT_EQ(source_->GetSection(), "Win");
    EXPECT_EQ(read("Deutsch.lng"), QByteArray("[General Settings]\r\nBiDiMode=\"3\"\r\n"
                                              "FontCharSet=\"DEFAULT_CHARSET\"\r\n\r\n"));
    EXPECT_EQ(settings.BiDiMode(), bdRightToLeftReadingOnly);

    // The stored values are untouched by that and count again for the original.
    source_->SetActiveLanguage(-1);
    EXPECT_EQ(settings.BiDiMode(), bdRightToLeftNoAlign);

    // Assigning another settings object takes over what its getters give.
    TQLanguageSource other;
    other.SetLanguages(kLanguages);
    other.SetActiveLanguage(0);
    // The other source has English.lng active, so its getters give BiDiMode 0 and the number for
    // ANSI_CHARSET, which is 0. The values are copied into the existing object, and the settings
    // reference stays valid.
    source_->SetActiveSettings(other.ActiveSettings());
    EXPECT_EQ(settings.BiDiMode(), bdLeftToRight);
    EXPECT_EQ(settings.FontCharSet(), 0);

    // While the source itself is being loaded, writes are ignored.
    source_->beginLoading();
    // Without loading, this write would be kept in memory, as the original language is active; the
    // 0 read below shows that it was dropped.
    settings.SetFontCharSet(77);
    source_->endLoading();
    EXPECT_EQ(settings.FontCharSet(), 0);

    EXPECT_EQ(errorOf([] { TQLanguageSettings orphan(nullptr); }),
              QStringLiteral("Language source must be specified!"));
}

TEST_F(LanguageSourceTest, LocalizersBindAndHearOfTheSourcesEnd) {
    source_->SetActiveLanguage(0);
    logSourceEvents();
    RecordingLocalizer localizer(nullptr, "L", log_);
    localizer.OnLanguageChanging = [this](QObject* sender, int index, bool&) {
        log_ << sender->objectName() + " event changing " + QString::number(index);
    };
    localizer.OnLanguageChanged = [this](QObject*) { log_ << "L event changed"; };

    // Binding to a source with a translation active: changing, changed, then localized.
    localizer.SetSource(source_.get());
    // The localizer's own changing and changed events follow its notifications. The source's
    // events are absent although they are being logged, because binding changes what the localizer
    // shows, not the source's language.
    EXPECT_EQ(log_, QStringList({"L changing 0", "L event changing 0", "L changed",
                                 "L event changed", "L localize"}));
    EXPECT_EQ(source_->Localizers(), QList<TQCustomLocalizer*>({&localizer}));

    // While loading, the source waits as pending.
    log_.clear();
    TQLanguageSource second;
    localizer.beginLoading();
    localizer.SetSource(&second);
    // The old binding stays in force until endLoading, which moves the localizer over and takes it
    // off the first source's list.
    EXPECT_EQ(localizer.Source(), source_.get());
    EXPECT_EQ(localizer.PendingSource(), &second);
    localizer.endLoading();
    EXPECT_EQ(localizer.Source(), &second);
    EXPECT_EQ(localizer.PendingSource(), nullptr);
    EXPECT_TRUE(source_->Localizers().isEmpty());
    // The second source is at the original language, so the localizer hears index -1 and no
    // localize follows.
    EXPECT_EQ(log_, QStringList(
                        {"L changing -1", "L event changing -1", "L changed", "L event changed"}));

    // The source's end unbinds the localizer and localizes it once more.
    localizer.SetSource(source_.get());
    log_.clear();
    source_.reset();
    EXPECT_EQ(localizer.Source(), nullptr);
    // The localizer outlives its source here. It must drop the pointer and is told of a return to
    // -1, and the extra localize lets it act on the original language once the source is gone.
    EXPECT_EQ(log_, QStringList({"L changing -1", "L event changing -1", "L changed",
                                 "L event changed", "L localize"}));

    // A localizer destroyed first leaves the source's list.
    {
        // The inner block destroys the localizer while its source lives on. Without leaving the
        // list it would remain there as a dangling pointer for the next language change.
        RecordingLocalizer shortLived(nullptr, "S", log_);
        shortLived.SetSource(&second);
        EXPECT_EQ(second.Localizers(), QList<TQCustomLocalizer*>({&shortLived}));
    }
    EXPECT_TRUE(second.Localizers().isEmpty());
}

// With a folder set, the files are read from that folder only, whatever the working
// directory: a name that is a path leads nowhere and gives an empty language, as a
// missing file does; both are named as missing.
TEST_F(LanguageSourceTest, AFolderOfLanguageFilesIsTheOnlyPlaceFilesAreReadFrom) {
    const QString folder = testing_support::makeFolder("beside-the-program");
    QFile beside(folder + "/English.lng");
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.write("[Win]\r\nCaption=\"Beside\"\r\n");
    beside.close();
    QDir(folder).mkdir("sub");
    QFile::copy(folder + "/English.lng", folder + "/sub/Norsk.lng");
    const QString outside = dir_ + "/English.lng"; // the working directory's, with "Plants"

    source_->SetLanguages({"English=English.lng", "Norsk=sub/Norsk.lng", "Svensk=../English.lng",
                           "Deutsch=" + outside, "Suomi=Suomi.lng"});
    source_->SetLanguageFolder(folder);
    const struct {
        int index;
        QString path;
        QString caption; // read from the file; empty: an empty language
        QString missing;
    } cases[] = {
        {0, folder + "/English.lng", "Beside", ""},
        {1, "", "", "sub/Norsk.lng"},
        {2, "", "", "../English.lng"},
        {3, "", "", outside},
        {4, folder + "/Suomi.lng", "", "Suomi.lng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(source_->LanguageFilePath(c.index), c.path);
        source_->SetActiveLanguage(c.index);
        source_->SetSection("Win");
        EXPECT_EQ(source_->ReadValue("Caption", ""), c.caption);
        EXPECT_EQ(source_->MissingLanguageFile(), c.missing);
    }
    source_->SetActiveLanguage(-1);
    EXPECT_EQ(source_->MissingLanguageFile(), "");

    // Without a folder the names stand as they are, relative to the working directory.
    source_->SetLanguageFolder({});
    EXPECT_EQ(source_->LanguageFilePath(3), outside);
    source_->SetActiveLanguage(0);
    source_->SetSection("Win");
    EXPECT_EQ(source_->ReadValue("Caption", ""), "Plants");
}
