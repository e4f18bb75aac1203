/*
 * Draws the page for track 13: two attribute lists, a cost line with a glowing button, a mark for
 * high steps, and a rate line whose link opens a tips panel. The overrides read the shown_ and
 * next_ points kept by the base page, while the rate texts go by the step that ComposeData holds
 * for the track. GetSummonBossRate feeds both the rate line and the panel, and an empty result
 * from it means the rate line is drawn as not activated. Nodes are looked up by name and tested
 * before use, so a node absent from the layout is skipped.
 */
#include "game/compose/artifact/artifact_page6.h"

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/compose_event_type.h"
#include "game/equip_forge/forge_attr_item.h"
#include "runtime/format_text.h"

namespace {

constexpr COLOR3B kRateColour{0xd2, 0xbe, 0x85};

void SetVisible(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

// Does nothing when the node is missing or is not a RichText, so callers pass the result of Find
// straight in.
void SetRich(engine::Node* n, const std::string& text, COLOR3B colour = COLOR3B::WHITE, double size = 20) {
  if (auto* r = dynamic_cast<engine::RichText*>(n)) RichTextUtil::ParseRichText(r, text, size, colour);
}

// Builds a list that fills the named area, or returns null when the area is missing; AttrLists
// tests for that null. The caller owns the list.
std::unique_ptr<ListView> AreaList(XuiBaseView* view, const char* area_name, bool next) {
  engine::Node* area = view->GetNode(area_name);
  if (!area) return nullptr;
  // The row template is held by value and copied into the factory, which makes rows long after
  // this function has returned. A missing placeholder falls back to a default one.
  const nlohmann::json row = view->GetPlaceholder("ph_attr_6").value_or(XuiPlaceholder{}).template_node;
  auto list = std::make_unique<ListView>();
  RenderFactory factory =
      next ? RenderFactory([row] { return engine::RefPtr<BaseRender>(engine::MakeRef<ForgeNxtAttrItem>(row)); })
           : RenderFactory([row] { return engine::RefPtr<BaseRender>(engine::MakeRef<ForgeAttrItem>(row)); });
  const engine::Size s = area->GetContentSize();
  list->Create(area, 0, 0, s.width, s.height, std::move(factory), ListView::Direction::Vertical);
  list->SetItemsInterval(3);
  if (list->GetView()) list->GetView()->SetName(std::string(area_name) + "_view");
  return list;
}

}  // namespace

std::optional<SummonBossRate> ArtifactPage6::GetSummonBossRate(int step) {
  // Each lookup gives null when the one before it did, so the single test on row covers a missing
  // manager, table, record or step.
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig("boss/SummonBossConfig") : nullptr;
  const nlohmann::json* record = doc ? At1(*doc, 1) : nullptr;
  const nlohmann::json* rows =
      record && record->is_object() && record->contains("showSummonBoss") ? &(*record)["showSummonBoss"] : nullptr;
  const nlohmann::json* row = rows ? At1(*rows, step) : nullptr;
  if (!row || !row->is_object()) {
    // The log key does not include the step, so steps without a row share one log entry.
    if (engine::logging::FirstTime("SummonBossConfig row")) Log("[ArtifactPage6] no soul-return rates for step ", step);
    return std::nullopt;
  }
  return SummonBossRate{LooseText(*row, "unraraRate"), LooseText(*row, "rareRate")};
}

// Lists that already exist are kept, so a second call does not build them again over the same
// areas.
void ArtifactPage6::SetUp() {
  // The lists fill their own areas; the base then makes the stars and the model.
  if (!cur_attr_list) cur_attr_list = AreaList(view, "layout_cur_attr_list6", false);
  if (!nxt_attr_list) nxt_attr_list = AreaList(view, "layout_nxt_attr_list6", true);
  ArtifactTrackPage::SetUp();
  if (auto* overlay = dynamic_cast<engine::Layout*>(Find("layout_touch_1"))) {
    overlay->SetBackGroundColor({0, 0, 0});
    overlay->SetBackGroundColorOpacity(204);
    // The dark layer takes clicks itself: BindEvents ties it to OnCloseTips, so a click beside the
    // panel closes it.
    overlay->SetTouchEnabled(true);
  }
  if (auto* link = dynamic_cast<engine::Text*>(Find("showHuanHunTips"))) link->SetUnderline(true);
}

void ArtifactPage6::BindEvents() {
  // Dropping the earlier bindings first keeps a repeated call from running UpdateInfo twice for
  // one COMPOSE_UPDATE.
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(ComposeEventType::COMPOSE_UPDATE,
                                                 [this](int, bool play_effect) { UpdateInfo(play_effect); }));
  if (RoleData::Instance)
    role_token_ =
        RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) { RoleDataChange(key); });
  XUI::AddClickEventListener(Find("btn_up6"), [this](engine::Node*) { OnClickUpLv(); });
  XUI::AddClickEventListener(Find("btn_help6"), [this](engine::Node*) { OnClickHelp(); });
  XUI::AddClickEventListener(Find("showHuanHunTips"), [this](engine::Node*) { OnShowTips(); });
  for (const char* closer : {"layout_touch_1", "btn_hh_close_window"})
    XUI::AddClickEventListener(Find(closer), [this](engine::Node*) { OnCloseTips(); });
  // Hides the panel at the start, whatever visibility the layout gives it.
  OnCloseTips();
}

void ArtifactPage6::CheckGuideArrow(const std::optional<ComposeTrackState>& state) {
  GuideArrowOnTab(TabIndex::artifact_idx6, state);
}

