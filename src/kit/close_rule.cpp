/*
 * Runs the writes a closing window still has to make and turns their exceptions into a message, a
 * question or permission to close. The record functions share saveFailed_: a first counted failure
 * sets it and keeps the window open, the next leads to the discard question, and a success or a
 * discard clears it. Settings have a separate flag and return no verdict to the caller.
 */
#include "close_rule.h"

#include "db/engine_error.h"
#include "db/table.h"
#include "dialogs.h"
#include "handlers.h"
#include "language.h"

namespace kit {

namespace {

const LanguageTexts kDiscardChange{
    "Ændringen kan ikke gemmes.\nVil du kassere den og lukke vinduet?",
    "The change cannot be saved.\nDo you want to discard it and close the window?",
    "Endringen kan ikke lagres.\nVil du forkaste den og lukke vinduet?",
    "Ändringen kan inte sparas.\nVill du kasta den och stänga fönstret?",
    "Die Änderung kann nicht gespeichert werden.\nMöchten Sie sie verwerfen und das Fenster "
    "schließen?",
};

// A value a field refuses is the user's to correct; only the table's refusal of a
// change can lead to discarding it.
bool refusesAValue(const std::exception& error) {
    const auto* engine = dynamic_cast<const db::EngineError*>(&error);
    // Any other exception counts as a failed write, so its repetition can lead to the discard
    // question.
    if (!engine)
        return false;
    switch (engine->kind()) {
    case db::ErrorKind::ValueNotValid:
    case db::ErrorKind::TextTooLong:
    case db::ErrorKind::ValueOutOfRange:
    case db::ErrorKind::TooManyDecimals:
        return true;
    default:
        return false;
    }
}

} // namespace

void CloseRule::storeSettings(db::Table& settings, const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& error) {
        // Comes before the early return below, so the pending row is dropped even when no message
        // is shown.
        if (settings.isEditing())
            settings.cancel();
        if (settingsReported_ || dynamic_cast<const db::Abort*>(&error))
            return;
        settingsReported_ = true;
        Dialogs::error(errorMessage(error));
    }
}

bool CloseRule::saveRecord(db::Table& table, const std::function<void()>& save) {
    return saveRecord(save, [&table] { table.cancel(); });
}

bool CloseRule::saveRecord(const std::function<void()>& save,
                           const std::function<void()>& discard) {
    try {
        save();
        saveFailed_ = false;
        return true;
    } catch (const db::Abort&) {
        // Leaves saveFailed_ as it was, so an abort does not count towards the discard question.
        return false;
    } catch (const std::exception& error) {
        if (refusesAValue(error)) {
            Dialogs::error(errorMessage(error));
            return false;
        }
        if (!saveFailed_) {
            saveFailed_ = true;
            Dialogs::error(errorMessage(error));
            return false;
        }
    }
    // Reached only when saveFailed_ was already set; the question then replaces the error message.
    if (!Dialogs::question(textInInterfaceLanguage(kDiscardChange)))
        return false;
    discard();
    saveFailed_ = false;
    return true;
}

bool CloseRule::settleRow(db::Table& table) {
    if (!table.isEditing())
        return true;
    bool refused = false;
    try {
        table.checkBrowseMode();
    } catch (const db::Abort&) {
        refused = true;
    } catch (const std::exception& error) {
        refused = true;
        if (!saveFailed_)
            Dialogs::error(errorMessage(error));
    }
    if (!refused) {
        saveFailed_ = false;
        return true;
    }
    // Unlike in saveRecord, every refusal caught here counts, also an abort or a refused value:
    // the first close returns false, the second asks.
    if (!saveFailed_) {
        saveFailed_ = true;
        return false;
    }
    if (!Dialogs::question(textInInterfaceLanguage(kDiscardChange)))
        return false;
    table.cancel();
    saveFailed_ = false;
    return true;
}

} // namespace kit
