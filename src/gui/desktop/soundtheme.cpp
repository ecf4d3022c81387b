// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: soundtheme.h.

#include "gui/desktop/soundtheme.h"

#include "core/appinfo.h"

namespace {

using Create = int (*)(ca_context**);
using ChangeProps = int (*)(ca_context*, ...);

} // namespace

SoundTheme::SoundTheme()
    : m_library(QStringLiteral("canberra"), 0)
{
    if (!m_library.load())
        return;
    const auto create = reinterpret_cast<Create>(m_library.resolve("ca_context_create"));
    const auto changeProps
        = reinterpret_cast<ChangeProps>(m_library.resolve("ca_context_change_props"));
    m_destroy = reinterpret_cast<Destroy>(m_library.resolve("ca_context_destroy"));
    m_play = reinterpret_cast<Play>(m_library.resolve("ca_context_play"));
    ca_context* context = nullptr;
    if (!create || !changeProps || !m_destroy || !m_play || create(&context) != 0 || !context)
        return;
    // Names the sound in the sound server's list of streams.
    const QByteArray name = AppInfo::title().toUtf8();
    const QByteArray id = AppInfo::appId().toUtf8();
    changeProps(
        context, "application.name", name.constData(), "application.id", id.constData(), nullptr);
    m_context = context;
}

SoundTheme::~SoundTheme()
{
    if (m_context)
        m_destroy(m_context);
    // The library stays loaded: libcanberra's back-ends may still hold threads.
}

bool SoundTheme::playBell()
{
    if (!m_context)
        return false;
    return m_play(m_context, 0, "event.id", "bell", "media.role", "event", nullptr) == 0;
}
