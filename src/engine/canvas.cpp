/*
 * Tracks which surfaces are live by index; freed or dropped entries stay in the list as false, so
 * an id is never handed out twice.
 */
#include "canvas.h"

namespace sky {

int NullCanvas::createSurface(int w, int h) {
  if (w < 1 || h < 1 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) return -1;
  live_.push_back(true);
  return static_cast<int>(live_.size()) - 1;
}

bool NullCanvas::surfaceExists(int id) const {
  return id >= 0 && id < static_cast<int>(live_.size()) && live_[id];
}

void NullCanvas::freeSurface(int id) {
  if (surfaceExists(id)) live_[id] = false;
}

void NullCanvas::dropSurfaces() {
  // vector<bool> yields proxy objects, hence auto&&.
  for (auto&& l : live_) l = false;
}

int NullCanvas::liveSurfaces() const {
  int n = 0;
  for (bool l : live_) n += l;
  return n;
}

}  // namespace sky
