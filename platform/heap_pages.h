#pragma once
// The heap of a program that makes many small things at its start (veri's
// lab numbers) taken from the system ahead, on huge pages where the system
// offers them.

namespace platform {

// Call first in main, before any thread is started. The main thread's heap
// grows by 60 MB at once and keeps what is freed at its top up to 128 MB;
// that first part is mapped with huge pages where the system has them: a
// page touched for the first time costs a step of the system each, which
// for small pages (on virtual machines above all) costs more than the data
// written into them. Requests from 128 KB on are mapped on their own and
// given back whole when freed. Where the heap cannot grow in one piece,
// nothing more is done.
void GrowHeapAhead();

}  // namespace platform
