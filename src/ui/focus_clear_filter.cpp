/*
 * Swallows Return and Enter presses after clearing the watched widget's focus, and passes other
 * events on.
 */
#include "focus_clear_filter.h"

#include <QKeyEvent>
#include <QWidget>

bool FocusClearFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto *widget = qobject_cast<QWidget *>(watched))
                widget->clearFocus();
            // True stops the key here, before the field itself sees it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
