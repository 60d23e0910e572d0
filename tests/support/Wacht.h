#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

// Waiting for the event loop to bring something about, with the outcome reported to GoogleTest.
// Use inside ASSERT_TRUE / EXPECT_TRUE. The time given only bounds a failing wait: a wait that
// succeeds returns as soon as the event that brings it about has been handled.
namespace nep {

inline constexpr int wachtGrensMs = 10000;

// Runs the event loop until `klaar()` holds.
template <class Klaar>
testing::AssertionResult wachtTot(Klaar klaar, const std::string& wat, int grensMs = wachtGrensMs)
{
    if (QTest::qWaitFor(klaar, grensMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << grensMs << " ms in vain for " << wat;
}

// Runs the event loop until `waarde()` equals `verwacht`; a failure shows both.
template <class Waarde, class T>
testing::AssertionResult wachtOpWaarde(Waarde waarde, const T& verwacht, const std::string& wat,
                                       int grensMs = wachtGrensMs)
{
    if (QTest::qWaitFor([&] { return waarde() == verwacht; }, grensMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << grensMs << " ms in vain for " << wat << ": it is "
                                       << testing::PrintToString(waarde()) << ", expected "
                                       << testing::PrintToString(verwacht);
}

// A widget as a failure message names it.
inline std::string naamVan(const QWidget* w)
{
    if (w == nullptr)
        return "(none)";
    const QString naam = w->objectName().isEmpty() ? QStringLiteral("(no name)") : w->objectName();
    return (naam + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className())
            + QStringLiteral(")")).toStdString();
}

// Runs the event loop until `verwacht` holds the application's keyboard focus.
inline testing::AssertionResult wachtOpFocus(const QWidget* verwacht, int grensMs = wachtGrensMs)
{
    if (QTest::qWaitFor([&] { return QApplication::focusWidget() == verwacht; }, grensMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << grensMs << " ms in vain for the focus on "
                                       << naamVan(verwacht) << "; it is on "
                                       << naamVan(QApplication::focusWidget());
}

} // namespace nep
