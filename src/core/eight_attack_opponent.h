#pragma once
// The eight-attack opponent: the shared Opponent with two targets. It chases
// the player form (Move) or the ally (its ally chase), turning to whichever
// of the two is the farther while both are near, strikes the one it chases
// with a chain of four blows whose last drops the heavy hitbox, and is
// thrown back by the ally's blows. Everything else (the volley, the charge,
// the beam, the clash, the teleport, its hurt and defeated states) is the
// pattern's, aimed at the player form. A stage's eight-attack opponent is
// this with its cast, its definition and its hit rows:
//
//   using Obrax = Defined<EightAttackOpponent, kCast, kObrax, kObraxHits>;
#include "eight_attack_def.h"
#include "opponent.h"
#include "pattern_hits.h"

namespace sky::core {

class EightAttackOpponent : public Opponent {
 public:
  EightAttackOpponent(const Cast& cast, const EightAttackDef& def, const DamageTable& hits);

  void onTimer(int index) override;
  const EightAttackDef& eightAttackDef() const { return eightAttack_; }
  // The ally in its ally chase and chain, the player form otherwise.
  Fighter* target() const override;
  bool onAlly() const;

 protected:
  void runState() override;
  void moveState() override;
  // Its chase of the ally: back to the player form when that is the farther
  // of the two near ones, the first blow once the ally is within reach.
  virtual void allyChaseState();
  void comboState(int blow) override;
  virtual void allyComboState(int blow);
  // The volley stops it whatever its energy, also in the step it runs out.
  void kiState() override;
  // A clash lasts as long as its beam: without one it returns to Move.
  void clashState() override;

  // Building blocks.
  // One step of a blow of a chain on `on` (nullptr: gone): `chain` its
  // states, `afterLast` where the last blow leads.
  void chainBlow(int blow, const Fighter* on, const int (&chain)[4], int afterLast);

 private:
  const EightAttackDef& eightAttack_;
};

// Its hit rows: the pattern's opponent rows, and the ally's blow, which
// throws it back (away from the player form) until its own recovery timer.
std::vector<HitRow> eightAttackRows(const OpponentHitsDef& def);
inline DamageTable eightAttackHits(const OpponentHitsDef& def) { return DamageTable(eightAttackRows(def)); }

// The player form's row for the heavy hitbox: no damage, Damage1 until 12
// steps after the last step of contact (the hitbox stays).
HitRow heavyHitboxRow(const PlayerFormDef& form);

}  // namespace sky::core
