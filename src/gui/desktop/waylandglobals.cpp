// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: waylandglobals.h.

#include "gui/desktop/waylandglobals.h"

#include <QLibrary>

#include <array>
#include <cstdint>

// libwayland-client's own types, opaque here.
struct wl_display;
struct wl_proxy;
struct wl_interface;

namespace {

using Connect = wl_display* (*)(const char*);
using Disconnect = void (*)(wl_display*);
using Roundtrip = int (*)(wl_display*);
using MarshalConstructor = wl_proxy* (*)(wl_proxy*, std::uint32_t, const wl_interface*, ...);
using AddListener = int (*)(wl_proxy*, void (**)(), void*);
using Destroy = void (*)(wl_proxy*);

// The request of wl_display that makes the registry.
constexpr std::uint32_t getRegistry = 1;

// The registry's two events: a global offered, a global withdrawn.
void addGlobal(void* data, wl_proxy*, std::uint32_t, const char* interface, std::uint32_t)
{
    static_cast<QStringList*>(data)->append(QString::fromUtf8(interface));
}

void removeGlobal(void*, wl_proxy*, std::uint32_t) { }

} // namespace

QStringList waylandGlobals()
{
    QLibrary library(QStringLiteral("wayland-client"), 0);
    if (!library.load())
        return {};
    const auto connect = reinterpret_cast<Connect>(library.resolve("wl_display_connect"));
    const auto disconnect = reinterpret_cast<Disconnect>(library.resolve("wl_display_disconnect"));
    const auto roundtrip = reinterpret_cast<Roundtrip>(library.resolve("wl_display_roundtrip"));
    const auto marshal
        = reinterpret_cast<MarshalConstructor>(library.resolve("wl_proxy_marshal_constructor"));
    const auto addListener
        = reinterpret_cast<AddListener>(library.resolve("wl_proxy_add_listener"));
    const auto destroy = reinterpret_cast<Destroy>(library.resolve("wl_proxy_destroy"));
    // A data symbol, which QLibrary hands out as a function's address.
    const auto* registryInterface
        = reinterpret_cast<const wl_interface*>(library.resolve("wl_registry_interface"));
    if (!connect || !disconnect || !roundtrip || !marshal || !addListener || !destroy
        || !registryInterface)
        return {};

    QStringList globals;
    wl_display* display = connect(nullptr);
    if (!display)
        return {};
    // wl_display_get_registry(), which the library's header writes inline.
    wl_proxy* registry
        = marshal(reinterpret_cast<wl_proxy*>(display), getRegistry, registryInterface, nullptr);
    // The listener is an array of the event handlers, in the protocol's order.
    std::array<void (*)(), 2> listener { reinterpret_cast<void (*)()>(&addGlobal),
        reinterpret_cast<void (*)()>(&removeGlobal) };
    if (registry && addListener(registry, listener.data(), &globals) == 0)
        roundtrip(display);
    if (registry)
        destroy(registry);
    disconnect(display);
    return globals;
}
