/*
 * Makes one process per folder the program and lets later ones call it forward. claim takes the
 * lock file first and then listens on a socket beside it; a process whose claim failed can use
 * ask_running_to_show, which sends one line and waits for one line back. The lock alone decides
 * ownership, so a failure to listen does not undo a claim.
 */
#include "app/single_instance.h"

#include "utils/private_folder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>


namespace {

// The newline marks a complete message for both sides, since a local socket may deliver the bytes
// in pieces.
const QByteArray SHOW_REQUEST = "show\n";
const QByteArray SHOWN_REPLY = "shown\n";

} // namespace

SingleInstance::SingleInstance(const QString &folder)
    : has_folder_(!folder.isEmpty()),
      lock_path_(QDir(folder).filePath(QStringLiteral("korvane.lock"))),
      socket_path_(QDir(folder).filePath(QStringLiteral("korvane.socket"))),
      lock_(std::make_unique<QLockFile>(lock_path_))
{
    // Only a dead owner frees the lock, never its age: a copy may run for months.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::default_folder(const QString &users_root)
{
    return private_runtime_folder(users_root);
}

bool SingleInstance::claim()
{
    if (claimed_)
        return true;
    if (!has_folder_ || !lock_->tryLock(0))
        return false;
    claimed_ = true;
    // The lock is ours, so a socket left at this path is a dead copy's.
    QLocalServer::removeServer(socket_path_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::_on_new_connection);
    // Without the socket the program still runs alone; it only cannot be called forward.
    server_->listen(socket_path_);
    return true;
}

bool SingleInstance::held_elsewhere() const
{
    return has_folder_ && lock_->error() == QLockFile::LockFailedError;
}

qint64 SingleInstance::running_pid() const
{
    qint64 pid = 0;
    if (!has_folder_)
        return pid;
    QString host;
    QString application;
    return lock_->getLockInfo(&pid, &host, &application) ? pid : 0;
}

SingleInstance::Answer SingleInstance::ask_running_to_show(int timeout_ms) const
{
    // One deadline covers connecting, writing and reading: if connecting takes 1000 of 3000 ms,
    // 2000 are left for the rest.
    const QDeadlineTimer deadline(timeout_ms);
    QLocalSocket socket;
    socket.connectToServer(socket_path_);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return Answer::NoAnswer;
    socket.write(SHOW_REQUEST);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return Answer::NoAnswer;
    QByteArray reply;
    while (!reply.contains('\n') && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        reply += socket.readAll();
    }
    // A reply cut short by the deadline or a disconnect does not match and counts as no answer.
    return reply == SHOWN_REPLY ? Answer::Shown : Answer::NoAnswer;
}

void SingleInstance::release()
{
    // The socket goes while the lock is still held; in the other order, a new owner could already
    // be listening at the same path when this close removes it.
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    if (claimed_) {
        lock_->unlock();
        claimed_ = false;
    }
}

void SingleInstance::_on_new_connection()
{
    while (QLocalSocket *connection = server_->nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        QPointer<QLocalSocket> guarded(connection);
        const auto serve = [this, guarded] {
            if (!guarded || !guarded->canReadLine())
                return;
            // Directly connected slots have run before the reply is written. A line other than the
            // request gets no reply, only the disconnect.
            if (guarded->readLine() == SHOW_REQUEST) {
                emit activation_requested();
                guarded->write(SHOWN_REPLY);
            }
            guarded->disconnectFromServer();
        };
        connect(connection, &QLocalSocket::readyRead, this, serve);
        // The request may have arrived before readyRead was connected, and no further signal would
        // come for it. If it is not complete yet, this call returns and the signal serves it
        // later.
        serve();
    }
}
