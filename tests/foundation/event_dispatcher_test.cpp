/*
 * Fixes the contract of the event dispatcher: the order of calls, what happens when listeners are
 * added or removed during a send, how a listener is identified and how event types are kept apart.
 * The order rules are a table of cases, each of which arranges probes on a fresh bus and sends
 * twice. The first send shows the effect of a change made while sending, the second shows the
 * state it left. The remaining tests use small listeners of their own, one of them on the global
 * dispatcher.
 */
#include "foundation/event_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/game_events.h"

namespace {

using Zarn::EventDispatcher;
using Calls = std::vector<std::string>;

// The depth is 0 for an outer send and 1 for a nested one, so a log entry such as B1 tells which
// send made the call.
struct Ev {
  int depth = 0;
};

// A listener that logs its calls and runs its action on its first call only.
class Probe {
 public:
  Probe(std::string name, Calls& calls) : _name(std::move(name)), _calls(calls) {}
  void On(Ev e) {
    _calls.push_back(_name + std::to_string(e.depth));
    if (action && !_acted) {
      // Set before the action runs, because an action may send again and re-enter this method. Set
      // afterwards, the nested call would start the action again without end.
      _acted = true;
      action(e);
    }
  }
  std::function<void(Ev)> action;

 private:
  std::string _name;
  Calls& _calls;
  bool _acted = false;
};

// The probes keep a reference to calls and the bus keeps pointers to the probes, so calls must be
// declared before them and a Bus must be used in place, not copied. That is why arrange takes it
// by reference.
struct Bus {
  EventDispatcher bus;
  Calls calls;
  Probe a{"A", calls}, b{"B", calls}, c{"C", calls}, d{"D", calls};

  void Add(Probe& p) { bus.AddListener<Ev>(&p, &Probe::On); }
  // A freshly built listener for the same receiver and handler.
  void Remove(Probe& p) { bus.RemoveListener<Ev>(&p, &Probe::On); }
  // Clears the log first, so the result covers one outer send. Nested sends in the cases go to the
  // bus directly and therefore add to the same log.
  Calls Send() {
    calls.clear();
    bus.Send(Ev{});
    return calls;
  }
};

struct DispatchCase {
  const char* name;
  std::function<void(Bus&)> arrange;
  Calls firstSend;
  Calls secondSend;
};

TEST(EventDispatcherTest, DispatchOrderContract) {
  const DispatchCase cases[] = {
      {"registration order",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.c);
       },
       {"A0", "B0", "C0"},
       {"A0", "B0", "C0"}},
      {"A removes itself: B and C are still called",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.c);
         // A leaves the list while its own call is running. The entries behind it move up, and the
         // send must still reach B next.
         t.a.action = [&t](Ev) { t.Remove(t.a); };
       },
       {"A0", "B0", "C0"},
       {"B0", "C0"}},
      {"B removes A: C is still called",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.c);
         // The removed entry lies before the current one. A send that only counted positions would
         // step over C here.
         t.b.action = [&t](Ev) { t.Remove(t.a); };
       },
       {"A0", "B0", "C0"},
       {"B0", "C0"}},
      {"A removes C: C is not called",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.c);
         t.a.action = [&t](Ev) { t.Remove(t.c); };
       },
       {"A0", "B0"},
       {"A0", "B0"}},
      {"A adds D: D is called at the end of the same send",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.c);
         // The action runs once, so D is registered once and appears a single time in the second
         // send as well.
         t.a.action = [&t](Ev) { t.Add(t.d); };
       },
       {"A0", "B0", "C0", "D0"},
       {"A0", "B0", "C0", "D0"}},
      {"a nested send runs completely first",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.c);
         // A0 is logged first, then the nested send calls A1, B1 and C1. A's action is already
         // spent, so the nesting ends there and the outer send goes on with B0 and C0.
         t.a.action = [&t](Ev e) { t.bus.Send(Ev{e.depth + 1}); };
       },
       {"A0", "A1", "B1", "C1", "B0", "C0"},
       {"A0", "B0", "C0"}},
      {"B removes itself in a nested send: both sends still reach C",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.c);
         t.a.action = [&t](Ev e) { t.bus.Send(Ev{e.depth + 1}); };
         // B goes away during the nested send, while the outer one is still at A. The nested send
         // finishes with C1, and the outer one must then find C next, although the list got
         // shorter beneath it.
         t.b.action = [&t](Ev) { t.Remove(t.b); };
       },
       {"A0", "A1", "B1", "C1", "C0"},
       {"A0", "C0"}},
      {"A removes itself and adds itself again: called again at the end",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         // Removing and adding moves A behind B, so the running send meets it again. The second
         // call does not run the action, which keeps the send from going on forever.
         t.a.action = [&t](Ev) {
           t.Remove(t.a);
           t.Add(t.a);
         };
       },
       {"A0", "B0", "A0"},
       {"B0", "A0"}},
      {"added twice is called twice",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.a);
       },
       {"A0", "B0", "A0"},
       {"A0", "B0", "A0"}},
      {"one removal of a double registration leaves the later one",
       [](Bus& t) {
         t.Add(t.a);
         t.Add(t.b);
         t.Add(t.a);
         // The earliest matching entry goes: A, B, A becomes B, A.
         t.Remove(t.a);
       },
       {"B0", "A0"},
       {"B0", "A0"}},
      {"removing a listener that is not registered does nothing",
       [](Bus& t) {
         t.Add(t.a);
         t.Remove(t.d);
         t.Remove(t.d);
       },
       {"A0"},
       {"A0"}},
      {"after the last listener is removed nothing is called",
       [](Bus& t) {
         t.Add(t.a);
         t.Remove(t.a);
       },
       {},
       {}},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bus for each case, so neither listeners nor spent actions carry over.
    Bus t;
    c.arrange(t);
    EXPECT_EQ(t.Send(), c.firstSend);
    EXPECT_EQ(t.Send(), c.secondSend);
  }
}

