// The registration window's close rules: which new plants are saved or dropped by
// "Luk" and by the close box, the numbers they use or hand back, the messages in
// each language, the window size, and "Indsæt plante".
#include "db/table.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_text.h"
#include "reg_fixture.h"

namespace {

using kit::MessageIcon;

TEST_F(RegFormTest, NewPlantWithoutNameLeftByLukGivesItsNumberBack) {
    addPlants({"Rose", "Lilje"});
    openOnNewPlant();
    const int number = plants().fieldByName("Regnr").asInteger();
    EXPECT_EQ(number, 3);
    type(reg->DBEdit12, "4");

    clickLuk();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{kNoNameDansk});
    EXPECT_EQ(plants().state(), db::TableState::Browse);
    EXPECT_EQ(storedPlantCount(), 2);
    EXPECT_EQ(lastIssued(), 2);

    plants().insert(); // the next new plant gets the same number
    EXPECT_EQ(plants().fieldByName("Regnr").asInteger(), number);
    plants().cancel();
}

TEST_F(RegFormTest, NewPlantWithoutNameLeftByTheCloseBoxIsSavedAndKeepsItsNumber) {
    addPlants({"Rose", "Lilje"});
    openOnNewPlant();
    type(reg->DBEdit4, "Bed 2");

    closeBox();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedPlantCount(), 3);
    plants().last();
    EXPECT_EQ(plants().fieldByName("Regnr").asInteger(), 3);
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), "");
    EXPECT_EQ(plants().fieldByName("Placering").asString(), "Bed 2");
    EXPECT_EQ(lastIssued(), 3);
}

// The very first plant: the table is empty, so the close step checks name and
// quantity as well.
TEST_F(RegFormTest, FirstPlantEverWithoutNameOrQuantityIsDiscarded) {
    struct Case {
        const char* what;
        QString name;
        QString quantity;
        bool byLuk;
        QStringList messages;
        int lastIssuedAfter;
    };
    const std::vector<Case> cases{
        // "Luk" cancels and hands the number back, then the close step finds the
        // table still empty with no name shown and says so again.
        {"no name, Luk", "", "2", true, {kNoNameDansk, kNoNameDansk}, 0},
        {"no name, close box", "", "2", false, {kNoNameDansk}, 1},
        {"no quantity, Luk", "Rose", "", true, {kNoQuantityDansk}, 1},
        {"no quantity, close box", "Rose", "", false, {kNoQuantityDansk}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        db::Table& counter = *dm->RegTable;
        while (!counter.isEmpty()) {
            counter.first();
            counter.remove();
        }

        openOnNewPlant();
        EXPECT_EQ(plants().fieldByName("Regnr").asInteger(), 1);
        type(reg->DBEdit1, c.name);
        type(reg->DBEdit12, c.quantity);
        c.byLuk ? clickLuk() : closeBox();
        EXPECT_FALSE(reg->isVisible());
        EXPECT_EQ(dialogs->texts(MessageIcon::Information), c.messages);
        EXPECT_EQ(storedPlantCount(), 0);
        EXPECT_EQ(lastIssued(), c.lastIssuedAfter);
        reg.reset();
    }
}

TEST_F(RegFormTest, FirstPlantWithNameAndQuantityIsSavedAndLaterOnesWithoutQuantityToo) {
    openOnNewPlant();
    type(reg->DBEdit1, "Rose");
    type(reg->DBEdit12, "3");
    clickLuk();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedPlantCount(), 1);
    EXPECT_EQ(plants().fieldByName("Regnr").asInteger(), 1);
    EXPECT_EQ(plants().fieldByName("Antal").asFloat(), 3.0);

    openOnNewPlant();
    type(reg->DBEdit1, "Lilje");
    closeBox();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedPlantCount(), 2);
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), "Lilje");
    EXPECT_TRUE(plants().fieldByName("Antal").isNull());
}

