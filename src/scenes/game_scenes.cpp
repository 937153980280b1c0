/*
 * Ties each scene name to the function that fills that scene, so that the scene manager can build
 * it by name. The names are plain strings: one changed here must change wherever that scene is
 * opened.
 */
#include "scenes/game_scenes.h"

#include "engine/scene.h"

void RegisterGameScenes() {
  engine::SceneManager::RegisterBuilder("Boot", BuildBootScene);
  engine::SceneManager::RegisterBuilder("GLOBAL", BuildGlobalScene);
  engine::SceneManager::RegisterBuilder("Title", BuildTitleScene);
  engine::SceneManager::RegisterBuilder("Intro", BuildIntroScene);
  engine::SceneManager::RegisterBuilder("Map", BuildMapScene);
  engine::SceneManager::RegisterBuilder("Level", BuildLevelScene);
  engine::SceneManager::RegisterBuilder("Ending", BuildEndingScene);
  engine::SceneManager::RegisterBuilder("sound_test", BuildSoundTestScene);
  engine::SceneManager::RegisterBuilder("motion_test", BuildMotionTestScene);
  engine::SceneManager::RegisterBuilder("input_test", BuildInputTestScene);
}