TEST(EventDispatcherTest, ListenersGetTheirOwnCopy) {
  struct Mutator {
    std::vector<int> seen;
    void On(Ev e) {
      seen.push_back(e.depth);
      // Changes only the parameter. If the event were shared, the second listener and the sender
      // would see 99.
      e.depth = 99;
    }
  } first, second;
  EventDispatcher bus;
  bus.AddListener<Ev>(&first, &Mutator::On);
  bus.AddListener<Ev>(&second, &Mutator::On);
  Ev sent{7};
  bus.Send(sent);
  EXPECT_EQ(first.seen, std::vector<int>{7});
  EXPECT_EQ(second.seen, std::vector<int>{7});
  EXPECT_EQ(sent.depth, 7);
}

TEST(EventDispatcherTest, IdentityIsReceiverAndHandler) {
  struct Base {
    int hits = 0;
    void On(Ev) { ++hits; }
    void OnOther(Ev) { hits += 100; }
  };
  struct Derived : Base {
    int padding = 0;
  };
  EventDispatcher bus;
  Derived x;
  Base y;
  bus.AddListener<Ev>(&x, &Base::On);
  bus.AddListener<Ev>(&y, &Base::On);

  bus.RemoveListener<Ev>(&x, &Base::OnOther);                 // same receiver, other handler
  // Added through a Derived pointer and removed through a Base pointer: the match must not depend
  // on the static type of the pointer passed in.
  bus.RemoveListener<Ev>(static_cast<Base*>(&x), &Base::On);  // same object seen through its base
  EXPECT_EQ(bus.ListenerCount<Ev>(), 1);
  bus.Send(Ev{});
  EXPECT_EQ(x.hits, 0);
  EXPECT_EQ(y.hits, 1);
}

int g_freeCalls = 0;
void FreeHandler(Ev) { ++g_freeCalls; }
void OtherFreeHandler(Ev) { g_freeCalls += 100; }

TEST(EventDispatcherTest, FreeFunctionsAreIdentifiedByAddress) {
  EventDispatcher bus;
  // The counter is global, so it is reset in case the test runs more than once in a process.
  g_freeCalls = 0;
  bus.AddListener<Ev>(&FreeHandler);
  // The plus turns the captureless lambda into a plain function pointer. The first send adds 1 and
  // 10, and after FreeHandler is removed the second adds only 10, giving 21.
  bus.AddListener<Ev>(+[](Ev) { g_freeCalls += 10; });
  bus.RemoveListener<Ev>(&OtherFreeHandler);
  bus.Send(Ev{});
  EXPECT_EQ(g_freeCalls, 11);
  bus.RemoveListener<Ev>(&FreeHandler);
  bus.Send(Ev{});
  EXPECT_EQ(g_freeCalls, 21);
}

TEST(EventDispatcherTest, TypesNeverSeeEachOthersEvents) {
  struct Listener {
    Calls calls;
    void OnWon(PlayerWonEvent) { calls.push_back("won"); }
    void OnHeal(PlayerHealEvent) { calls.push_back("heal"); }
    void OnCoin(GiveCoinEvent e) { calls.push_back("coin" + std::to_string(e.count)); }
    void OnMenu(Zarn::MenuButtonEvent e) { calls.push_back("menu" + std::to_string(static_cast<int>(e.id))); }
  } l;
  auto& bus = EventDispatcher::global;
  bus.Send(BossAttackFinishedEvent());  // a type nobody ever listened to
  bus.AddListener<PlayerWonEvent>(&l, &Listener::OnWon);
  bus.AddListener<PlayerHealEvent>(&l, &Listener::OnHeal);
  bus.AddListener<GiveCoinEvent>(&l, &Listener::OnCoin);
  bus.AddListener<Zarn::MenuButtonEvent>(&l, &Listener::OnMenu);

  bus.Send(PlayerHealEvent());
  bus.Send(GiveCoinEvent(3));
  bus.Send(MonsterHitEvent());
  bus.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::RETRY));
  bus.Send(PlayerWonEvent());
  // The hit event has no listener here and leaves no entry. The 11 is the numeric value of RETRY.
  EXPECT_EQ(l.calls, (Calls{"heal", "coin3", "menu11", "won"}));

  // The listener is a local object on the global bus, so each registration must be undone before
  // the test returns.
  bus.RemoveListener<PlayerWonEvent>(&l, &Listener::OnWon);
  bus.RemoveListener<PlayerHealEvent>(&l, &Listener::OnHeal);
  bus.RemoveListener<GiveCoinEvent>(&l, &Listener::OnCoin);
  bus.RemoveListener<Zarn::MenuButtonEvent>(&l, &Listener::OnMenu);
  l.calls.clear();
  bus.Send(PlayerWonEvent());
  bus.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::PLAY));
  EXPECT_TRUE(l.calls.empty());
}

}  // namespace
