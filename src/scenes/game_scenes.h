#pragma once
// Registers the builders of every scene of the game: "Boot" (the start-up scene the engine
// opens), "GLOBAL", "Title", "Intro", "Map", "Level" and "Ending", and the developer scene "InputTest".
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
// Development builds only, through the "config" resource (scene:input_test).
void BuildInputTestScene(engine::Scene& scene);