// The checks count the plants as the table is filtered: opened from an overview
// whose selection shows no plant, the window is empty and closing it says so.
TEST_F(RegFormTest, AFilterThatShowsNoPlantCountsAsAnEmptyTable) {
    addPlants({"Rose", "Lilje"});
    plants().setFilter("Plantenavn = 'Tulipan'");
    open();
    EXPECT_EQ(reg->DBEdit1->text(), "");
    EXPECT_EQ(reg->DBText1->text(), "");
    EXPECT_EQ(reg->Image1->picture().size(), QSize(500, 350)); // the fallback picture
    closeBox();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{kNoNameDansk});
    plants().setFilter("");
    EXPECT_EQ(plants().recordCount(), 2);
}

TEST_F(RegFormTest, ExistingPlantWhoseNameWasErasedIsSavedWithTheEmptyName) {
    addPlants({"Rose", "Lilje"});
    plants().first();
    open();
    erase(reg->DBEdit1);
    EXPECT_EQ(plants().state(), db::TableState::Edit);

    clickLuk();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Information), QStringList{kNoNameDansk});
    EXPECT_EQ(plants().state(), db::TableState::Browse);
    EXPECT_EQ(storedPlantCount(), 2);
    plants().first();
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), "");
    EXPECT_EQ(lastIssued(), 2);
}

TEST_F(RegFormTest, LukSavesAChangedExistingPlant) {
    addPlants({"Rose"});
    open();
    type(reg->DBEdit6, "Muld");
    clickLuk();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(plants().state(), db::TableState::Browse);
    EXPECT_EQ(plants().fieldByName("Jordbund").asString(), "Muld");
    EXPECT_EQ(plants().fieldByName("Lysforhold").asString(), "");
}

