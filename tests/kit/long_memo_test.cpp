// Memos of any length, as an import or another program may store them: a grid cell
// shows the beginning of the first line only, and the memo control shows a long
// memo cut, says so, and cannot write the cut text back.
#include "kit/db_grid.h"
#include "kit/db_memo.h"
#include "kit/form.h"
#include "kit/language.h"
#include "kit_fixture.h"

#include <QTest>

namespace {

// Text without a place to break a line: the slowest kind to lay out.
QString unbroken(qsizetype length) {
    return QString(length, u'x');
}

TEST(MemoFirstLine, IsTheFirstLineUpToTheCellLength) {
    const QString pair = QStringLiteral("\U0001F33F"); // two code units
    const QString longLine = unbroken(kit::kMemoCellLength + 300);
    const QString cut = unbroken(kit::kMemoCellLength);
    const QString surrogateAtEnd = unbroken(kit::kMemoCellLength - 1) + pair + u'y';
    struct Case {
        QString memo;
        QString shown;
    } cases[] = {
        {"", ""},
        {"Rød\nDuftende", "Rød"},
        {"\nAnden linje", ""},
        {longLine, cut},
        {longLine + "\nmere", cut},
        {"kort\n" + longLine, "kort"},
        // A character of two code units is not split at the end.
        {surrogateAtEnd, unbroken(kit::kMemoCellLength - 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::memoFirstLine(c.memo), c.shown) << c.memo.left(40).toStdString();
}

class LongMemos : public KitTest {
protected:
    void show() {
        form.setClientSize(700, 500);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    kit::Form form;
};

TEST_F(LongMemos, AGridCellShowsTheBeginningOfTheFirstLine) {
    const QString memo = unbroken(1'000'000) + "\nanden linje";
    openPlants({{1, "Rose", "Rosaceae", QVariant(), QVariant(), QVariant(), memo},
                {2, "Lilje", "Liliaceae", QVariant(), QVariant(), QVariant(), "Hvid\nDuftende"}});
    auto* grid =
        form.add<kit::DBGrid>({.name = "DBGrid1", .at = {0, 0, 600, 300}, .source = &plantSource});
    grid->columns()->add("Plantenavn");
    grid->columns()->add("Notater");
    show();
    const QAbstractItemModel* model = grid->model();
    EXPECT_EQ(model->index(0, 1).data().toString(), unbroken(kit::kMemoCellLength));
    EXPECT_EQ(model->index(1, 1).data().toString(), "Hvid");
    // What the table holds is untouched.
    EXPECT_EQ(plantValue("Notater").toString(), memo);
}

TEST_F(LongMemos, AMemoControlShowsALongMemoCutAndKeepsItWhole) {
    kit::setInterfaceLanguage(0);
    const QString memo = unbroken(kit::kMemoShownLength) + "ende";
    openPlants({{1, "Rose", "Rosaceae", QVariant(), QVariant(), QVariant(), memo},
                {2, "Lilje", "Liliaceae", QVariant(), QVariant(), QVariant(), "Hvid"}});
    auto* control = form.add<kit::DBMemo>(
        {.name = "DBMemo1", .at = {10, 10, 400, 200}, .source = &plantSource, .field = "Notater"});
    show();

    const QString shown = control->toPlainText();
    EXPECT_TRUE(shown.startsWith(unbroken(kit::kMemoShownLength) + u'\n'));
    EXPECT_FALSE(shown.contains("ende"));
    const QString says =
        QStringLiteral("the note has %1 characters; the first %2 are shown here")
            .arg(QLocale().toString(memo.size()), QLocale().toString(kit::kMemoShownLength));
    EXPECT_TRUE(shown.contains(says)) << shown.mid(kit::kMemoShownLength).toStdString();
    EXPECT_TRUE(control->isReadOnly());

    // Typing changes nothing, and leaving the control writes nothing back.
    control->setFocus();
    QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(control, "abc");
    QTest::keyClick(control, Qt::Key_Backspace);
    control->clearFocus();
    EXPECT_EQ(plants->state(), db::TableState::Browse);
    EXPECT_EQ(plantValue("Notater").toString(), memo);

    // A memo of ordinary length is whole and can be typed into again.
    plants->next();
    EXPECT_EQ(control->toPlainText(), "Hvid");
    EXPECT_FALSE(control->isReadOnly());
    control->setFocus();
    QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(control, " og duftende");
    plants->post();
    EXPECT_EQ(plantValue("Notater").toString(), "Hvid og duftende");
    kit::setInterfaceLanguage(-1);
}

} // namespace
