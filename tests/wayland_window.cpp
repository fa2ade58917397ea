// A plain Wayland window for the window tests: `wayland_window <app_id>` opens it and prints
// "active" or "inactive" each time the compositor changes whether it has the focus.
#include "xdg-shell-client.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct Window {
    wl_compositor *compositor = nullptr;
    wl_shm *shm = nullptr;
    xdg_wm_base *wm_base = nullptr;
    wl_surface *surface = nullptr;
    wl_buffer *buffer = nullptr;
    int width = 64;
    int height = 64;
    int pending_width = 0;
    int pending_height = 0;
    int active = -1;
    bool pending_active = false;
};

void on_global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *w = static_cast<Window *>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        w->compositor = static_cast<wl_compositor *>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    else if (std::strcmp(interface, wl_shm_interface.name) == 0)
        w->shm = static_cast<wl_shm *>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
        w->wm_base = static_cast<xdg_wm_base *>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
}

// A window as big as the compositor asks (as a real program draws one), so that a size set
// from a script is the size read back.
wl_buffer *make_buffer(wl_shm *shm, int width, int height)
{
    const int bytes = width * height * 4;
    const int fd = memfd_create("window", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, bytes) != 0)
        return nullptr;
    wl_shm_pool *pool = wl_shm_create_pool(shm, fd, bytes);
    wl_buffer *buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

void on_global_remove(void *, wl_registry *, uint32_t) {}

void on_ping(void *, xdg_wm_base *base, uint32_t serial) { xdg_wm_base_pong(base, serial); }

void on_surface_configure(void *data, xdg_surface *surface, uint32_t serial)
{
    auto *w = static_cast<Window *>(data);
    xdg_surface_ack_configure(surface, serial);
    if (w->pending_width > 0 && w->pending_height > 0
        && (w->pending_width != w->width || w->pending_height != w->height)) {
        if (wl_buffer *resized = make_buffer(w->shm, w->pending_width, w->pending_height)) {
            wl_buffer_destroy(w->buffer);
            w->buffer = resized;
            w->width = w->pending_width;
            w->height = w->pending_height;
        }
    }
    wl_surface_attach(w->surface, w->buffer, 0, 0);
    wl_surface_commit(w->surface);
    if (w->pending_active != (w->active == 1)) {
        w->active = w->pending_active ? 1 : 0;
        std::printf("%s\n", w->active ? "active" : "inactive");
        std::fflush(stdout);
    }
}

void on_toplevel_configure(void *data, xdg_toplevel *, int32_t width, int32_t height, wl_array *states)
{
    static_cast<Window *>(data)->pending_width = width;
    static_cast<Window *>(data)->pending_height = height;
    const auto *begin = static_cast<const uint32_t *>(states->data);
    const auto *end = begin + states->size / sizeof(uint32_t);
    static_cast<Window *>(data)->pending_active
        = std::find(begin, end, uint32_t(XDG_TOPLEVEL_STATE_ACTIVATED)) != end;
}

void on_close(void *, xdg_toplevel *) {}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return 1;
    Window w;
    static const wl_registry_listener registry_listener{&on_global, &on_global_remove};
    wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, &w);
    wl_display_roundtrip(display);
    if (!w.compositor || !w.shm || !w.wm_base)
        return 1;
    static const xdg_wm_base_listener base_listener{&on_ping};
    xdg_wm_base_add_listener(w.wm_base, &base_listener, &w);
    w.buffer = make_buffer(w.shm, w.width, w.height);
    w.surface = wl_compositor_create_surface(w.compositor);
    xdg_surface *surface = xdg_wm_base_get_xdg_surface(w.wm_base, w.surface);
    static const xdg_surface_listener surface_listener{&on_surface_configure};
    xdg_surface_add_listener(surface, &surface_listener, &w);
    xdg_toplevel *toplevel = xdg_surface_get_toplevel(surface);
    static const xdg_toplevel_listener toplevel_listener{&on_toplevel_configure, &on_close, nullptr, nullptr};
    xdg_toplevel_add_listener(toplevel, &toplevel_listener, &w);
    xdg_toplevel_set_app_id(toplevel, argv[1]);
    xdg_toplevel_set_title(toplevel, argv[1]);
    wl_surface_commit(w.surface);
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