// The two messages follow the language source's active language; Norsk and Svensk
// share the Danish texts, and an index beyond Deutsch shows nothing but acts alike.
TEST_F(RegFormTest, MessagesFollowTheActiveLanguage) {
    const QString noNameEnglish = QString::fromUtf8(
        "You have not given the plant a name!\n\rYour registration of a new plant is cancelled!");
    const QString noNameDeutsch =
        QString::fromUtf8("Die Anlage hat noch keinen Namen bekommen!\n\rDie Eintragung der neuen "
                          "Pflanze wird annuliert!");
    const QString noQuantityEnglish =
        QString::fromUtf8("Quantity is missing!\n\rYour registration of a new plant is cancelled!");
    const QString noQuantityDeutsch =
        QString::fromUtf8("Kein anzahl!\n\rDie Eintragung der neuen Pflanze wird annuliert!");
    struct Case {
        int language;
        QStringList noName;
        QStringList noQuantity;
    };
    const std::vector<Case> cases{
        {-1, {kNoNameDansk}, {kNoQuantityDansk}},  {0, {noNameEnglish}, {noQuantityEnglish}},
        {1, {kNoNameDansk}, {kNoQuantityDansk}},   {2, {kNoNameDansk}, {kNoQuantityDansk}},
        {3, {noNameDeutsch}, {noQuantityDeutsch}}, {4, {}, {}},
    };
    source->SetLanguages({"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng",
                          "Deutsch=Deutsch.lng", "Polski=Polski.lng"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        source->SetActiveLanguage(c.language);

        // An existing plant's name erased: the no-name message from "Luk".
        addPlants({"Rose"});
        open();
        erase(reg->DBEdit1);
        dialogs->clear();
        clickLuk();
        EXPECT_EQ(dialogs->texts(MessageIcon::Information), c.noName);
        EXPECT_FALSE(reg->isVisible());
        reg.reset();
        plants().first();
        while (!plants().isEmpty())
            plants().remove();

        // The first plant without a quantity: the no-quantity message, and it is
        // dropped whether or not a message was shown.
        openOnNewPlant();
        type(reg->DBEdit1, "Rose");
        dialogs->clear();
        closeBox();
        EXPECT_EQ(dialogs->texts(MessageIcon::Information), c.noQuantity);
        EXPECT_FALSE(reg->isVisible());
        EXPECT_EQ(storedPlantCount(), 0);
        reg.reset();
    }
}

TEST_F(RegFormTest, WindowSizeIsRestoredOnShowAndStoredOnEveryClose) {
    db::Table& config = *dm->ConfigTable;
    config.edit();
    config.fieldByName("H_Reg").setAsInteger(700);
    config.fieldByName("W_Reg").setAsInteger(850);
    config.post();
    addPlants({"Rose"});

    open();
    EXPECT_EQ(reg->outerHeight(), 700);
    EXPECT_EQ(reg->outerWidth(), 850);
    kit::setOuterSize(reg.get(), QSize(1100, 820));
    clickLuk();
    EXPECT_EQ(config.fieldByName("H_Reg").asInteger(), 820);
    EXPECT_EQ(config.fieldByName("W_Reg").asInteger(), 1100);
    EXPECT_EQ(config.state(), db::TableState::Browse);
}

TEST_F(RegFormTest, SettingsSizesThatWouldHideTheWindowGiveItsDesignSize) {
    db::Table& config = *dm->ConfigTable;
    config.edit();
    config.fieldByName("H_Reg").setAsInteger(0);
    config.fieldByName("W_Reg").setAsInteger(-5);
    config.post();
    addPlants({"Rose"});

    open();
    EXPECT_EQ(kit::outerSize(reg.get()), QSize(1032, 770));
}

// A post refused for a duplicate number: the data module's warning, and the window
// stays open with the new plant pending; its size has been stored already.
TEST_F(RegFormTest, RefusedPostKeepsTheWindowOpen) {
    addPlants({"Rose", "Lilje"});
    dm->RegTable->last();
    dm->RegTable->remove(); // a counter that lags behind the plants

    openOnNewPlant();
    EXPECT_EQ(plants().fieldByName("Regnr").asInteger(), 2);
    type(reg->DBEdit1, "Tulipan");
    kit::setOuterSize(reg.get(), QSize(1000, 700));
    clickLuk();
    EXPECT_TRUE(reg->isVisible());
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{kDuplicateKeyWarning});
    EXPECT_EQ(plants().state(), db::TableState::Insert);
    EXPECT_EQ(reg->DBEdit1->text(), "Tulipan");
    EXPECT_EQ(dm->ConfigTable->fieldByName("W_Reg").asInteger(), 1000);

    plants().fieldByName("Regnr").setAsInteger(3);
    closeBox();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_EQ(storedPlantCount(), 3);
}

// "Indsæt plante" copies the picked catalogue entry's two names into the plant,
// overwriting what is there, also with an empty Latin name; it saves nothing.
TEST_F(RegFormTest, IndsaetPlanteOverwritesBothNames) {
    db::Table& names = *dm->NavneTable;
    names.append();
    names.fieldByName("Navn").setAsString(QString::fromUtf8("Ålandsrose"));
    names.post();
    names.first();
    const QString someName = names.fieldByName("Navn").asString();
    const QString someLatin = names.fieldByName("Latin").asString();
    ASSERT_FALSE(someLatin.isEmpty());

    addPlants({"Rose"});
    plants().edit();
    plants().fieldByName("Latin").setAsString("Rosa canina");
    plants().post();
    open();

    choose(reg->DBLookupComboBox3, someName + QString::fromUtf8(" – ") + someLatin);
    EXPECT_EQ(names.fieldByName("Navn").asString(), someName);
    QTest::mouseClick(reg->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(plants().state(), db::TableState::Edit);
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), someName);
    EXPECT_EQ(plants().fieldByName("Latin").asString(), someLatin);
    EXPECT_EQ(reg->DBEdit1->text(), someName);
    EXPECT_EQ(reg->DBEdit2->text(), someLatin);

    type(reg->DBEdit1, " x"); // typed text pending in the edit is overwritten too
    choose(reg->DBLookupComboBox3, QString::fromUtf8("Ålandsrose"));
    QTest::mouseClick(reg->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), QString::fromUtf8("Ålandsrose"));
    EXPECT_EQ(plants().fieldByName("Latin").asString(), "");
    EXPECT_EQ(reg->DBEdit1->text(), QString::fromUtf8("Ålandsrose"));
    EXPECT_EQ(reg->DBEdit2->text(), "");
    EXPECT_EQ(plants().state(), db::TableState::Edit); // nothing saved yet

    clickLuk();
    plants().first();
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), QString::fromUtf8("Ålandsrose"));
    EXPECT_TRUE(plants().fieldByName("Latin").asString().isEmpty());
}

