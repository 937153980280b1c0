/*
 * Checks views that show and hide their children, pass a single focus among themselves and find
 * each other through a shared binder. Small view types write each hook call to a global log, so a
 * test can compare the exact order of visibility, interactability and event. The fixture supplies
 * an engine and a helper that builds a view with two children. The last tests cover registration,
 * injection at start and what remains after a view is destroyed.
 */
#include "presentation/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace {

using Calls = std::vector<std::string>;
// Shared by the hooks of all test views and cleared in SetUp, so a test sees only its own calls.
Calls g_calls;

// Distinct types, since the binder keeps one view per concrete type.
template <int N>
class TestView : public View {
 public:
  void OnSetInteractable(bool interactable) override {
    g_calls.push_back(engine::Format("V{0}.Interactable({1})", N, interactable ? 1 : 0));
  }
  void OnSetVisible(bool visible) override {
    // Reads the child's state during the hook, so the log shows whether the children were switched
    // before the hook ran.
    const bool childActive = gameObject().childCount() > 0 && gameObject().child(0)->activeSelf();
    g_calls.push_back(engine::Format("V{0}.Visible({1}) child {2}", N, visible ? 1 : 0, childActive ? 1 : 0));
  }
};
using ViewA = TestView<1>;
using ViewB = TestView<2>;
using ViewC = TestView<3>;

// Injects two views at start; ViewC is never created.
class Consumer : public View {
 public:
  ViewA* a = nullptr;
  ViewC* c = nullptr;
  ViewB* notDeclared = nullptr;
  // Only fields named here are filled; notDeclared stays null even though a ViewB exists.
  void DeclareInjections(Injector& in) override {
    in.Inject(a);
    in.Inject(c);
  }
};

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }

  // A view on an object with two children, active or not.
  template <class V>
  V& MakeView(bool childrenActive) {
    // The children must exist before the component is added, because a view takes its initial
    // visibility from them at creation.
    engine::GameObject& o = engine::CreateGameObject("view");
    for (const char* name : {"c0", "c1"}) o.CreateChild(name).SetActive(childrenActive);
    return o.AddComponent<V>();
  }

  engine::Engine engine;
};

