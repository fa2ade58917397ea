#include "app/tray_icon_images.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <functional>
#include <memory>

namespace {

// Panels are light or dark: a dark badge stands out on a light one, and the light drawing on
// it stands out on a dark one.
const QColor BADGE_COLOUR(0x2C, 0x2C, 0x2E);
const QColor DRAWING_COLOUR(0xF2, 0xF2, 0xF7);

// Every square size filled by the badge, `draw` painting inside its margin in white.
QIcon square_icon(const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QIcon icon;
    for (int size : TRAY_ICON_SIZES) {
        QPixmap drawing(size, size);
        drawing.fill(Qt::transparent);
        QPainter on_drawing(&drawing);
        on_drawing.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const qreal margin = size * 0.12;
        draw(on_drawing, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
        // One colour whatever the file drew with.
        on_drawing.setCompositionMode(QPainter::CompositionMode_SourceIn);
        on_drawing.fillRect(drawing.rect(), DRAWING_COLOUR);
        on_drawing.end();

        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(BADGE_COLOUR);
        painter.drawRoundedRect(QRectF(0, 0, size, size), size * 0.22, size * 0.22);
        painter.drawPixmap(0, 0, drawing);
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
        // As large as fits: "K→V" is about twice as wide as it is tall.
        int pixels = qMax(6, qRound(square.height() * 0.7));
        font.setPixelSize(pixels);
        while (pixels > 6 && QFontMetricsF(font).horizontalAdvance(text) > square.width())
            font.setPixelSize(--pixels);
        painter.setFont(font);
        painter.setPen(DRAWING_COLOUR);
        painter.drawText(square, Qt::AlignCenter, text);
    });
}
