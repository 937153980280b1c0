// Development scene "motion_test": every kind of motion on one screen, to look at in a window or
// in headless screenshots. Tweens (top left), a timeline that also dims the screen through the
// screen fade (top middle), a frame mesh rebuilt at a breathing width (top right), and animators
// cycling their states on a world sprite read from a JSON record and on a UI image built in code
// (bottom).
#include <memory>

#include "engine/animation/animator.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/border_mesh.h"
#include "presentation/mesh_render_layer.h"
#include "presentation/quad_fade.h"
#include "scenes/game_scenes.h"
#include "scenes/motion_test/animator_showcase.h"
#include "scenes/motion_test/border_showcase.h"
#include "scenes/motion_test/timeline_showcase.h"
#include "scenes/motion_test/tween_showcase.h"
#include "toolkit/ui_builder.h"

namespace {

using engine::Vec2;

// The anchor for the canvas samples: their coordinates are offsets from its middle, so {-620, 380}
// lies to the left and above.
constexpr Vec2 kCentre{0.5f, 0.5f};

ui::TextStyle Heading() {
  ui::TextStyle style;
  style.size = 40;
  style.color = ui::palette::Accent;
  style.face = engine::FontFace::Bold;
  return style;
}

ui::TextStyle Caption() {
  ui::TextStyle style;
  style.size = 28;
  style.color = ui::palette::Muted;
  return style;
}

// A box 620 wide fits the three columns centred at -620, 0 and 620: neighbouring labels meet at
// -310 and 310 without overlapping.
void AddLabel(engine::GameObject& canvas, Vec2 at, std::string_view text, const ui::TextStyle& style) {
  ui::AddText(canvas, "Label", ui::RectSpec::At(kCentre, at, {620, 56}), text, style);
}

// Adds the showcase first, then fills its handles as the sample objects are made. TweenShowcase
// works on nothing but these handles, so a new sample needs both an object here and an assignment.
void BuildTweens(engine::GameObject& canvas) {
  AddLabel(canvas, {-620, 380}, "Tweens (linear)", Heading());
  auto& showcase = canvas.AddComponent<TweenShowcase>();

  AddLabel(canvas, {-620, 300}, "Position", Caption());
  showcase.mover =
      &ui::AddImage(canvas, "Mover", ui::RectSpec::At(kCentre, {-820, 230}, {70, 70}), ui::palette::Paper).gameObject();
  AddLabel(canvas, {-620, 160}, "Scale", Caption());
  showcase.grower =
      &ui::AddImage(canvas, "Grower", ui::RectSpec::At(kCentre, {-620, 80}, {60, 60}), ui::palette::Paper).gameObject();
  AddLabel(canvas, {-620, 0}, "UIColor", Caption());
  // The painter is a bare rectangle without an image of its own; its three swatches are child
  // images, and the showcase gets the parent.
  engine::GameObject& painter = ui::CreateRect(canvas, "Painter", ui::RectSpec::At(kCentre, {-620, -70}, {300, 60}));
  for (int i = 0; i < 3; ++i) {
    // The swatches sit at x -100, 0 and 100 and start in colorA, which is where the first colour
    // leg, towards colorB, sets out from.
    ui::AddImage(painter, "Swatch", ui::RectSpec::At(kCentre, {-100.0f + 100.0f * static_cast<float>(i), 0}, {60, 60}),
                 showcase.colorA);
  }
  showcase.painter = &painter;
}

void BuildTimeline(engine::GameObject& canvas) {
  AddLabel(canvas, {0, 380}, "Timeline, screen fade", Heading());
  auto& showcase = canvas.AddComponent<TimelineShowcase>();
  for (size_t i = 0; i < showcase.lamps.size(); ++i) {
    // Five lamps 100 apart, from -200 to 200, are centred under the heading. The offset is worked
    // out for five: another array size needs a new starting x.
    const float x = -200.0f + 100.0f * static_cast<float>(i);
    showcase.lamps[i] = &ui::AddImage(canvas, "Lamp", ui::RectSpec::At(kCentre, {x, 270}, {64, 64}), showcase.lampOff);
  }
  // The times are written out by hand from LAMP_STEP and FADE_AT, so change this text together
  // with those constants.
  AddLabel(canvas, {0, 190}, "lamps every 0.4 s, dim at 3.0 s", Caption());
  showcase.clock = &ui::AddText(canvas, "Clock", ui::RectSpec::At(kCentre, {0, 140}, {560, 56}), "", Caption());
}

void BuildBorder(engine::Scene& scene, engine::GameObject& canvas) {
  AddLabel(canvas, {620, 380}, "Border mesh", Heading());
  AddLabel(canvas, {620, -40}, "frame rebuilt every frame", Caption());
  engine::GameObject& frame = scene.CreateGameObject("Frame");
  // Dividing by 108 turns canvas coordinates into world units: 620 becomes about 5.74, which puts
  // this world object below the heading at canvas x 620.
  frame.transform().SetLocalPosition({620.0f / 108, 150.0f / 108, 0});
  auto& renderer = frame.AddComponent<engine::MeshRenderer>();
  renderer.SetSprite(engine::SpriteLibrary::Get("Sprites/Samples/frame"));
  auto& outer = frame.AddComponent<BorderMesh>();
  outer.thickness = 0.35f;
  // The corners 2/6 and 4/6 mark off the middle third of the texture range in both directions.
  outer.uvInMin = {2.0f / 6, 2.0f / 6};
  outer.uvInMax = {4.0f / 6, 4.0f / 6};
  frame.AddComponent<MeshRenderLayer>().orderInLayer = 2;

  // A child of the frame, so the lining follows the frame's position. Its layer order, 1, is below
  // the frame's 2, so the outer border is drawn over it.
  engine::GameObject& lining = frame.CreateChild("Lining");
  lining.AddComponent<engine::MeshRenderer>().SetColor({0.31f, 0.64f, 0.88f, 1});
  auto& inner = lining.AddComponent<BorderMesh>();
  inner.isInnerBorder = true;
  inner.thickness = 0.12f;
  lining.AddComponent<MeshRenderLayer>().orderInLayer = 1;

  // The showcase is attached last because it needs both meshes, the frame's own and its child's.
  auto& showcase = frame.AddComponent<BorderShowcase>();
  showcase.outer = &outer;
  showcase.inner = &inner;
}

// The UI slime's states, built in code: the same frames, with a pulse of its alpha and a stretch.
std::shared_ptr<engine::AnimatorController> UiSlimeStates() {
  // The order of the names is the order of the frames; pulse and stretch below also pick frames 2
  // and 0 from this list by index.
  std::vector<engine::SpritePtr> frames;
  for (const char* name : {"Sprites/Samples/slime/idle_0", "Sprites/Samples/slime/idle_1",
                           "Sprites/Samples/slime/idle_2", "Sprites/Samples/slime/idle_3"}) {
    frames.push_back(engine::SpriteLibrary::Get(name));
  }
  auto idle = std::make_shared<engine::AnimationClip>("idle", true);
  idle->SpriteSequence("", frames, 6);
  auto pulse = std::make_shared<engine::AnimationClip>("pulse", false);
  // The alpha dips from 1 to 0.2 at 0.3 and is back at 1 at 0.6, so the clip ends as it began. The
  // single sprite key holds one frame throughout.
  pulse->Alpha("", {{0, 1}, {0.3f, 0.2f}, {0.6f, 1}}).Sprites("", {{0, frames[2]}});
  auto stretch = std::make_shared<engine::AnimationClip>("stretch", false);
  // The last key returns the scale to 1. Idle has no scale track, so a different final value would
  // not be put right by idle's own keys.
  stretch->Scale("", {{0, {1, 1, 1}}, {0.25f, {0.7f, 1.4f, 1}}, {0.5f, {1.3f, 0.8f, 1}}, {0.7f, {1, 1, 1}}})
      .Sprites("", {{0, frames[0]}});
  auto controller = std::make_shared<engine::AnimatorController>();
  // The state names are the strings that BuildAnimators lists in the UI showcase's cycle; rename
  // them in both places.
  controller->AddState("idle", idle).AddState("pulse", pulse, 1, "idle").AddState("stretch", stretch, 1, "idle");
  return controller;
}

// Sets up two animated slimes side by side, one in the world and one on the canvas, each with its
// own AnimatorShowcase and a state label on the canvas.
void BuildAnimators(engine::Scene& scene, engine::GameObject& canvas) {
  AddLabel(canvas, {0, -150}, "Animator", Heading());

  // World sprite: the states come from assets/Animations/Samples/slime.json. The animated object
  // sits at the origin of its spot, since its clips move it.
  AddLabel(canvas, {-420, -515}, "sprite renderer, JSON record", Caption());
  engine::GameObject& spot = scene.CreateGameObject("Slime Spot");
  // The same conversion by 108 as for the border frame: canvas x -420 becomes about -3.89, in line
  // with the captions at -420.
  spot.transform().SetLocalPosition({-420.0f / 108, -420.0f / 108, 0});
  spot.transform().SetLocalScale({2.5f, 2.5f, 1});
  engine::GameObject& slime = spot.CreateChild("Slime");
  slime.AddComponent<engine::SpriteRenderer>().SetSortingOrder(5);
  slime.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load("Animations/Samples/slime"));
  auto& worldShowcase = slime.AddComponent<AnimatorShowcase>();
  // These must be names of states in the JSON record loaded above.
  worldShowcase.cycle = {"hop", "hit"};
  worldShowcase.label =
      &ui::AddText(canvas, "State", ui::RectSpec::At(kCentre, {-420, -470}, {560, 56}), "", Caption());

