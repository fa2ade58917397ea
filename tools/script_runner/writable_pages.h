#pragma once

// Gives the process its own copy of every page it may write (heap, stack, libraries' data),
// so that a script's first write to one faults nothing. On a virtual machine a page the
// process never touched can cost tens of microseconds to fault in, in the script's time.
void populate_writable_pages();
