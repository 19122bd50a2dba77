#pragma once
// Small helpers for fight tests: the stage-1 arena run headless, its two
// fighters, and a canvas that records the draw calls the tests look at.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/fighter.h"
#include "engine/canvas.h"
#include "support/game_harness.h"

namespace skyfight {

using sky::testing::GameHarness;

constexpr int kBannerSteps = 99;  // the start banner's Ready and Begin fades

// A draw call, with the target it went to (-1: the screen).
struct DrawCall {
  std::string kind;  // sprite rect text surface
  int target = -1;
  sky::SpriteDraw sprite{};
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  sky::Color color = 0;
  double alpha = 0;
  std::string text;
  sky::HAlign halign = sky::HAlign::Left;
  sky::VAlign valign = sky::VAlign::Top;
};

class DrawLog : public sky::NullCanvas {
 public:
  std::vector<DrawCall> calls;
  int target = -1;

  void beginFrame(int, int, sky::Color) override { calls.push_back({.kind = "begin"}); }
  void setTarget(int id) override { target = id; }
  void sprite(const sky::SpriteDraw& d) override {
    calls.push_back({.kind = "sprite", .target = target, .sprite = d});
  }
  void rect(double x1, double y1, double x2, double y2, sky::Color c, double alpha, bool) override {
    calls.push_back({.kind = "rect", .target = target, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
                     .color = c, .alpha = alpha});
  }
  void text(double x, double y, const std::string& t, sky::FontId, sky::Color c, double alpha,
            sky::HAlign h, sky::VAlign v) override {
    calls.push_back({.kind = "text", .target = target, .x1 = x, .y1 = y, .color = c, .alpha = alpha,
                     .text = t, .halign = h, .valign = v});
  }
  void drawSurface(int id, double x, double y, double alpha) override {
    calls.push_back({.kind = "surface", .target = id, .x1 = x, .y1 = y, .alpha = alpha});
  }
  // Calls of one kind since the last frame began.
  std::vector<DrawCall> inFrame(const std::string& kind) const {
    std::vector<DrawCall> out;
    for (const auto& c : calls) {
      if (c.kind == "begin") out.clear();
      if (c.kind == kind) out.push_back(c);
    }
    return out;
  }
  // Calls of one kind drawn into an off-screen surface.
  std::vector<DrawCall> offScreen(const std::string& kind) const {
    std::vector<DrawCall> out;
    for (const auto& c : calls)
      if (c.kind == kind && c.target >= 0) out.push_back(c);
    return out;
  }
};

class StageOneFight : public ::testing::Test {
 protected:
  StageOneFight() : h("StageVesk1") {}

  // The fighters, active or not (the pause overlay deactivates them).
  sky::core::Fighter& player() { return fighter("sPersonaje"); }
  sky::core::Fighter& opponent() { return fighter("sPrueba"); }
  sky::core::Fighter& fighter(const std::string& object) {
    for (sky::Instance* i : h.world().instances())
      if (i->objectName() == object) return static_cast<sky::core::Fighter&>(*i);
    throw std::runtime_error("no " + object + " in the room");
  }
  // Runs the start banner out: the fighters are in Normal and Move.
  void startFight() { h.step(kBannerSteps); }
  // The game asked for the room (it is logged as missing while no such room is built).
  bool asked(const std::string& room) const {
    return h.sawEvent("room " + room) || h.sawEvent("missing_room " + room);
  }
  void press(int code) { h.down(code); h.step(); }
  void release(int code) { h.up(code); h.step(); }

  GameHarness h;
};

}  // namespace skyfight
