// The main window grabbed to pictures in the build folder for a person to look at:
// at its design size, with the choice panel open, and enlarged.
#include "kit/buttons.h"
#include "kit/panel.h"
#include "shell_fixture.h"

#include <QTest>

namespace {

QImage grabClient(THovedForm& form, const char* name) {
    const QImage image = form.grab().toImage();
    image.save(QStringLiteral(SHELL_SNAPSHOT_DIR "/") + name);
    return image;
}

} // namespace

TEST_F(ShellTest, SnapshotsShowTheBackgroundAndTheWhiteBand) {
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}});
    show();
    for (const auto& [name, size] : {std::pair{"hovedform.png", QSize(1032, 770)},
                                     std::pair{"hovedform-large.png", QSize(1290, 963)}}) {
        kit::setOuterSize(form.get(), size);
        const QImage image = grabClient(*form, name);
        ASSERT_EQ(image.size(), form->size());
        const QPoint band = form->BottomPanel->mapTo(form.get(), QPoint(5, 5));
        EXPECT_EQ(image.pixelColor(band), QColor(Qt::white)) << name;
        const QPoint sky = form->centralWidget()->mapTo(form.get(), QPoint(500, 20));
        EXPECT_NE(image.pixelColor(sky), QColor(Qt::white)) << name;
    }
    kit::setOuterSize(form.get(), QSize(1032, 770));
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    grabClient(*form, "hovedform-choice.png");
}
