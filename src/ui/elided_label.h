#pragma once

#include <QLabel>

// A one-line label that ends its text with "…" when it is narrower than the text, instead of
// cutting a letter in half. text() keeps the whole text; only the painting is shortened.
// Rich text keeps its formatting up to the cut. While shortened, hovering shows the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // True when the last paint had to shorten the text.
    bool is_elided() const { return elided_; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _paint_plain(QPainter &painter, const QRect &area);
    void _paint_rich(QPainter &painter, const QRect &area);

    bool elided_ = false;
};
