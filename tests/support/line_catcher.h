#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
    // Plain UTF-8 copies: Qt's shared containers handed between threads confuse
    // ThreadSanitizer.
    struct Store {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};
