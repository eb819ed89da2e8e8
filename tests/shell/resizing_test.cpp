// The main window scales its controls and fonts with its size.
#include "kit/buttons.h"
#include "kit/fonts.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "localize/form_resizer.h"
#include "shell_fixture.h"
#include "widget_look.h"

namespace {

using testing_support::Look;
using testing_support::lookOf;

} // namespace

// The design's own example: the "Ny plante" button with the design's 8-point font.
TEST_F(ShellTest, NyPlanteButtonScalesAsInTheDesignExample) {
    const QFont previous = QApplication::font();
    QApplication::setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 8));
    create();
    QApplication::setFont(previous);
    show();
    ASSERT_EQ(kit::outerSize(form.get()), QSize(1032, 770));
    EXPECT_EQ(lookOf(form->SpeedButton3), (Look{{409, 344, 96, 22}, 8}));

    kit::setOuterSize(form.get(), QSize(1290, 963));
    EXPECT_EQ(lookOf(form->SpeedButton3), (Look{{511, 430, 120, 28}, 10}));
    kit::setOuterSize(form.get(), QSize(900, 700));
    EXPECT_EQ(lookOf(form->SpeedButton3), (Look{{357, 313, 84, 20}, 8}));
    kit::setOuterSize(form.get(), QSize(1032, 770));
    EXPECT_EQ(lookOf(form->SpeedButton3), (Look{{409, 344, 96, 22}, 8}));
}

TEST_F(ShellTest, TitleDropsToTheLargestFontAndComesBackAtTheDesignSize) {
    show();
    const Look designed = lookOf(form->RxLabel1);
    EXPECT_EQ(designed.pointSize, 72);
    for (QSize size : {QSize(1290, 963), QSize(900, 700), QSize(1033, 770)}) {
        kit::setOuterSize(form.get(), size);
        EXPECT_EQ(form->RxLabel1->font().pointSize(), 48) << size.width() << "x" << size.height();
    }
    kit::setOuterSize(form.get(), QSize(1032, 770));
    EXPECT_EQ(lookOf(form->RxLabel1), designed);
}

// Started smaller and brought back to the design size: the labels show their whole
// text again ("Sproget", "Redigering").
TEST_F(ShellTest, LabelsShowTheirWholeTextBackAtTheDesignSize) {
    storeSize(700, 900);
    show();
    form->SpeedButton1->click(); // opens the choice panel with "Redigering"
    kit::setOuterSize(form.get(), QSize(1032, 770));
    for (QWidget* label :
         {static_cast<QWidget*>(form->Sproget), static_cast<QWidget*>(form->Label1)}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
}

TEST_F(ShellTest, StoredSizeScalesEveryControlAndTheBackgroundFillsTheWindow) {
    storeSize(600, 800);
    show();
    const double wr = 800.0 / 1032, hr = 600.0 / 770;
    auto scaled = [&](int left, int top, int width, int height) {
        return QRect(roundHalfToEven(left * wr), roundHalfToEven(top * hr),
                     roundHalfToEven(width * wr), roundHalfToEven(height * hr));
    };
    EXPECT_EQ(form->SpeedButton4->geometry(), scaled(370, 500, 391, 66));
    EXPECT_EQ(form->Image1->geometry(), scaled(70, 35, 216, 466));
    // The language label keeps its place and is fitted to its text.
    EXPECT_EQ(form->Sproget->pos(), scaled(80, 485, 0, 0).topLeft());
    EXPECT_EQ(form->Sproget->size(), form->Sproget->sizeHint());

    // The background picture fills the client area above the bottom band, whose
    // height is scaled.
    const QWidget* client = form->centralWidget();
    EXPECT_EQ(form->BottomPanel->height(), roundHalfToEven(24 * hr));
    EXPECT_EQ(form->BottomPanel->geometry().bottom(), client->height() - 1);
    EXPECT_EQ(form->BottomPanel->width(), client->width());
    EXPECT_EQ(form->Image3->geometry(),
              QRect(0, 0, client->width(), client->height() - form->BottomPanel->height()));
}
