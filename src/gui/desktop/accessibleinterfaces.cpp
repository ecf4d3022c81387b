// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// What this works around, and when it goes: accessibleinterfaces.h.

#include "gui/desktop/accessibleinterfaces.h"

#include "gui/desktop/announcer.h"
#include "gui/secondarywindow.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

const char decorationProperty[] = "zelmoDecoration";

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
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? announcer()->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = announcer()->text().isEmpty();
        return state;
    }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

template <typename Class> bool is(const QString& className)
{
    return className == QLatin1String(Class::staticMetaObject.className());
}

// Qt walks up from the object's own class: a secondary window is met as AboutWindow
// or HelpWindow first, then as SecondaryWindow.
QAccessibleInterface* zelmoInterface(const QString& className, QObject* object)
{
    if (is<Announcer>(className))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    if (is<SecondaryWindow>(className))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (is<QLabel>(className) && object->property(decorationProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

}

void installAccessibleInterfaces() { QAccessible::installFactory(zelmoInterface); }

// Qt describes a label as soon as its text is set: that description is dropped,
// and the next one asked for is the decoration's.
void markAsDecoration(QWidget& widget)
{
    widget.setProperty(decorationProperty, true);
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&widget);
    if (described && described->role() != QAccessible::Separator)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
}
