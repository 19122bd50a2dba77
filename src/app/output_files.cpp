/*
 * Passes the trace, recording and screenshots to PartFiles. With an empty path the trace or
 * recording holds no file, and its calls do nothing. The caller must call finish after a good run,
 * since the files are committed only there.
 */
#include "output_files.h"

#include "engine/trace.h"
#include "platform/sdl/png_file.h"

#include "engine/message_text.h"

namespace sky::app {

TraceOutput::TraceOutput(const Options& o) : only_(o.traceObjects.begin(), o.traceObjects.end()) {
  if (!o.traceFile.empty()) file_.emplace(o.traceFile, "trace");
}

void TraceOutput::write(const World& world, long step) {
  if (file_) file_->write(TraceWriter::line(world, step, only_) + '\n');
}

void TraceOutput::finish() {
  if (file_) file_->commit();
}

RecordingOutput::RecordingOutput(const std::string& path, const std::string& room, std::uint64_t seed) {
  if (path.empty()) return;
  file_.emplace(path, "recording");
  file_->write(InputRecorder::headLines(room, seed));
}

void RecordingOutput::record(long step, const RawEvent& e) {
  if (file_) file_->write(InputRecorder::line(step, e));
}

void RecordingOutput::finish() {
  if (file_) file_->commit();
}

void ScreenshotOutput::save(SDL_Surface* picture, const std::string& path) {
  std::string why;
  // Encoded before a PartFile is added, so a failed encoding leaves no entry for finish to commit.
  const std::string png = sdl::encodePng(picture, why);
  if (png.empty()) throw OutputError(echoed(path) + ": cannot write the screenshot (" + why + ")");
  PartFile& file = pictures_.emplace_back(path, "screenshot");
  file.write(png);
  file.close();
}

void ScreenshotOutput::finish() {
  // Commits follow the order of saving, so if one throws, the later pictures are not committed.
  for (PartFile& p : pictures_) p.commit();
}

}  // namespace sky::app
