// The main window's "Haveanlæg" opens the projects window, and grabs of the window
// at its design size, larger and smaller, with the materials panel closed and open,
// left in the build folder for a person to look at.
#include "kit/db_lookup_combo_box.h"
#include "projects_fixture.h"
#include "shell/hoved_form.h"

#include <QTimer>
#include <sqlite3.h>

namespace {

// The window is checked from inside the modal handler, because the click on SpeedButton5 comes
// back after the window has closed again.
TEST_F(ProjectsTest, HaveanlaegClosesTheChoicePanelAndOpensTheWindow) {
    addProjects({{"Hæk"}});
    THovedForm main;
    main.show();
    QApplication::processEvents();
    QTest::mouseClick(main.SpeedButton1, Qt::LeftButton);
    // Had the choice panel never opened, the later check that it is closed would prove nothing.
    ASSERT_TRUE(main.DBLookupComboBox1->isVisible());

    bool seen = false;
    bool choicePanelClosed = false;
    // Set up before the click that opens the window. A failed ASSERT_NE leaves just this lambda,
    // so seen stays false and the check after the click fails too.
    onModal([&](QWidget* modal) {
        auto* window = qobject_cast<THaveForm*>(modal);
        ASSERT_NE(window, nullptr);
        seen = true;
        // Read while the projects window is still open, to show that the panel closed before and
        // not after it.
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

// Shown at start, the main window gives the materials an earlier version stored
// with no project current a project of their own, once, and says how many.
TEST_F(ProjectsTest, TheMainWindowGathersMaterialsWithoutAProjectOnceAtStart) {
    addProjects({{"Hæk"}});
    sqlite3* db = nullptr;
    // Written straight to the table's file, since rows added through the linked table would get
    // the current project's Regnr and Arbejdet. Here both stay unset.
    ASSERT_EQ(sqlite3_open(materials().filePath().toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "INSERT INTO Materialer (Materialer, Antal, Pris) "
                           "VALUES ('Sten', 4, 12.5), ('Sand', 2, 30)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Reopened so that the table reads its file anew, with the rows inserted past it.
    materials().close();
    materials().open();

    // Two starts on the same data: the first tells of 2 materials, the second finds none left and
    // says nothing.
    for (const QStringList& told :
         {QStringList{QString::fromUtf8(
              "2 materialer hørte ikke til noget anlæg. De står nu under anlægget \"Materialer "
              "uden anlæg\" (nr. 2), hvor de kan ses, ændres eller slettes.")},
          QStringList{}}) {
        dialogs->clear();
        THovedForm main;
        main.show();
        QApplication::processEvents();
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information), told);
    }
    // Hæk has number 1, so the gathering project gets 2. Sand comes before Sten because the rows
    // are read in index order, not as inserted.
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Regnr", "Arbejdet", "Materialer"}),
              (QStringList{"2|Materialer uden anlæg|Sand", "2|Materialer uden anlæg|Sten"}));
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr", "Arbejdet", "Planlagt"}),
              (QStringList{"1|Hæk|Nej", "2|Materialer uden anlæg|Nej"}));
}

TEST_F(ProjectsTest, SnapshotsAtThreeSizesWithThePanelClosedAndOpen) {
    const auto numbers = addProjects({{"Ny bøgehæk langs vejen", QDate(2024, 5, 12), "Ja"},
                                      {"Højbed ved terrassen"},
                                      {"Flisesti til drivhuset", QDate(2023, 9, 3)}});
    // addProjects leaves the last project current. The edits, and the materials linked to the
    // current project, are meant for the first, whose number also names the picture.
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
    // Button5 toggles the panel, so it is clicked once, in the second round, and the panel stays
    // open for all three sizes.
    for (const bool panel : {false, true}) {
        if (panel)
            click(have->Button5);
        for (const auto& [name, size] :
             {std::pair{"design", QSize(1032, 770)}, std::pair{"larger", QSize(1290, 963)},
              std::pair{"smaller", QSize(900, 680)}}) {
            kit::setOuterSize(have.get(), size);
            QApplication::processEvents();
            const QImage grab = have->grab().toImage();
            // Gives six files, from haveform-projects-design.png to
            // haveform-materials-smaller.png.
            const QString file = QStringLiteral(PROJECTS_SNAPSHOT_DIR "/haveform-%1-%2.png")
                                     .arg(panel ? "materials" : "projects", name);
            EXPECT_TRUE(grab.save(file)) << file.toStdString();
            // The size set includes the window frame, which the grab leaves out.
            EXPECT_EQ(grab.size(), size - kit::frameAllowance());
        }
    }
    // 60 × 24.95 + 8 × 45 + 4 × 39.5 = 1497 + 360 + 158 = 2015.
    EXPECT_EQ(have->Label8->caption(), "2015");
}

} // namespace
