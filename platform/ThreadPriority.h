#pragma once

// Work that nobody waits for soon runs at the lowest priority the system gives an ordinary
// program: on a machine with few processors it then takes none from the threads a user waits
// for. An ordinary program cannot raise a thread's priority again, so only a thread that does
// such work to its end calls this, never one that is lent to it.
void LowerCurrentThreadPriority();
