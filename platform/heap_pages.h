#pragma once
// The heap of a program that makes many small things at its start (veri's
// lab numbers) taken from the system in one large step, on huge pages where
// the system offers them.

namespace platform {

// Call first in main, before any thread is started. The heap then grows by
// 64 MB at a time and keeps what is freed at its top up to twice that; its
// first step is mapped with huge pages where the system has them: a page
// touched for the first time costs a step of the system each, which for
// small pages (on virtual machines above all) costs more than the data
// written into them. Where the heap cannot grow in one piece, nothing more
// is done.
void GrowHeapAhead();

}  // namespace platform
