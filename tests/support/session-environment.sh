# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that start a desktop session for a test. The tests may be
# run from a desktop (a developer's X or Wayland session, sound server, session bus
# and screen reader): the session they start is their own whole, and what the
# developer's desktop exported must not reach it, nor a window reach the
# developer's screen.

# leave_the_desktop: forgets the variables that name the desktop the tests were
# started from (its display, compositor, buses, sound server, session) or that tell
# a program how to meet it (Qt's and GTK's platform, theme, scale and input
# method). The session's scripts then set what their own session gives.
leave_the_desktop() {
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY WAYLAND_SOCKET SWAYSOCK I3SOCK \
        DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS \
        PULSE_SERVER PULSE_SINK PULSE_SOURCE PULSE_RUNTIME_PATH PULSE_COOKIE \
        XDG_SESSION_TYPE XDG_SESSION_DESKTOP XDG_CURRENT_DESKTOP XDG_SESSION_ID \
        XDG_SESSION_CLASS XDG_SEAT XDG_VTNR DESKTOP_SESSION XDG_ACTIVATION_TOKEN \
        DESKTOP_STARTUP_ID XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME \
        QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_WAYLAND_SHELL_INTEGRATION \
        QT_WAYLAND_DECORATION QT_WAYLAND_DISABLE_WINDOWDECORATION QT_ACCESSIBILITY \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_IM_MODULE \
        GDK_BACKEND GDK_SCALE GTK_MODULES GTK_IM_MODULE XMODIFIERS
}

# own_folders PLACE: a home and a runtime folder of the session's own, in PLACE
# (which goes with the session).
own_folders() {
    mkdir -m 700 "$1/home" "$1/runtime"
    export HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime"
}
