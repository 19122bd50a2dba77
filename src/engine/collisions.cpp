// The collision phase (touching pairs, both handlers) and the collision
// probes game code asks: place, point and distance.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "world.h"

namespace sky {

// Fills out with each touching pair once, the lower order_ as a, sorted by a's order_ and then
// b's. Only instances whose type lists something in collides start a search, and listOf builds the
// sorted list of an object the first time one of them asks for it.
void World::collectPairs(std::vector<Pair>& out) {
  out.clear();
  struct Entry {
    Box box;
    Instance* inst;
  };
  std::unordered_map<ObjectId, std::vector<Entry>> lists;
  std::unordered_map<ObjectId, double> widest;
  std::vector<Instance*> handlers;
  for (const auto& p : list_) {
    Instance* i = p.get();
    if (!i->isActive()) continue;
    if (!i->type().collides.empty()) handlers.push_back(i);
  }
  if (handlers.empty()) return;
  auto listOf = [&](ObjectId obj) -> std::vector<Entry>& {
    auto it = lists.find(obj);
    if (it != lists.end()) return it->second;
    auto& l = lists[obj];
    double w = 0;
    for (const auto& p : list_) {
      Instance* i = p.get();
      if (i->object() != obj || !i->isActive()) continue;
      Box b = i->bbox();
      if (b.empty()) continue;
      l.push_back({b, i});
      w = std::max(w, b.width());
    }
    std::sort(l.begin(), l.end(), [](const Entry& a, const Entry& b) {
      return a.box.left < b.box.left || (a.box.left == b.box.left && a.inst->order_ < b.inst->order_);
    });
    widest[obj] = w;
    return l;
  };
  for (Instance* a : handlers) {
    Box ab = a->bbox();
    if (ab.empty()) continue;
    for (ObjectId obj : a->type().collides) {
      auto& l = listOf(obj);
      // An entry reaching past ab.left cannot start further left than the widest box of its
      // object. With ab.left 100 and a widest box of 32, the search starts at 68. listOf must run
      // first, since it fills widest.
      double from = ab.left - widest[obj];
      auto it = std::lower_bound(l.begin(), l.end(), from,
                                 [](const Entry& e, double v) { return e.box.left < v; });
      for (; it != l.end() && it->box.left < ab.right; ++it) {
        Instance* b = it->inst;
        if (b == a || !overlaps(ab, it->box)) continue;
        out.push_back(a->order_ < b->order_ ? Pair{a, b} : Pair{b, a});
      }
    }
  }
  std::sort(out.begin(), out.end(), [](const Pair& p, const Pair& q) {
    return p.a->order_ != q.a->order_ ? p.a->order_ < q.a->order_ : p.b->order_ < q.b->order_;
  });
  // When both types list each other, the pair was found from both sides. Sorting has put the
  // copies next to each other, as unique needs.
  out.erase(std::unique(out.begin(), out.end(),
                        [](const Pair& p, const Pair& q) { return p.a == q.a && p.b == q.b; }),
            out.end());
}

// The pairs are fixed before the first handler runs, so an instance moved by a handler still meets
// those it touched at the start.
void World::runCollisions() {
  collectPairs(pairs_);
  for (const Pair& p : pairs_) {
    if (!p.a->isActive() || !p.b->isActive()) continue;
    // Both handlers run, whichever of them destroys an instance; but an instance
    // the first handler deactivated gets no further events.
    if (p.a->type().handles(p.b->object())) p.a->onCollision(*p.b);
    if (p.b->active_ && p.b->type().handles(p.a->object())) p.b->onCollision(*p.a);
  }
}

// --- collision probes ----------------------------------------------------------

bool World::placeMeeting(const Instance& self, double px, double py, ObjectId object) const {
  // Tests the box self would have at (px, py) without moving it. An empty box touches nothing.
  Box b = self.bboxAt(px, py);
  if (b.empty()) return false;
  for (const auto& p : list_)
    if (p.get() != &self && p->object() == object && p->isActive() && overlaps(b, p->bbox()))
      return true;
  return false;
}

bool World::positionMeeting(double px, double py, ObjectId object) const {
  for (const auto& p : list_)
    if (p->object() == object && p->isActive() && contains(p->bbox(), px, py)) return true;
  return false;
}

double World::distanceToObject(const Instance& self, ObjectId object) const {
  Box b = self.bbox();
  // Stays kNoDistance when no other active instance of the object exists.
  double best = kNoDistance;
  for (const auto& p : list_)
    if (p.get() != &self && p->object() == object && p->isActive())
      best = std::min(best, boxGap(b, p->bbox()));
  return best;
}

void World::moveTowards(Instance& self, double px, double py, double speed) const {
  double dx = px - self.x, dy = py - self.y;
  double d = std::hypot(dx, dy);
  // Already at the point there is no direction, and dividing by d would give NaN.
  if (d <= 0) {
    self.hspeed = self.vspeed = 0;
    return;
  }
  // Scales the offset to length speed: an offset of (3, 4) at speed 10 has d = 5 and gives (6, 8).
  self.hspeed = dx / d * speed;
  self.vspeed = dy / d * speed;
}

}  // namespace sky
