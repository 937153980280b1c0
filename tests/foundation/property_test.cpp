/*
 * Checks the observable values and the change detectors. The Property types call a new listener at
 * once and hand it the property itself, from which it can read the current and, for numbers and
 * vectors, the previous value. PropertyBool notifies only on a change, while the numeric and
 * vector types and BoolProperty notify on each set. VarWatcher and CheckDirty have no listeners:
 * the caller asks them whether something differs from last time.
 */
#include "foundation/property.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"

namespace {

using Property::PropertyBool;
using Property::PropertyFloat;
using Property::PropertyInt;
using Property::PropertyVec3;

struct BoolWatcher {
  std::vector<bool> seen;
  void On(PropertyBool p) { seen.push_back(p.Get()); }
  // Records the opposite value, so a call to the wrong handler would show up in the list.
  void Other(PropertyBool p) { seen.push_back(!p.Get()); }
};

TEST(PropertyBoolTest, NotifiesOnlyOnChangeAndNewListenersStartInSync) {
  PropertyBool isTouchControlFill(true);
  BoolWatcher a, b;
  isTouchControlFill.AddListener(&a, &BoolWatcher::On);
  EXPECT_EQ(a.seen, std::vector<bool>{true}) << "called at once with the current value";
  isTouchControlFill.AddListener(&b, &BoolWatcher::On);
  // Drops the entries made on registration, so the lists hold only what Set causes.
  a.seen.clear();
  b.seen.clear();

  isTouchControlFill.Set(true);
  EXPECT_TRUE(a.seen.empty());
  isTouchControlFill.Set(false);
  EXPECT_EQ(a.seen, std::vector<bool>{false});
  EXPECT_EQ(b.seen, std::vector<bool>{false});
  EXPECT_TRUE(isTouchControlFill.IsNotSet());

  isTouchControlFill.RemoveListener(&a, &BoolWatcher::Other);  // other handler: stays
  isTouchControlFill.RemoveListener(&b, &BoolWatcher::On);
  isTouchControlFill.Set(true);
  EXPECT_EQ(a.seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(b.seen, std::vector<bool>{false}) << "removal does not call the listener";
}

TEST(PropertyIntTest, ClampsAndNotifiesEverySetWithThePreviousValue) {
  struct Watcher {
    std::vector<std::pair<int, int>> seen;  // (value, previous)
    void On(PropertyInt p) { seen.emplace_back(p.Get(), p.GetPrev()); }
  } w;
  PropertyInt gold(5, 0, 10);
  gold.AddListener(&w, &Watcher::On);
  gold.Set(12);
  gold.Set(10);
  gold.Sub(15);
  gold.Add(3);
  // The first pair comes from registration. 12 is cut to 10, setting 10 again still notifies with
  // 10 as the previous value, 10 - 15 is raised to 0, and 0 + 3 gives 3.
  EXPECT_EQ(w.seen, (std::vector<std::pair<int, int>>{{5, 5}, {10, 5}, {10, 10}, {0, 10}, {3, 0}}));

  PropertyInt unclamped(50, 0, 10);
  EXPECT_EQ(unclamped.Get(), 50) << "the initial value is not clamped";
  // The lower bound, 10, lies above the upper one, 0. 5 is below the lower bound and becomes 10.
  // 15 passes that test, exceeds the upper bound and becomes 0. Only one bound is applied per set.
  PropertyInt inverted(0, 10, 0);
  inverted.Set(5);
  EXPECT_EQ(inverted.Get(), 10);
  inverted.Set(15);
  EXPECT_EQ(inverted.Get(), 0);
}

TEST(PropertyFloatTest, RatioAndBounds) {
  PropertyFloat volume(0.5f, 0, 2);
  // The position between the bounds: 0.5 of the way from 0 to 2 is 0.25.
  EXPECT_FLOAT_EQ(volume.GetRatio(), 0.25f);
  volume.SetBounds(0, 0.25f);
  EXPECT_FLOAT_EQ(volume.Get(), 0.5f) << "new bounds do not clamp";
  // The new upper bound takes effect with this set: 1 is cut to 0.25.
  volume.Set(1);
  EXPECT_FLOAT_EQ(volume.Get(), 0.25f);
  EXPECT_FLOAT_EQ(volume.GetPrev(), 0.5f);

  PropertyFloat empty(0, 0, 0);
  // With equal bounds the ratio is 0 divided by 0, so callers with an empty range have to expect
  // NaN.
  EXPECT_TRUE(std::isnan(empty.GetRatio()));
}

TEST(PropertyVec3Test, ComponentWiseSteps) {
  struct Watcher {
    int calls = 0;
    void On(PropertyVec3) { ++calls; }
  } w;
  PropertyVec3 position(engine::Vec3(1, 2, 3));
  position.AddListener(&w, &Watcher::On);
  position.Add(engine::Vec3(1, 1, 1));
  position.Sub(engine::Vec3(0, 3, 0));
  // The value goes from (1, 2, 3) to (2, 3, 4) and then (2, 0, 4). Setting it to itself still
  // notifies and makes the previous value equal to the current one. With the call on registration
  // that makes four.
  position.Set(position.Get());
  EXPECT_EQ(position.Get(), engine::Vec3(2, 0, 4));
  EXPECT_EQ(position.GetPrev(), engine::Vec3(2, 0, 4));
  EXPECT_EQ(w.calls, 4);
}

TEST(PropertyListenersTest, CopiesShareTheListenersAndChangesDuringNotifyStopIt) {
  struct Meddler {
    PropertyBool* target = nullptr;
    int calls = 0;
    void On(PropertyBool p) {
      ++calls;
      // Takes itself off the list while that list is being walked, but only for true and once a
      // target is set.
      if (p.Get() && target != nullptr) target->RemoveListener(this, &Meddler::On);
    }
  } meddler, after;
  PropertyBool flag(false);
  flag.AddListener(&meddler, &Meddler::On);
  flag.AddListener(&after, &Meddler::On);
  // The copy shares the listeners but has its own value. flag therefore stays false when the copy
  // becomes true, and setting flag to true below still counts as a change.
  PropertyBool copy = flag;
  meddler.calls = after.calls = 0;

  copy.Set(true);  // the copy notifies the same listeners
  EXPECT_EQ(meddler.calls, 1);
  EXPECT_EQ(after.calls, 1);

  engine::LogCapture log;
  meddler.target = &flag;
  flag.Set(true);  // the meddler removes itself while notified
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(meddler.calls, 2);
  EXPECT_EQ(after.calls, 1) << "the notification stopped";
  // The interrupted notification did no lasting harm: the second listener is still registered and
  // hears this change, while the removed one does not.
  flag.Set(false);
  EXPECT_EQ(meddler.calls, 2);
  EXPECT_EQ(after.calls, 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(BoolPropertyTest, EveryAssignmentCallsEveryHandler) {
  struct Button {
    std::vector<bool> seen;
    void Refresh(bool muted) { seen.push_back(muted); }
  } button;
  BoolProperty muted;
  EXPECT_FALSE(muted.value());
  muted.onChange.AddListener(BoolProperty::ChangeHandler(&button, &Button::Refresh));
  // Both calls notify although the second changes nothing. Registration made no call, as the list
  // starts with true and not with the initial false.
  muted.SetValue(true);
  muted.SetValue(true);
  // A handler built anew from the same object and method matches the registered one.
  muted.onChange.RemoveListener(BoolProperty::ChangeHandler(&button, &Button::Refresh));
  muted.SetValue(false);
  EXPECT_EQ(button.seen, (std::vector<bool>{true, true}));
  EXPECT_FALSE(muted.value());
}

TEST(VarWatcherTest, ComparesWithThePreviousCall) {
  VarWatcher<int> watcher;
  // The first call compares with the type's default value, so 0 is no change for an int, while "a"
  // is one for a string.
  EXPECT_FALSE(watcher.Watch(0));
  EXPECT_TRUE(watcher.Watch(3));
  EXPECT_FALSE(watcher.Watch(3));
  VarWatcher<std::string> text;
  EXPECT_TRUE(text.Watch("a"));
  EXPECT_FALSE(text.Watch("a"));
}

TEST(CheckDirtyTest, FramesCompareByLengthTypeAndBits) {
  Zarn::CheckDirty dirty;
  // Runs one complete frame and returns whether it differs from the one before, so the order of
  // the checks below matters.
  auto frame = [&](std::initializer_list<float> floats) {
    dirty.BeginFrame();
    for (float f : floats) dirty.AddFloat(f);
    return dirty.EndFrame();
  };
  EXPECT_FALSE(frame({1.0f})) << "the first frame is never dirty";
  EXPECT_FALSE(frame({1.0f}));
  EXPECT_TRUE(frame({2.0f}));
  EXPECT_TRUE(frame({})) << "length changed";
  EXPECT_FALSE(frame({}));
  EXPECT_TRUE(frame({0.0f}));
  // 0.0 and -0.0 are equal as floats but differ in the sign bit.
  EXPECT_TRUE(frame({-0.0f})) << "compared bit for bit";

  dirty.BeginFrame();
  dirty.AddInt(0);
  EXPECT_TRUE(dirty.EndFrame()) << "same bits, other type";
  dirty.BeginFrame();
  dirty.AddBool(false);
  EXPECT_TRUE(dirty.EndFrame());
  dirty.BeginFrame();
  dirty.AddBool(false);
  EXPECT_FALSE(dirty.EndFrame());
}

}  // namespace
