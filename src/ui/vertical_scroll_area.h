#pragma once

#include <QScrollArea>

// A scroll area that only ever scrolls up and down: it is as wide as its content needs, and
// lends the content whatever height it has, so a short window scrolls instead of clipping.
class VerticalScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit VerticalScrollArea(QWidget *content, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};
