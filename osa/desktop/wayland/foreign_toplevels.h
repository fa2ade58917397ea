#pragma once

#include "window_control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

// Lists and activates other applications' windows through a wlroots compositor's
// foreign-toplevel protocol (sway, Hyprland, river, labwc…), where a window's application is
// its app_id (for XWayland windows, the compositor gives their class).
class ForeignToplevels : public WindowControl {
public:
    // nullptr when there is no compositor or it does not list its windows.
    static std::unique_ptr<ForeignToplevels> connect();
    ~ForeignToplevels() override;
    ForeignToplevels(const ForeignToplevels &) = delete;
    ForeignToplevels &operator=(const ForeignToplevels &) = delete;

    bool raise(const std::vector<std::string> &names) override;
    bool is_active(const std::vector<std::string> &names) override;
    bool lists_wayland_windows() const override { return true; }

private:
    struct Toplevel {
        zwlr_foreign_toplevel_handle_v1 *handle = nullptr;
        std::string app_id;
        bool active = false;
        bool closed = false;
    };

    ForeignToplevels() = default;
    static void on_global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                          uint32_t version);
    static void on_global_remove(void *, wl_registry *, uint32_t) {}
    static void on_toplevel(void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *handle);
    static void on_finished(void *, zwlr_foreign_toplevel_manager_v1 *) {}

    void refresh();
    Toplevel *find(const std::vector<std::string> &names);

    wl_display *display_ = nullptr;
    wl_registry *registry_ = nullptr;
    wl_seat *seat_ = nullptr;
    zwlr_foreign_toplevel_manager_v1 *manager_ = nullptr;
    std::vector<std::unique_ptr<Toplevel>> toplevels_;
};
