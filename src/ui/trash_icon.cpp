#include "ui/trash_icon.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int SIDE = 18;

QPixmap drawn_at(const QColor &colour, qreal scale)
{
    QPixmap pixmap(qRound(SIDE * scale), qRound(SIDE * scale));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // Handle, lid, then the bin narrowing towards its foot with three ribs.
    painter.drawLine(QPointF(7, 2.5), QPointF(11, 2.5));
    painter.drawLine(QPointF(2.5, 4.5), QPointF(15.5, 4.5));
    QPainterPath bin;
    bin.moveTo(4, 4.5);
    bin.lineTo(5, 15.5);
    bin.lineTo(13, 15.5);
    bin.lineTo(14, 4.5);
    painter.drawPath(bin);
    for (const qreal x : {7.0, 9.0, 11.0})
        painter.drawLine(QPointF(x, 7.5), QPointF(x, 13));
    return pixmap;
}

} // namespace

QIcon trash_icon(const QColor &colour)
{
    // Drawn once per colour: every card of a long list asks for the same bin on each rebuild.
    // Cards are widgets, so this runs on the window's thread only.
    static QHash<QRgb, QIcon> drawn;
    auto found = drawn.constFind(colour.rgba());
    if (found != drawn.constEnd())
        return *found;
    QIcon icon;
    for (const qreal scale : {1.0, 2.0})
        icon.addPixmap(drawn_at(colour, scale));
    drawn.insert(colour.rgba(), icon);
    return icon;
}
