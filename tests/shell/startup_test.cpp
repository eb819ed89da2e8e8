// Showing and closing the main window: the remembered size, the tables, the help
// page, errors while showing, and what closing stores.
#include "db/engine_error.h"
#include "kit/buttons.h"
#include "kit/engine_messages.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "kit/panel.h"
#include "plants/reg_form.h"
#include "shell_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <sqlite3.h>

namespace {

// Whether the window's outer rectangle is centred on its screen, give or take a
// pixel and the frame the platform may keep on the screen when the window is the
// larger of the two.
bool centred(const QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QRect outer(window->pos(), kit::outerSize(window));
    const QPoint frame = window->geometry().topLeft() - window->pos();
    return qAbs(outer.center().x() - area.center().x()) <= 1 + frame.x() &&
           qAbs(outer.center().y() - area.center().y()) <= 1 + frame.y();
}

QStringList activeTables(const TDM& dm) {
    QStringList names;
    for (db::Table* t : dm.tablesInOpeningOrder()) {
        if (t->isActive())
            names << t->tableName();
    }
    return names;
}

const QStringList kAllTables{"Config.DB",     "Regnr.db",      "Planter.db",
                             "Zudev.DB",      "Haveregnr.db",  "Familie.db",
                             "Plantetype.db", "Materialer.db", "Navne.db"};

} // namespace

TEST_F(ShellTest, OpensAtTheStoredSizeCentredWithEveryTableOpen) {
    storeSize(600, 800);
    show();
    EXPECT_EQ(form->outerWidth(), 800);
    EXPECT_EQ(form->outerHeight(), 600);
    EXPECT_TRUE(centred(form.get()));
    EXPECT_EQ(activeTables(*dm), kAllTables);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ShellTest, ClosingStoresTheSizeAtCloseAndClosesTheTables) {
    storeSize(600, 800);
    show();
    kit::setOuterSize(form.get(), QSize(900, 700));
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(activeTables(*dm).isEmpty());
    const Settings stored = storedSettings();
    EXPECT_EQ(stored.rows, 1);
    EXPECT_EQ(stored.height, 700);
    EXPECT_EQ(stored.width, 900);
    EXPECT_EQ(stored.language, -1);
}

// The flag lives in Zudev.ini; the settings row keeps the size to come back to.
TEST_F(ShellTest, AWindowClosedMaximisedOpensMaximised) {
    storeSize(600, 800);
    show();
    form->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    form->close();
    EXPECT_EQ(storedSettings().height, 600);
    EXPECT_EQ(storedSettings().width, 800);
    form.reset();
    dm.reset();

    show();
    EXPECT_TRUE(form->isMaximized());
    form->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    form->close();
    form.reset();
    dm.reset();

    show();
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(kit::outerSize(form.get()), QSize(800, 600));
}

TEST_F(ShellTest, EveryWayOfClosingStoresTheSettings) {
    const std::vector<std::pair<const char*, std::function<void(THovedForm&)>>> ways{
        {"Afslut button", [](THovedForm& f) { QTest::mouseClick(f.SpeedButton4, Qt::LeftButton); }},
        {"Funktioner > Afslut", [](THovedForm& f) { f.Afslut1->trigger(); }},
        {"Afslut on the menu bar", [](THovedForm& f) { f.Afslut->trigger(); }},
        {"close box", [](THovedForm& f) { f.close(); }},
    };
    int width = 850;
    for (const auto& [way, closeIt] : ways) {
        SCOPED_TRACE(way);
        show();
        kit::setOuterSize(form.get(), QSize(width, 640));
        closeIt(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(activeTables(*dm).isEmpty());
        EXPECT_EQ(storedSettings().width, width);
        form.reset();
        dm.reset();
        width += 10;
    }
}

TEST_F(ShellTest, EmptySettingsTableGetsItsRowAndTheWindowItsDesignSize) {
    withTable(&TDM::ConfigTable, [](db::Table& t) { t.remove(); });
    ASSERT_EQ(storedSettings().rows, 0);
    show();
    EXPECT_EQ(kit::outerSize(form.get()), QSize(1032, 770));
    EXPECT_TRUE(dialogs->messages.empty());
    // The row is there at once, with every window's starting size.
    ASSERT_EQ(dm->ConfigTable->recordCount(), 1);
    const std::vector<QVariant> starting = data::startingSettings();
    for (int i = 0; i < int(starting.size()); ++i)
        EXPECT_EQ(dm->ConfigTable->field(i).value(), starting[i]) << i;

    kit::setOuterSize(form.get(), QSize(900, 700));
    form->close();
    const Settings stored = storedSettings();
    EXPECT_EQ(stored.rows, 1);
    EXPECT_EQ(stored.height, 700);
    EXPECT_EQ(stored.width, 900);
    EXPECT_EQ(stored.language, -1);
}

// A new data folder opens every window at its design size: the starting settings
// row holds the sizes the windows are designed at, so nothing is rescaled on a first
// opening. The overview and projects windows are designed at 1032 x 770 outer.
TEST_F(ShellTest, TheStartingSettingsRowHoldsEveryWindowsDesignSize) {
    create();
    const TRegForm registration(nullptr);
    const std::vector<std::pair<QString, QSize>> windows{
        {"Main", kit::outerSize(form.get())},
        {"Reg", kit::outerSize(&registration)},
        {"Oversigt", QSize(1032, 770)},
        {"Have", QSize(1032, 770)},
    };
    withTable(&TDM::ConfigTable, [&](db::Table& config) {
        ASSERT_EQ(config.recordCount(), 1);
        for (const auto& [name, size] : windows) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(config.fieldByName("H_" + name).asInteger(), size.height());
            EXPECT_EQ(config.fieldByName("W_" + name).asInteger(), size.width());
        }
    });
}

