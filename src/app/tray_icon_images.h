#pragma once

#include <QIcon>
#include <QString>

// Square sizes tray hosts draw at as they are, so none has to squeeze a wide picture into
// its slot.
inline constexpr int TRAY_ICON_SIZES[] = {16, 22, 24, 32, 48, 64};

// The logo drawn centred into every square size, keeping its shape; a null icon when the
// file is no readable SVG.
QIcon tray_icon_from_svg(const QString &icon_path);
// `text` drawn centred into every square size, in a grey that reads on light and dark panels.
QIcon tray_icon_from_text(const QString &text);