  // UI image: states built in code.
  AddLabel(canvas, {420, -515}, "UI image, states in code", Caption());
  engine::UIImage& image =
      ui::AddImage(canvas, "UI Slime", ui::RectSpec::At(kCentre, {420, -320}, {200, 150}), engine::Color::White());
  image.SetRaycastTarget(false);
  image.gameObject().AddComponent<engine::Animator>().SetController(UiSlimeStates());
  auto& uiShowcase = image.gameObject().AddComponent<AnimatorShowcase>();
  uiShowcase.cycle = {"stretch", "pulse"};
  // Longer than the last key of stretch (0.7) and of pulse (0.6), which leaves room for idle
  // between the two.
  uiShowcase.period = 1.3f;
  uiShowcase.label = &ui::AddText(canvas, "State", ui::RectSpec::At(kCentre, {420, -470}, {560, 56}), "", Caption());
}

}  // namespace

// Lays out the title, then one builder per block. The border and animator builders also take the
// scene, since they create world objects outside the canvas.
void BuildMotionTestScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Motion Canvas", 10);
  ui::TextStyle title = Heading();
  title.size = 52;
  title.color = ui::palette::Paper;
  ui::AddText(canvas, "Title", ui::RectSpec::At(kCentre, {0, 480}, {1400, 70}), "Motion test", title);

  BuildTweens(canvas);
  BuildTimeline(canvas);
  BuildBorder(scene, canvas);
  BuildAnimators(scene, canvas);

  // The screen's fade quad, over this scene's UI and under the state transition's.
  engine::GameObject& fadeCanvas = ui::CreateCanvas(scene, "Screen Fade Canvas", 900);
  // Starts fully transparent and disabled, so the scene is not covered before a fade. It fills the
  // screen, so it must also stay out of pointer presses.
  engine::UIImage& cover = ui::AddImage(fadeCanvas, "Fade Quad", ui::RectSpec::Fill(), {0, 0, 0, 0});
  cover.SetRaycastTarget(false);
  // This disables the image, not its object, which stays active for the QuadFade added below.
  cover.SetEnabled(false);
  cover.gameObject().AddComponent<QuadFade>();
}
