/*
 * Draws the upgrade pop-up from the guild data and the level tables. Redraws run through OnFlush,
 * which a server result reaches by way of the UpGuild_Result event, InfoChange and Flush. OnFlush
 * has two layouts: when a price row exists for the next level it compares both levels side by
 * side, otherwise it shows the current level alone. The button and the event are wired at the
 * first load, and the event binding is dropped on release.
 */
#include "game/guild/up_guild_view.h"

#include "audio/audio_manager.h"
#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/events/guild_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

// Wraps text in the colour markup that RichTextUtil::ParseRichText reads; Word("00ff00", "50")
// gives {wordcolor;00ff00;50}. The text is escaped so that its own characters can't be taken for
// markup.
std::string Word(std::string_view colour, std::string_view text) {
  return "{wordcolor;" + std::string(colour) + ";" + RichTextUtil::Escape(text) + "}";
}

// A missing language key gives an empty string, so a label goes blank and the rest of the pop-up
// is still drawn.
std::string G(std::string_view key) { return Language::Get("Guild", key).value_or(""); }
std::string G(std::string_view key, int n) { return Language::Get("Guild", key, n).value_or(""); }

// Builds a heading line followed by the level's attributes. A level without attribute rows is
// formatted as an empty list, and value_colour lets the caller set the next level's values apart
// from the current ones.
std::string AttrText(int level, std::string_view value_colour) {
  AttrColours colours;
  colours.type_str_color = "a8a58b";
  colours.value_str_color = std::string(value_colour);
  const auto attrs = GuildData::GetGuildAttrCfg(level);
  return RichTextUtil::Escape(G("FlagTabGroup", 1)) + "：\n" +
         RoleData::FormatAttrContent(attrs.value_or(std::vector<AttrRecord>{}), colours);
}

// The plain form escapes the whole text at once, while the coloured form lets Word escape each
// piece, because escaping the finished string would also escape the colour tags.
std::string Summary(const nlohmann::json& row, bool coloured) {
  const std::string max = std::to_string(LooseInt<std::int64_t>(row, "maxMember"));
  const std::string upkeep = FormatText(G("Consume_Money"), LooseInt<std::int64_t>(row, "delWeekCoin"));
  if (!coloured)
    return RichTextUtil::Escape(G("MaxMemberStr", 1) + max + G("MaxMemberStr", 2) + "\n" + G("Consume_desc") + upkeep);
  return Word("cafffd", G("MaxMemberStr", 1)) + Word("00ff00", max + G("MaxMemberStr", 2)) + "\n" +
         Word("cafffd", G("Consume_desc") + upkeep);
}

}  // namespace

UpGuildView::UpGuildView() {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/invest_plan.png"};
  config_tab = {XuiConfigEntry{"guild_ui_cfg", 14, {0}}};
}

std::string UpGuildView::LevelPicture(int level) {
  return ResPath::GetBigPainting("guild_info_bg_" + std::to_string(level));
}

void UpGuildView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_up_guild_lv"), [this](engine::Node*) { SendUpGuild(); });
  up_result_ = ScopedBinding(GlobalEventSystem::Bind(GuildEventType::UpGuild_Result, [this] { InfoChange(); }));
}

void UpGuildView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void UpGuildView::SendUpGuild() { GuildCtrl::GuildUpgrade(1); }

void UpGuildView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (!GuildData::Instance) return;
  const GuildInfo& info = GuildData::Instance->GetGuildInfo();
  const int level = info.cur_guild_level;
  auto text = [this](std::string_view name, const std::string& s) {
    if (auto* t = GetNode<engine::Text>(name)) t->SetString(s);
  };
  auto picture = [this](std::string_view name, const std::string& path, bool visible) {
    if (auto* img = GetNode<engine::ImageView>(name)) {
      img->LoadTexture(path);
      img->SetVisible(visible);
    }
  };
  auto rich = [this](std::string_view name, const std::string& s, COLOR3B colour) {
    if (auto* r = GetNode<engine::RichText>(name)) RichTextUtil::ParseRichText(r, s, 22, colour);
  };
  text("txt_had", std::to_string(info.guild_bankroll));
  text("txt_cur_guild_level", std::to_string(level) + G("Stuff"));
  // Past int's top there is no next level to price.
  const std::optional<int> next_level = NextLevel(level);
  // This lookup picks the layout: a null row, whether from a missing next level or a missing
  // price, leads to the single-level part below.
  TablePtr upgrade = next_level ? GuildData::GetUpgradeConsume(*next_level) : nullptr;
  if (upgrade) {
    text("txt_consume", std::to_string(LooseInt<std::int64_t>(*upgrade, "needGuildCoin")));
    text("txt_guild_next_level", std::to_string(*next_level) + G("Stuff"));
    // A level of 0 or less has its picture taken from level 1.
    picture("guild_bg_1", LevelPicture(level > 0 ? level : 1), true);
    picture("guild_bg_2", LevelPicture(*next_level), true);
    const std::string cur_attr = AttrText(level, "feffe6");
    const std::string next_attr = AttrText(*next_level, "00ff00");
    TablePtr cur = GuildData::GetGuildLevelCfgBylevel(level);
    TablePtr next = GuildData::GetGuildLevelCfgBylevel(*next_level);
    // Without both level rows the four rich texts keep their content, though the price, level and
    // pictures above are already updated.
    if (!cur || !next) return;
    rich("rich_flag_cur_attr", Summary(*cur, true), COLOR3B::OLIVE);
    rich("rich_flag_next_attr", Summary(*next, true), COLOR3B::OLIVE);
    rich("rich_flag_cur_1_attr", cur_attr, COLOR3B::YELLOW);
    rich("rich_flag_next_1_attr", next_attr, COLOR3B::YELLOW);
    return;
  }
  text("txt_guild_next_level", "");
  // This layout uses picture 10 whatever the level is, and hides the second picture.
  picture("guild_bg_1", LevelPicture(10), true);
  picture("guild_bg_2", LevelPicture(1), false);
  text("txt_consume", G("GuildMaxLevel"));
  const std::string cur_attr = AttrText(level, "feffe6");
  TablePtr cur = GuildData::GetGuildLevelCfgBylevel(level);
  if (!cur) return;
  rich("rich_flag_cur_attr", Summary(*cur, false), COLOR3B::OLIVE);
  rich("rich_flag_cur_1_attr", cur_attr, COLOR3B::OLIVE);
  // Clears the next level's texts, which an earlier side-by-side draw may have filled.
  rich("rich_flag_next_attr", "", COLOR3B::OLIVE);
  rich("rich_flag_next_1_attr", "", COLOR3B::OLIVE);
}

void UpGuildView::ReleaseCallBack() { up_result_ = ScopedBinding(); }
