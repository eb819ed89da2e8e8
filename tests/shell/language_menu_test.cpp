// The language menu: its built radio entries and fixed entries, the language the
// program starts in, what each kind of entry changes and stores.
#include "kit/label.h"
#include "kit/language.h"
#include "kit/menu.h"
#include "localize/language_source.h"
#include "os/program_folder.h"
#include "shell_fixture.h"

namespace {

// Each test stores a language index, starts the main window with show(), triggers menu entries and
// compares the active language, the marked entry, the captions and the stored settings. Close
// comes before a stored value is read wherever the close step itself is under test. Language
// indexes run from -1 (Dansk) to 3 (Deutsch), so a name here sits at index + 1: Svensk is index 2
// and kNames[3].
const QStringList kNames{"Dansk", "English", "Norsk", "Svensk", "Deutsch"};

class LanguageMenuTest : public ShellTest {
protected:
    // Must run before show() to count as the language of the next start, because the show step
    // reads the row.
    void storeLanguage(int index) {
        withTable(&TDM::ConfigTable, [&](db::Table& t) {
            t.edit();
            t.fieldByName("Sprog").setAsInteger(index);
            t.post();
        });
    }

    kit::MenuItem* entry(int position) const { return form->Sprog1->item(position); }
    // The built entry of a language index.
    kit::MenuItem* built(int languageIndex) const { return entry(languageIndex + 1); }

    // Positions of the marked entries of the menu.
    QList<int> marked() const {
        QList<int> positions;
        for (int i = 0; i < form->Sprog1->itemCount(); ++i) {
            if (entry(i)->checked())
                positions << i;
        }
        return positions;
    }

    QString helpPage(const char* page) const { return os::programFolder() + page; }
};

} // namespace

TEST_F(LanguageMenuTest, BuiltRadioEntriesComeFirstThenTheFixedOnes) {
    show();
    // Five built entries at positions 0 to 4, then the five fixed ones at 5 to 9.
    ASSERT_EQ(form->Sprog1->itemCount(), 10);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entry(i)->plainCaption(), kNames[i]);
        // Tags start at 1, so a tag is the language index + 2: Dansk has 1, Deutsch has 5.
        EXPECT_EQ(entry(i)->tag(), i + 1);
        EXPECT_TRUE(entry(i)->radioItem());
        EXPECT_EQ(entry(i + 5), form->findComponent(kNames[i]));
        EXPECT_FALSE(entry(i + 5)->radioItem());
    }
}

TEST_F(LanguageMenuTest, StartsInTheStoredLanguage) {
    const struct {
        int stored;
        const char* page;
    } cases[] = {
        {-1, "Help/Dansk/index.html"},
        {2, "Help/Svensk/index.html"},
        {3, "Help/Tysk/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeLanguage(c.stored);
        show();
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), c.stored);
        EXPECT_EQ(kit::interfaceLanguage(), c.stored);
        EXPECT_EQ(marked(), QList<int>{c.stored + 1});
        EXPECT_EQ(form->Sproget->caption(), kNames[c.stored + 1]);
        EXPECT_EQ(form->caption(), "Verdalo");
        EXPECT_EQ(form->Help->hint(), helpPage(c.page));
        EXPECT_EQ(form->Help->plainCaption(), "Hjælp"); // the localizer's, without a file

        // The language stays stored over a close: no more -1 over it.
        form->close();
        EXPECT_EQ(storedSettings().language, c.stored);
        // The window goes before the data module, and both must be gone for the next case to start
        // the program anew.
        form.reset();
        dm.reset();
    }
}

TEST_F(LanguageMenuTest, AStoredLanguageOutOfRangeIsShownAndTheProgramGoesOnInDanish) {
    // The nearest values on either side of the valid range -1 to 3.
    for (const int stored : {4, -2}) {
        SCOPED_TRACE(stored);
        storeLanguage(stored);
        show();
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Error),
                  QStringList{QStringLiteral("Index out of bounds (%1)").arg(stored)});
        EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), -1);
        EXPECT_EQ(marked(), QList<int>{0});
        // The label keeps this caption and does not become "Dansk", which tells the fallback apart
        // from a stored -1.
        EXPECT_EQ(form->Sproget->caption(), "Sproget");
        EXPECT_EQ(form->caption(), "Verdalo");
        EXPECT_EQ(form->Help->hint(), helpPage("Help/Index.html"));

        form->close();
        // Here close does replace the stored value, so the next start finds a valid language.
        EXPECT_EQ(storedSettings().language, -1);
        form.reset();
        dm.reset();
        // The recorded messages outlive the window; left in place, the first error would be
        // counted again in the second case.
        dialogs->clear();
    }
}

