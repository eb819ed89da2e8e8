// The project register in the projects window: the filters, the project list,
// "Gem", "Slet" with its question in each language, the planned flag, and the
// project's picture with "Hent billede" and the viewer.
#include "kit/db_check_box.h"
#include "kit/db_grid.h"
#include "kit/db_memo.h"
#include "kit/db_text.h"
#include "plants/billed_form.h"
#include "projects_fixture.h"

namespace {

using kit::MessageIcon;

QList<int> numbersInView(db::Table& table) {
    QList<int> numbers;
    const db::Bookmark mark = table.bookmark();
    for (table.first(); !table.eof(); table.next())
        numbers << table.fieldByName("Regnr").asInteger();
    if (table.bookmarkValid(mark))
        table.gotoBookmark(mark);
    return numbers;
}

class Filters : public ProjectsTest {
protected:
    void SetUp() override {
        ProjectsTest::SetUp();
        addProjects({{"Hæk", QDate(2020, 5, 1)},
                     {"Højbed", {}, "Ja"},
                     {"Drivhus", QDate(1944, 3, 14), "Ja"},
                     {"Sti", QDate(2021, 6, 1), "ja"},
                     {"Dam", QDate(1944, 3, 15)}});
    }
};

// Each choice applies at once and moves to the first match.
TEST_F(Filters, EachChoiceShowsItsProjectsFromTheFirst) {
    open();
    struct Case {
        kit::RadioButton* radio;
        QList<int> shown;
    };
    for (const Case& c :
         {Case{have->RadioButton1, {2, 3}}, Case{have->RadioButton2, {1, 4, 5}},
          Case{have->RadioButton3, {1, 2, 3, 4, 5}}, Case{have->RadioButton2, {1, 4, 5}}}) {
        SCOPED_TRACE(c.radio->caption().toStdString());
        projects().last();
        click(c.radio);
        EXPECT_TRUE(c.radio->isChecked());
        EXPECT_EQ(projects().fieldByName("Regnr").asInteger(), c.shown.front());
        EXPECT_EQ(numbersInView(projects()), c.shown);
        EXPECT_EQ(have->DBGrid1->model()->rowCount(), c.shown.size());
    }
}

// "Vis alle" also moves to the first project when nothing was filtered.
TEST_F(Filters, ShowAllMovesToTheFirstProject) {
    open();
    projects().last();
    click(have->RadioButton3);
    EXPECT_EQ(projects().fieldByName("Regnr").asInteger(), 1);
}

// A change being typed is saved before the list changes.
TEST_F(Filters, APendingChangeIsSavedBeforeFiltering) {
    open();
    type(have->DBEdit5, "Forhaven");
    click(have->RadioButton1);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Placering"}).last(), "Forhaven");
}

TEST_F(Filters, TheFilterOutlivesTheWindowWithNoChoiceShown) {
    open();
    click(have->RadioButton2);
    afslut();
    EXPECT_FALSE(have->isVisible());

    open();
    for (const kit::RadioButton* radio :
         {have->RadioButton1, have->RadioButton2, have->RadioButton3})
        EXPECT_FALSE(radio->isChecked());
    EXPECT_EQ(numbersInView(projects()), (QList<int>{1, 4, 5}));
    EXPECT_EQ(have->DBGrid1->model()->rowCount(), 3);
}

// Moving past the list's last row starts a new project with its number; a name
// typed into its cell is saved when the list moves on.
TEST_F(ProjectsTest, MovingPastTheLastRowStartsANumberedProject) {
    addProjects({{"Hæk"}});
    open();
    kit::DBGrid* grid = have->DBGrid1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(projects().state(), db::TableState::Insert);
    EXPECT_EQ(projects().fieldByName("Regnr").asInteger(), 2);
    EXPECT_EQ(have->DBText1->text(), "2");
    EXPECT_EQ(grid->model()->index(1, 6).data().toString(), "Nej");
    grid->setCurrentIndex(grid->model()->index(1, 1));
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "Drivhus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr", "Arbejdet", "Planlagt"}),
              (QStringList{"1|Hæk|Nej", "2|Drivhus|Nej"}));
}

