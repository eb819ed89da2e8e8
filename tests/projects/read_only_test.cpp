// The projects window on a data folder that can only be browsed: every button that
// writes refuses with the engine's message before it asks or opens anything, and
// nothing changes; browsing, the filters, the materials panel and closing still work.
#include "db/access.h"
#include "kit/engine_messages.h"
#include "projects_fixture.h"

namespace {

using kit::MessageIcon;

// The data folder is browse-only while it lives.
class BrowseOnlyFolder {
public:
    // Takes effect for the whole alias, not for one table, so both the projects and the materials
    // are refused while the object lives.
    explicit BrowseOnlyFolder(db::ReadOnlyCause cause) {
        db::setAliasReadOnly(QStringLiteral("Zudev"), cause);
    }
    // Lifts the block also when a test ends early, so that the tests after it can write again.
    ~BrowseOnlyFolder() { db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None); }
    // A copy would lift the block at its own end, while the first object still relied on it.
    BrowseOnlyFolder(const BrowseOnlyFolder&) = delete;
    BrowseOnlyFolder& operator=(const BrowseOnlyFolder&) = delete;
};

TEST_F(ProjectsTest, ABrowseOnlyFolderRefusesEveryWriteWithTheEnginesMessage) {
    // The rows and the chosen picture must be made before the folder turns browse-only, as these
    // are writes themselves.
    const auto numbers = addProjects({{"Hæk"}, {"Sti", QDate(2021, 6, 1)}});
    goToProject(numbers[0]);
    addMaterials({{"Grus", 3, 5.5}});
    const QString chosen = chosenPicture("sti.jpg", QSize(60, 40), Qt::blue);
    const auto cause = db::ReadOnlyCause::HeldByOtherProgram;
    // Needs a name: an unnamed object would end with this statement and leave the folder writable
    // for the rest of the test.
    const BrowseOnlyFolder browseOnly(cause);
    open();
    const QString projectsRefused = kit::readOnlyMessage(cause, projects().tableName());
    const QString materialsRefused = kit::readOnlyMessage(cause, materials().tableName());

    struct Case {
        const char* what;
        std::function<void()> act;
        QString refused;
    };
    // The cases share one window and run in this order, with the panel opened ahead of the
    // material buttons. An empty message means that the step must succeed silently; the picture's
    // refusal names no table.
    const std::vector<Case> cases{
        {"Ny registrering", [&] { click(have->Button1); }, projectsRefused},
        {"typing a name", [&] { type(have->DBEdit1, "x"); }, projectsRefused},
        {"Slet",
         [&] {
             // Yes is prepared so that a question, if one came, would not be what stops the
             // deletion.
             dialogs->answer(kit::Answer::Yes);
             click(have->Button3);
         },
         projectsRefused},
        {"Hent billede",
         [&] {
             dialogs->chooseFileNext(chosen);
             click(have->SpeedButton3);
         },
         kit::readOnlyMessage(cause)},
        {"opening the panel", [&] { click(have->Button5); }, {}},
        {"Tilføj materiale", [&] { click(have->Button6); }, materialsRefused},
        {"Slet materiale",
         [&] {
             dialogs->answer(kit::Answer::Yes);
             click(have->Button8);
         },
         materialsRefused},
        {"Gem", [&] { click(have->Button7); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is judged by its own messages only.
        dialogs->clear();
        c.act();
        EXPECT_EQ(dialogs->texts(MessageIcon::Error),
                  c.refused.isEmpty() ? QStringList{} : QStringList{c.refused});
        EXPECT_TRUE(dialogs->texts(MessageIcon::Question).isEmpty());
        EXPECT_EQ(projects().state(), db::TableState::Browse);
        EXPECT_EQ(materials().state(), db::TableState::Browse);
    }
    // The total of the one material, 3 × 5.5 = 16.5, is still worked out and shown.
    EXPECT_EQ(have->Label8->caption(), QLocale().toString(16.5));

    // Browsing and filtering go on.
    click(have->RadioButton2);
    // The filter keeps projects with a finishing date, so Hæk drops out and Sti becomes current.
    EXPECT_EQ(have->DBEdit1->text(), "Sti");
    click(have->Button4);
    EXPECT_FALSE(have->isVisible());
    EXPECT_EQ(storedRows(&TDM::HaveTable, {"Arbejdet"}), (QStringList{"Hæk", "Sti"}));
    EXPECT_EQ(storedRows(&TDM::MaterialeTable, {"Materialer"}), QStringList{"Grus"});
    EXPECT_FALSE(QFile::exists(projectPicture(numbers[0])));
}

} // namespace
