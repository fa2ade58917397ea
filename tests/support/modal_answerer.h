#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the next modal window that opens (a message box, an item choice) from the
// event loop the window runs itself, as a user would. `answer` gets the window and
// must close it. Whether one appeared at all is in answered().
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    explicit ModalAnswerer(std::function<void(QWidget *modal)> answer);

    bool answered() const { return answered_; }

private:
    void _poll();

    std::function<void(QWidget *modal)> answer_;
    QTimer timer_;
    bool answered_ = false;
};
