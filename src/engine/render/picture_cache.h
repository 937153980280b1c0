#pragma once
// On SDL's software renderer most of a frame's pixel work redraws what did not move: the sky,
// the ground, the grid's board, panels and labels. The draw list is walked in order as always;
// each item's fingerprint is compared with the last frames'. Once a run of items from the start
// of the list has stayed the same for a few frames, the picture after it is kept in a texture;
// later frames whose list starts with those very items begin with one copy of it and draw only
// the rest. The order is never changed: only a prefix is ever cached, and a change anywhere in
// it sends the frame back to a full draw.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PictureCache {
 public:
  // Frames an item must have stayed the same before the cache takes it in: things that change
  // every frame or two (bars, animations) are left to the normal draw.
  static constexpr int kStableFrames = 3;
  // Not worth a snapshot below this many items.
  static constexpr size_t kMinItems = 2;

  PictureCache(SDL_Renderer* renderer, SDL_Texture* picture, int width, int height);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  enum class Step {
    Draw,     // draw the item
    Skip,     // the item is in the cached picture already
    Restart,  // a cached item changed: the frame must be drawn again without the cache
  };

  // Starts a walk of the draw list (the picture is the current render target).
  void Begin();
  // Item `hash` comes next. `flush` is called before the cache copies from or to the picture, so
  // the draws batched so far land first.
  Step Next(uint64_t hash, void (*flush)(void*), void* context);
  // The walk is over; false when it must be drawn again (the list got shorter than the cache).
  bool End(void (*flush)(void*), void* context);
  // Forgets the cached picture (its texture's contents were lost, or the way of drawing changed).
  void Invalidate();

  bool valid() const { return _valid; }
  size_t cachedItems() const { return _valid ? _hashes.size() : 0; }
  // Items the last walk took from the cached picture.
  size_t restoredItems() const { return _restoredItems; }
  int snapshots() const { return _snapshots; }
  int restores() const { return _restores; }

 private:
  bool Snapshot(size_t items);
  void Restore();

  SDL_Renderer* _renderer;
  SDL_Texture* _picture;
  SDL_Texture* _texture = nullptr;
  int _width, _height;
  bool _failed = false;

  bool _valid = false;
  std::vector<uint64_t> _hashes;  // the items the cached picture holds

  std::vector<uint64_t> _frame, _last;  // this walk's fingerprints, the last complete walk's
  std::vector<uint8_t> _sameFor;        // frames each item of the last walk had stayed the same
  bool _skipping = false;
  bool _snapshotTaken = false;
  bool _sameSoFar = true;    // every item so far as in the last walk
  bool _stableSoFar = true;  // every item so far the same for kStableFrames frames
  size_t _restoredItems = 0;
  int _snapshots = 0, _restores = 0;
};

}  // namespace engine
