// Things a counting tool deals with one per move (pimples, stray hairs), each with a done flag,
// and the pulsing rings that mark what is still to do while such a tool is in the hand.
#pragma once
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace wedding {

class TargetSet {
 public:
  void assign(std::vector<eng::Sprite*> nodes);
  // The first target still to do whose position lies in `area` is done from now on; its index,
  // or -1 when there is none.
  int takeFirstIn(const eng::Rect& area);
  bool isDone(size_t i) const { return done[i]; }
  bool allDone() const;
  size_t size() const { return targets.size(); }
  eng::Sprite* operator[](size_t i) const { return targets[i]; }
  const std::vector<eng::Sprite*>& nodes() const { return targets; }

 private:
  std::vector<eng::Sprite*> targets;
  std::vector<bool> done;
};

// Pieces a placing tool hands out from its tray (lemon slices on a plate) and the spots they go
// to (the eyes), one piece per spot, with which are placed.
struct PlaceSet {
  std::vector<eng::Sprite*> pieces, spots;  // spots are hidden until their piece lands
  std::vector<bool> pieceUsed, spotFilled;
  size_t inHand = 0;  // the piece taken up last
  void assign(std::vector<eng::Sprite*> onTray, std::vector<eng::Sprite*> at);
  bool allPlaced() const;
};

struct RingLook {
  std::string picture;
  eng::Color3B colour;
  int z = 0;
  // The rings pulse for ever: to `smallScale`, then to `bigScale`, each over `pulseSeconds`.
  float pulseSeconds = 0.7f, smallScale = 0.3f, bigScale = 0.4f;
};

class Rings {
 public:
  // `count` hidden rings called "ring", the first ones on `points`, the rest parked.
  void create(eng::Node* parent, size_t count, const std::vector<eng::Vec2>& points,
              const RingLook& look);
  // Ring i over target i for every target still to do.
  void showFor(const TargetSet& targets);
  void hideAll();
  // Rings from `first` on move onto `nodes`, one each, in `colour` when given.
  void moveOnto(const std::vector<eng::Sprite*>& nodes, size_t first = 0,
                const eng::Color3B* colour = nullptr);
  eng::Sprite* operator[](size_t i) const { return rings[i]; }

 private:
  std::vector<eng::Sprite*> rings;
};

}  // namespace wedding
