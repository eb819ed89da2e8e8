// The registration window with a date its field refuses: the user's correction
// goes into the same field, never into the next one, and "Luk" and the close box
// show the refusal again instead of closing or offering to discard.
#include "db/table.h"
#include "kit/db_date_edit.h"
#include "reg_fixture.h"

namespace {

using kit::MessageIcon;

class RefusedDate : public RegFormTest {
protected:
    // Clicks into a date edit and types over its text from the start.
    static void typeDate(kit::DBDateEdit* edit, const char* digits) {
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        edit->setCursorPosition(0);
        type(edit, digits);
    }

    void activate() {
        QApplication::setActiveWindow(reg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(reg.get()));
    }
};

TEST_F(RefusedDate, TheCorrectionGoesIntoTheRefusedFieldAndCloseWaitsForIt) {
    struct Case {
        const char* what;
        bool newPlant;
        bool byLuk; // else by the close box
    };
    const Case cases[] = {
        {"changed plant, Luk", false, true},
        {"changed plant, close box", false, false},
        {"new plant, Luk", true, true},
        {"new plant, close box", true, false},
    };
    addPlants({"Rose"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        plants().first();
        c.newPlant ? openOnNewPlant() : open();
        activate();
        if (c.newPlant)
            type(reg->DBEdit1, "Tulipan");

        // "Fjernet", 3113, Tab: refused; the date typed next lands in "Fjernet".
        typeDate(reg->DBDateEdit2, "3113");
        QTest::keyClick(reg->DBDateEdit2, Qt::Key_Tab);
        ASSERT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
        EXPECT_TRUE(dialogs->texts(MessageIcon::Error)[0].startsWith(
            QString::fromUtf8("'31.13.' er ikke gyldig i feltet 'Fjernet'")))
            << dialogs->texts(MessageIcon::Error)[0].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), reg->DBDateEdit2);

        // Closing while the date is refused shows the refusal again, each time.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            c.byLuk ? clickLuk() : closeBox();
            EXPECT_TRUE(reg->isVisible());
            EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1 + attempt);
            EXPECT_EQ(QApplication::focusWidget(), reg->DBDateEdit2);
        }
        EXPECT_TRUE(dialogs->texts(MessageIcon::Question).isEmpty());

        type(reg->DBDateEdit2, "31122025");
        QTest::keyClick(reg->DBDateEdit2, Qt::Key_Tab);
        EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 3);
        EXPECT_EQ(plants().fieldByName("Fjernet").asDate(), QDate(2025, 12, 31));
        EXPECT_TRUE(reg->DBDateEdit3->isEmpty()); // "Omplantning 1"
        EXPECT_FALSE(plants().fieldByName("Omplantning_1").asDate().isValid());

        // A refused "Plantet" keeps the next date out of "Pris" as well.
        typeDate(reg->DBDateEdit1, "3113");
        QTest::mouseClick(reg->DBEdit20, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), reg->DBDateEdit1);
        type(reg->DBDateEdit1, "15042024");
        QTest::keyClick(reg->DBDateEdit1, Qt::Key_Tab);
        EXPECT_EQ(plants().fieldByName("Plantet").asDate(), QDate(2024, 4, 15));
        EXPECT_TRUE(plants().fieldByName("Pris").isNull());

        c.byLuk ? clickLuk() : closeBox();
        EXPECT_FALSE(reg->isVisible());
        EXPECT_EQ(plants().state(), db::TableState::Browse);
        EXPECT_EQ(plants().fieldByName("Fjernet").asDate(), QDate(2025, 12, 31));
        reg.reset();
    }
}

} // namespace
