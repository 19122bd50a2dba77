// Input scripts from anywhere: the reader either refuses the text with a
// ScriptError or gives events that the recorder writes back to the same script.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/input_script.h"

namespace {

// The same to the game: a release's position is never used (nor written).
bool sameEvent(const sky::RawEvent& a, const sky::RawEvent& b) {
  const bool placed = a.kind != sky::RawKind::TouchUp;
  return a.kind == b.kind && a.code == b.code && a.touch == b.touch &&
         (!placed || (a.x == b.x && a.y == b.y));
}

// What the recorder writes for `script`, read again, holds the same events.
void checkRoundTrip(const sky::InputScript& script) {
  std::ostringstream text;
  sky::InputRecorder recorder(text);
  if (script.room() && script.seed()) recorder.head(*script.room(), *script.seed());
  for (const auto& [step, events] : script.events())
    for (const sky::RawEvent& e : events) recorder.record(step, e);
  const sky::InputScript back = sky::InputScript::parse(text.str(), "recorded");
  if (script.room() && script.seed() && (back.room() != script.room() || back.seed() != script.seed()))
    std::abort();
  if (back.events().size() != script.events().size()) std::abort();
  for (const auto& [step, events] : script.events()) {
    const auto& again = back.events().at(step);
    if (again.size() != events.size()) std::abort();
    for (std::size_t i = 0; i < events.size(); ++i)
      if (!sameEvent(events[i], again[i])) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const sky::InputScript script = sky::InputScript::parse(text, "fuzz.txt");
    for (const auto& [step, events] : script.events())
      if (step < 0 || step > sky::InputScript::kMaxStep) std::abort();
    checkRoundTrip(script);
  } catch (const sky::ScriptError&) {
    // A refused script is a fine answer; a crash or an undefined operation is not.
  }
  return 0;
}
