/*
 * Checks a registry that holds one object per type and fills the fields a client declares, and
 * singleton components that are read through their class. Objects are registered by reference, so
 * lookups are compared by address. Missing types, replacements and refused registrations show up
 * as log lines, which a LogCapture created before those calls counts. Tests that create game
 * objects construct an Engine first.
 */
#include "foundation/binder.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "foundation/singleton_behaviour.h"

namespace binder_test {
// Defined here in full, while the code behind the two functions below knows it only by
// declaration. Calling them shows that lookup and injection work for a type that is incomplete
// where they are compiled.
class Declared {
 public:
  virtual ~Declared() = default;
};
Declared* FindDeclared(const Binder& binder);
Declared* InjectDeclared(const Binder& binder);
}  // namespace binder_test

namespace {

using engine::LogLevel;

struct Model {
  int id = 0;
};
struct Service {
  // Makes Service polymorphic, so that typeid on a base reference yields the derived type.
  // Registration through `asBase` depends on this.
  virtual ~Service() = default;
};
struct Speaker : Service {};
struct Screen : Service {};
struct Panel : Service {};

namespace inner {
template <class T>
struct Wrapped {};
}  // namespace inner

TEST(BinderTest, ReplacementAndUnregistrationByIdentity) {
  engine::LogCapture log;
  Binder binder;
  Model first, second;
  binder.RegisterUnique(first);
  binder.RegisterUnique(second);
  EXPECT_EQ(log.Count(LogLevel::Warning, "A binding already exist for this type Model"), 1);
  EXPECT_EQ(binder.Find<Model>(), &second);

  // first has the registered type but is no longer the object stored, so the call only warns and
  // second stays.
  binder.UnregisterUnique(first);
  EXPECT_EQ(log.Count(LogLevel::Warning, "This object is not registered."), 1);
  EXPECT_EQ(binder.Find<Model>(), &second);

  binder.UnregisterUnique(second);
  EXPECT_EQ(binder.Find<Model>(), nullptr);
  binder.UnregisterUnique(second);
  EXPECT_EQ(log.Count(LogLevel::Warning, "This object is not registered."), 2);
  // One replacement warning and two failed removals; the successful calls log nothing.
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(BinderTest, KeyedByExactRunTimeType) {
  Binder binder;
  Speaker speaker;
  Service& asBase = speaker;
  binder.RegisterUnique(asBase);  // registered through a base reference
  EXPECT_EQ(binder.Find<Speaker>(), &speaker);
  EXPECT_EQ(binder.Find<Service>(), nullptr) << "no lookup by base class";
  binder.UnregisterUnique(asBase);
  EXPECT_EQ(binder.Find<Speaker>(), nullptr);
}

TEST(BinderTest, DestroyedEngineObjectsReadAsAbsent) {
  engine::Engine engine;
  struct Part : engine::Component {};
  Binder binder;
  engine::GameObject& o = engine::CreateGameObject("o");
  binder.RegisterUnique(o.AddComponent<Part>());
  EXPECT_NE(binder.Find<Part>(), nullptr);
  // Nothing unregisters the part. The lookup itself has to notice that its object is gone.
  engine::DestroyImmediate(&o);
  EXPECT_EQ(binder.Find<Part>(), nullptr);
}

TEST(BinderTest, LooksUpTypesKnownOnlyByDeclaration) {
  engine::LogCapture log;
  Binder binder;
  EXPECT_EQ(binder_test::InjectDeclared(binder), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Instance not found for type Declared."), 1);
  binder_test::Declared declared;
  binder.RegisterUnique(declared);
  EXPECT_EQ(binder_test::FindDeclared(binder), &declared);
  EXPECT_EQ(binder_test::InjectDeclared(binder), &declared);
}

TEST(BinderTest, TypeNamesHaveNoNamespacesOrTemplateArguments) {
  EXPECT_EQ(Binder::TypeName(typeid(Speaker)), "Speaker");
  EXPECT_EQ(Binder::TypeName(typeid(engine::GameObject)), "GameObject");
  EXPECT_EQ(Binder::TypeName(typeid(inner::Wrapped<engine::GameObject>)), "Wrapped");
  EXPECT_EQ(Binder::TypeName(typeid(int)), "int");
}

// Injects three fields; `untouched` is of a registered type but not declared.
struct Client : Injectable {
  Speaker* speaker = nullptr;
  Screen* screen = nullptr;
  Panel* panel = nullptr;
  Speaker* untouched = nullptr;
  void DeclareInjections(Injector& in) override {
    in.Inject(speaker);
    in.Inject(screen);
    in.Inject(panel);
  }
};
struct DerivedClient : Client {
  // A handle can be injected in the same way as the raw pointers above.
  engine::Handle<engine::GameObject> object;
  void DeclareInjections(Injector& in) override {
    // Without this call only `object` would be declared, and the inherited fields would be skipped
    // without an error.
    Client::DeclareInjections(in);
    in.Inject(object);
  }
};

TEST(BinderTest, InjectAllFillsDeclaredFieldsAndReportsMissingOnes) {
  engine::LogCapture log;
  Binder binder;
  Speaker speaker;
  Panel panel;
  binder.RegisterUnique(speaker);
  binder.RegisterUnique(panel);

  Client client;
  Screen previous;
  // Set beforehand, because a null field could not show whether a failed lookup leaves the value
  // alone or clears it.
  client.screen = &previous;
  binder.InjectAll(client);
  EXPECT_EQ(client.speaker, &speaker);
  EXPECT_EQ(client.screen, &previous) << "a missing type leaves the field as it was";
  EXPECT_EQ(client.panel, &panel);
  EXPECT_EQ(client.untouched, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Instance not found for type Screen."), 1);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(BinderTest, InjectAllUsesTheRunTimeTypesDeclarations) {
  engine::Engine engine;
  engine::LogCapture log;
  Binder binder;
  Speaker speaker;
  engine::GameObject& o = engine::CreateGameObject("o");
  binder.RegisterUnique(speaker);
  binder.RegisterUnique(o);
  DerivedClient derived;
  Client& client = derived;
  // Passed as a Client, yet `object` is filled as well, because the virtual DeclareInjections of
  // DerivedClient is the one that runs.
  binder.InjectAll(client);
  EXPECT_EQ(derived.speaker, &speaker);
  EXPECT_EQ(derived.object.get(), &o);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);  // Screen and Panel

  Model model;  // declares nothing: left alone, silently
  binder.InjectAll(model);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

class Jukebox : public Zarn::SingletonBehaviour<Jukebox> {
 public:
  bool setUp = false;

 protected:
  void Awake() override {
    // Register returns false when another instance already holds the place, and the rest of the
    // set-up must then be skipped.
    if (!Register()) return;
    setUp = true;
  }
};

// Registers only when first enabled.
class LateJukebox : public Zarn::SingletonBehaviour<LateJukebox> {
 protected:
  void Awake() override {}
};

TEST(SingletonBehaviourTest, SecondInstanceFailsAndStopsItsCreation) {
  engine::Engine engine;
  engine::LogCapture log;
  auto& first = engine::CreateGameObject("a").AddComponent<Jukebox>();
  auto& second = engine::CreateGameObject("b").AddComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Get(), &first);
  EXPECT_TRUE(first.setUp);
  EXPECT_FALSE(second.setUp);
  EXPECT_EQ(log.Count(LogLevel::Error, "A singleton is already registered."), 1);
}

TEST(SingletonBehaviourTest, RegistersWhenEnabledIfCreationDidNot) {
  engine::Engine engine;
  engine::GameObject& o = engine::CreateGameObject("o");
  // Made inactive before the component is added, so that adding it does not enable it yet and Get
  // stays null until SetActive(true).
  o.SetActive(false);
  auto& late = o.AddComponent<LateJukebox>();
  EXPECT_EQ(LateJukebox::Get(), nullptr);
  o.SetActive(true);
  EXPECT_EQ(LateJukebox::Get(), &late);
}

TEST(SingletonBehaviourTest, QuitClearsEveryInstance) {
  engine::Engine engine;
  engine::CreateGameObject("a").AddComponent<Jukebox>();
  engine::CreateGameObject("b").AddComponent<LateJukebox>();
  // Without these checks the null results after Quit would also pass if nothing had ever
  // registered.
  ASSERT_NE(Jukebox::Get(), nullptr);
  ASSERT_NE(LateJukebox::Get(), nullptr);
  engine.Quit();
  EXPECT_EQ(Jukebox::Get(), nullptr);
  EXPECT_EQ(LateJukebox::Get(), nullptr);
}

TEST(SingletonBehaviourTest, DestroyedInstanceReadsNull) {
  engine::Engine engine;
  engine::GameObject& o = engine::CreateGameObject("a");
  o.AddComponent<Jukebox>();
  engine::DestroyImmediate(&o);
  EXPECT_EQ(Jukebox::Get(), nullptr);
  // Destroying the holder frees the place, so a later instance can register.
  auto& replacement = engine::CreateGameObject("b").AddComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Get(), &replacement);
}

}  // namespace
