#pragma once
// The player state index: the number in a player form's `state` names the
// state script it runs. Each form numbers its scripts from its own base, in
// the order Entrance, Normal, (Guard), Charge, Ki, Attack1-4, Kick1-3,
// Damage, Damage1, Dead, (Dodge).
#include <array>
#include <optional>

namespace sky::core {

enum class PlayerState {
  Entrance, Normal, Guard, Charge, Ki, Attack1, Attack2, Attack3, Attack4,
  Kick1, Kick2, Kick3, Damage, Damage1, Dead, Dodge, Count
};

class PlayerStates {
 public:
  static constexpr int kNone = -1;
  // Entrance at `entrance` and the others after it in script order.
  static constexpr PlayerStates sequence(int entrance, bool guard = false, bool dodge = false) {
    PlayerStates s;
    int next = entrance;
    for (int i = 0; i < static_cast<int>(PlayerState::Count); ++i) {
      auto st = static_cast<PlayerState>(i);
      if ((st == PlayerState::Guard && !guard) || (st == PlayerState::Dodge && !dodge)) continue;
      s.index_[i] = next++;
    }
    return s;
  }
  constexpr int operator[](PlayerState s) const { return index_[static_cast<int>(s)]; }
  constexpr std::optional<PlayerState> stateOf(int index) const {
    for (int i = 0; i < static_cast<int>(PlayerState::Count); ++i)
      if (index_[i] == index && index != kNone) return static_cast<PlayerState>(i);
    return std::nullopt;
  }

 private:
  constexpr PlayerStates() { index_.fill(kNone); }
  std::array<int, static_cast<int>(PlayerState::Count)> index_{};
};

}  // namespace sky::core
