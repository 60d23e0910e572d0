#pragma once

// The accessible tree of a window as a screen reader walks it: every visible node with its role,
// name, description and actions.

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

struct ToegangKnoop
{
    QAccessible::Role rol;
    QString naam;
    QString beschrijving;
    QStringList acties;
    QObject* object;
    QAccessibleInterface* i;
};

inline void loopBoom(QAccessibleInterface* i, std::vector<ToegangKnoop>& uit, int diepte = 0)
{
    if (!i || !i->isValid() || diepte > 30)
        return;
    if (i->state().invisible)
        return;
    QStringList acties;
    if (QAccessibleActionInterface* a = i->actionInterface())
        acties = a->actionNames();
    uit.push_back({ i->role(), i->text(QAccessible::Name), i->text(QAccessible::Description), acties, i->object(), i });
    for (int k = 0; k < i->childCount(); ++k)
        loopBoom(i->child(k), uit, diepte + 1);
}

inline std::vector<ToegangKnoop> toegangBoom(QWidget* venster)
{
    std::vector<ToegangKnoop> uit;
    loopBoom(QAccessible::queryAccessibleInterface(venster), uit);
    return uit;
}

// The visible node of an object, or null.
inline const ToegangKnoop* knoopVan(const std::vector<ToegangKnoop>& boom, const QObject* object)
{
    for (const ToegangKnoop& k : boom)
        if (k.object == object)
            return &k;
    return nullptr;
}
