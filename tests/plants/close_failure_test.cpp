// The registration window when a write at its close fails (a full or read-only data
// folder, a locked table file): the user is never trapped in the window.
#include "db/table.h"
#include "kit/language.h"
#include "refused_writes.h"
#include "reg_fixture.h"

namespace {

using kit::MessageIcon;

class CloseFailure : public RegFormTest {
protected:
    void refuseWrites(const char* file) {
        testing_support::setWritesRefused(folder + u'/' + file, true);
    }
    void allowWrites(const char* file) {
        testing_support::setWritesRefused(folder + u'/' + file, false);
    }
};

// A settings row that cannot be written: reported at the first close only, and the
// window closes every time; the plant is saved as usual.
TEST_F(CloseFailure, AFailingSettingsWriteIsReportedOnceAndNeverKeepsTheWindowOpen) {
    addPlants({"Rose"});
    refuseWrites("Config.DB");
    const int storedHeight = dm->ConfigTable->fieldByName("H_Reg").asInteger();

    open();
    type(reg->DBEdit4, "Bed 2");
    kit::setOuterSize(reg.get(), QSize(900, 700));
    clickLuk();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_TRUE(dialogs->texts(MessageIcon::Error).value(0).contains("Config.DB"));
    EXPECT_EQ(dm->ConfigTable->state(), db::TableState::Browse);
    EXPECT_EQ(dm->ConfigTable->fieldByName("H_Reg").asInteger(), storedHeight);
    EXPECT_EQ(plants().fieldByName("Placering").asString(), "Bed 2");
    EXPECT_EQ(plants().state(), db::TableState::Browse);

    // The same window closed again (shown anew): no second report.
    reg->show();
    QApplication::processEvents();
    closeBox();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
}

// The plant's own post fails: reported, the window stays open with the typed
// values; closing again asks whether to discard the change. No stays, Yes cancels
// and closes. Once writing works again a close saves as usual.
TEST_F(CloseFailure, AFailingPlantPostKeepsTheValuesAndASecondCloseOffersToDiscard) {
    struct Case {
        const char* what;
        bool newPlant;
        bool byLuk; // else by the close box
    };
    const std::vector<Case> cases{
        {"new plant, Luk", true, true},
        {"new plant, close box", true, false},
        {"changed plant, Luk", false, true},
        {"changed plant, close box", false, false},
    };
    addPlants({"Rose"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        plants().first();
        if (c.newPlant) {
            openOnNewPlant();
            type(reg->DBEdit1, "Tulipan");
        } else {
            open();
        }
        const db::TableState editing = c.newPlant ? db::TableState::Insert : db::TableState::Edit;
        type(reg->DBEdit6, "Muld");
        refuseWrites("Planter.db");

        c.byLuk ? clickLuk() : closeBox();
        EXPECT_TRUE(reg->isVisible());
        ASSERT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
        EXPECT_TRUE(dialogs->texts(MessageIcon::Error).value(0).contains("Planter.db"));
        EXPECT_TRUE(dialogs->texts(MessageIcon::Question).isEmpty());
        EXPECT_EQ(plants().state(), editing);
        EXPECT_EQ(reg->DBEdit6->text(), "Muld");

        dialogs->answer(kit::Answer::No);
        c.byLuk ? clickLuk() : closeBox();
        EXPECT_TRUE(reg->isVisible());
        EXPECT_EQ(dialogs->texts(MessageIcon::Question).size(), 1);
        EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1); // not reported again
        EXPECT_EQ(plants().state(), editing);
        EXPECT_EQ(reg->DBEdit6->text(), "Muld");

        dialogs->answer(kit::Answer::Yes);
        c.byLuk ? clickLuk() : closeBox();
        EXPECT_FALSE(reg->isVisible());
        EXPECT_EQ(dialogs->texts(MessageIcon::Question).size(), 2);
        EXPECT_EQ(plants().state(), db::TableState::Browse);
        EXPECT_EQ(storedPlantCount(), 1);
        allowWrites("Planter.db");
        plants().first();
        EXPECT_EQ(plants().fieldByName("Jordbund").asString(), "");
        reg.reset();
    }

    // Writing works again before the second close: it saves and closes, no question.
    dialogs->clear();
    plants().first();
    open();
    type(reg->DBEdit6, "Sand");
    refuseWrites("Planter.db");
    clickLuk();
    EXPECT_TRUE(reg->isVisible());
    allowWrites("Planter.db");
    clickLuk();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_TRUE(dialogs->texts(MessageIcon::Question).isEmpty());
    EXPECT_EQ(plants().fieldByName("Jordbund").asString(), "Sand");
}

// The question is asked in the interface language.
TEST_F(CloseFailure, TheDiscardQuestionFollowsTheInterfaceLanguage) {
    addPlants({"Rose"});
    const std::pair<int, const char*> languages[] = {
        {-1, "Vil du kassere den"}, {0, "Do you want to discard it"}, {1, "Vil du forkaste den"},
        {2, "Vill du kasta den"},   {3, "Möchten Sie sie verwerfen"},
    };
    for (const auto& [language, words] : languages) {
        SCOPED_TRACE(language);
        kit::setInterfaceLanguage(language);
        dialogs->clear();
        open();
        type(reg->DBEdit6, "Ler");
        refuseWrites("Planter.db");
        clickLuk();
        dialogs->answer(kit::Answer::Yes);
        clickLuk();
        EXPECT_FALSE(reg->isVisible());
        ASSERT_EQ(dialogs->texts(MessageIcon::Question).size(), 1);
        EXPECT_TRUE(
            dialogs->texts(MessageIcon::Question).value(0).contains(QString::fromUtf8(words)));
        allowWrites("Planter.db");
        reg.reset();
    }
    kit::setInterfaceLanguage(-1);
}

} // namespace
