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
    // Smaller and larger, then back at the design size last.
    for (const auto& [name, size] : {std::pair{"regform-small.png", QSize(900, 700)},
                                     std::pair{"regform-large.png", QSize(1280, 960)},
                                     std::pair{"regform.png", QSize(1032, 770)}}) {
        kit::setOuterSize(reg.get(), size);
        QApplication::processEvents(); // scroll bars follow their box through the event loop
        const QImage registration = reg->grab().toImage();
        EXPECT_TRUE(registration.save(QStringLiteral(PLANTS_SNAPSHOT_DIR "/") + name));
    }
    EXPECT_EQ(reg->size(), QSize(1016, 734));
    reg.reset();

    TDefForm definitions(source.get());
    definitions.show();
    QApplication::processEvents();
    for (const auto& [name, size] : {std::pair{"defform-small.png", QSize(380, 300)},
                                     std::pair{"defform-large.png", QSize(700, 600)},
                                     std::pair{"defform.png", QSize(433, 446)}}) {
        definitions.resize(size);
        QApplication::processEvents();
        const QImage lists = definitions.grab().toImage();
        EXPECT_TRUE(lists.save(QStringLiteral(PLANTS_SNAPSHOT_DIR "/") + name));
        // Asked to be smaller, the window stays at its smallest size, the design's.
        EXPECT_EQ(lists.size(), size.expandedTo(definitions.minimumSize()));
    }
}

} // namespace
