#pragma once
// A canvas in front of another that leaves out the sprite draws of a frame
// that can no longer change its picture. When the same run of sprite draws
// (the same, or draws the canvas behind places exactly alike: drawsAlike)
// comes again and again with nothing else between (a pile of trail segments
// laid on the same spot, step after step), each repetition does to the
// pixels it reaches what the one before did, so it is a fixed function of
// those pixels. Blending translucent pixels over themselves changes them at
// first, so every repetition is drawn and the pixels it can reach are read
// back after it; once a whole repetition has left them exactly as it found
// them, the next one would find the same pixels and leave them so too, and
// so would every one after it: those repetitions are held back and dropped.
// Only whole repetitions are dropped; one cut short by another draw is
// drawn. The picture is the same, pixel for pixel, as with every draw made.
//
// It watches the screen only, between beginFrame and endFrame, and only over
// a canvas that reads its pixels back (readTargetPixels); everything else
// passes straight on.
#include <cstdint>
#include <optional>
#include <vector>

#include "assets.h"
#include "canvas_filter.h"

namespace sky {

class RepeatedDraws : public CanvasFilter {
 public:
  // The longest run of draws watched for repeating.
  static constexpr int kLongestPeriod = 4;

  RepeatedDraws(const Assets& assets, Canvas& inner) : CanvasFilter(inner), assets_(assets) {}
  void setInner(Canvas& inner);
  // Off: every draw is passed on (for comparing pictures).
  void setActive(bool on);
  // Sprite draws dropped since the start.
  long dropped() const { return dropped_; }

  void beginFrame(int hudWidth, int hudHeight, Color backdrop) override;
  void endFrame() override;
  void setTransform(const Transform& t) override;
  void sprite(const SpriteDraw& d) override;

  // The target pixels a sprite draw on the screen can reach under `t`,
  // whatever its turn or mirroring (a little more, never less).
  static PixelRect reach(const SpriteInfo& sprite, const SpriteDraw& d, const Transform& t);

 private:
  // A run of draws seen repeating, from the end of a repetition on.
  struct Run {
    std::vector<SpriteDraw> period;
    std::size_t next = 0;  // the draw of the period that comes next
    bool settled = false;  // a whole repetition changed no pixel it reaches
    PixelRect reach;
    std::vector<std::uint32_t> pixels;  // what it reaches, after the last whole repetition
  };

  bool watching() const { return active_ && inFrame_ && target() < 0; }
  // Whatever else passes on comes after what is held back.
  void beforePassing() override { flush(); }
  // Draws what is held back of a repetition cut short and forgets the run.
  void flush();
  void drawHeld();
  void remember(const SpriteDraw& d);
  void startRun(std::size_t period);
  void repetitionDone();

  const Assets& assets_;
  bool active_ = true;
  bool inFrame_ = false;
  Transform transform_;
  std::vector<SpriteDraw> recent_;  // the draws since the last break, the last 2 x kLongestPeriod
  std::optional<Run> run_;
  std::vector<SpriteDraw> held_;  // of a settled run's repetition under way
  std::vector<std::uint32_t> readBack_;
  long dropped_ = 0;
};

}  // namespace sky
