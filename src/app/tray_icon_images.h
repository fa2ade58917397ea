#pragma once

#include <QIcon>
#include <QString>

// Square sizes tray hosts draw at as they are, so none has to squeeze a wide picture into
// its slot.
inline constexpr int TRAY_ICON_SIZES[] = {16, 22, 24, 32, 48, 64};

// The logo in light strokes on a dark badge that fills every square size, so that it reads
// on light and dark panels alike; a null icon when the file is no readable SVG.
QIcon tray_icon_from_svg(const QString &icon_path);
// `text` on the same badge.
QIcon tray_icon_from_text(const QString &text);
