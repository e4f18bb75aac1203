/*
 * Checks how the modules controller builds its 124 controllers in slices of a frame, finishes
 * start-up and tears everything down. A fake clock replaces the real one, so the number of
 * controllers made per call follows from chosen milliseconds. The expected names and order come
 * from the same controller list the program includes, and each entry's static Instance pointer
 * shows whether that object is alive. Frame must be used for each creation call, because it resets
 * both the frame time and the fake clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "game/chat/chat_filter.h"
#include "game/common/avatar_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/modules/all_controllers.h"
#include "game/modules/modules_controller.h"
#include "game/role/role_data.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

// GoogleTest finds this printer by argument-dependent lookup, so it stands outside the unnamed
// namespace below. Inside it, a failed comparison would not find the printer.
void PrintTo(const CreateProgress& p, std::ostream* os) {
  *os << "{done " << p.done << ", " << p.created << "/" << p.total << "}";
}

namespace {
struct Listed {
  std::string_view name;
  // Read through a function rather than stored as a pointer, because Instance is null before
  // creation and again after deletion, and the tests need its value at the moment of asking.
  const void* (*instance)();
};

// The include expands to one entry per controller, in list order. The cast to BaseController comes
// before the one to void because a class with several bases may keep that base at another address,
// and a test compares this pointer with the one held in the controller list.
const std::vector<Listed> kControllers = {
#define CONTROLLER(Class, header) \
  {#Class, [] { return static_cast<const void*>(static_cast<BaseController*>(Class::Instance)); }},
#include "game/modules/controller_list.inc"
#undef CONTROLLER
};

// Kept in creation order: the teardown test walks this list backwards to get the expected
// deletions.
const std::vector<Listed> kShared = {
    {"GameVoManager", [] { return static_cast<const void*>(GameVoManager::Instance); }},
    {"ViewManager", [] { return static_cast<const void*>(ViewManager::Instance); }},
    {"AvatarManager", [] { return static_cast<const void*>(AvatarManager::Instance); }},
    {"UiInstanceMgr", [] { return static_cast<const void*>(UiInstanceMgr::Instance); }},
    {"RemindManager", [] { return static_cast<const void*>(RemindManager::Instance); }},
};

// Owned by their controllers rather than listed.
const std::vector<Listed> kDataModels = {
    {"RoleData", [] { return static_cast<const void*>(RoleData::Instance); }},
    {"ChatFilter", [] { return static_cast<const void*>(ChatFilter::Instance); }},
};

std::set<std::string_view> LiveDataModels() {
  std::set<std::string_view> live;
  for (const Listed& l : kDataModels)
    if (l.instance()) live.insert(l.name);
  return live;
}

// Covers controllers and shared objects but leaves the data models out. Those vanish together with
// a controller, and counting them would break the teardown test's rule of one name lost per
// deletion.
std::set<std::string_view> LiveInstances() {
  std::set<std::string_view> live;
  for (const auto* list : {&kControllers, &kShared})
    for (const Listed& l : *list)
      if (l.instance()) live.insert(l.name);
  return live;
}

class ModulesControllerTest : public ::testing::Test {
 protected:
  // Each frame starts at clock 0; every read of the clock then advances it by ms_per_read.
  void SetUp() override {
    // Time is counted in milliseconds here but handed over in seconds. The clock moves before it
    // is read, so with 1 ms per read the first answer is already 0.001.
    ModulesController::SetHiResClock([this] {
      clock_ms += ms_per_read;
      return clock_ms / 1000;
    });
  }
  void TearDown() override {
    // The installed clock captures this fixture, so it has to be removed before the fixture is
    // destroyed.
    ModulesController::SetHiResClock({});
    Status::HIGH_TIME_NOW = 0;
  }

  // Simulates one frame: it starts at time 0, spent_ms of it is already used, and one creation
  // call follows.
  CreateProgress Frame(ModulesController& mc, double spent_ms = 0) {
    Status::HIGH_TIME_NOW = 0;
    clock_ms = spent_ms;
    return mc.CreateControllers();
  }

  void RecordHooks(ModulesController& mc) {
    mc.finish_hooks.close_preloader = [this] { hooks.push_back("close preloader"); };
    mc.finish_hooks.init_input = [this] { hooks.push_back("init input"); };
    mc.finish_hooks.start_login = [this] { hooks.push_back("start login"); };
  }

  // A controller object local to a test body is destroyed before this member, so the runtime is
  // still there during its teardown.
  Runtime rt;
  double clock_ms = 0;
  double ms_per_read = 0;
  std::vector<std::string> hooks;
};

TEST_F(ModulesControllerTest, ListHoldsThe124ControllersInStartUpOrder) {
  ASSERT_EQ(kControllers.size(), 124u);
  std::set<std::string_view> names;
  // The set drops duplicates, so a size of 124 proves that no class is listed twice.
  for (const Listed& l : kControllers) names.insert(l.name);
  EXPECT_EQ(names.size(), 124u);

  const std::vector<std::pair<int, std::string_view>> anchors = {
      {1, "PerloadCtrl"},
      {4, "LoginController"},
      {10, "Scene"},
      {48, "OpenServiceAcitivityCtrl"},
      {92, "CrossActivityMoJingWuShuangCtrl"},
      {124, "DailyCompareCtrl"},
  };
  for (auto [position, name] : anchors) EXPECT_EQ(kControllers[position - 1].name, name);
}

TEST_F(ModulesControllerTest, ConstructionCreatesTheSharedObjectsAndNoController) {
  ModulesController mc;
  EXPECT_EQ(ModulesController::Instance, &mc);
  EXPECT_EQ(mc.objects_list.size(), 5u);
  for (const Listed& s : kShared) EXPECT_NE(s.instance(), nullptr) << s.name;
  EXPECT_TRUE(mc.GetCtrlList().empty());
  EXPECT_EQ(mc.done_count, 0);
  EXPECT_EQ(mc.total_count, 124);
  EXPECT_EQ(PerloadCtrl::Instance, nullptr);
}

struct SliceCase {
  const char* what;
  double spent_ms;  // frame time gone before the call
  double ms_per_read;
  int created;
};

// The time is checked after a controller is made, so even a spent budget yields one. At 3.5 ms per
// read the second read gives 7.0 and stops at 2; at 0.9 the seventh gives 6.3 and the eighth 7.2,
// so 8 are made. A clock that stands still lets all 124 through, yet the call still reports not
// done.
TEST_F(ModulesControllerTest, FirstSliceEndsWithTheControllerThatReachesSevenMilliseconds) {
  const SliceCase cases[] = {
      {"budget spent exactly", 7, 0, 1},
      {"budget long spent", 50, 0, 1},
      {"one ms per read", 0, 1, 7},
      {"second read lands on the mark", 0, 3.5, 2},
      {"eighth read is the first past the mark", 0, 0.9, 8},
      {"clock stands still", 0, 0, 124},
  };
  for (const SliceCase& c : cases) {
    SCOPED_TRACE(c.what);
    ModulesController mc;
    ms_per_read = c.ms_per_read;
    EXPECT_EQ(Frame(mc, c.spent_ms), (CreateProgress{false, c.created, 124}));
    EXPECT_EQ(mc.GetCtrlList().size(), static_cast<std::size_t>(c.created));
  }
}

TEST_F(ModulesControllerTest, SpentBudgetCreatesOnePerCallEachBecomingItsClassInstance) {
  ModulesController mc;
  // 8 ms is past the 7 ms mark, so each call makes exactly one controller and the newest can be
  // matched with its list entry.
  for (int n = 1; n <= 124; ++n) {
    ASSERT_EQ(Frame(mc, 8), (CreateProgress{false, n, 124}));
    ASSERT_EQ(mc.GetCtrlList().size(), static_cast<std::size_t>(n));
    const Listed& newest = kControllers[static_cast<std::size_t>(n - 1)];
    ASSERT_EQ(newest.instance(), mc.GetCtrlList().back().get()) << newest.name;
  }
  EXPECT_EQ(Frame(mc, 8), (CreateProgress{true, 124, 124}));
  EXPECT_TRUE(mc.user_modules.empty());
  for (const Listed& l : kControllers) EXPECT_NE(l.instance(), nullptr) << l.name;
}

TEST_F(ModulesControllerTest, FinishingStepsRunOnceOnTheCallAfterTheLastCreation) {
  ModulesController mc;
  RecordHooks(mc);
  ms_per_read = 1;
  // 7 per frame: 17 full slices reach 119, the 18th takes the last 5.
  for (int frame = 1; frame <= 18; ++frame) {
    // The 18th frame would reach 126 and is capped at 124. Even that frame reports not done and
    // runs no hook; finishing takes a call of its own.
    ASSERT_EQ(Frame(mc), (CreateProgress{false, std::min(7 * frame, 124), 124})) << frame;
    ASSERT_TRUE(hooks.empty()) << frame;
  }
  EXPECT_EQ(Frame(mc), (CreateProgress{true, 124, 124}));
  const std::vector<std::string> order = {"close preloader", "init input", "start login"};
  EXPECT_EQ(hooks, order);

  EXPECT_EQ(Frame(mc), (CreateProgress{true, 124, 124}));
  EXPECT_EQ(hooks, order);
  EXPECT_EQ(mc.GetCtrlList().size(), 124u);
}

TEST_F(ModulesControllerTest, TeardownDeletesControllersLastFirstThenSharedObjectsLastFirst) {
  for (int created : {0, 10, 124}) {
    SCOPED_TRACE(created);
    std::vector<std::string_view> deleted;
    std::set<std::string_view> before;  // outlives mc: its teardown reads it
    {
      // The inner scope ends this object's life, so the whole teardown has run before the
      // expectations below.
      ModulesController mc;
      for (int i = 0; i < created; ++i) Frame(mc, 8);
      before = LiveInstances();
      if (created == 124) {
        EXPECT_EQ(LiveDataModels().size(), kDataModels.size());
      }
      mc.after_delete = [&] {
        std::set<std::string_view> now = LiveInstances();
        std::vector<std::string_view> gone;
        // Comparing the live names before and after a deletion yields the one that went.
        // set_difference needs sorted input, which std::set provides.
        std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(gone));
        ASSERT_EQ(gone.size(), 1u);
        deleted.push_back(gone.front());
        before = std::move(now);
      };
    }
    std::vector<std::string_view> expected;
    // With 10 created, this gives the names at positions 10 down to 1, followed by the five shared
    // objects in reverse.
    for (int i = created - 1; i >= 0; --i) expected.push_back(kControllers[static_cast<std::size_t>(i)].name);
    for (auto it = kShared.rbegin(); it != kShared.rend(); ++it) expected.push_back(it->name);
    EXPECT_EQ(deleted, expected);
    if (created == 124) {
      EXPECT_EQ(deleted.front(), "DailyCompareCtrl");
      EXPECT_EQ(deleted[123], "PerloadCtrl");
      EXPECT_EQ(deleted.back(), "GameVoManager");
    }
    EXPECT_TRUE(LiveInstances().empty());
    EXPECT_TRUE(LiveDataModels().empty());
    EXPECT_EQ(ModulesController::Instance, nullptr);
  }
}

TEST_F(ModulesControllerTest, SecondInstanceLogsAndStaysInert) {
  ModulesController first;
  for (int i = 0; i < 3; ++i) Frame(first, 8);
  const void* vo = GameVoManager::Instance;
  const void* perload = PerloadCtrl::Instance;
  {
    // The capture must exist before the second object is constructed, since the error is logged by
    // the constructor.
    engine::logging::Capture cap;
    ModulesController second;
    RecordHooks(second);
    EXPECT_EQ(cap.ErrorsContaining("[ModulesController] attempt to create singleton twice!"), 1u);
    EXPECT_EQ(ModulesController::Instance, &first);
    EXPECT_TRUE(second.objects_list.empty());
    EXPECT_EQ(second.total_count, 0);
    // With a total of 0 the call reports done at once, yet the recorded hooks must stay silent: a
    // second object may not start the login.
    EXPECT_EQ(Frame(second, 8), (CreateProgress{true, 0, 0}));
    EXPECT_TRUE(second.GetCtrlList().empty());
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(GameVoManager::Instance, vo);
  }
  EXPECT_EQ(ModulesController::Instance, &first);
  EXPECT_EQ(GameVoManager::Instance, vo);
  EXPECT_EQ(PerloadCtrl::Instance, perload);
  // The first object goes on from 3 to 4, so neither the life nor the end of the second disturbed
  // its progress.
  EXPECT_EQ(Frame(first, 8), (CreateProgress{false, 4, 124}));
}
}  // namespace
