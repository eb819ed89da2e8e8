// The registration and definitions windows grabbed to pictures in the build folder
// for a person to look at.
#include "kit/db_lookup_combo_box.h"
#include "plants/def_form.h"
#include "reg_fixture.h"

namespace {

TEST_F(RegFormTest, SnapshotsOfBothWindows) {
    addPlants({"Rose"});
    plants().edit();
    plants().fieldByName("Latin").setAsString("Rosa canina");
    plants().fieldByName("Familie").setAsString("Rosaceae");
    plants().fieldByName("Notater").setAsString("Duftende, lyserøde blomster.\nBeskæres i marts.");
    plants().post();
    open();
    kit::setOuterSize(reg.get(), QSize(1032, 770));
    const QImage registration = reg->grab().toImage();
    EXPECT_TRUE(registration.save(QStringLiteral(PLANTS_SNAPSHOT_DIR "/regform.png")));
    EXPECT_EQ(registration.size(), QSize(1016, 734));
    reg.reset();

    TDefForm definitions(source.get());
    definitions.show();
    QApplication::processEvents();
    const QImage lists = definitions.grab().toImage();
    EXPECT_TRUE(lists.save(QStringLiteral(PLANTS_SNAPSHOT_DIR "/defform.png")));
    EXPECT_EQ(lists.size(), QSize(433, 446));
}

} // namespace
