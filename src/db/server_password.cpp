/*
 * Keeps role passwords in one process-wide table and fills it from the installed prompt when an
 * address has no entry. A lookup made before a prompt is installed finds only what is already
 * kept. One mutex guards both the prompt and the table.
 */
#include "server_password.h"

#include <QHash>
#include <mutex>

namespace db {
namespace {

struct Passwords {
    std::mutex mutex;
    PasswordPrompt prompt;
    QHash<QString, QString> kept; // by the address's URI
};

Passwords& passwords() {
    static Passwords instance;
    return instance;
}

} // namespace

void setPasswordPrompt(PasswordPrompt prompt) {
    const std::lock_guard lock(passwords().mutex);
    passwords().prompt = std::move(prompt);
}

std::optional<QString> passwordFor(const ServerAddress& address, bool again) {
    Passwords& all = passwords();
    PasswordPrompt prompt;
    {
        const std::lock_guard lock(all.mutex);
        if (again)
            all.kept.remove(address.uri());
        else if (const auto it = all.kept.constFind(address.uri()); it != all.kept.cend())
            return *it;
        // Copied so that setPasswordPrompt on another thread cannot replace the function while it
        // runs unlocked.
        prompt = all.prompt;
    }
    if (!prompt)
        return std::nullopt;
    // Asked without the lock: the dialog runs the event loop.
    std::optional<QString> given = prompt(address, again);
    // A cancelled prompt stores nothing, so the next call asks again.
    if (given) {
        const std::lock_guard lock(all.mutex);
        all.kept.insert(address.uri(), *given);
    }
    return given;
}

void forgetPassword(const ServerAddress& address) {
    const std::lock_guard lock(passwords().mutex);
    passwords().kept.remove(address.uri());
}

} // namespace db
