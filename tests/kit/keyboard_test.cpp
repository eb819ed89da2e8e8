// The kit by keyboard: speed buttons reached by Tab and pressed there, showing
// where the keyboard is; the mnemonic marks of captions; the notes memo's hint.
#include "kit/buttons.h"
#include "kit/db_memo.h"
#include "kit/edit.h"
#include "kit/form.h"
#include "kit/menu.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SpeedButtonKeys : public ::testing::Test {
protected:
    void SetUp() override {
        edit = form.add<kit::Edit>({.name = "Edit1", .at = {10, 10, 100, 21}});
        button = form.add<kit::SpeedButton>(
            {.name = "SpeedButton1", .at = {10, 40, 121, 24}, .text = "Indsæt plante"});
        form.resize(200, 100);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
    }

    kit::Form form;
    kit::Edit* edit = nullptr;
    kit::SpeedButton* button = nullptr;
};

TEST_F(SpeedButtonKeys, TabReachesTheButtonAndAClickLeavesTheFocusWhereItIs) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(SpeedButtonKeys, SpaceEnterAndReturnPressTheFocusedButton) {
    QSignalSpy clicked(button, &kit::SpeedButton::clicked);
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicked.clear();
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(clicked.count(), 1);
    }
}

// The keyboard's place shows on the button: reached by Tab it looks different
// from the same button without the focus.
TEST_F(SpeedButtonKeys, TheFocusedButtonShowsItsFocus) {
    const QImage plain = button->grab().toImage();
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    ASSERT_EQ(plain.size(), focused.size());
    EXPECT_NE(plain, focused);
}

TEST(MnemonicMarks, ReadAsTheyAreShownAndGiveTheirLetter) {
    const struct {
        const char* caption;
        const char* shown;
        QChar letter;
    } cases[] = {
        {"&Funktioner", "Funktioner", u'f'},
        {"Data&placering", "Dataplacering", u'p'},
        {"Über &Bildschirmgrößen", "Über Bildschirmgrößen", u'b'},
        {"Åte&rställ", "Återställ", u'r'},
        {"R&&D", "R&D", QChar()},
        {"R&&D &Plan", "R&D Plan", u'p'},
        {"Slut&", "Slut", QChar()},
        {"Forbrug af materialer", "Forbrug af materialer", QChar()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(kit::withoutMnemonics(caption), QString::fromUtf8(c.shown));
        EXPECT_EQ(kit::mnemonicOf(caption), c.letter);
    }
}

// An editable memo tells how to leave it, since Tab types a tab there; a
// read-only one lets Tab move on and needs no such hint.
TEST(MemoHint, NamesTheKeysThatLeaveAnEditableMemo) {
    kit::DBMemo memo;
    EXPECT_TRUE(memo.hint().contains("Ctrl+Tab"));
    memo.setReadOnly(true);
    EXPECT_TRUE(memo.hint().isEmpty());
    memo.setReadOnly(false);
    EXPECT_TRUE(memo.hint().contains("Ctrl+Tab"));
}

} // namespace