// The price is entered in the list; the number is given once and cannot be typed
// over there, so a number the counter issues later is never taken.
TEST_F(ProjectsTest, ThePriceIsEditedInTheListAndTheNumberIsNot) {
    addProjects({{"Hæk"}, {"Højbed"}});
    projects().last();
    open();
    kit::DBGrid* grid = have->DBGrid1;
    const auto typeInCell = [grid](int column, const QString& text) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, column));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* cell = QApplication::focusWidget();
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, text);
        QTest::keyClick(cell, Qt::Key_Return);
    };
    typeInCell(7, "1234,50");
    click(have->Button2);
    EXPECT_EQ(projects().fieldByName("Pris").asFloat(), 1234.5);

    for (const char* number : {"1", "3"}) {
        typeInCell(0, number);
        click(have->Button2);
        EXPECT_EQ(projects().state(), db::TableState::Browse);
        EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr", "Pris"}).last(), "2|1234,50");
    }
    click(have->Button1);
    type(have->DBEdit1, "Sti");
    click(have->Button2);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Regnr", "Arbejdet"}).last(), "3|Sti");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ProjectsTest, PlannedIsStoredAsJaOrNej) {
    addProjects({{"Hæk"}});
    open();
    EXPECT_FALSE(have->DBCheckBox1->isChecked());
    click(have->DBCheckBox1);
    click(have->Button2);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Planlagt"}), QStringList{"Ja"});
    click(have->DBCheckBox1);
    click(have->Button2);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Planlagt"}), QStringList{"Nej"});
}

TEST_F(ProjectsTest, GemSavesTheProjectAndNothingElse) {
    addProjects({{"Hæk"}});
    open();
    click(have->Button2);
    EXPECT_EQ(projects().state(), db::TableState::Browse);
    type(have->DBEdit4, "Hegn");
    type(have->DBMemo1, "Bøg\tog avnbøg");
    click(have->Button2);
    EXPECT_EQ(projects().state(), db::TableState::Browse);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Kategori", "Notater"}),
              QStringList{"Hegn|Bøg\tog avnbøg"});
    EXPECT_TRUE(have->isVisible());
}

