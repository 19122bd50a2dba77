/*
 * Turns a world into one compact line of JSON. write() hands its stored filter to the static
 * line(), which combines the view, the chosen instances and the step's events. The json type used
 * here is the ordered one, so keys come out in the order they are inserted.
 */
#include "trace.h"

#include <nlohmann/json.hpp>

#include "world.h"

namespace sky {

namespace {
using json = nlohmann::ordered_json;

json viewJson(const World& w) {
  const View& v = w.view();
  // Stays null when nothing is followed or the followed object has no live instance; an inactive
  // one still counts here, though World::runFollow() passes over it.
  json follow = nullptr;
  if (v.followObject != kNoObject)
    for (Instance* i : w.instances())
      if (i->object() == v.followObject) {
        follow = i->objectName();
        break;
      }
  return {{"left", v.left}, {"top", v.top}, {"width", v.width}, {"height", v.height},
          {"follow", follow}};
}

json instanceJson(const World& w, const Instance& i) {
  json timers = json::object();
  // timer() gives -1 for an idle timer, so only running ones are listed.
  for (int t = 0; t < kTimerCount; ++t)
    if (i.timer(t) >= 0) timers[std::to_string(t)] = i.timer(t);
  VarList vars;
  i.describe(vars);
  json varsJson = json::object();
  for (const auto& [name, value] : vars.items()) varsJson[name] = value;
  return {{"object", i.objectName()}, {"id", i.id()}, {"x", i.x}, {"y", i.y},
          {"hspeed", i.hspeed}, {"vspeed", i.vspeed},
          {"sprite", w.assets().spriteName(i.sprite)}, {"frame", i.frame}, {"xscale", i.xscale},
          {"alpha", i.alpha}, {"visible", i.visible}, {"active", i.isActive()},
          {"timers", timers}, {"vars", varsJson}};
}
}  // namespace

std::string TraceWriter::line(const World& w, long step, const std::set<std::string>& only) {
  json inst = json::array();
  for (Instance* i : w.instances())
    if (only.empty() || only.count(i->objectName())) inst.push_back(instanceJson(w, *i));
  json out = {{"step", step}, {"room", w.roomName()}, {"view1", viewJson(w)},
              {"instances", inst}, {"events", w.events()}};
  return out.dump();
}

void TraceWriter::write(const World& w, long step) { out_ << line(w, step, only_) << '\n'; }

}  // namespace sky
