/*
 * Turns exceptions into messages for the user and keeps them from leaving a handler. runHandler
 * does the catching, and errorMessage picks the text by the exception's type.
 */
#include "handlers.h"

#include "db/engine_error.h"
#include "dialogs.h"
#include "engine_messages.h"
#include "language.h"

namespace kit {

Error::Error(const QString& message)
    : std::runtime_error(message.toStdString())
    , message_(message) {}

QString errorMessage(const std::exception& error) {
    if (auto* engine = dynamic_cast<const db::EngineError*>(&error))
        return engineMessage(*engine);
    if (auto* own = dynamic_cast<const Error*>(&error))
        return own->message();
    // Other exceptions have only what(), which is read as UTF-8.
    return QString::fromUtf8(error.what());
}

bool runHandler(const std::function<void()>& handler) {
    // Abort is caught before the general clauses, so it never reaches a message box, yet the
    // result is still false.
    try {
        handler();
        return true;
    } catch (const db::Abort&) {
        return false;
    } catch (const std::exception& error) {
        Dialogs::error(errorMessage(error));
    } catch (...) {
        static const LanguageTexts unknown{"Ukendt fejl.", "Unknown error.", "Ukjent feil.",
                                           "Okänt fel.", "Unbekannter Fehler."};
        Dialogs::error(textInInterfaceLanguage(unknown));
    }
    return false;
}

} // namespace kit
