# What a target built from the desktop sources needs besides them: the headers of the services
# loaded at run time, the JSON reader of sway's answers, and the Wayland protocols' client code
# generated from their XML. Used by the engine's library and by the fuzz targets' own build.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(OSA_DBUS REQUIRED dbus-1)
pkg_check_modules(OSA_PULSE REQUIRED libpulse)
pkg_check_modules(OSA_WAYLAND REQUIRED IMPORTED_TARGET GLOBAL wayland-client xkbcommon)
# GNOME and KDE take keys from their RemoteDesktop portal, on the session bus.
pkg_check_modules(OSA_PORTAL REQUIRED IMPORTED_TARGET GLOBAL dbus-1)
find_path(OSA_X11_INCLUDE X11/extensions/XTest.h REQUIRED)
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
set(OSA_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})

function(osa_desktop_dependencies target)
    # D-Bus, X and libpulse are loaded at run time only by the actions that need them, through
    # the types of their own headers: linking them would double the tools' start-up (libdbus
    # alone brings libsystemd, libgcrypt and five more).
    target_include_directories(${target} PRIVATE ${OSA_X11_INCLUDE})
    target_include_directories(${target} SYSTEM PRIVATE ${OSA_DBUS_INCLUDE_DIRS} ${OSA_PULSE_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json PkgConfig::OSA_PORTAL)
    set(protocol_dir ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
    file(MAKE_DIRECTORY ${protocol_dir})
    foreach(protocol virtual-keyboard-unstable-v1 wlr-foreign-toplevel-management-unstable-v1)
        set(xml ${OSA_DESKTOP_DIR}/wayland/protocols/${protocol}.xml)
        add_custom_command(OUTPUT ${protocol_dir}/${protocol}-client.h
            COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${protocol_dir}/${protocol}-client.h
            DEPENDS ${xml} VERBATIM)
        add_custom_command(OUTPUT ${protocol_dir}/${protocol}.c
            COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${protocol_dir}/${protocol}.c
            DEPENDS ${xml} VERBATIM)
        target_sources(${target} PRIVATE ${protocol_dir}/${protocol}-client.h ${protocol_dir}/${protocol}.c)
    endforeach()
    target_include_directories(${target} PUBLIC ${protocol_dir})
    target_link_libraries(${target} PUBLIC PkgConfig::OSA_WAYLAND)
endfunction()
