#pragma once
// Registers the builders of every scene of the game: "Boot" (the start-up scene the engine
// opens), "GLOBAL", "Title", "Intro", "Map", "Level" and "Ending", and the development scenes
// "sound_test" and "input_test".
namespace engine {
class Scene;
}

void RegisterGameScenes();

void BuildBootScene(engine::Scene& scene);
void BuildGlobalScene(engine::Scene& scene);
void BuildTitleScene(engine::Scene& scene);
void BuildIntroScene(engine::Scene& scene);
void BuildMapScene(engine::Scene& scene);
void BuildLevelScene(engine::Scene& scene);
void BuildEndingScene(engine::Scene& scene);
// Development: every sound event and track on a button ("sound_test").
void BuildSoundTestScene(engine::Scene& scene);
// Development: every action, stick, trigger and the device mode live, with a menu and the touch
// controls ("input_test").
void BuildInputTestScene(engine::Scene& scene);
