#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>

#include "config/error_info.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "config_env.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

class ShippedErrorInfo : public ConfigEnv {
 protected:
  ShippedErrorInfo() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
};

struct Row {
  int code;
  const char* text;
};
const Row kRows[] = {
    {100, "该物品不能直接使用"},
    {110, "背包空间不足"},
    {132, "已到达二级锁每天允许尝试密码次数"},
    {200, "该物品不是您的"},
    {400, "已接任务达到最大数量"},
    {401, "距离npc太远"},
    {10000, "申请仙盟成功"},
    {10003, "领取成功"},
    {10610, "装备精炼成功 "},  // the trailing space is the row's own
    {10618, "点亮失败"},
    {10700, "暂无用"},
    {10705, "坐骑进阶小暴击！"},
    {11962, "土豪金未激活"},
};

void ExpectEveryRow() {
  for (const Row& r : kRows) EXPECT_EQ(ErrorInfo::Get(r.code), std::string(r.text)) << r.code;
}

TEST_F(ShippedErrorInfo, CodesGiveTheirExactTexts) {
  ExpectEveryRow();
  for (int code : {0, -1, 99, 140, 204, 10007, 11963, 99999}) EXPECT_EQ(ErrorInfo::Get(code), std::nullopt) << code;
  // Every code of the blocks the server reports for items, pick-ups, tasks, the guild, compose,
  // forging and mounts has its sentence, without a placeholder to fill.
  const std::pair<int, int> blocks[] = {{100, 139},     {200, 203},     {400, 401},    {10000, 10006},
                                        {10500, 10501}, {10600, 10621}, {10700, 10719}};
  for (const auto& [first, last] : blocks) {
    for (int code = first; code <= last; ++code) {
      std::optional<std::string> text = ErrorInfo::Get(code);
      ASSERT_TRUE(text) << code;
      EXPECT_FALSE(text->empty()) << code;
      EXPECT_EQ(text->find('%'), std::string::npos) << code;
    }
  }
  // Lookups go by the code in plain decimal, so every key must be written that way.
  for (const auto& [key, text] : NamedTables::Get(ErrorInfo::kTableName)->items()) {
    auto code = IntKey(key);
    ASSERT_TRUE(code) << key;
    EXPECT_EQ(std::to_string(*code), key);
    EXPECT_TRUE(text.is_string()) << key;
  }
}

TEST_F(ShippedErrorInfo, ASecondReadKeepsEveryRowOnceAndRowsAddedElsewhere) {
  TablePtr first = NamedTables::Get(ErrorInfo::kTableName);
  ASSERT_TRUE(first);
  ASSERT_TRUE(NamedTables::Merge(ErrorInfo::kTableName, json{{"300", "另一块"}}));

  // Read again through the registry, then executed anew after forgetting it.
  EXPECT_TRUE(TableFiles::Read(ErrorInfo::kFile));
  TableFiles::Forget(ErrorInfo::kFile);
  engine::logging::Capture cap;
  ASSERT_TRUE(TableFiles::Read(ErrorInfo::kFile));
  EXPECT_EQ(cap.Errors(), 0u);

  ExpectEveryRow();
  EXPECT_EQ(ErrorInfo::Get(300), "另一块");
  EXPECT_EQ(NamedTables::Get(ErrorInfo::kTableName)->size(), first->size() + 1);
}

TEST(ErrorInfoLookup, NothingBeforeTheFileIsRead) {
  TableFiles::Clear();
  EXPECT_EQ(ErrorInfo::Get(100), std::nullopt);
  NamedTables::Set(ErrorInfo::kTableName, std::make_shared<const json>(json::parse(R"({"5": 7})")));
  EXPECT_EQ(ErrorInfo::Get(5), std::nullopt);  // a row that is not a text
  TableFiles::Clear();
}

}  // namespace
