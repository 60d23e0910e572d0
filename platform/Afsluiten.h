#pragma once

namespace platform {

// Ending the program on SIGTERM and SIGINT.
//
// vangAfsluitSignalen() installs the handlers once. On the first of these signals:
//  - afsluitenGevraagd() becomes true, at once, for every thread; a sound effect that holds
//    the user-interface thread stops within a few hundredths of a second;
//  - the user-interface thread's event loops (also a modal dialog's) are asked to end, so that
//    main() can return through the ordinary end of the program; main() then ends the process
//    with beeindigNaSignaal(), so the parent still sees the signal as the cause;
//  - should the program still run after kGraceMs, the signal's default action ends it.
// A second signal ends the program at once. Neither way leaves a core.
inline constexpr int kGraceMs = 700;

void vangAfsluitSignalen();

// True once SIGTERM or SIGINT has arrived (after vangAfsluitSignalen()).
bool afsluitenGevraagd();

// Ends the process by the signal that asked for it, with its default action; returns when no
// signal arrived.
void beeindigNaSignaal();

} // namespace platform
