/*
 * Polls every 10 ms for a visible modal widget and hands the first one found to the callback.
 */
#include "modal_answerer.h"

#include <QApplication>
#include <QWidget>

ModalAnswerer::ModalAnswerer(std::function<void(QWidget *modal)> answer) : answer_(std::move(answer))
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::_poll);
    timer_.start();
}

void ModalAnswerer::_poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Stopped before the callback, so an event loop run inside it cannot poll and answer twice.
    timer_.stop();
    answered_ = true;
    answer_(modal);
}
