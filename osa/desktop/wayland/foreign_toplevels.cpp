/*
 * Keeps a list of the compositor's windows up to date from Wayland events and picks one by
 * application name. connect() binds a seat and the window manager object; from then on on_toplevel
 * adds an entry for each window announced, and that window's own listener fills it in. Events are
 * handled during the round trips, so raise() and is_active() call refresh() first and search the
 * list after it. The entries own their protocol handles until refresh() drops a closed window or
 * the destructor runs.
 */
#include "foreign_toplevels.h"

#include "action_error.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kNoWindows = -1728;

std::string lower(std::string s)
{
    // Folds ASCII letters only; the bytes of other UTF-8 characters pass unchanged, whatever the
    // locale.
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

std::unique_ptr<ForeignToplevels> ForeignToplevels::connect()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        return nullptr;
    // Owned from the start, so each early return below runs the destructor, which copes with
    // members that are still null.
    std::unique_ptr<ForeignToplevels> windows(new ForeignToplevels);
    windows->display_ = wl_display_connect(nullptr);
    if (!windows->display_)
        return nullptr;
    // Static because libwayland keeps the pointer to the listener rather than a copy.
    static const wl_registry_listener listener = {&ForeignToplevels::on_global, &ForeignToplevels::on_global_remove};
    windows->registry_ = wl_display_get_registry(windows->display_);
    wl_registry_add_listener(windows->registry_, &listener, windows.get());
    // The round trip is what delivers the globals to on_global, so the manager and the seat can be
    // judged only after it.
    if (wl_display_roundtrip(windows->display_) < 0 || !windows->manager_ || !windows->seat_)
        return nullptr;
    return windows;
}

void ForeignToplevels::on_global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                                 uint32_t version)
{
    auto *self = static_cast<ForeignToplevels *>(data);
    // The first seat announced is kept. Version 1 is enough, as the seat is only passed along when
    // a window is activated.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->seat_) {
        self->seat_ = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0) {
        static const zwlr_foreign_toplevel_manager_v1_listener listener = {&ForeignToplevels::on_toplevel,
                                                                           &ForeignToplevels::on_finished};
        // Binds no higher than version 3, the one whose events the window listener below covers; a
        // compositor offering 2 gets 2.
        self->manager_ = static_cast<zwlr_foreign_toplevel_manager_v1 *>(wl_registry_bind(
            registry, name, &zwlr_foreign_toplevel_manager_v1_interface, std::min<uint32_t>(version, 3)));
        zwlr_foreign_toplevel_manager_v1_add_listener(self->manager_, &listener, self);
    }
}

namespace {

template <typename T> T *as(void *data) { return static_cast<T *>(data); }

} // namespace

void ForeignToplevels::on_toplevel(void *data, zwlr_foreign_toplevel_manager_v1 *,
                                   zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *self = static_cast<ForeignToplevels *>(data);
    // Allocated one by one because the listener holds the entry's address, which must stay valid
    // while the vector grows.
    self->toplevels_.push_back(std::make_unique<Toplevel>());
    Toplevel *toplevel = self->toplevels_.back().get();
    toplevel->handle = handle;
    static const zwlr_foreign_toplevel_handle_v1_listener listener = {
        [](void *, zwlr_foreign_toplevel_handle_v1 *, const char *) {},
        [](void *d, zwlr_foreign_toplevel_handle_v1 *, const char *app_id) { as<Toplevel>(d)->app_id = app_id; },
        [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {},
        [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {},
        [](void *d, zwlr_foreign_toplevel_handle_v1 *, wl_array *states) {
            // The array's size is in bytes: 8 bytes hold two states. Each event carries the full
            // set, so a window without the activated state becomes inactive here.
            const auto *begin = static_cast<const uint32_t *>(states->data);
            const auto *end = begin + states->size / sizeof(uint32_t);
            as<Toplevel>(d)->active
                = std::find(begin, end, uint32_t(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED)) != end;
        },
        [](void *, zwlr_foreign_toplevel_handle_v1 *) {},
        [](void *d, zwlr_foreign_toplevel_handle_v1 *) { as<Toplevel>(d)->closed = true; },
        [](void *, zwlr_foreign_toplevel_handle_v1 *, zwlr_foreign_toplevel_handle_v1 *) {},
    };
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, toplevel);
}

// The objects go before the connection they belong to; disconnecting first would leave them
// pointing to a display that is gone.
ForeignToplevels::~ForeignToplevels()
{
    if (!display_)
        return;
    for (const auto &toplevel : toplevels_)
        zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
    if (manager_)
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    if (seat_)
        wl_seat_destroy(seat_);
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

void ForeignToplevels::refresh()
{
    // The manager names its windows, then each window its app_id and state.
    if (wl_display_roundtrip(display_) < 0 || wl_display_roundtrip(display_) < 0)
        throw ActionError("The Wayland compositor closed the connection to its window list.", kNoWindows);
    for (auto it = toplevels_.begin(); it != toplevels_.end();) {
        // The closed event only sets a flag; the handle is destroyed here, once both round trips
        // are over and no callback is using the entry.
        if ((*it)->closed) {
            zwlr_foreign_toplevel_handle_v1_destroy((*it)->handle);
            it = toplevels_.erase(it);
        } else {
            ++it;
        }
    }
}

ForeignToplevels::Toplevel *ForeignToplevels::find(const std::vector<std::string> &names)
{
    Toplevel *found = nullptr;
    for (const auto &toplevel : toplevels_) {
        const std::string app_id = lower(toplevel->app_id);
        const bool match = std::any_of(names.begin(), names.end(), [&](const std::string &name) {
            // An empty name is skipped, or it would match a window that has no app_id.
            return !name.empty() && lower(name) == app_id;
        });
        // Of several windows of one application, the one in front is the one meant.
        if (match && (!found || toplevel->active))
            found = toplevel.get();
    }
    return found;
}

bool ForeignToplevels::raise(const std::vector<std::string> &names)
{
    refresh();
    Toplevel *toplevel = find(names);
    if (!toplevel)
        return false;
    zwlr_foreign_toplevel_handle_v1_activate(toplevel->handle, seat_);
    // Waits until the compositor has handled the request. True means the connection held, not that
    // the window came to the front; is_active() tells that.
    return wl_display_roundtrip(display_) >= 0;
}

bool ForeignToplevels::is_active(const std::vector<std::string> &names)
{
    // Fetches the state anew, so a change of focus since the last call is seen.
    refresh();
    const Toplevel *toplevel = find(names);
    return toplevel && toplevel->active;
}
