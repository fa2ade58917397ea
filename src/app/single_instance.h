#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One copy per user: a lock file in the user's runtime folder decides which process is
// the program, with or without a session bus. Starting the program again while it runs
// brings the running one's window forward through a local socket that only this user
// can reach (the way back to a hidden window on a desktop without a tray host), and two
// copies never run every script twice nor overwrite each other's saves.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Answer { Shown, NoAnswer };

    // XDG_RUNTIME_DIR's real path; when that is unset or not private, the user's own
    // folder under `users_root` that the login made, so that a copy started without the
    // variable (from cron, su, ssh) still meets the one started by the desktop. Only a
    // folder of this user's with mode 0700 will do: in one that others can write to,
    // they could hold the lock first. Empty when there is none.
    static QString default_folder(const QString &users_root = QStringLiteral("/run/user"));

    // `folder` holds the lock and the socket; by default the user's runtime folder. With
    // no folder, claim() fails and the lock is not held elsewhere.
    explicit SingleInstance(const QString &folder = default_folder());
    ~SingleInstance() override;

    // True when this process now is the program; false when another copy holds the lock
    // (or the lock cannot be taken at all).
    bool claim();
    // After a failed claim: true when another copy holds the lock, false when the lock
    // file could not be made at all (a missing, full or read-only folder).
    bool held_elsewhere() const;
    QString lock_path() const { return lock_path_; }
    // The process that holds the lock; 0 when unknown.
    qint64 running_pid() const;
    // Asks the copy that holds the lock to show its window, waiting at most timeout_ms.
    Answer ask_running_to_show(int timeout_ms = DEFAULT_TIMEOUT_MS) const;
    // Gives up the lock and the socket now, ahead of the destructor.
    void release();

    static constexpr int DEFAULT_TIMEOUT_MS = 3000;

signals:
    void activation_requested();

private:
    void _on_new_connection();

    bool has_folder_;
    QString lock_path_;
    QString socket_path_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer *server_ = nullptr;
    bool claimed_ = false;
};
