#pragma once
// A canvas in front of another that lets through only the frames asked for:
// while it is shut, screen drawing goes nowhere and costs nothing, while
// surfaces (their ids, their contents, drawing into them) and room changes
// still reach the canvas behind, so a later frame shows what it should. The
// game's draw handlers run the same either way.
#include "canvas_filter.h"

namespace sky {

class CanvasGate : public CanvasFilter {
 public:
  explicit CanvasGate(Canvas& inner) : CanvasFilter(inner) {}
  void setOpen(bool open) { open_ = open; }
  bool isOpen() const { return open_; }

 private:
  bool passesFrame() const override { return open_; }
  // Drawing reaches the canvas behind: in an open frame, or into a surface.
  bool passesDrawing() const override { return open_ || target() >= 0; }

  bool open_ = true;
};

}  // namespace sky
