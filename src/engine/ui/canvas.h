#pragma once
// Screen-space UI: a root canvas covers the whole picture; its rect transform tree lays out the
// UI in canvas units (canvas unit × scale factor = screen pixel). UI world positions are screen
// pixels, origin bottom-left.
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace engine {

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  Camera* worldCamera() const { return _worldCamera.get(); }
  void SetWorldCamera(Camera* camera);
  // Root canvases draw in increasing sorting order, above the world.
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float ppu) { _referencePixelsPerUnit = ppu; }

  // Canvas units → screen pixels; set by a CanvasScaler on the same object (1 without one).
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  // Size of the root canvas in canvas units.
  Vec2 size() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas();

  // Lays the root canvas over the whole picture (called when it is enabled and when the
  // picture changes size).
  void LayoutToScreen();

  static void GetRootCanvases(std::vector<Canvas*>& out);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> _worldCamera;
  int _sortingOrder = 0;
  float _referencePixelsPerUnit = 100;
  float _scaleFactor = 1;
};

// Chooses the canvas scale factor from the picture size.
class CanvasScaler : public Component {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  Vec2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vec2 resolution);
  ScreenMatchMode screenMatchMode() const { return _mode; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  float matchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);

  static float ComputeScaleFactor(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match);
  void Apply();

 protected:
  void OnEnable() override { Apply(); }

 private:
  Vec2 _referenceResolution{1920, 1080};
  ScreenMatchMode _mode = ScreenMatchMode::Expand;
  float _match = 0;
};

// Opacity group: multiplies the alpha of everything below it and can make it non-interactive.
class CanvasGroup : public Component {
 public:
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

  // Product of the enabled groups' alphas from `object` up (stopping after a group that ignores
  // its parents).
  static float EffectiveAlpha(const GameObject& object);
  // False when an enabled group on the way up is not interactable.
  static bool IsInteractable(const GameObject& object);
  // False when an enabled group on the way up does not block raycasts.
  static bool BlocksRaycasts(const GameObject& object);

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
