#pragma once

class QThreadPool;

namespace tolvane::platform {

// The pool every background task of ours runs on. Qt's raster engine splits
// large fills and smooth scales over the global pool and waits for the parts
// on the painting thread, so a paint on the GUI thread would queue behind our
// reads, decodes and renders if they ran there too. Qt keeps a scale whole
// only on the global pool's own threads, so one inside our tasks is still
// split there: a paint can wait behind its slices, never behind whole tasks.
QThreadPool *workerPool();

} // namespace tolvane::platform
