// Entering and leaving edits: the focus moving between the controls of a window
// counts, the window losing and regaining the focus as a whole does not.
#include "kit/date_edit.h"
#include "kit/edit.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void activate(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Counts what one control reports.
struct Moves {
    int entered = 0;
    int exited = 0;
    bool operator==(const Moves&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Moves& m) {
        return out << "{entered " << m.entered << ", exited " << m.exited << "}";
    }
};

template <class Control> void count(Control* control, Moves& moves) {
    QObject::connect(control, &Control::entered, [&moves] { ++moves.entered; });
    QObject::connect(control, &Control::exited, [&moves] { ++moves.exited; });
}

TEST(FocusMoves, OnlyMovesBetweenTheControlsOfAWindowEnterAndLeave) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new kit::Edit;
    auto* date = new kit::DateEdit;
    layout->addWidget(edit);
    layout->addWidget(date);
    Moves editMoves, dateMoves;
    count(edit, editMoves);
    count(date, dateMoves);

    edit->setFocus();
    window.show();
    activate(&window);
    EXPECT_EQ(editMoves, (Moves{1, 0})); // the window's first focus enters its control

    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(editMoves, (Moves{1, 1}));
    EXPECT_EQ(dateMoves, (Moves{1, 0}));

    // Another window takes the focus and gives it back.
    QWidget other;
    other.show();
    activate(&other);
    activate(&window);
    EXPECT_EQ(date->hasFocus(), true);
    EXPECT_EQ(dateMoves, (Moves{1, 0}));

    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(dateMoves, (Moves{1, 1}));
    EXPECT_EQ(editMoves, (Moves{2, 1}));
}

} // namespace
