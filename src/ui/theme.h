#pragma once

#include <QString>

// The thirteen colour roles of one appearance, as #RRGGBB text.
class Theme {
public:
    explicit Theme(bool dark = true);

    // Overwrites the flag and every role, so holders of this instance see the new set.
    void reinit(bool dark);

    bool is_dark = true;
    QString CLR_BG;
    QString CLR_SURFACE;
    QString CLR_SURFACE_HOVER;
    QString CLR_ACCENT;
    QString CLR_ACCENT_HOVER;
    QString CLR_ACCENT_DIM;
    QString CLR_TEXT;
    QString CLR_MUTED;
    QString CLR_DANGER;
    QString CLR_SUCCESS;
    QString CLR_WARNING;
    QString CLR_WARNING_DIM;
    QString CLR_BORDER;
};

// The one shared instance every window reads; re-initialised in place on appearance changes.
extern Theme active_theme;