// The pick list tells entries with one Danish name apart by their Latin names, and
// "Indsæt plante" copies the entry picked in this window, whichever entry the
// catalogue table stands on; with none picked it only says so.
TEST_F(RegFormTest, IndsaetPlanteCopiesTheEntryPickedHere) {
    db::Table& names = *dm->NavneTable;
    // The starting catalogue holds Lavendel as Lavandula angustifolia.
    ASSERT_TRUE(names.locate("Latin", "Lavandula angustifolia"));
    ASSERT_EQ(names.fieldByName("Navn").asString(), "Lavendel");
    names.append();
    names.fieldByName("Navn").setAsString("Lavendel");
    names.fieldByName("Latin").setAsString("Lavandula stoechas");
    names.post();
    addPlants({"Rose"});
    names.first(); // another window left the catalogue on some other entry
    const QString other = names.fieldByName("Navn").asString();
    ASSERT_NE(other, "Lavendel");
    open();

    QTest::mouseClick(reg->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(dialogs->texts(MessageIcon::Information),
              QStringList{QString::fromUtf8("Vælg først en plante i listen.")});
    EXPECT_EQ(plants().state(), db::TableState::Browse);
    EXPECT_EQ(reg->DBEdit1->text(), "Rose");

    const QString dash = QString::fromUtf8(" – ");
    choose(reg->DBLookupComboBox3, "Lavendel" + dash + "Lavandula stoechas");
    EXPECT_EQ(reg->DBLookupComboBox3->currentText(), "Lavendel" + dash + "Lavandula stoechas");
    EXPECT_EQ(names.fieldByName("Latin").asString(), "Lavandula stoechas");
    names.first(); // the catalogue moved on after the pick
    QTest::mouseClick(reg->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(reg->DBEdit1->text(), "Lavendel");
    EXPECT_EQ(reg->DBEdit2->text(), "Lavandula stoechas");

    choose(reg->DBLookupComboBox3, "Lavendel" + dash + "Lavandula angustifolia");
    QTest::mouseClick(reg->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(reg->DBEdit2->text(), "Lavandula angustifolia");
    clickLuk();
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), "Lavendel");
    EXPECT_EQ(plants().fieldByName("Latin").asString(), "Lavandula angustifolia");
    EXPECT_EQ(dialogs->messages.size(), 1u);
}

TEST_F(RegFormTest, TheAskToPickFirstFollowsTheActiveLanguage) {
    const std::vector<std::pair<int, QStringList>> cases{
        {-1, {QString::fromUtf8("Vælg først en plante i listen.")}},
        {0, {"First choose a plant in the list."}},
        {1, {QString::fromUtf8("Velg først en plante i listen.")}},
        {2, {QString::fromUtf8("Välj först en växt i listan.")}},
        {3, {QString::fromUtf8("Wählen Sie zuerst eine Pflanze in der Liste.")}},
    };
    addPlants({"Rose"});
    open();
    for (const auto& [language, texts] : cases) {
        SCOPED_TRACE(language);
        source->SetActiveLanguage(language);
        dialogs->clear();
        QTest::mouseClick(reg->SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(dialogs->texts(MessageIcon::Information), texts);
    }
    EXPECT_EQ(plants().state(), db::TableState::Browse);
}

} // namespace
