/*
 * Opens the trace file and sets a writer on it, limited to the chosen objects; with no file named,
 * neither is made.
 */
#include <set>

#include "run_modes.h"

namespace sky::app {

TraceOutput::TraceOutput(const Options& o) {
  if (o.traceFile.empty()) return;
  file_.open(o.traceFile);
  if (!file_) throw StartupError(o.traceFile + ": cannot write the trace file");
  writer_ = std::make_unique<TraceWriter>(file_);
  writer_->limitTo(std::set<std::string>(o.traceObjects.begin(), o.traceObjects.end()));
}

}  // namespace sky::app
