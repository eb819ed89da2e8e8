// The main window's "Haveanlæg" opens the projects window, and grabs of the window
// at its design size, larger and smaller, with the materials panel closed and open,
// left in the build folder for a person to look at.
#include "kit/db_lookup_combo_box.h"
#include "projects_fixture.h"
#include "shell/hoved_form.h"

#include <QTimer>

namespace {

TEST_F(ProjectsTest, HaveanlaegClosesTheChoicePanelAndOpensTheWindow) {
    addProjects({{"Hæk"}});
    THovedForm main;
    main.show();
    QApplication::processEvents();
    QTest::mouseClick(main.SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(main.DBLookupComboBox1->isVisible());

    bool seen = false;
    bool choicePanelClosed = false;
    // The handler is set before the click on SpeedButton5 because the projects window runs
    // modally: it has to be inspected and closed from inside that click, and the checks after it
    // run once the window is gone.
    onModal([&](QWidget* modal) {
        auto* window = qobject_cast<THaveForm*>(modal);
        // A failed ASSERT leaves only this lambda, so `seen` stays false and the test also fails
        // at the end.
        ASSERT_NE(window, nullptr);
        seen = true;
        choicePanelClosed = !main.DBLookupComboBox1->isVisible() && main.SpeedButton1->isVisible();
        EXPECT_EQ(window->DBEdit1->text(), QString::fromUtf8("Hæk"));
        QTest::mouseClick(window->Button4, Qt::LeftButton);
    });
    QTest::mouseClick(main.SpeedButton5, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(choicePanelClosed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ProjectsTest, SnapshotsAtThreeSizesWithThePanelClosedAndOpen) {
    const auto numbers = addProjects({{"Ny bøgehæk langs vejen", QDate(2024, 5, 12), "Ja"},
                                      {"Højbed ved terrassen"},
                                      {"Flisesti til drivhuset", QDate(2023, 9, 3)}});
    // Adding leaves the last project current; going back to the first makes the edits, the
    // materials and the picture of numbers[0] belong to one project.
    projects().first();
    projects().edit();
    projects().fieldByName("Placering").setAsString("Forhaven");
    projects().fieldByName("Kategori").setAsString("Hegn");
    projects().fieldByName("Datostart").setAsDate(QDate(2024, 4, 20));
    projects().fieldByName("Pris").setAsFloat(4250);
    projects().fieldByName("Notater").setAsString("Bøg, 3 planter pr. meter.\nVandes ugentligt.");
    projects().post();
    addMaterials({{"Bøgeplanter", 60, 24.95}, {"Muldjord", 8, 45}, {"Barkflis", 4, 39.5}});
    writePicture(projectPicture(numbers[0]), QSize(900, 650), QColor(70, 130, 60));
    open();
    // Closed comes first: Button5 toggles the panel, so a single click before the second round
    // leaves it open for all three sizes.
    for (const bool panel : {false, true}) {
        if (panel)
            click(have->Button5);
        for (const auto& [name, size] :
             {std::pair{"design", QSize(1032, 770)}, std::pair{"larger", QSize(1290, 963)},
              std::pair{"smaller", QSize(900, 680)}}) {
            kit::setOuterSize(have.get(), size);
            // Lets the pending resize and layout events run, so that the grab shows the new size.
            QApplication::processEvents();
            const QImage grab = have->grab().toImage();
            // Gives six files, from haveform-projects-design.png to
            // haveform-materials-smaller.png.
            const QString file = QStringLiteral(PROJECTS_SNAPSHOT_DIR "/haveform-%1-%2.png")
                                     .arg(panel ? "materials" : "projects", name);
            EXPECT_TRUE(grab.save(file)) << file.toStdString();
            // The size set includes the window frame, which a grab of the widget leaves out.
            EXPECT_EQ(grab.size(), size - kit::frameAllowance());
        }
    }
    // 60 × 24.95 + 8 × 45 + 4 × 39.5 = 1497 + 360 + 158; the project's own Pris of 4250 is not
    // part of it.
    EXPECT_EQ(have->Label8->caption(), "2015");
}

} // namespace
