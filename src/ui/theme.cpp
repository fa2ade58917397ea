/*
 * Fills a palette from one of two fixed colour sets, dark or light. Construction and later
 * switches share one routine, and style text already built from the old strings must be built
 * again.
 */
#include "ui/theme.h"

// Dark until reinit says otherwise. Globals in other source files must not read it while
// initialising, as that order is not fixed.
Theme active_theme(true);

Theme::Theme(bool dark)
{
    reinit(dark);
}

void Theme::reinit(bool dark)
{
    is_dark = dark;
    // Both branches set the same roles: one missing here would keep its previous colour after a
    // switch.
    if (dark) {
        CLR_BG = QStringLiteral("#0F1117");
        CLR_SURFACE = QStringLiteral("#1A1D27");
        CLR_SURFACE_HOVER = QStringLiteral("#252936");
        CLR_ACCENT = QStringLiteral("#6C63FF");
        CLR_ACCENT_HOVER = QStringLiteral("#5A52E5");
        CLR_ACCENT_DIM = QStringLiteral("#3D3880");
        CLR_TEXT = QStringLiteral("#E0E2F0");
        CLR_MUTED = QStringLiteral("#94A3B8");
        CLR_DANGER = QStringLiteral("#EF4444");
        CLR_SUCCESS = QStringLiteral("#22C55E");
        CLR_WARNING = QStringLiteral("#F59E0B");
        CLR_WARNING_DIM = QStringLiteral("#2E2410");
        CLR_BORDER = QStringLiteral("#2E3250");
    } else {
        CLR_BG = QStringLiteral("#FFFFFF");
        CLR_SURFACE = QStringLiteral("#F2F2F7");
        CLR_SURFACE_HOVER = QStringLiteral("#E5E5EA");
        CLR_ACCENT = QStringLiteral("#007AFF");
        CLR_ACCENT_HOVER = QStringLiteral("#0051FF");
        CLR_ACCENT_DIM = QStringLiteral("#E5F1FF");
        CLR_TEXT = QStringLiteral("#000000");
        CLR_MUTED = QStringLiteral("#8E8E93");
        CLR_DANGER = QStringLiteral("#FF3B30");
        CLR_SUCCESS = QStringLiteral("#34C759");
        CLR_WARNING = QStringLiteral("#FF9500");
        CLR_WARNING_DIM = QStringLiteral("#FFF3D4");
        CLR_BORDER = QStringLiteral("#D1D1D6");
    }
}
