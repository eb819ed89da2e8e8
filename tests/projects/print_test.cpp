// "Udskriv" in the projects window: the project list of the projects the list
// shows, in the print preview, under the sub-title of the chosen filter in the
// window's language; afterwards the window stands on the last project printed.
#include "kit/db_grid.h"
#include "projects_fixture.h"
#include "report/preview_window.h"
#include "report_pages.h"

namespace {

using testing_support::bandNames;
using testing_support::runsOf;
using testing_support::texts;

class PrintProjects : public ProjectsTest {
protected:
    // Presses "Udskriv"; returns the pages the preview showed and closes it.
    report::Document print() {
        report::Document shown;
        bool previewed = false;
        onModal([&](QWidget* modal) {
            auto* preview = qobject_cast<report::PreviewWindow*>(modal);
            ASSERT_NE(preview, nullptr);
            previewed = true;
            shown = preview->document();
            preview->close();
        });
        click(have->Button9);
        EXPECT_TRUE(previewed);
        return shown;
    }
};

TEST_F(PrintProjects, TheSubTitleNamesTheChosenFilterInTheWindowsLanguage) {
    addProjects({{"Hæk", QDate(2020, 5, 1)}, {"Højbed", {}, "Ja"}, {"Sti"}});
    using Radio = kit::RadioButton* THaveForm::*;
    struct Case {
        int language;
        Radio radio;
        QString subTitle;
        QStringList listed;
    };
    const QStringList all{"Hæk", "Højbed", "Sti"};
    const std::vector<Case> cases{
        {-1, &THaveForm::RadioButton1, "Planlagte arbejder", {"Højbed"}},
        {-1, &THaveForm::RadioButton3, "Alle haveanlæg", all},
        {0, &THaveForm::RadioButton1, "Planned projects", {"Højbed"}},
        {0, &THaveForm::RadioButton2, "Afsluttede arbejder", {"Hæk"}},
        {0, &THaveForm::RadioButton3, "Alle haveanlæg", all},
        {2, &THaveForm::RadioButton2, "Afsluttede arbejder", {"Hæk"}},
        {3, &THaveForm::RadioButton1, "Geplante Arbeiten", {"Højbed"}},
        {3, &THaveForm::RadioButton2, "Beendigte Arbeiten", {"Hæk"}},
        {3, &THaveForm::RadioButton3, "Alle Gartenanlage", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SCOPED_TRACE(c.subTitle.toStdString());
        source->SetActiveLanguage(c.language);
        open();
        click(have.get()->*c.radio);
        const report::Document shown = print();
        ASSERT_EQ(shown.pages.size(), 1u);
        EXPECT_EQ(texts(shown.pages[0], "QRLabel1"), QStringList{"Havens anlæg"});
        EXPECT_EQ(texts(shown.pages[0], "QRLabel3"), QStringList{c.subTitle});
        EXPECT_EQ(texts(shown.pages[0], "QRDBText1"), c.listed);
        have.reset();
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

// Ctrl+P prints as "Udskriv" does, wherever the keyboard is in the window.
TEST_F(PrintProjects, CtrlPPrintsAsUdskrivDoes) {
    addProjects({{"Hæk", QDate(2020, 5, 1)}, {"Højbed", {}, "Ja"}});
    open();
    report::Document shown;
    onModal([&](QWidget* modal) {
        auto* preview = qobject_cast<report::PreviewWindow*>(modal);
        ASSERT_NE(preview, nullptr);
        shown = preview->document();
        preview->close();
    });
    have->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(have.get()));
    have->DBEdit1->setFocus();
    QTest::keyClick(have->DBEdit1, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(shown.pages.size(), 1u);
    EXPECT_EQ(texts(shown.pages[0], "QRDBText1"), (QStringList{"Hæk", "Højbed"}));
}

// Opened again with a filter in force, the window has no filter chosen: the list
// holds the filtered projects under no sub-title. Printing leaves the last project
// printed current with its materials, and the picture and the total follow it.
TEST_F(PrintProjects, AKeptFilterPrintsWithoutSubTitleAndEndsOnTheLastProject) {
    const auto numbers = addProjects({{"Hæk", {}, "Ja"}, {"Højbed"}, {"Sti", {}, "Ja"}});
    goToProject(numbers[0]);
    addMaterials({{"Bøgeplanter", 20, 25}});
    goToProject(numbers[2]);
    addMaterials({{"Fliser", 2, 10}, {"Grus", 3, 5.5}});
    writePicture(projectPicture(numbers[0]), QSize(40, 30), Qt::red);
    open();
    click(have->RadioButton1);
    have.reset();

    open();
    ASSERT_EQ(have->DBEdit1->text(), "Hæk");
    click(have->Button5);
    ASSERT_EQ(have->Label8->caption(), "500");
    const report::Document shown = print();

    ASSERT_EQ(shown.pages.size(), 1u);
    const report::Page& page = shown.pages[0];
    EXPECT_TRUE(runsOf(page, "QRLabel3").empty());
    EXPECT_EQ(texts(page, "QRDBText1"), (QStringList{"Hæk", "Sti"}));
    EXPECT_EQ(texts(page, "QRDBText6"), (QStringList{"Bøgeplanter", "Fliser", "Grus"}));

    EXPECT_EQ(have->DBEdit1->text(), "Sti");
    EXPECT_EQ(have->DBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(materials().recordCount(), 2);
    EXPECT_EQ(have->DBGrid2->model()->rowCount(), 2);
    EXPECT_EQ(have->DBEdit3->text(), "Grus");
    EXPECT_EQ(have->Image1->picture().size(), kFallbackSize);
    EXPECT_EQ(have->Label8->caption(), "36,5");
    EXPECT_TRUE(dialogs->messages.empty());
}

// "Ny registrering" followed by a filter or "Udskriv" stores no empty project: the
// untouched new project is dropped and gives its number back. Once typed into, it
// is a pending change that a filter saves like any other.
TEST_F(PrintProjects, AnUntouchedNewProjectIsDroppedBeforeAFilterOrThePrint) {
    addProjects({{"Hæk"}});
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"Planlagte arbejder", [&] { click(have->RadioButton1); }},
        {"Vis alle", [&] { click(have->RadioButton3); }},
        {"Udskriv",
         [&] {
             const report::Document shown = print();
             ASSERT_EQ(shown.pages.size(), 1u);
             EXPECT_EQ(bandNames(shown.pages[0]).count("QRBand3"), 1);
         }},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(have->Button1);
        ASSERT_EQ(projects().fieldByName("Regnr").asInteger(), 2);
        c.act();
        EXPECT_EQ(projects().state(), db::TableState::Browse);
        EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr"}), QStringList{"1"});
        EXPECT_EQ(lastProjectNumber(), 1);
    }
    click(have->Button1);
    type(have->DBEdit5, "Forhaven");
    click(have->RadioButton3);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr", "Placering"}),
              (QStringList{"1|", "2|Forhaven"}));
    EXPECT_TRUE(dialogs->messages.empty());
}

} // namespace
