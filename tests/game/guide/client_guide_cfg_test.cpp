/*
 * Checks how client guide records are read, at three levels: the number tables, the records
 * shipped under CLIENT_ASSETS_DIR, and small JSON made up in the tests. Shipped records are
 * fetched one at a time by GetNeedClientGuideCfgById or as a whole list by ReadClientGuideCfg,
 * once the fixture has loaded the startup tables. Made-up JSON either replaces the named table and
 * is then looked up by id, or goes straight to ReadClientGuideRecord, which gives an empty
 * optional for a malformed record. Log captures count the lines that skipped records and unknown
 * ids leave behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/config_env.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "engine/log.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/view_name.h"
#include "game/guide/client_guide_cfg.h"
#include "game/guide/client_guide_types.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

// Checked at compile time, so a changed number stops the build. Comparing the optional that Find
// returns with a number is false when the name is missing, so one comparison covers both the name
// and its number.
static_assert(ClientOpType::Find("HighEqu") == 5 && ClientOpType::LowEqu == 4);
static_assert(ClientGuideStepType::Find("DelayDoNxt") == ClientGuideStepType::DelayDoNxt);
static_assert(ClientGuideConditionType::LegendaryZhanlingAward == 60);

TEST(ClientGuideTypes, ConditionKindsAreOneToFiftyAndSixty) {
  EXPECT_EQ(ClientOpType::kRows.size(), 5u);
  EXPECT_EQ(ClientGuideStepType::kRows.size(), 7u);
  ASSERT_EQ(ClientGuideConditionType::kRows.size(), 51u);
  // The set drops repeats. With 51 rows and a wanted set of 51 numbers (1 to 50, and 60), equality
  // also proves that no number is used by two rows.
  std::set<int> numbers;
  for (const GuideNumberRow& r : ClientGuideConditionType::kRows) numbers.insert(r.number);
  std::set<int> want = {60};
  for (int n = 1; n <= 50; ++n) want.insert(n);
  EXPECT_EQ(numbers, want);
  struct Case {
    std::string_view name;
    std::optional<int> number;
  };
  // Names match by exact case: "UpLevel" gives 1, while "upLevel" and the empty name give nothing.
  const Case cases[] = {
      {"UpLevel", 1},        {"HasTask", 3},
      {"BindYB", 6},         {"GoldCoin", 10},
      {"BagNilCount", 11},   {"CurScene", 16},
      {"RoleLevel", 19},     {"PreGuideID", 20},
      {"ModuleVisible", 21}, {"GuideSelfExeCount", 29},
      {"BagEmptyCnt", 32},   {"MadAtkLev", 34},
      {"AchieveFetch", 36},  {"VipLev", 37},
      {"PetLev", 41},        {"XFLv", 49},
      {"TaskCanCommit", 50}, {"upLevel", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ClientGuideConditionType::Find(c.name), c.number) << c.name;
  // The numbers between 50 and 60 must stay unknown, which a plain range check from 1 to 60 would
  // get wrong.
  for (int n = 51; n <= 59; ++n) EXPECT_FALSE(ClientGuideConditionType::IsKnown(n)) << n;
  EXPECT_FALSE(ClientOpType::IsKnown(0));
  EXPECT_FALSE(ClientOpType::IsKnown(6));
}

// Loads the startup tables in the constructor, after ConfigEnv has been given the asset directory,
// so each test body can look records up at once.
class ShippedGuideRecords : public ConfigEnv {
 protected:
  ShippedGuideRecords() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
};

TEST_F(ShippedGuideRecords, RecordThreeHasItsConditionsAndStepsAndAnUnknownIdIsNothing) {
  auto r = GetNeedClientGuideCfgById(3);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, 3);
  EXPECT_EQ(r->max_level, 300);
  ASSERT_EQ(r->check_conditions.size(), 2u);
  EXPECT_EQ(r->check_conditions[0].type, ClientGuideConditionType::HasTask);
  EXPECT_EQ(r->check_conditions[0].id, 28);
  EXPECT_EQ(r->check_conditions[0].op, ClientOpType::Equ);
  EXPECT_EQ(r->check_conditions[1].type, ClientGuideConditionType::BagEquipCount);
  EXPECT_EQ(r->check_conditions[1].op, ClientOpType::HighEqu);
  // std::get throws when the variant holds another alternative, so this checks that the value was
  // stored as an integer as well as that it is 1.
  EXPECT_EQ(std::get<std::int64_t>(r->check_conditions[1].value), 1);
  // Fatal on a mismatch, because the loop below indexes three steps.
  ASSERT_EQ(r->steps.size(), 3u);
  const std::pair<const char*, const char*> steps[] = {
      {"MainUi", "NAV_BAG_BTN"}, {"Bag", "BAG_RECYCLE_BTN"}, {"Bag", "RECYCLE_GOTO_BTN"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r->steps[i].type, ClientGuideStepType::CommonButton);
    EXPECT_EQ(r->steps[i].view_name, steps[i].first);
    EXPECT_EQ(r->steps[i].node_name, steps[i].second);
    EXPECT_EQ(r->steps[i].arrow, "down");
    EXPECT_TRUE(r->steps[i].is_modal);
    // An absent time_gap stays empty and is not turned into zero; record 9 below has a step whose
    // gap is present and 0.0.
    EXPECT_FALSE(r->steps[i].time_gap);
  }
  EXPECT_FALSE(r->auto_do_cnt);

  // Record 4 closes on the close button, which is the window's node, not a registry key.
  auto four = GetNeedClientGuideCfgById(4);
  ASSERT_TRUE(four);
  EXPECT_EQ(four->ignore_close_module, "Recycle");
  EXPECT_EQ(std::get<std::string>(four->check_conditions[1].value), "Recycle");
  EXPECT_EQ(four->steps[1].node_name, CommonButtonType::COMMON_CLOSE_BTN);
  auto nine = GetNeedClientGuideCfgById(9);
  ASSERT_TRUE(nine);
  EXPECT_TRUE(nine->is_switch_main);
  // A two-number list reads as a pair. The extra parentheses keep the commas inside the template
  // arguments from splitting the macro's arguments.
  EXPECT_EQ((std::get<std::pair<int, int>>(nine->check_conditions[0].value)), (std::pair<int, int>(100, 300)));
  EXPECT_EQ(nine->steps[1].type, ClientGuideStepType::Grid);
  EXPECT_EQ(nine->steps[1].data, 1);
  EXPECT_EQ(nine->steps[1].time_gap, 0.0);
  auto seven = GetNeedClientGuideCfgById(7);
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->steps[1].type, ClientGuideStepType::DelayDoNxt);
  EXPECT_EQ(seven->steps[1].time, 0.25);

  // Starts here so that it counts the lookup of id 99 alone, which returns nothing and writes a
  // single line.
  engine::logging::Capture cap;
  EXPECT_FALSE(GetNeedClientGuideCfgById(99));
  EXPECT_EQ(cap.Lines().size(), 1u);
}

// The invariants the runner and the three attaching controllers rely on.
TEST_F(ShippedGuideRecords, RecordsKeepTheirInvariants) {
  // Has to exist before the read below, or the line for a skipped record would go uncounted.
  engine::logging::Capture cap;
  const std::vector<ClientGuideRecord>& records = ReadClientGuideCfg();
  EXPECT_TRUE(cap.Lines().empty());  // every shipped record reads
  TablePtr raw = NamedTables::Get(kClientGuideCfgName);
  ASSERT_TRUE(raw);
  // The raw table still holds every row, so a record dropped by the reader makes the two counts
  // differ.
  ASSERT_EQ(records.size(), raw->size());

  std::set<int> ids;
  // A separate first pass: a condition may name a record further down the list, so the set of ids
  // must be complete before any reference is checked.
  for (const ClientGuideRecord& r : records) {
    EXPECT_TRUE(ids.insert(r.id).second) << "id " << r.id << " twice";
    // Three words give bits 0 to 95, so 95 is the largest id that fits and 96 would need a fourth
    // word.
    EXPECT_LT(r.id, 96) << "the completion set keeps three 32-bit words";
  }
  for (const ClientGuideRecord& r : records) {
    SCOPED_TRACE(r.id);
    if (r.ignore_close_module) {
      EXPECT_TRUE(ViewName::IsKnown(*r.ignore_close_module));
    }
    for (const ClientGuideCondition& c : r.check_conditions) {
      EXPECT_TRUE(ClientGuideConditionType::IsKnown(c.type)) << c.type;
      if (c.op) {
        EXPECT_TRUE(ClientOpType::IsKnown(*c.op)) << *c.op;
      }
      // For these two kinds the condition's id refers to another entry of this table, so it must
      // be present and found among the collected ids.
      if (c.type == ClientGuideConditionType::PreGuideID || c.type == ClientGuideConditionType::GuideSelfExeCount) {
        ASSERT_TRUE(c.id);
        EXPECT_TRUE(ids.count(*c.id)) << "names no record: " << *c.id;
      }
      if (c.type == ClientGuideConditionType::RoleLevel) {
        // get_if gives null when the value is not a pair, and the assertion stops there before the
        // pointer is used. Equal ends are accepted; only a reversed range fails.
        const auto* range = std::get_if<std::pair<int, int>>(&c.value);
        ASSERT_TRUE(range);
        EXPECT_LE(range->first, range->second);
      }
      if (c.type == ClientGuideConditionType::ModuleVisible) {
        EXPECT_TRUE(ViewName::IsKnown(std::get<std::string>(c.value)));
      }
    }
    for (const ClientGuideStep& s : r.steps) {
      EXPECT_TRUE(ClientGuideStepType::IsKnown(s.type)) << s.type;
      // A delay step carries a time, as in record 7 with 0.25, and need not name a window or node,
      // so the checks below do not apply to it.
      if (s.type == ClientGuideStepType::DelayDoNxt) continue;
      EXPECT_TRUE(ViewName::IsKnown(s.view_name)) << s.view_name;
      // The shipped windows of these steps have no layout file of their own yet, so a step's node
      // must be a registry key (the close button's key is its node name).
      if (s.type == ClientGuideStepType::CommonButton) {
        EXPECT_TRUE(CommonButtonType::IsKnown(s.node_name)) << s.node_name;
      }
    }
  }
  // The controllers attach their timeout actions to these records, only when they have auto_data.
  for (int id : {26, 27, 28, 31, 32, 33, 34, 37}) {
    auto r = GetNeedClientGuideCfgById(id);
    ASSERT_TRUE(r) << id;
    // The count is optional, so a record without one, like record 3, fails this comparison as
    // surely as one with a different count.
    EXPECT_EQ(r->auto_do_cnt, 1) << id;
  }
}

class GuideRecordFixture : public ConfigEnv {
 protected:
  // Every call sets a newly allocated constant table, so a second call in the same test replaces
  // the earlier table and never edits it.
  void Define(const char* list) { guide_table_.Set(std::make_shared<const json>(json::parse(list))); }
  ScopedNamedTable guide_table_{std::string(kClientGuideCfgName)};
};

TEST_F(GuideRecordFixture, TheFirstRecordOfAnIdWinsAndAMalformedOneIsSkippedWithOneLine) {
  Define(R"([
    {"id": 5, "max_level": 10, "check_conditions": [{"type": 3}, {"op": 3}], "steps": [{"type": 1}]},
    {"id": 5, "max_level": 20, "steps": [{"type": 1}]},
    {"id": 5, "max_level": 30, "steps": [{"type": 1}]}])");
  engine::logging::Capture cap;
  // Row 1 is dropped whole because its second condition, {"op": 3}, has no type. Row 2 is then the
  // first readable record with id 5, so 20 is returned and row 3's 30 never shows.
  auto r = GetNeedClientGuideCfgById(5);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->max_level, 20);  // the first record has a condition without a kind
  EXPECT_TRUE(r->check_conditions.empty());
  // Log lines number rows from 1, not from the zero-based position in the array.
  EXPECT_EQ(cap.Count("ClientGuideCfg row 1 skipped"), 1u);
  GetNeedClientGuideCfgById(5);
  EXPECT_EQ(cap.Lines().size(), 1u);  // read once per table, not once per lookup

  // A table defined again is read again.
  Define(R"([{"id": 5, "max_level": 40, "steps": [{"type": 7}]}])");
  EXPECT_EQ(GetNeedClientGuideCfgById(5)->max_level, 40);
}

// Each record either reads or is refused as a whole: a single bad field in a step, a condition or
// an optional part is enough to lose it.
TEST_F(GuideRecordFixture, RecordShapes) {
  struct Case {
    const char* record;
    bool reads;
  };
  // The third entry is used again by its index after the loop, so a case added above it would
  // change what those later checks look at. The optional parts may be absent, but once present
  // they must have the right shape: auto_data without do_cnt is refused, and so is
  // ignore_close_modules given as a string.
  const Case cases[] = {
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1, "view_name": "Bag", "node_name": "BAG_SHOP_BTN"}]})", true},
      {R"({"id": 1, "max_level": 300, "check_conditions": [], "steps": [{"type": 7, "time": 0.5}],
           "ignore_close_modules": ["Bag", "Recycle"], "auto_data": {"do_cnt": 2}, "max_circle": 3})",
       true},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1, "data": {"item": 7}}],
           "check_conditions": [{"type": 19, "value": [1, 9]}, {"type": 21, "value": "Bag"}, {"type": 99}]})",
       true},
      {R"({"id": 0, "max_level": 300, "steps": [{"type": 1}]})", false},  // ids are positive
      {R"({"id": 1, "steps": [{"type": 1}]})", false},                    // no max_level
      {R"({"id": 1, "max_level": 300})", false},                          // no steps
      {R"({"id": 1, "max_level": 300, "steps": []})", false},
      {R"({"id": "1", "max_level": 300, "steps": [{"type": 1}]})", false},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1, "time_gap": -1}]})", false},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1, "is_modal": 1}]})", false},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1, "node_name": 5}]})", false},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1}], "check_conditions": [{"type": 3, "value": 1.5}]})",
       false},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1}], "check_conditions": [{"type": 3, "value": [1]}]})",
       false},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1}], "check_conditions": {"type": 3}})", false},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1}], "auto_data": {}})", false},
      {R"({"id": 1, "max_level": 300, "steps": [{"type": 1}], "ignore_close_modules": "Bag"})", false},
      {R"([1, 300])", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadClientGuideRecord(json::parse(c.record)).has_value(), c.reads) << c.record;
  // An unknown condition kind is kept: it simply never holds.
  auto r = ReadClientGuideRecord(json::parse(cases[2].record));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->check_conditions[2].type, 99);
  // A step's data is kept as JSON of whatever shape it had: an object here, the plain number 1 in
  // record 9.
  EXPECT_EQ(r->steps[0].data, json::parse(R"({"item": 7})"));
}

}  // namespace
