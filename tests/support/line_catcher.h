#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

// Catches the program's printed lines for its lifetime; safe to read while other
// threads print.
class LineCatcher {
public:
    LineCatcher();
    ~LineCatcher();
    LineCatcher(const LineCatcher &) = delete;
    LineCatcher &operator=(const LineCatcher &) = delete;

    QStringList lines() const;
    // The caught lines that begin with prefix.
    QStringList starting_with(const QString &prefix) const;
    void clear();

private:
    struct Store {
        std::mutex mutex;
        QStringList lines;
    };
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};
