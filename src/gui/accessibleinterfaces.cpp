// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/accessibleinterfaces.h"

#include "gui/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>

namespace {

// The announcements of a window: a notification, a leaf under the window, named by
// the latest announcement and shown only while it has one.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleObject(announcer)
    {
    }

    QAccessibleInterface* parent() const override
    {
        // The notification sits under the Announcer's QObject parent, so it is heard as part of
        // the window that owns it.
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    // A leaf: it has no children to list, and no child can be found in it.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        // Only the Name carries the announcement; every other kind of text is empty.
        return kind == QAccessible::Name ? announcer()->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Hidden while there is no text, so an Announcer that has said nothing yet is not
        // presented.
        state.invisible = announcer()->text().isEmpty();
        return state;
    }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

// Qt passes class names to this factory; it answers only for Announcer and returns nullptr for
// every other class, which leaves Qt's own description in place.
QAccessibleInterface* zelmoInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

}

void installAccessibleInterfaces()
{
    // A static local is initialised only on the first call, so the factory is installed once
    // however many times this runs.
    static const bool installed = [] {
        QAccessible::installFactory(zelmoInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
