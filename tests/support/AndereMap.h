#pragma once

#include "platform/ProgrammaMap.h"

#include <QString>

namespace nep {

// Points the program folder elsewhere for one test; the folder it pointed at before comes back
// at the end.
struct AndereMap
{
    explicit AndereMap(const QString& map)
        : m_oud(platform::programmaMap())
    {
        platform::zetProgrammaMap(map);
    }
    ~AndereMap() { platform::zetProgrammaMap(m_oud); }
    AndereMap(const AndereMap&) = delete;
    AndereMap& operator=(const AndereMap&) = delete;

    QString m_oud;
};

} // namespace nep
