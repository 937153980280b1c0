#pragma once
// One monster of the current level: its life and its attack timer. `slot` is the enemy box slot
// it was created in (its model, root, attack animation and coin spot live there); the monster
// keeps it when monsters change places, while its index in the fight's list is its place
// (0 = in front, the one that takes damage first).

class MonsterInstance {
 public:
  MonsterInstance(int slot_, int maxLife_, float attackPeriod_)
      : slot(slot_), maxLife(maxLife_), currentLife(maxLife_), attackPeriod(attackPeriod_) {}

  int slot = 0;
  int maxLife = 0;
  int currentLife = 0;
  float attackPeriod = 0;

  bool IsDead() const { return currentLife <= 0; }
  float LifeRatio() const { return maxLife > 0 ? static_cast<float>(currentLife) / static_cast<float>(maxLife) : 0; }
  float AttackRatio() const { return IsDead() || attackPeriod <= 0 ? 0 : _attackTimer / attackPeriod; }
  float attackTimer() const { return _attackTimer; }
  // Adds dt (possibly negative) while alive, kept within 0 … period.
  void Update(float dt) {
    if (IsDead()) return;
    float t = _attackTimer + dt;
    _attackTimer = t < 0 ? 0 : (t > attackPeriod ? attackPeriod : t);
  }
  // A period of 0 never fills.
  bool ShouldAttack() const { return !IsDead() && attackPeriod > 0 && _attackTimer / attackPeriod >= 1; }
  void ResetAttack() { _attackTimer = 0; }

 private:
  float _attackTimer = 0;
};
