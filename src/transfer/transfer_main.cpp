// zudev-transfer SOURCE TARGET: moves a garden between data folders and servers.

#include "db/engine_error.h"
#include "kit/engine_messages.h"
#include "kit/language.h"
#include "password_prompt.h"
#include "transfer.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <signal.h>

namespace {

// The texts stand in the order Danish, English, Norwegian, Swedish, German, the same order as the
// language indexes -1 to 3.
const kit::LanguageTexts kUsage{
    "Brug: zudev-transfer KILDE MÅL\n"
    "KILDE og MÅL er hver en datamappe eller en postgresql://BRUGER@VÆRT:PORT/DATABASE.",
    "Usage: zudev-transfer SOURCE TARGET\n"
    "SOURCE and TARGET are each a data folder or a postgresql://USER@HOST:PORT/DATABASE.",
    "Bruk: zudev-transfer KILDE MÅL\n"
    "KILDE og MÅL er hver en datamappe eller en postgresql://BRUKER@VERT:PORT/DATABASE.",
    "Användning: zudev-transfer KÄLLA MÅL\n"
    "KÄLLA och MÅL är var och en en datamapp eller en postgresql://ANVÄNDARE@VÄRD:PORT/DATABAS.",
    "Aufruf: zudev-transfer QUELLE ZIEL\n"
    "QUELLE und ZIEL sind je ein Datenordner oder eine postgresql://BENUTZER@HOST:PORT/DATENBANK."};

// These repeat the words of the usage text, so an error about an argument names it as the usage
// does.
const kit::LanguageTexts kSource{"KILDE", "SOURCE", "KILDE", "KÄLLA", "QUELLE"};
const kit::LanguageTexts kTarget{"MÅL", "TARGET", "MÅL", "MÅL", "ZIEL"};

// A language without a text of its own falls back to English, so the result is never missing.
QString inLanguage(const kit::LanguageTexts& texts, int language) {
    return kit::textFor(texts, language).value_or(QString::fromUtf8(texts.english));
}

// Flushing after each line lets progress show at once even when the output goes to a pipe or a
// file.
void print(FILE* stream, const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int language = transfer::languageFromEnvironment();
    kit::setInterfaceLanguage(language);
    const QStringList arguments = app.arguments().mid(1);
    // `--help` alone prints the usage to stdout and ends with 0; no arguments, or an unknown
    // option first, print it to stderr and end with 2.
    if (arguments.size() != 2 || arguments[0].startsWith(QLatin1Char('-'))) {
        const bool help = !arguments.isEmpty() && (arguments[0] == QLatin1String("--help") ||
                                                   arguments[0] == QLatin1String("-h"));
        print(help ? stdout : stderr, inLanguage(kUsage, language));
        return help ? 0 : 2;
    }
    transfer::Place source, target;
    try {
        // Both places are read before anything is: a password in a URI is refused first.
        source = transfer::placeOf(arguments[0], inLanguage(kSource, language));
        target = transfer::placeOf(arguments[1], inLanguage(kTarget, language));
    } catch (const db::EngineError& error) {
        print(stderr, kit::engineMessage(error, language));
        return 1;
    }
    transfer::installTerminalPasswordPrompt(language);
    // Ctrl+C or the end of the session stop the copy and remove what it made; a
    // password being typed is given up (its read is not restarted).
    struct sigaction stop {};
    // The handler captures nothing, as it must to become a plain function pointer. The empty
    // initialiser leaves sa_flags at zero, so SA_RESTART is off and a blocked read returns.
    stop.sa_handler = [](int) { transfer::requestStop(); };
    sigemptyset(&stop.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &stop, nullptr);
    // A failed transfer ends with 1, which a script can tell from the 2 of a wrong call.
    return transfer::run(
        source, target, language, [](const QString& line) { print(stdout, line); },
        [](const QString& line) { print(stderr, line); });
}