// Sizes written by another tool or left by a damaged row: the window never opens
// too small to see; a usable side is kept, and one wider than the screen is
// reduced to the screen's width; the window is never smaller than its smallest
// size (728 x 587), where its texts still fit.
TEST_F(ShellTest, OddStoredSizesGiveTheDesignSize) {
    struct Case {
        const char* height;
        const char* width;
        QSize expected;
    };
    const std::vector<Case> cases{
        {"0", "0", {1032, 770}},          {"NULL", "NULL", {1032, 770}}, {"''", "''", {1032, 770}},
        {"'høj'", "'bred'", {1032, 770}}, {"-600", "-800", {1032, 770}}, {"150", "700", {728, 770}},
        {"500", "100000", {1920, 587}},   {"500", "700", {728, 587}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " x " + c.width);
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((folder + "/Config.DB").toUtf8(), &raw), SQLITE_OK);
        const QByteArray sql = QStringLiteral("UPDATE Config SET H_Main = %1, W_Main = %2")
                                   .arg(c.height, c.width)
                                   .toUtf8();
        EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);

        show();
        EXPECT_EQ(kit::outerSize(form.get()), c.expected);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(centred(form.get()));
        form.reset();
        dm.reset();
    }
}

TEST_F(ShellTest, MissingAliasShowsTheEngineMessageAndTheWindowStillOpens) {
    ASSERT_TRUE(QFile::remove(db::alias::aliasFilePath()));
    QString engineMessage;
    try {
        db::alias::path(QStringLiteral("Zudev"));
    } catch (const db::EngineError& e) {
        // Shown in the interface language, as every engine error is.
        engineMessage = kit::engineMessage(e);
    }
    ASSERT_TRUE(engineMessage.contains("er ukendt")) << engineMessage.toStdString();

    show();
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Error), QStringList{engineMessage});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(kit::outerSize(form.get()), QSize(1032, 770));
    EXPECT_TRUE(centred(form.get()));
    EXPECT_TRUE(activeTables(*dm).isEmpty());
    // The rest of the show step was skipped.
    EXPECT_TRUE(form->Help->hint().isEmpty());

    // Nothing was read, so closing stores nothing and says nothing more.
    dialogs->clear();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ShellTest, TableThatCannotOpenStopsTheShowStepThere) {
    storeSize(600, 800);
    ASSERT_TRUE(QFile::remove(folder + "/Plantetype.db"));
    show();
    const QStringList errors = dialogs->texts(kit::MessageIcon::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains("Plantetype.db")) << errors.front().toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(kit::outerSize(form.get()), QSize(800, 600));
    EXPECT_TRUE(centred(form.get()));
    EXPECT_EQ(activeTables(*dm), kAllTables.mid(0, 6));

    form->close();
    EXPECT_EQ(storedSettings().width, 800);
}

TEST_F(ShellTest, HelpEntryPointsAtTheHelpPageOfTheLanguageInTheProgramFolder) {
    show();
    EXPECT_EQ(form->Help->hint(),
              QCoreApplication::applicationDirPath() + "/Help/Dansk/index.html");
}

TEST_F(ShellTest, CreationTakesTheDesktopFontAndGivesTheBandTheWindowColour) {
    const QFont previous = QApplication::font();
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSize(11);
    QApplication::setFont(desktop);
    create();
    QApplication::setFont(previous);

    EXPECT_EQ(form->font().family(), desktop.family());
    EXPECT_EQ(form->font().pointSize(), 11);
    // Controls without a font of their own show it.
    EXPECT_EQ(form->Label1->font().pointSize(), 11);
    EXPECT_EQ(form->BottomPanel->color(), QColor(Qt::white));
    EXPECT_EQ(form->color(), QColor(Qt::white));
}

// Activating the main window while a modal window of the program is open gives
// the modal window the keyboard, in front.
TEST_F(ShellTest, ActivatingTheMainWindowBringsAnOpenModalWindowForward) {
    show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QDialog modal(form.get());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&modal));
}
