#pragma once

#include <QObject>

// Return or Enter in a one-line field only takes the focus away from it, so the
// key never reaches the dialog and presses its default button.
class FocusClearFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
