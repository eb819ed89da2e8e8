// The registration window when a write at its close fails (a full or read-only data
// folder, a locked table file): the user is never trapped in the window.
#include "db/table.h"
#include "kit/language.h"
#include "reg_fixture.h"

#include <sqlite3.h>

namespace {

using kit::MessageIcon;

// Makes a table file of the data folder refuse every change from now on, as a full
// disk does; with refused false, changes are taken again.
void setWritesRefused(const QString& file, bool refused) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const QString table =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
        const QString trigger = QStringLiteral("refuse_%1").arg(QLatin1String(change));
        const QString sql =
            refused ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON \"%3\" BEGIN "
                                     "SELECT RAISE(ABORT, 'database or disk is full'); END")
                          .arg(trigger, QLatin1String(change), table)
                    : QStringLiteral("DROP TRIGGER %1").arg(trigger);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

class CloseFailure : public RegFormTest {
protected:
    void refuseWrites(const char* file) { setWritesRefused(folder + u'/' + file, true); }
    void allowWrites(const char* file) { setWritesRefused(folder + u'/' + file, false); }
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
