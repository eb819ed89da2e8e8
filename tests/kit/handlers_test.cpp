// Running handlers: what an uncaught error shows, and the scripted dialogs service.
#include "db/engine_error.h"
#include "kit/buttons.h"
#include "kit/db_navigator.h"
#include "kit/dialogs.h"
#include "kit/edit.h"
#include "kit/handlers.h"
#include "kit/language.h"
#include "kit/open_dialog.h"
#include "kit/testing/scripted_dialogs.h"

#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using kit::MessageIcon;
using kit::testing::ScriptedDialogsScope;

// One row: a handler, the error texts it must bring up, and what runHandler must return, which is
// true only when the handler ran to its end. An empty list means that no box may appear.
struct Case {
    const char* what;
    std::function<void()> handler;
    QStringList shown;
    bool finished;
};

TEST(RunHandler, ShowsUncaughtErrorsAndSwallowsSilentAborts) {
    // A thrown error shows its own text, whichever of the three error types it has. An abort shows
    // nothing but still counts as unfinished, so a caller can tell it from success. The thrown int
    // carries no message, so the kit's own text stands in.
    const std::vector<Case> cases = {
        {"finishes", [] {}, {}, true},
        {"engine error",
         [] { throw db::EngineError(db::NotFound, "Tabellen findes ikke."); },
         {"Tabellen findes ikke."},
         false},
        {"kit error",
         [] { throw kit::Error("Billedet kan ikke læses."); },
         {"Billedet kan ikke læses."},
         false},
        {"other exception",
         [] { throw std::runtime_error("Index out of bounds (7)"); },
         {"Index out of bounds (7)"},
         false},
        {"silent abort", [] { throw db::Abort(); }, {}, false},
        {"not an exception", [] { throw 42; }, {"Ukendt fejl."}, false},
    };
    for (const Case& c : cases) {
        // A new scope for each row starts the record empty, so the counts below belong to this
        // handler alone.
        ScriptedDialogsScope dialogs;
        EXPECT_EQ(kit::runHandler(c.handler), c.finished) << c.what;
        EXPECT_EQ(dialogs->texts(MessageIcon::Error), c.shown) << c.what;
        // The total covers boxes of every icon. Together with the line above it proves that no
        // warning or other box came up beside the error.
        EXPECT_EQ(dialogs->messages.size(), size_t(c.shown.size())) << c.what;
    }
}

// A window whose handlers fail in the ways a window's handlers can.
class Handlers : public QObject {
public:
    int keys = 0;
    void failing() { throw db::EngineError(db::KeyViolation, "Nøglen findes."); }
    void aborting() { throw db::Abort(); }
    // The key comes by reference: setting it to 0 keeps it from the control, while a key left
    // unchanged goes on to it.
    void keyDown(int& key, Qt::KeyboardModifiers) {
        ++keys;
        if (key == Qt::Key_Return)
            key = 0;
    }
};

TEST(RunHandler, ConnectedHandlersNeverLetAnErrorIntoTheEventLoop) {
    ScriptedDialogsScope dialogs;
    Handlers handlers;
    kit::Button failing, aborting;
    // Qt does not support exceptions that leave a slot, so kit::connect has to stop them before
    // they get back to the code that emitted the signal. That is why these handlers are not
    // connected with QObject::connect.
    kit::connect(&failing, &kit::Button::clicked, &handlers, &Handlers::failing);
    kit::connect(&aborting, &kit::Button::clicked, &handlers, &Handlers::aborting);
    QTest::mouseClick(&failing, Qt::LeftButton);
    QTest::mouseClick(&aborting, Qt::LeftButton);
    EXPECT_EQ(dialogs->texts(MessageIcon::Error), QStringList({"Nøglen findes."}));
    // Two clicks, one box: the abort stayed silent.
    EXPECT_EQ(dialogs->messages.size(), 1u);

    int lambdaRuns = 0;
    // The button now has two handlers. The member still aborts on each click, and that must not
    // keep the lambda from running or its error from being shown.
    kit::connect(&aborting, &kit::Button::clicked, &handlers, [&] {
        ++lambdaRuns;
        throw std::runtime_error("lambda");
    });
    aborting.click();
    EXPECT_EQ(lambdaRuns, 1);
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).last(), "lambda");
}

TEST(RunHandler, KeyHandlerCanSwallowTheKey) {
    ScriptedDialogsScope dialogs;
    Handlers handlers;
    kit::Edit edit;
    kit::connect(&edit, &kit::Edit::keyDown, &handlers, &Handlers::keyDown);
    bool returned = false;
    // QLineEdit emits this signal when it handles Return itself, so it tells whether the key got
    // past the handler.
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] { returned = true; });
    QTest::keyClicks(&edit, "ab");
    QTest::keyClick(&edit, Qt::Key_Return);
    // Two letters and Return make three. The handler sees each key before its fate is decided,
    // including the one it swallows.
    EXPECT_EQ(handlers.keys, 3);
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_FALSE(returned); // the handler kept Enter from the edit
}

