#pragma once

#include <QString>

class QFontMetrics;

// Widest a device or item name is drawn in a dropdown or menu: a longer one would widen the
// editor and the tray menu with it. The full name is then given on hover.
constexpr int NAME_MAX_WIDTH_PX = 300;

// `name` cut in the middle with "…" when it is wider than NAME_MAX_WIDTH_PX: port names tend
// to share their start and differ at the end.
QString elided_name(const QString &name, const QFontMetrics &metrics);
