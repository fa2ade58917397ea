/*
 * Applies a light or dark scheme to the running program. The order matters: active_theme is
 * renewed first, because the palette, the style sheet, the widgets told by ThemeNotifier and the
 * rebuilt list all follow from it. The controller is found through a property of the application;
 * without one, everything but the mapping list is still re-coloured.
 */
#include "app/appearance.h"

#include "app/app_controller.h"
#include "ui/main_window.h"
#include "ui/mapping_list_builder.h"
#include "ui/styles.h"
#include "ui/theme.h"
#include "ui/theme_notifier.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {

// Null when there is no QApplication or the property holds no controller, so callers must check.
AppController *the_controller()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app ? qobject_cast<AppController *>(app->property(CONTROLLER_PROPERTY).value<QObject *>()) : nullptr;
}

} // namespace

void handle_theme_change(ColorScheme scheme)
{
    // Only Dark gives the dark theme; Unknown is treated as light.
    active_theme.reinit(scheme == ColorScheme::Dark);
    AppController *controller = the_controller();
    // The cards are built again below with the new colours; gone first, they are not
    // restyled once more by the new palette and style sheet.
    if (controller)
        controller->window->mapping_builder->release_cards();

    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QString &colour) {
        palette.setColor(role, QColor(colour));
    };
    set(QPalette::Window, active_theme.CLR_BG);
    set(QPalette::WindowText, active_theme.CLR_TEXT);
    set(QPalette::Base, active_theme.CLR_SURFACE);
    set(QPalette::AlternateBase, active_theme.CLR_BG);
    set(QPalette::ToolTipBase, active_theme.CLR_SURFACE);
    set(QPalette::ToolTipText, active_theme.CLR_TEXT);
    set(QPalette::Text, active_theme.CLR_TEXT);
    set(QPalette::Button, active_theme.CLR_BG);
    set(QPalette::ButtonText, active_theme.CLR_TEXT);
    palette.setColor(QPalette::BrightText, Qt::white);
    set(QPalette::Link, active_theme.CLR_ACCENT);
    set(QPalette::Highlight, active_theme.CLR_ACCENT);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // The calls without a group set a role for all groups, so the disabled colours must come after
    // them or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(active_theme.CLR_MUTED));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(active_theme.CLR_MUTED));

    QApplication::setPalette(palette);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        app->setStyleSheet(get_global_style(active_theme));
        emit ThemeNotifier::instance()->theme_changed();
    }
    if (controller)
        controller->refresh_mapping_list();
}
