/*
 * Draws a label's text whole while it fits and shortened with an ellipsis when it does not. Each
 * paint decides this anew and records it in elided_, which event() reads on a later hover, so the
 * tooltip follows what was last painted. Text marked Qt::RichText is laid out in temporary
 * documents; other formats are shortened as one string and drawn by the style.
 */
#include "ui/elided_label.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

namespace {

const QString ELLIPSIS = QStringLiteral("…");

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
}

QSize ElidedLabel::minimumSizeHint() const
{
    // QLabel's own minimum follows the text width, which would keep a layout from ever making the
    // label narrow enough to shorten.
    return QSize(fontMetrics().horizontalAdvance(ELLIPSIS), QLabel::minimumSizeHint().height());
}

bool ElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && elided_ && toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    const QRect area = contentsRect();
    elided_ = QLabel::sizeHint().width() > width();
    if (!elided_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (textFormat() == Qt::RichText)
        _paint_rich(painter, area);
    else
        _paint_plain(painter, area);
}

void ElidedLabel::_paint_plain(QPainter &painter, const QRect &area)
{
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

void ElidedLabel::_paint_rich(QPainter &painter, const QRect &area)
{
    QTextDocument doc;
    doc.setDefaultFont(font());
    doc.setDocumentMargin(0);
    doc.setHtml(text());
    // characterCount() also counts the last paragraph's separator: five letters give 6, so the
    // last cut position is 5.
    const int length = doc.characterCount() - 1;

    // The longest start of the text that still fits with the ellipsis after it.
    auto fits = [&](int keep) {
        QTextDocument trial;
        trial.setDefaultFont(font());
        trial.setDocumentMargin(0);
        trial.setHtml(text());
        QTextCursor cursor(&trial);
        cursor.setPosition(keep);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(ELLIPSIS);
        return trial.idealWidth() <= area.width();
    };
    int low = 0;
    int high = length;
    while (low < high) {
        // Rounding up makes each pass shrink the range: low 3 and high 4 give 4, where rounding
        // down would give 3 and loop forever once fits(3) holds. If nothing fits, low ends at 0
        // and the ellipsis stands alone.
        const int mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    QTextCursor cursor(&doc);
    cursor.setPosition(low);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertText(ELLIPSIS);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    const int top = area.top() + (area.height() - static_cast<int>(doc.size().height())) / 2;
    painter.translate(area.left(), top);
    doc.documentLayout()->draw(&painter, context);
}