TEST_F(ViewTest, HiddenAtCreationWhenNoChildIsActiveAndShownInOrder) {
  auto& view = MakeView<ViewA>(false);
  EXPECT_FALSE(view.IsVisible());
  std::vector<bool> raised;
  view.onSetVisible.Connect([&](bool visible) {
    raised.push_back(visible);
    g_calls.push_back("event");
  });

  view.SetVisible(true);
  EXPECT_TRUE(view.gameObject().child(0)->activeSelf());
  EXPECT_TRUE(view.gameObject().child(1)->activeSelf());
  EXPECT_TRUE(view.gameObject().activeSelf());
  // Showing a view also focuses it: children switch on first, then come the visible hook, the
  // interactable hook and finally the event.
  EXPECT_EQ(g_calls, (Calls{"V1.Visible(1) child 1", "V1.Interactable(1)", "event"}));
  EXPECT_TRUE(view.IsInteractable());
  EXPECT_EQ(View::focusedView, &view);

  view.SetVisible(false);
  EXPECT_FALSE(view.gameObject().child(0)->activeSelf());
  EXPECT_TRUE(view.gameObject().activeSelf()) << "the view's own object stays active";
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(ViewTest, SettingTheCurrentVisibilityDoesNothing) {
  auto& view = MakeView<ViewA>(true);
  ASSERT_TRUE(view.IsVisible()) << "visible when a child is active at creation";
  bool raised = false;
  view.onSetVisible.Connect([&](bool) { raised = true; });
  // Leaves the view visible but one child off, so a repeated SetVisible(true) that did any work
  // would switch the child back on.
  view.gameObject().child(1)->SetActive(false);

  view.SetVisible(true);
  EXPECT_FALSE(view.gameObject().child(1)->activeSelf());
  EXPECT_FALSE(raised);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(view.HasFocus()) << "no Enable";
}

TEST_F(ViewTest, FocusMovesFromTheOldViewBeforeTheNewOneBecomesInteractable) {
  auto& a = MakeView<ViewA>(true);
  auto& b = MakeView<ViewB>(true);
  a.Focus(true);
  g_calls.clear();
  b.Focus(true);
  // The old view is switched off first, so the two are never interactable at the same moment.
  EXPECT_EQ(g_calls, (Calls{"V1.Interactable(0)", "V2.Interactable(1)"}));
  EXPECT_FALSE(a.HasFocus());
  EXPECT_EQ(View::focusedView, &b);

  b.Focus(false);
  EXPECT_FALSE(b.IsInteractable());
  EXPECT_EQ(View::focusedView, &b) << "losing the focus does not clear the focused view";
}

TEST_F(ViewTest, HidingAFocusedViewWithoutParentKeepsItsFocus) {
  auto& view = MakeView<ViewA>(false);
  view.SetVisible(true);
  view.SetVisible(false);
  EXPECT_TRUE(view.HasFocus());
  EXPECT_EQ(View::focusedView, &view);
  // IsInteractable also requires visibility. The view's own flag is kept while it is hidden, so
  // showing it again is enough to restore input.
  EXPECT_FALSE(view.IsInteractable()) << "hidden";
  view.SetVisible(true);
  EXPECT_TRUE(view.IsInteractable()) << "it was interactable all along";
}

TEST_F(ViewTest, HidingAFocusedChildViewFocusesItsParent) {
  auto& parent = MakeView<ViewA>(true);
  auto& child = MakeView<ViewB>(false);
  // This link decides where the focus goes when the child is hidden; the parent has not been
  // focused before.
  parent.AddChild(&child);
  EXPECT_EQ(child.parent(), &parent);
  child.SetVisible(true);
  ASSERT_EQ(View::focusedView, &child);
  g_calls.clear();

  child.SetVisible(false);
  EXPECT_EQ(View::focusedView, &parent);
  EXPECT_TRUE(parent.IsInteractable());
  EXPECT_FALSE(child.HasFocus());
  // The child finishes its own hide and loses interactability before the parent gains it.
  EXPECT_EQ(g_calls, (Calls{"V2.Visible(0) child 0", "V2.Interactable(0)", "V1.Interactable(1)"}));
}

TEST_F(ViewTest, LinksToADestroyedParentOrChildReadNull) {
  ViewA& parent = MakeView<ViewA>(false);
  ViewB& child = MakeView<ViewB>(false);
  ViewC& other = MakeView<ViewC>(false);
  parent.AddChild(&child);
  parent.AddChild(&other);
  child.SetVisible(true);
  ASSERT_TRUE(child.HasFocus());

  // Destroying the parent leaves its child views alive, since AddChild links views and not their
  // game objects.
  engine::DestroyImmediate(&parent.gameObject());
  EXPECT_EQ(child.parent(), nullptr);
  child.SetVisible(false);  // hands the focus to a parent that is gone: nothing to do
  EXPECT_FALSE(child.IsVisible());

  ViewA& newParent = MakeView<ViewA>(false);
  newParent.AddChild(&child);
  newParent.AddChild(&other);
  engine::DestroyImmediate(&other.gameObject());
  // The destroyed view drops out of the list by itself; the remaining child is still there.
  EXPECT_EQ(newParent.children(), (std::vector<INode*>{&child}));
}

TEST_F(ViewTest, RegistersAtCreationInjectsAtStartUnregistersWhenDestroyed) {
  engine::LogCapture log;
  engine::Template scene{"screen", [](engine::GameObject& root) {
                           // The consumer is created before the views it needs, so injecting at
                           // creation would find nothing.
                           root.CreateChild("consumer").AddComponent<Consumer>();
                           root.CreateChild("a").AddComponent<ViewA>();
                           root.CreateChild("b").AddComponent<ViewB>();
                         }};
  engine::GameObject& root = engine::Instantiate(scene);
  auto* consumer = root.FindChild("consumer")->GetComponent<Consumer>();
  auto* a = root.FindChild("a")->GetComponent<ViewA>();
  EXPECT_EQ(View::binder.Find<ViewA>(), a);
  // Views are registered under their concrete type, so asking for the base class finds none.
  EXPECT_EQ(View::binder.Find<View>(), nullptr);
  EXPECT_EQ(consumer->a, nullptr) << "injection waits for the start";

  // The first tick starts the components, and by then the whole template has been built.
  engine.Tick(0.016f);
  EXPECT_EQ(consumer->a, a) << "a view created after the consumer is found";
  EXPECT_EQ(consumer->c, nullptr);
  EXPECT_EQ(consumer->notDeclared, nullptr);
  // Only the missing ViewC is reported, once; its field stays null.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Instance not found for type TestView."), 1);

  engine::DestroyImmediate(&root);
  EXPECT_EQ(View::binder.Find<ViewA>(), nullptr);
  EXPECT_EQ(View::binder.Find<Consumer>(), nullptr);
  // Destroying the tree removes each registration without the "not registered" warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ViewTest, ASecondViewOfTheSameTypeReplacesTheFirst) {
  engine::LogCapture log;
  auto& first = MakeView<ViewA>(true);
  auto& second = MakeView<ViewA>(true);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "A binding already exist for this type TestView"), 1);
  EXPECT_EQ(View::binder.Find<ViewA>(), &second);
  // The first view lost its registration to the second, so its removal must warn and leave the
  // second one bound.
  engine::DestroyImmediate(&first.gameObject());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "This object is not registered."), 1);
  EXPECT_EQ(View::binder.Find<ViewA>(), &second);
}

TEST_F(ViewTest, DestroyedFocusedViewNoLongerHoldsTheFocus) {
  auto& a = MakeView<ViewA>(true);
  auto& b = MakeView<ViewB>(true);
  a.Focus(true);
  engine::DestroyImmediate(&a.gameObject());
  // focusedView reads null after the destruction, so the next Focus has no old view to switch off.
  EXPECT_EQ(View::focusedView.get(), nullptr);
  b.Focus(true);  // must not reach the destroyed view
  EXPECT_EQ(View::focusedView, &b);
}

}  // namespace
