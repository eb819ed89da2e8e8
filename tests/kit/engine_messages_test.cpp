// Engine errors in the interface language.
#include "db/engine_error.h"
#include "kit/engine_messages.h"
#include "kit/handlers.h"
#include "kit/language.h"
#include "kit/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using db::EngineError;
using db::ErrorKind;

// Restores the interface language a test changes.
struct LanguageScope {
    // Runs on every way out of the test, also after a failed fatal assertion, so the language set
    // here does not leak into the next test.
    ~LanguageScope() { kit::setInterfaceLanguage(-1); }
};

TEST(EngineMessages, EveryKindHasATextInEveryLanguageWithItsValuesFilledIn) {
    // Every member has a value, so whichever placeholder a kind's text uses, there is something to
    // put in it.
    const db::ErrorValues values{.table = "Planter.db",
                                 .path = "/data/Planter.db",
                                 .field = "Antal",
                                 .value = "tre",
                                 .key = "Regnr 7",
                                 .limit = "40",
                                 .fieldType = db::FieldType::Float,
                                 .cause = db::ReadOnlyCause::FolderNotWritable,
                                 .detail = "I/O error"};
    // Relies on the kinds being numbered without gaps from Other to FilterSyntax. Other itself is
    // left out, and a kind added after FilterSyntax is covered only if this bound moves with it.
    for (int k = int(ErrorKind::Other) + 1; k <= int(ErrorKind::FilterSyntax); ++k) {
        const EngineError error(ErrorKind(k), values);
        for (int language = -1; language <= 3; ++language) {
            SCOPED_TRACE(error.what());
            SCOPED_TRACE(language);
            const QString text = kit::engineMessage(error, language);
            // A text equal to the error's own message would mean that the kind has no entry for
            // this language.
            EXPECT_NE(text, error.message());
            EXPECT_FALSE(text.contains('{')) << text.toStdString();
        }
    }
}

TEST(EngineMessages, NameTheValuesOfTheError) {
    struct Case {
        EngineError error;
        int language;
        QString text;
    };
    // The KeyViolation case has a value that looks like a placeholder: "Regnr {key}" must come out
    // as it is, so inserted values are not scanned again. The last case is built from a finished
    // text instead of values, and that text is shown unchanged in any language asked for, here 1.
    const std::vector<Case> cases = {
        {EngineError(ErrorKind::ValueNotValid,
                     {.field = "Antal", .value = "tre", .fieldType = db::FieldType::Float}),
         0, "'tre' is not a valid number for field 'Antal'."},
        {EngineError(ErrorKind::ValueNotValid,
                     {.field = "Plantet", .value = "i går", .fieldType = db::FieldType::Date}),
         -1, "'i går' er ikke gyldig i feltet 'Plantet': her skal stå en dato."},
        {EngineError(ErrorKind::ReadOnly,
                     {.table = "Planter.db", .cause = db::ReadOnlyCause::FileNotWritable}),
         3,
         "Die Daten können angesehen, aber nicht geändert werden: die Tabellendatei Planter.db ist "
         "schreibgeschützt."},
        {EngineError(ErrorKind::KeyViolation, {.table = "Regnr.db", .key = "Regnr {key}"}), 2,
         "Nyckelöverträdelse: Regnr.db har redan en rad med Regnr {key}."},
        {EngineError(db::NotFound, "Tabellen findes ikke."), 1, "Tabellen findes ikke."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::engineMessage(c.error, c.language), c.text) << c.error.what();
}

TEST(EngineMessages, TheErrorBoxShowsEngineErrorsInTheInterfaceLanguage) {
    LanguageScope restore;
    kit::testing::ScriptedDialogsScope dialogs;
    kit::setInterfaceLanguage(1);
    // runHandler catches what the handler throws and turns it into an error box, which the
    // scripted dialogs record instead of showing.
    kit::runHandler([] { throw EngineError(ErrorKind::Locked, {.table = "Familie.db"}); });
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Error),
              QStringList({"Familie.db er låst av et annet program. Prøv igjen om litt."}));
    // No language is passed, so the text follows the interface language, still 1 here.
    EXPECT_EQ(kit::readOnlyMessage(db::ReadOnlyCause::HeldByOtherProgram),
              "Dataene kan vises, men ikke endres: et annet program bruker datamappen.");
}

} // namespace
