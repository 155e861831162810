#pragma once

namespace rb {

// Starts the program again, once, with glibc told to back its heap with large pages (2 MB on x86), where the system
// gives them only to those who ask. A picture drawn in software leaves none of the simulation's scattered objects in
// the processor's caches nor their pages in its address tables, and with large pages the next frame finds them sooner.
// Returns when there is nothing to do or the start fails; a GLIBC_TUNABLES that already names the setting is left as it
// is.
void StartWithLargePages(char** argv);

}  // namespace rb
