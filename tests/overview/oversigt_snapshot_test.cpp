// The overview grabbed to pictures in the build folder for a person to look at: at
// its design size, larger and smaller.
#include "kit/db_memo.h"
#include "oversigt_fixture.h"

namespace {

// The selection, the search text and the date are filled in before the pictures are taken, so the
// controls appear in use and not empty.
TEST_F(OversigtTest, SnapshotsAtDesignSizeLargerAndSmaller) {
    addToList(*dm->FamilieTable, "Familie", {"Rosaceae"});
    addPlants({{"Hunderose", "Rosa canina", "Rosaceae", "Busk", QDate(2021, 4, 5)},
               {"Lilje", "Lilium candidum", "Liliaceae", "Løgvækst", QDate(2022, 5, 1)},
               {"Pæon", "Paeonia lactiflora", "Paeoniaceae", "Staude"}});
    plants().edit();
    plants().fieldByName("Notater").setAsString("Duftende, lyserøde blomster.\nBeskæres i marts.");
    plants().post();
    open();
    choose(form->DBLookupComboBox1, "Rosaceae");
    QTest::keyClicks(form->Edit2, "rosa");
    form->DateEdit1->setDate(QDate(2021, 4, 5));

    // The larger size is the designed one times 1.25: 1032 becomes 1290, and 770 becomes 962.5,
    // rounded up to 963.
    const struct {
        const char* file;
        QSize outer;
    } sizes[] = {{"oversigt.png", {1032, 770}},
                 {"oversigt-larger.png", {1290, 963}},
                 {"oversigt-smaller.png", {900, 680}}};
    for (const auto& s : sizes) {
        kit::setOuterSize(form.get(), s.outer);
        // Pending events are handled first, so the picture shows the layout after the resize.
        QApplication::processEvents();
        const QImage picture = form->grab().toImage();
        EXPECT_TRUE(picture.save(QStringLiteral(OVERVIEW_SNAPSHOT_DIR "/") + s.file));
        // grab() takes the widget without its window frame, so the picture is smaller than the
        // outer size by the frame.
        EXPECT_EQ(picture.size(), s.outer - kit::frameAllowance());
    }
}

} // namespace
