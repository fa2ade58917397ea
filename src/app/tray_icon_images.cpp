#include "app/tray_icon_images.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <functional>
#include <memory>

namespace {

// Mid grey reads on dark and light panels alike.
const QColor TEXT_COLOUR(0x80, 0x80, 0x80);

QIcon square_icon(const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QIcon icon;
    for (int size : TRAY_ICON_SIZES) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        draw(painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The largest rectangle of `shape`'s proportions centred in `square`.
QRectF centred(const QSizeF &shape, const QRectF &square)
{
    const QSizeF fitted = shape.scaled(square.size(), Qt::KeepAspectRatio);
    return QRectF(square.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

} // namespace

QIcon tray_icon_from_svg(const QString &icon_path)
{
    auto renderer = std::make_shared<QSvgRenderer>(icon_path);
    if (!renderer->isValid() || renderer->defaultSize().isEmpty())
        return {};
    return square_icon([renderer](QPainter &painter, const QRectF &square) {
        renderer->render(&painter, centred(renderer->defaultSize(), square));
    });
}

QIcon tray_icon_from_text(const QString &text)
{
    return square_icon([text](QPainter &painter, const QRectF &square) {
        QFont font = painter.font();
        font.setBold(true);
        // The text's width decides: "K→V" is about twice as wide as it is tall.
        font.setPixelSize(qMax(6, qRound(square.width() * 0.4)));
        painter.setFont(font);
        painter.setPen(TEXT_COLOUR);
        painter.drawText(square, Qt::AlignCenter, text);
    });
}
