#pragma once
// Registers the builders of every scene of the game: "Boot" (the start-up scene the engine
// opens), "GLOBAL", "Title", "Intro", "Map", "Level" and "Ending", and the development scenes
// "sound_test", "input_test" and "motion_test" (a development build's "config" opens one with
// "scene:<name>").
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
// Development: tweens, a timeline, a screen fade, a frame mesh and animators ("motion_test").
void BuildMotionTestScene(engine::Scene& scene);
// Development: every action, stick, trigger and the device mode live, with a menu and the touch
// controls ("input_test").
void BuildInputTestScene(engine::Scene& scene);
