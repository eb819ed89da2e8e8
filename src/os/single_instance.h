#pragma once

#include <QObject>
#include <QString>

namespace os {

class ActiveWindowTracker;
namespace local {
class Listener;
}

// Keeps one copy of a program running per user. Create it first thing after the
// application object, with the application title ("Zudev", "Tindrel opsætning"):
//
//   os::SingleInstanceGuard guard(QStringLiteral("Zudev"));
//   if (guard.otherCopyRuns())
//       return 0; // the running copy has been asked to come forward
//
// The copies of a program meet over a local socket in the user's private runtime
// folder, named from the user and the exact title (letter case counts), so other
// users and other programs never take part. The first copy listens; a later copy
// asks it to bring its most recently active window forward (restoring it when
// minimised) and should then end before it opens anything. When no private folder
// can be had the guard stays out of the way and the program starts normally.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        FirstCopy,     // this copy runs and answers later starts
        OtherCopyRuns, // another copy runs and has been asked to come forward
        Unguarded,     // the check could not be made (see problem())
    };

    explicit SingleInstanceGuard(const QString& applicationTitle, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    Outcome outcome() const { return outcome_; }
    bool otherCopyRuns() const { return outcome_ == Outcome::OtherCopyRuns; }
    // Why the guard is not watching, for the log; empty otherwise.
    const QString& problem() const { return problem_; }

    // The socket the copies of a program with this title meet on; empty when the
    // user has no private runtime folder.
    static QString socketPath(const QString& applicationTitle);

signals:
    // A later copy asked this one to come forward; emitted after it has been done.
    void broughtForward();

private:
    void check(const QString& path);
    bool askRunningCopy(const QString& path);
    bool listen(const QString& path);
    QByteArray answer(const QByteArray& request);

    QString title_;
    Outcome outcome_ = Outcome::Unguarded;
    QString problem_;
    local::Listener* listener_ = nullptr;
    ActiveWindowTracker* tracker_ = nullptr;
};

} // namespace os
