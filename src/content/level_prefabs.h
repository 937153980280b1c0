#pragma once
// The level scene's supplier of the level screen: the object template of the whole screen (grid,
// monster boxes, HUD, pause and win views) and the camera that draws it. The level state makes
// one instance per level load and destroys it at unload.
#include <functional>
#include <string_view>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/scene.h"

class LevelPrefabs : public engine::Component {
 public:
  engine::Handle<engine::Camera> levelCamera;
  engine::Template rootPrefab;
  // A monster's template by the id a level record names ("slime"): scene data, supplied by the
  // level scene, so the records stay plain text.
  std::function<engine::Template(std::string_view id)> monsterTemplate;

  // The registered instance (the last one created), or nullptr.
  static LevelPrefabs* Get() { return _instance.get(); }

  // A new instance of rootPrefab in this object's scene; every direct child of it that carries a
  // canvas is drawn with levelCamera.
  engine::GameObject* InstantiateMainPrefab();

 protected:
  void Awake() override { _instance = this; }

 private:
  static inline engine::Handle<LevelPrefabs> _instance;
};
