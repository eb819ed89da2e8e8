/*
 * Asks for a server's password on the controlling terminal, so redirected input and output do not
 * get in the way. installTerminalPasswordPrompt() gives the database layer a function that
 * remembers the language; each call of it opens /dev/tty, writes the question, reads one line with
 * echo off and puts the terminal back. An empty optional means that nobody answered, which is not
 * the same as an empty password.
 */
#include "password_prompt.h"

#include "db/server_password.h"
#include "kit/language.h"

#include <QByteArray>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace transfer {

namespace {

const kit::LanguageTexts kAsk{"Adgangskode til %1: ", "Password for %1: ", "Passord for %1: ",
                              "Lösenord för %1: ", "Passwort für %1: "};
const kit::LanguageTexts kAgain{"Adgangskoden blev afvist. ", "The password was refused. ",
                                "Passordet ble avvist. ", "Lösenordet avvisades. ",
                                "Das Passwort wurde abgelehnt. "};

void writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than offered, so the rest is offered again.
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

std::optional<QString> ask(const db::ServerAddress& address, bool again, int language) {
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return std::nullopt;
    const auto text = [&](const kit::LanguageTexts& t) {
        return kit::textFor(t, language).value_or(QString::fromUtf8(t.english));
    };
    writeAll(tty,
             ((again ? text(kAgain) : QString()) + text(kAsk).arg(address.displayText())).toUtf8());
    termios saved{};
    const bool isTerminal = ::tcgetattr(tty, &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // ECHONL still shows the newline of the Enter key, so later output starts on a line of its
        // own.
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    bool ended = false;
    char c = 0;
    while (::read(tty, &c, 1) == 1) {
        if (c == '\n') {
            ended = true;
            break;
        }
        line += c;
    }
    if (isTerminal)
        ::tcsetattr(tty, TCSAFLUSH, &saved);
    ::close(tty);
    // A line ended by Enter counts even when it is empty: that is an empty password.
    if (!ended && line.isEmpty())
        return std::nullopt; // end of input: the user gave up
    if (line.endsWith('\r'))
        line.chop(1);
    QString password = QString::fromUtf8(line);
    line.fill('\0');
    return password;
}

} // namespace

void installTerminalPasswordPrompt(int language) {
    db::setPasswordPrompt([language](const db::ServerAddress& address, bool again) {
        return ask(address, again, language);
    });
}

} // namespace transfer
