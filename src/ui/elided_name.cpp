/*
 * Shortens names through elidedText(), which returns those that fit unchanged.
 */
#include "ui/elided_name.h"

#include <QFontMetrics>

QString elided_name(const QString &name, const QFontMetrics &metrics)
{
    return metrics.elidedText(name, Qt::ElideMiddle, NAME_MAX_WIDTH_PX);
}