// Each case differs from the language before it, and Danish comes last so that going back to -1 is
// a real change too.
TEST_F(LanguageMenuTest, ABuiltEntryStoresTheLanguageAtOnceAndSetsTheHelpEntry) {
    const struct {
        int index;
        const char* helpCaption;
        const char* page;
    } cases[] = {
        {3, "Hilfe", "Help/Tysk/index.html"},   {1, "Jelp", "Help/Norsk/index.html"},
        {0, "Help", "Help/Engelsk/index.html"}, {2, "Hjälp", "Help/Svensk/index.html"},
        {-1, "Hjælp", "Help/Dansk/index.html"},
    };
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        built(c.index)->trigger();
        EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), c.index);
        // Read while the window is still open, so the entry itself must have stored the value, not
        // the close step.
        EXPECT_EQ(storedSettings().language, c.index);
        EXPECT_EQ(marked(), QList<int>{c.index + 1});
        EXPECT_EQ(form->Sproget->caption(), kNames[c.index + 1]);
        EXPECT_EQ(form->Help->plainCaption(), QString::fromUtf8(c.helpCaption));
        EXPECT_EQ(form->Help->hint(), helpPage(c.page));
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(LanguageMenuTest, ChoosingTheActiveLanguageAgainRewritesTheStoredOne) {
    show();
    built(3)->trigger();
    db::Table& config = *DM->ConfigTable; // changed by something else meanwhile
    config.edit();
    config.fieldByName("Sprog").setAsInteger(1);
    config.post();
    // Language 3 is already active, so a handler that skipped an unchanged language would leave
    // the 1 in the table.
    built(3)->trigger();
    EXPECT_EQ(storedSettings().language, 3);
}

TEST_F(LanguageMenuTest, AFixedEntryChangesOnlyTheLanguageAndTheLabel) {
    storeLanguage(2);
    show();
    form->English->trigger();
    EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), 0);
    EXPECT_EQ(kit::interfaceLanguage(), 0);
    EXPECT_EQ(form->Sproget->caption(), "English");
    // Position 3 is index 2 + 1: the mark, the help entry and the stored value still follow the
    // start language.
    EXPECT_EQ(marked(), QList<int>{3}); // still the built "Svensk"
    EXPECT_EQ(form->Help->hint(), helpPage("Help/Svensk/index.html"));
    EXPECT_EQ(form->Help->plainCaption(), "Hjælp");
    EXPECT_EQ(storedSettings().language, 2);

    // Remembered at close, so the next start is in English.
    form->close();
    EXPECT_EQ(storedSettings().language, 0);
    form.reset();
    dm.reset();
    show();
    EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), 0);
    EXPECT_EQ(marked(), QList<int>{1});

    // The first element spells out std::pair, which gives the braced ones after it their type.
    for (auto [item, index] : {std::pair{form->Deutsch, 3}, {form->Norsk, 1}, {form->Dansk, -1}}) {
        item->trigger();
        EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), index);
        EXPECT_EQ(form->Sproget->caption(), kNames[index + 1]);
    }
}

// A show step that stops before the language (a table that cannot be opened)
// keeps the language the user chose last.
TEST_F(LanguageMenuTest, AShowStepThatStopsEarlyKeepsTheStoredLanguage) {
    storeLanguage(2);
    // Without this table the show step fails before its language step, so the stored 2 never
    // becomes active.
    ASSERT_TRUE(QFile::remove(folder + "/Navne.db"));
    show();
    ASSERT_EQ(dialogs->texts(kit::MessageIcon::Error).size(), 1);
    EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), -1);
    kit::setOuterSize(form.get(), QSize(900, 700));
    form->close();
    EXPECT_EQ(storedSettings().language, 2);
    // The new width shows that close did write the settings, so the language was kept on purpose
    // and not because nothing was saved.
    EXPECT_EQ(storedSettings().width, 900);
}
