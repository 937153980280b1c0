#pragma once
// Registers the builders of every scene of the game: "Boot" (the start-up scene the engine
// opens), "GLOBAL", "Title", "Intro", "Map", "Level" and "Ending"; a development build adds its
// test scenes ("motion_test"), which the "config" resource can start with "scene:<name>".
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
void BuildMotionTestScene(engine::Scene& scene);
