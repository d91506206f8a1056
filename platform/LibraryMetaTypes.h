#pragma once

class QLibrary;

// Qt keeps, for each custom type, a pointer to the description the first library to use the type
// made. When that library is unloaded the pointer dangles, and the next lookup of the type by
// name (from a library that stays, or from the same library loaded again) reads unmapped memory.
// Call while the library is still loaded, before unloading it: drops from Qt's registry every
// type whose description lives in it, so the next user registers the type afresh.
// Returns how many types went.
int ReleaseMetaTypesOfLibrary(const QLibrary& library);
