#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

namespace kit {

// A failure of the kit itself (a picture that cannot be read, ...), with a message
// for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The message an exception shows the user.
QString errorMessage(const std::exception& error);

// Runs a handler. An exception it does not catch is shown by the error box
// (Dialogs::error) and the program goes on; db::Abort ends it without a message.
// Returns true when the handler finished normally.
bool runHandler(const std::function<void()>& handler);

// Connects a signal to a handler of the window, run by runHandler:
//   kit::connect(SpeedButton3, &kit::SpeedButton::clicked, this, &THovedForm::SpeedButton3Click);
// The handler takes no arguments or the signal's first ones (a key by reference, ...).
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection connect(const Sender* sender, Signal signal, Receiver* receiver,
                                void (Receiver::*handler)(Args...)) {
    return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        runHandler([&] { (receiver->*handler)(std::forward<Args>(args)...); });
    });
}

// The same for a lambda without arguments; context ends the connection with it.
template <class Sender, class Signal>
QMetaObject::Connection connect(const Sender* sender, Signal signal, const QObject* context,
                                std::function<void()> handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { runHandler(handler); });
}

} // namespace kit