TEST(ScriptedDialogs, RecordsBoxesAndAnswersAsTold) {
    ScriptedDialogsScope dialogs;
    kit::Dialogs::information("Antal mangler!\n\rDin registrering annulleres!");
    kit::Dialogs::warning("Der findes en tilsvarende registrering i forvejen.");
    // An answer is queued before the question it is meant for and is used up by it, so the second
    // question below finds none.
    dialogs->answer(kit::Answer::Yes);
    EXPECT_TRUE(kit::Dialogs::question("Er du sikker på, at du vil slette Rose ?"));
    EXPECT_FALSE(kit::Dialogs::question("Igen?")); // unscripted: the default No
    kit::Dialogs::plain("Data ligger i /tmp", "Zudev");

    // Information, warning, two questions and the plain box make five, which puts the plain one at
    // index 4. The assertion stops the test before a missing entry is indexed.
    ASSERT_EQ(dialogs->messages.size(), 5u);
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs->messages[0].buttons, kit::MessageButtons::Ok);
    // The record holds the text as the caller passed it, with \n\r untouched.
    EXPECT_EQ(dialogs->messages[0].text, "Antal mangler!\n\rDin registrering annulleres!");
    EXPECT_EQ(dialogs->messages[1].icon, MessageIcon::Warning);
    EXPECT_EQ(dialogs->messages[2].icon, MessageIcon::Question);
    EXPECT_EQ(dialogs->messages[2].buttons, kit::MessageButtons::YesNo);
    EXPECT_EQ(dialogs->messages[4].icon, MessageIcon::None);
    EXPECT_EQ(dialogs->messages[4].title, "Zudev");
}

TEST(ScriptedDialogs, ScopeRestoresThePreviousService) {
    ScriptedDialogsScope outer;
    {
        // Scopes nest: the inner one takes over the dialogs until its block ends, then hands them
        // back to the outer one.
        ScriptedDialogsScope inner;
        kit::Dialogs::error("inner");
        EXPECT_EQ(inner->messages.size(), 1u);
    }
    kit::Dialogs::error("outer");
    // Only the later error is listed, so the inner one did not reach the outer record as well.
    EXPECT_EQ(outer->texts(), QStringList({"outer"}));
}

TEST(OpenDialogComponent, ConvertsItsFilterAndKeepsTheChosenFile) {
    ScriptedDialogsScope dialogs;
    kit::OpenDialog open;
    // The filter is written as description and pattern parted by a bar. This description already
    // names its pattern in brackets, so the pattern is not added a second time.
    open.setFilter("Billede (*.jpg)|*.jpg");
    EXPECT_EQ(open.qtFilter(), "Billede (*.jpg)");
    EXPECT_FALSE(open.execute()); // cancelled
    dialogs->chooseFileNext("/tmp/rose.jpg");
    EXPECT_TRUE(open.execute());
    EXPECT_EQ(open.fileName(), "/tmp/rose.jpg");
    // The cancelled call was recorded too, so the request that got the file is at index 1.
    ASSERT_EQ(dialogs->fileRequests.size(), 2u);
    EXPECT_EQ(dialogs->fileRequests[1].filter, "Billede (*.jpg)");

    // Here the descriptions lack their patterns, so these are added in brackets, with semicolons
    // turned into spaces and the pairs joined by two semicolons, as Qt expects.
    open.setFilter("Billeder|*.jpg;*.jpeg|Alle filer|*.*");
    EXPECT_EQ(open.qtFilter(), "Billeder (*.jpg *.jpeg);;Alle filer (*.*)");
}

TEST(Dialogs, LineBreaksOfTheDesignShowAsLines) {
    EXPECT_EQ(kit::displayLineBreaks("A\n\rB\r\nC\rD"), "A\nB\nC\nD");
    // Breaks are paired from the left: \n\r\n\r is two pairs and gives one empty line. Taking the
    // \r\n in the middle as a pair would leave three breaks.
    EXPECT_EQ(kit::displayLineBreaks("SKÆRM\n\r\n\rI dag"), "SKÆRM\n\nI dag");
}

} // namespace

// The kit's own texts follow the interface language: the delete question, the
// navigator's tooltips and the box for a failure without a message.
TEST(KitTexts, FollowTheInterfaceLanguage) {
    struct Case {
        int language;
        const char* question;
        const char* firstHint;
        const char* unknown;
    };
    const Case cases[] = {
        {-1, "Slet denne post?", "Første post", "Ukendt fejl."},
        {0, "Delete this record?", "First record", "Unknown error."},
        {1, "Slette denne posten?", "Første post", "Ukjent feil."},
        {2, "Ta bort denna post?", "Första posten", "Okänt fel."},
        {3, "Diesen Datensatz löschen?", "Erster Datensatz", "Unbekannter Fehler."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the navigator is built, so the tooltips are checked for a
        // navigator created under that language, not for one that lives through a change.
        kit::setInterfaceLanguage(c.language);
        EXPECT_EQ(kit::deleteRecordQuestion(), QString::fromUtf8(c.question));
        kit::DBNavigator navigator;
        EXPECT_EQ(navigator.button(kit::DBNavigator::First)->toolTip(),
                  QString::fromUtf8(c.firstHint));
        ScriptedDialogsScope dialogs;
        kit::runHandler([] { throw 42; });
        EXPECT_EQ(dialogs->texts(MessageIcon::Error), QStringList{QString::fromUtf8(c.unknown)});
    }
    // The setting outlives this test, and the RunHandler row for a thrown int expects the text
    // that belongs to -1.
    kit::setInterfaceLanguage(-1);
}