void ArtifactPage6::GodMark(int step, const std::string& name2) {
  // The mark keeps the layout's picture at every step above 10.
  SetVisible(Find("img_god"), step > 10);
  engine::Node* name = Find("img_name_6");
  // The name makes room for the mark: at step 10 it stands at 477, at step 11 it drops 38 to 439.
  // Both values are absolute, so repeated calls do not add up.
  if (name) name->SetPositionY(step > 10 ? 439 : 477);
  if (auto* img = dynamic_cast<engine::ImageView*>(name)) img->LoadTexture(ResPath::GetArtifactName(name2));
}

void ArtifactPage6::AttrLists() {
  if (cur_attr_list)
    cur_attr_list->SetDataList(Lines(ComposeData::GetLvPropertyAttrs(cur_type, shown_.step, shown_.star)));
  if (nxt_attr_list)
    nxt_attr_list->SetDataList(Lines(ComposeData::GetLvPropertyAttrs(cur_type, next_.step, next_.star)));
}

// Without a next point the stars, glow and arrow are switched off and the method returns early,
// which leaves the cost icon and number untouched.
void ArtifactPage6::CostLine(Point shown, bool has_next) {
  SetVisible(Find("layout_stars6"), has_next);
  if (!has_next) {
    SetBtnEffec(false);
    SetVisible(Find("layout_arrow_page6"), false);
    return;
  }
  std::optional<ComposeStarCfg> entry = ComposeData::GetComposeUpCfg(cur_type, shown.step, shown.star);
  // A point without a raise entry takes the price of activation at step 1 instead.
  if (!entry) entry = ComposeData::GetComposeActiveCfg(cur_type, 1);
  // The first consume alone is shown and counted. If there is no entry or no consume, icon, number
  // and glow keep their last state.
  if (entry && !entry->consumes.empty()) {
    const ComposeConsume& cost = entry->consumes.front();
    const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
    if (auto* icon = dynamic_cast<engine::ImageView*>(Find("cost_icon_6")))
      if (ItemConfigPtr cfg = ItemData::Config(cost.id)) icon->LoadTexture(ResPath::GetItem(cfg->icon));
    if (auto* t = dynamic_cast<engine::Text*>(Find("txt_cost_6"))) {
      // The colour compares the bag with the full cost, unlike the glow below: with a cost of 5
      // and 3 in the bag the number is red while the button glows.
      const COLOR3B& c = cost.count <= have ? COLOR3B::GREEN : COLOR3B::RED;
      t->SetFontSize(22);
      t->SetString(std::to_string(cost.count));
      t->SetTextColor({c.r, c.g, c.b});
    }
    // One unit in the bag is enough for the glow, whatever the count.
    SetBtnEffec(have > 0);
  }
  SetVisible(Find("layout_arrow_page6"), true);
}

void ArtifactPage6::UpdataActivateAttrs() {
  if (!view || !VisibilityGate()) return;
  // Star 0 greys the three skill pictures; any other star gives them their colour back, so this
  // also has to run after a raise.
  for (const char* name : {"icon_skill_6", "skillbg6", "iconbg6"})
    if (auto* img = dynamic_cast<engine::ImageView*>(Find(name))) img->SetGrey(shown_.star == 0);
  UpdataSkillTips();
}

// A row for the current step gives the coloured rate and the link. Without one, the line quotes
// the rate of step 1 in grey with a not-activated suffix and hides the link that opens the panel.
// A missing state is looked up as step 0.
void ArtifactPage6::UpdataSkillTips() {
  const auto state = ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(cur_type) : std::nullopt;
  const std::string format = Language::Text("Artifact", "ArtifactHuanHunDesc");
  engine::Node* link = Find("showHuanHunTips");
  if (auto row = GetSummonBossRate(state ? state->step : 0)) {
    SetRich(Find("levelDesc"), FormatText(format, row->unraraRate), kRateColour);
    SetVisible(link, true);
    return;
  }
  SetVisible(link, false);
  // Without row 1 there is no rate to quote.
  const std::optional<SummonBossRate> first = GetSummonBossRate(1);
  SetRich(Find("levelDesc"), first ? FormatText(format, first->unraraRate) + "（未激活）" : std::string(),
          COLOR3B::GRAY);
}

// The texts are built anew at each opening, so the panel shows the counts and rates of that
// moment.
void ArtifactPage6::OnShowTips() {
  SetVisible(Find("layout_huan_hun_tips"), true);
  // Before the first count the counter reads (0, 0).
  const BossData::DailyTimes times =
      BossData::Instance ? BossData::Instance->GetHuanHunTimes() : BossData::DailyTimes{};
  const auto state = ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(cur_type) : std::nullopt;
  // A missing row becomes two empty strings, so the lines are still formatted, just without a
  // rate.
  const SummonBossRate row = GetSummonBossRate(state ? state->step : 0).value_or(SummonBossRate{});
  SetRich(Find("tips_hh_title"),
          FormatText(Language::Text("Artifact", "LuckyRateHuanHunTips"), times.sy_num, times.maxnum), COLOR3B::WHITE,
          22);
  SetRich(Find("tips_hh_curNormalRate"),
          FormatText(Language::Text("Artifact", "ArtifactHuanHunTipsNormal"), row.unraraRate), COLOR3B::WHITE, 22);
  SetRich(Find("tips_hh_curSpecialRate"),
          FormatText(Language::Text("Artifact", "ArtifactHuanHunTipsSpecial"), row.rareRate), COLOR3B::WHITE, 22);
}

void ArtifactPage6::OnCloseTips() { SetVisible(Find("layout_huan_hun_tips"), false); }
