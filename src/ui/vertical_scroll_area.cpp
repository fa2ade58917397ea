#include "ui/vertical_scroll_area.h"

#include <QScrollBar>

VerticalScrollArea::VerticalScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Keys go to the fields inside; the wheel and the scroll bar still move it.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
    // The window's own background shows through, as if there were no scroll area.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    hint.setWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
    return hint;
}

QSize VerticalScrollArea::sizeHint() const
{
    const QSize content = widget()->sizeHint();
    return {content.width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            content.height() + 2 * frameWidth()};
}
