// The effects as the events play them, and the shipped templates they are built from.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "presentation/anim_alpha.h"
#include "presentation/anim_inventory.h"
#include "presentation/fx_freeze.h"
#include "presentation/fx_hit_player.h"
#include "presentation/fx_manager.h"
#include "presentation/fx_sprite.h"

namespace {

// Sets up an effects manager over a small in-memory record. The log capture and the engine come
// first so that they exist when the record is parsed and the objects are created.
class FeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _fxObject.transform().SetIsRect(true);
    _fx.templates = &_templates;
  }
  // The names of the effects playing, in spawn order.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (int i = 0; i < _fxObject.childCount(); ++i) {
      // A destroyed effect can still be in the child list, so children marked for destruction are
      // left out.
      if (!_fxObject.child(i)->isDestroying()) names.push_back(_fxObject.child(i)->name());
    }
    return names;
  }

  engine::LogCapture _log;
  engine::Engine _engine;
  // Only the effects used by these tests, without frames, so that no image files are needed.
  FxTemplates _templates = FxTemplates::FromRecord(nlohmann::ordered_json::parse(R"({"templates": [
      {"id": "HitMiss", "frames": [], "size": 100, "lifetime": 0.5},
      {"id": "HitNormal", "frames": [], "size": 100, "lifetime": 0.5},
      {"id": "HitCritical", "frames": [], "size": 100, "lifetime": 0.5},
      {"id": "Freeze", "frames": [], "size": 100, "lifetime": 0.5}]})"),
                                                   "test");
  engine::GameObject& _fxObject = engine::CreateGameObject("Effects");
  FxManager& _fx = _fxObject.AddComponent<FxManager>();
};

// Both kinds of hit spawn an effect, but a miss must leave the flash untouched. The miss is sent
// first, so a flash that is playing later can only come from the critical hit.
TEST_F(FeedbackTest, APlayerHitSpawnsItsEffectAndOnlyALandedBlowFlashes) {
  engine::GameObject& hero = engine::CreateGameObject("Hero");
  hero.transform().SetIsRect(true);
  auto& flash = hero.AddComponent<AnimAlpha>();
  auto& hit = engine::CreateGameObject("Aim").AddComponent<FXHitPlayer>();
  hit.flash = &flash;
  // One frame passes before the first event, so the components have had their start.
  _engine.Tick(1.0f / 60);
  Zarn::EventDispatcher::global.Send(PlayerHitEvent(PlayerHitEvent::Feedback::Miss));
  // There is no tick between sending and checking: the dispatcher runs the handlers inside Send.
  EXPECT_EQ(Playing(), std::vector<std::string>{"HitMiss"});
  EXPECT_FALSE(flash.IsPlaying());
  Zarn::EventDispatcher::global.Send(PlayerHitEvent(PlayerHitEvent::Feedback::Critical));
  EXPECT_EQ(Playing(), (std::vector<std::string>{"HitMiss", "HitCritical"}));
  EXPECT_TRUE(flash.IsPlaying());
  // Effects remove themselves at the end of their life.
  for (int i = 0; i < 40; ++i) _engine.Tick(1.0f / 60);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(FeedbackTest, TheFreezeSheetFollowsTheEventAndTheInventoryBumpsOncePerLanding) {
  engine::GameObject& sheet = engine::CreateGameObject("Sheet");
  // Starts hidden, so that its later visibility can only come from the event.
  sheet.SetActive(false);
  auto& freeze = engine::CreateGameObject("Box").AddComponent<FXFreeze>();
  freeze.overlays.emplace_back(&sheet);
  auto& bump = engine::CreateGameObject("Inventory").AddComponent<AnimInventory>();
  bump.duration = 0.3f;
  _engine.Tick(1.0f / 60);
  Zarn::EventDispatcher::global.Send(FreezeMonsterEvent(true));
  EXPECT_TRUE(sheet.activeSelf());
  EXPECT_EQ(Playing(), std::vector<std::string>{"Freeze"});
  // The event's flag decides: false hides the sheet again.
  Zarn::EventDispatcher::global.Send(FreezeMonsterEvent(false));
  EXPECT_FALSE(sheet.activeSelf());

  Zarn::EventDispatcher::global.Send(GiveItemEvent(ItemID::Ice));
  EXPECT_TRUE(bump.IsPlaying());
  // 0.2 s of the 0.3 s have passed, so the bump is still running when the second item lands; a
  // restart would put its time back to 0.
  bump.Step(0.2f);
  Zarn::EventDispatcher::global.Send(GiveItemEvent(ItemID::Fire));
  EXPECT_NEAR(bump.Time(), 0.2f, 1e-5f) << "a bump already playing goes on";
}

// Reads the real resource, so an effect id added without a template, or a frame renamed on disk,
// fails here.
TEST(ShippedFxTemplatesTest, EveryEffectHasATemplateWhoseFramesExist) {
  engine::LogCapture log;
  const engine::JsonResource resource = engine::Resources::LoadJson(FxTemplates::RESOURCE_PATH);
  ASSERT_TRUE(resource.ok());
  const FxTemplates record = FxTemplates::FromRecord(resource.value, resource.file);
  // Walks the ids as the integers from 0 up to the count, which relies on the enum having no gaps.
  for (int i = 0; i < FX_ID_COUNT; ++i) {
    const FxTemplate* t = record.Find(static_cast<FxID>(i));
    ASSERT_NE(t, nullptr) << ToString(static_cast<FxID>(i));
    EXPECT_FALSE(t->frames.empty()) << ToString(t->id);
    for (const std::string& frame : t->frames) {
      // Frame names are stored without an extension; either of these two counts as found.
      EXPECT_TRUE(engine::Resources::Resolve(frame, {".json", ".png"})) << ToString(t->id) << ": " << frame;
    }
  }
  // Bad fields are replaced by defaults with a warning, so an empty log shows that no value was
  // quietly substituted.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(FxSpriteTest, SizesSnapToWholeEnlargementsOfTheArt) {
  // Without a sprite there is no pixel size to snap to, and the size passes through unchanged.
  EXPECT_EQ(FxSprite::SnappedSize({150, 150}, nullptr).x, 150);
  struct Case {
    float size, snapped;
  };
  auto image = std::make_shared<engine::Image>(32, 32, engine::Color::White());
  auto sprite = engine::Sprite::Create(image, {0, 0, 32, 32});
  // Sizes go to the nearest multiple of 32, but at least one: 150 / 32 = 4.69 becomes 5 * 32 =
  // 160, 100 becomes 3 * 32 = 96, and 10 would round to zero and is raised to 32.
  for (const Case& c : {Case{150, 160}, Case{100, 96}, Case{10, 32}, Case{260, 256}}) {
    EXPECT_FLOAT_EQ(FxSprite::SnappedSize({c.size, c.size}, sprite.get()).x, c.snapped) << c.size;
  }
}

}  // namespace
