#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

// The mapping list's syntax checks that only the compiler's process can make: made off the
// main thread, at most one per core, each script once. Only the list asked for last hears
// the results; an older list's checks still fill the cache.
class SyntaxCheckQueue : public QObject {
    Q_OBJECT
public:
    explicit SyntaxCheckQueue(QObject *parent = nullptr);
    // Drops the checks not yet started and waits for the running ones.
    ~SyntaxCheckQueue() override;

    // The scripts the current list waits for, each with the positions that show it.
    void check(QHash<QString, QList<int>> waiting);
    // No check is running or waiting to start.
    bool idle() const { return in_flight_.isEmpty(); }

signals:
    void checked(int index, bool valid);

private:
    void _on_result(const QString &script, bool valid);

    QThreadPool pool_;
    QHash<QString, QList<int>> waiting_;
    QSet<QString> in_flight_;
};