// "Slet" asks by language; only Yes deletes, and only the project's own row: its
// materials, its picture and the counter stay.
TEST_F(ProjectsTest, SletAsksAndDeletesOnlyTheProject) {
    const QString dansk = QString::fromUtf8("Er du sikker på, at du vil slette Hæk ?");
    const QString deutsch =
        QString::fromUtf8("Sind Sie sicher, dass Sie dieser Anlage löschen möchten Hæk ?");
    struct Case {
        int language;
        kit::Answer answer;
        QStringList questions;
        bool deleted;
    };
    const std::vector<Case> cases{
        {-1, kit::Answer::No, {dansk}, false}, {-1, kit::Answer::Yes, {dansk}, true},
        {0, kit::Answer::Yes, {dansk}, true},  {1, kit::Answer::Yes, {dansk}, true},
        {2, kit::Answer::Yes, {dansk}, true},  {3, kit::Answer::Yes, {deutsch}, true},
        {4, kit::Answer::Yes, {}, false},
    };
    source->SetLanguages({"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng",
                          "Deutsch=Deutsch.lng", "Polski=Polski.lng"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        source->SetActiveLanguage(c.language);
        const int number = addProjects({{"Hæk"}}).front();
        addMaterials({{"Grus", 1, 10}});
        const QString picture = writePicture(projectPicture(number), QSize(40, 30), Qt::red);
        open();
        dialogs->clear();
        dialogs->answer(c.answer);
        click(have->Button3);
        EXPECT_EQ(dialogs->texts(MessageIcon::Question), c.questions);
        EXPECT_EQ(projects().locate("Regnr", number), !c.deleted);
        EXPECT_TRUE(QFile::exists(picture));
        EXPECT_EQ(lastProjectNumber(), number);
        EXPECT_TRUE(storedRows(&TDM::MaterialeTable, {"Regnr"}).contains(QString::number(number)));
        have.reset();
    }
}

// With no project in view the question names no project and Yes deletes nothing.
TEST_F(ProjectsTest, SletWithoutAProjectDeletesNothing) {
    addProjects({{"Hæk"}});
    projects().setFilter("Planlagt = 'Ja'");
    open();
    dialogs->answer(kit::Answer::Yes);
    click(have->Button3);
    EXPECT_EQ(dialogs->texts(MessageIcon::Question),
              QStringList{QString::fromUtf8("Er du sikker på, at du vil slette  ?")});
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet"}), QStringList{"Hæk"});
}

// --- the picture ---

class ProjectPictures : public ProjectsTest {
protected:
    void fetch(const QString& chosen) {
        dialogs->chooseFileNext(chosen);
        click(have->SpeedButton3);
    }
    QSize shownSize() const { return have->Image1->picture().size(); }
};

// The current project's own picture, never the plant's of the same number; the
// picture follows the current project as the list moves, the filter changes and a
// new project is begun.
TEST_F(ProjectPictures, ThePictureFollowsTheCurrentProject) {
    addProjects({{"Hæk", QDate(2024, 5, 1)}, {"Højbed"}});
    writePicture(plantPicture(1), QSize(64, 64), Qt::red);
    writePicture(projectPicture(1), QSize(320, 240), Qt::blue);
    projects().first();
    open();
    EXPECT_EQ(shownSize(), QSize(320, 240));

    QTest::keyClick(have->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(have->DBText1->text(), "2");
    EXPECT_EQ(shownSize(), kFallbackSize);
    QTest::keyClick(have->DBGrid1, Qt::Key_Up);
    EXPECT_EQ(shownSize(), QSize(320, 240));

    click(have->Button1); // "Ny registrering": project 3, without a picture
    EXPECT_EQ(have->DBText1->text(), "3");
    EXPECT_EQ(shownSize(), kFallbackSize);
    click(have->RadioButton2); // the new project is dropped; only project 1 is finished
    EXPECT_EQ(have->DBText1->text(), "1");
    EXPECT_EQ(shownSize(), QSize(320, 240));
    EXPECT_TRUE(dialogs->messages.empty());
}

// A fallback picture that cannot be read is reported once, not at every move.
TEST_F(ProjectPictures, AMissingFallbackIsReportedOnce) {
    addProjects({{"Hæk"}, {"Højbed"}, {"Sti"}});
    writePicture(projectPicture(1), QSize(320, 240), Qt::blue);
    QFile::remove(plants::fallbackPath(plants::PictureKind::Project));
    projects().first();
    open();
    EXPECT_TRUE(dialogs->messages.empty());
    for (int move = 0; move < 2; ++move)
        QTest::keyClick(have->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
    EXPECT_TRUE(have->Image1->picture().isNull());
    QTest::keyClick(have->DBGrid1, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(shownSize(), QSize(320, 240));
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
}

TEST_F(ProjectPictures, HentBilledeWritesTheProjectsPictureAndShowsIt) {
    addProjects({{"Hæk"}, {"Højbed"}});
    writePicture(projectPicture(2), QSize(50, 50), Qt::red);
    projects().last();
    open();
    fetch(chosenPicture("have.jpg", QSize(640, 480), Qt::green));
    ASSERT_EQ(dialogs->fileRequests.size(), 1);
    EXPECT_EQ(dialogs->fileRequests[0].filter, "Billeder (*.jpg)");
    EXPECT_EQ(shownSize(), QSize(640, 480));
    EXPECT_EQ(QImage(projectPicture(2)).size(), QSize(640, 480));
    EXPECT_TRUE(dialogs->messages.empty());

    click(have->Button1); // a new project has its number, and so its picture name
    fetch(chosenPicture("ny.jpg", QSize(200, 100), Qt::green));
    EXPECT_EQ(QImage(projectPicture(3)).size(), QSize(200, 100));
}

// Without a current project the fallback picture is never written over.
TEST_F(ProjectPictures, HentBilledeWithoutAProjectRefusesAndKeepsTheFallback) {
    open();
    const QByteArray fallback = [] {
        QFile f(plants::fallbackPath(plants::PictureKind::Project));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    fetch(chosenPicture("x.jpg", QSize(10, 10), Qt::red));
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning),
              QStringList{QString::fromUtf8("Der er intet haveanlæg at hente et billede til!")});
    EXPECT_TRUE(dialogs->fileRequests.empty());
    QFile after(plants::fallbackPath(plants::PictureKind::Project));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), fallback);
}

// A file that is no picture, or a copy that fails, is reported; the project's
// picture stays, on disk and in view.
TEST_F(ProjectPictures, ABadFileOrAFailedCopyIsReportedAndThePictureStays) {
    addProjects({{"Hæk"}});
    writePicture(projectPicture(1), QSize(320, 240), Qt::blue);
    open();

    const QString notAPicture = testing_support::makeFolder("bad") + "/have.jpg";
    QFile bad(notAPicture);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray("\xFF\xD8\xFF\xE0 not really a JPEG", 22).repeated(50));
    bad.close();
    fetch(notAPicture);
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(shownSize(), QSize(320, 240));
    EXPECT_EQ(QImage(projectPicture(1)).size(), QSize(320, 240));

    // The picture's name taken by a folder: the copy cannot be made.
    have.reset();
    projects().append();
    projects().fieldByName("Arbejdet").setAsString("Sti");
    projects().post();
    ASSERT_TRUE(QDir().mkpath(projectPicture(2)));
    open();
    dialogs->clear();
    fetch(chosenPicture("ny.jpg", QSize(20, 20), Qt::green));
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(shownSize(), kFallbackSize);
    EXPECT_TRUE(have->isVisible());
}

TEST_F(ProjectPictures, AClickOnThePictureOpensTheViewerWithTheProjectsName) {
    addProjects({{"Højbed"}});
    writePicture(projectPicture(1), QSize(1600, 1200), Qt::blue);
    open();
    QString caption;
    QSize picture;
    onModal([&](QWidget* modal) {
        auto* viewer = qobject_cast<TBilledForm*>(modal);
        ASSERT_NE(viewer, nullptr);
        caption = viewer->caption();
        picture = viewer->Image1->picture().size();
        viewer->close();
    });
    QTest::mouseClick(have->Image1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(caption, QString::fromUtf8("Højbed"));
    EXPECT_EQ(picture, QSize(1600, 1200));
    EXPECT_TRUE(have->isVisible());
}

} // namespace
