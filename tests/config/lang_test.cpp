#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/lang.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "config_env.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

TEST(LangLookup, ByKeyAndByPosition) {
  TableFiles::Clear();
  NamedTables::Set("Lang.Skill", std::make_shared<const json>(
                                     json::parse(R"({"s10Name": "", "s4Name": "烈火", "s4Count": 3, "7": "七"})")));
  NamedTables::Set("Lang.MailTitle", std::make_shared<const json>(json::parse(R"(["一", "", "三"])")));
  struct Case {
    const char* area;
    const char* key;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"Skill", "s4Name", "烈火"},
      {"Skill", "s10Name", ""},  // an empty text is a text
      {"Skill", "s5Name", std::nullopt},
      {"Skill", "s4count", std::nullopt},  // keys are case-sensitive
      {"Skill", "s4Count", std::nullopt},  // not a text
      {"MailTitle", "1", "一"},
      {"MailTitle", "2", ""},
      {"MailTitle", "3", "三"},
      {"MailTitle", "0", std::nullopt},
      {"MailTitle", "4", std::nullopt},
      {"MailTitle", "01x", std::nullopt},
      {"skill", "s4Name", std::nullopt},  // areas by their exact name
      {"Lang.Skill", "s4Name", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Lang::Get(c.area, c.key), c.want) << c.area << "." << c.key;
  EXPECT_EQ(Lang::Get("MailTitle", 3), "三");
  EXPECT_EQ(Lang::Get("MailTitle", -1), std::nullopt);
  EXPECT_EQ(Lang::Get("Skill", 7), "七");
  TableFiles::Clear();
}

class ShippedLang : public ConfigEnv {
 protected:
  ShippedLang() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
};

TEST_F(ShippedLang, AreasAndKeysNamedByTheirReaders) {
  TablePtr titles = Lang::Area("MailTitle");
  ASSERT_TRUE(titles && titles->is_array());
  EXPECT_EQ(titles->size(), 28u);
  EXPECT_EQ(Lang::Get("MailTitle", 28), Lang::Get("MailTitle", 17));
  EXPECT_FALSE(Lang::Get("MailTitle", 29));

  ASSERT_TRUE(Lang::Area("NewZoneActivity"));
  EXPECT_EQ(Lang::Area("NewZoneActivity")->size(), 56u);
  for (int n = 2; n <= 8; ++n) {
    EXPECT_EQ(Lang::Get("NewZoneActivity", "btn" + std::to_string(n) + "00002"), "") << n;
  }
  EXPECT_EQ(Lang::Get("Skill", "s10Name"), "");
  EXPECT_TRUE(Lang::Get("SceneName", "s00004"));
  EXPECT_TRUE(Lang::Get("SceneName", "a00055"));
  EXPECT_TRUE(Lang::Get("MapTips", "m00017"));
  EXPECT_FALSE(Lang::Get("MapTips", "m00018"));
  for (const char* key : {"name0001", "time0001", "rule0001", "talk0001", "desc0001"}) {
    EXPECT_TRUE(Lang::Get("dayactivity", key)) << key;
  }
  for (const char* key : {"RareBook009", "RareBook010", "RareBook012"})
    EXPECT_TRUE(Lang::Get("ScriptTips", key)) << key;
  EXPECT_FALSE(Lang::Area("Dayactivity"));  // the file name is not the area's name
}

TEST_F(ShippedLang, ReadingALanguageFileAgainLeavesOneAreaWithTheSameContent) {
  const std::string file = std::string(kLanguageRoot) + "NewZoneActivity";
  TablePtr before = Lang::Area("NewZoneActivity");
  ASSERT_TRUE(before);
  TableFiles::Forget(file);
  engine::logging::Capture cap;
  ASSERT_TRUE(TableFiles::Read(file));
  EXPECT_EQ(cap.Errors(), 0u);
  TablePtr after = Lang::Area("NewZoneActivity");
  ASSERT_TRUE(after);
  EXPECT_EQ(*after, *before);
}

}  // namespace
