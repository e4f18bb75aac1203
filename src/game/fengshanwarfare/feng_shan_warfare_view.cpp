/*
 * Fills the nation war's main window and the tank master window from the records kept in
 * FengShanWarfareData. Opening a window asks FengShanWarfareCtrl for fresh data, and a flush
 * paints whatever the model holds at that moment. From first load until release, each window is
 * also bound to its own event, which repaints the values without a flush. Both painters leave the
 * widgets as they are while the record has no countryId, so a window may be flushed before its
 * data exists.
 */
#include "game/fengshanwarfare/feng_shan_warfare_view.h"

#include <limits>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/scroll_rule_text.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cell/zong_heng_da_lu_rank_cells.h"
#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr double kRowFont = 20;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::SetText;

// Null while the model does not exist, so both UpdataPane methods test the result before reading a
// record.
const FengShanWarfareData* Data() { return FengShanWarfareData::Instance; }

}  // namespace

std::string FengShanWarfareUnionName(int country_id) { return ZongHengDaLuTeamName(country_id); }

// ---- union row ----

void FengShanWarfareOtherCell::OnFlush() {
  const auto* r = GetDataAs<FengShanWarfareCountryTanks>();
  // A cell flushed without a row of this type keeps its former text.
  if (!r) return;
  auto* text = dynamic_cast<engine::RichText*>(FindNode("otheMessage"));
  if (!text) return;
  RichTextUtil::ParseRichText(text,
                              FormatText(Language::Text("FengShanWarfare", "FengShanWarfareTank"),
                                         FengShanWarfareUnionName(r->countryId), r->tankNum),
                              kRowFont, COLOR3B::WHITE);
}

// ---- main window ----

FengShanWarfareView::FengShanWarfareView() : XuiBaseView(ViewName::FengShanWarfareView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/tank.png"};
  title_path = ResPath::GetTankPath("title1");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"fengshan_warfare_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

FengShanWarfareView::~FengShanWarfareView() = default;

// Walks the TankAdd rows in table order and stops at the first score strictly above the given one,
// so the rows must ascend for this to be the nearest threshold. With rows 100 and 300, a score of
// 40 gives "60", and a score of exactly 100 counts as reached and gives "200".
std::string FengShanWarfareView::NeedText(std::int64_t hao_yi_num) {
  TablePtr cfg = NamedTables::Get("CrossCountryWarConfig");
  if (cfg && cfg->is_object() && cfg->contains("TankAdd") && (*cfg)["TankAdd"].is_array()) {
    for (const nlohmann::json& row : (*cfg)["TankAdd"]) {
      // A malformed row is passed over and the search goes on with the next one.
      if (!row.is_object() || !row.contains("score") || !row["score"].is_number_integer()) continue;
      const std::int64_t score = row["score"].get<std::int64_t>();
      if (score <= hao_yi_num) continue;
      // The score is greater than hao_yi_num here, so the distance is positive and can overflow
      // only upwards.
      std::int64_t need = 0;
      // A very negative score would overflow the distance: show the largest one.
      if (__builtin_sub_overflow(score, hao_yi_num, &need)) need = std::numeric_limits<std::int64_t>::max();
      return std::to_string(need);
    }
  }
  // Also the answer when the table is missing or has no TankAdd array, not just when the highest
  // threshold is reached.
  return Language::Text("FengShanWarfare", "MaxTankText");
}

void FengShanWarfareView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The list, the click listeners and the binding are set up on the first load only; repeating
  // this would register them again.
  if (loaded_times != 1) return;
  other_list_ = MakeLayoutList<FengShanWarfareOtherCell>(*this, GetNode("layout_fsw_main"), "otherPane",
                                                         "otherItemPane", {.name = "fsw_other_list", .z = 5});
  if (other_list_) other_list_->JumpToTop();
  // The click handlers capture nothing and look the singletons up at click time, so they do not
  // depend on this window's state.
  XUI::AddClickEventListener(GetNode("gotoBattlefieldBtn"), [](engine::Node*) {
    if (FengShanWarfareCtrl::Instance) FengShanWarfareCtrl::Instance->GoToFengShanWarfare();
  });
  XUI::AddClickEventListener(GetNode("getRewardBtn"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::FengShanWarfareJiFenView);
  });
  // Shown until UpdataPane first runs with a record and decides by the gift tips; with no
  // countryId yet, the dot stays on.
  if (engine::Node* dot = GetNode("redPic")) dot->SetVisible(true);
  // The callback captures this, so the binding must not outlive the window; ReleaseCallBack drops
  // it.
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::FengShanWarfareDataChange, [this] { UpdataPane(); }));
}

void FengShanWarfareView::OpenCallBack() {
  PlaySound();
  if (FengShanWarfareCtrl::Instance) FengShanWarfareCtrl::Instance->GetFengShanWarfareInfo();
}

void FengShanWarfareView::CloseCallBack() { PlaySound(); }

void FengShanWarfareView::ShowIndexCallBack(int tab) { Flush(tab); }

// Sets the rules text, repaints the values and scrolls the list back to the top. The data event
// calls UpdataPane directly and so skips that jump while the player is reading the list.
void FengShanWarfareView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  ScrollRuleText(GetNode<engine::ScrollView>("messagePane"),
                 Language::Text("FengShanWarfare", "FengShanWarfareMessage"), kRuleWidth, kRuleFont, COLOR3B::WHITE, 0);
  UpdataPane();
  if (other_list_) other_list_->JumpToTop();
}

void FengShanWarfareView::UpdataPane() {
  const FengShanWarfareData* d = Data();
  // This check guards the dereference of countryId below.
  if (!d || !d->GetFengShanWarfareData().countryId) return;
  const FengShanWarfareInfoRecord& info = d->GetFengShanWarfareData();
  SetText(*this, "lianMengNameText", FengShanWarfareUnionName(*info.countryId));
  SetText(*this, "jifenText", std::to_string(info.haoYiNum));
  SetText(*this, "tankNumText", std::to_string(info.tankNum));
  SetText(*this, "needNumText", NeedText(info.haoYiNum));
  if (other_list_) other_list_->SetDataList(info.countryData);
  // One claimable gift of either kind, union or personal, is enough to light the dot; a tip counts
  // only when it equals 1.
  if (engine::Node* dot = GetNode("redPic"))
    dot->SetVisible(FengShanWarfareCtrl::CheackWinGiftTips() == 1 ||
                    FengShanWarfareCtrl::CheackPersonalGiftTips() == 1);
}

// Assigning an empty binding lets go of the event, whose callback would otherwise reach a released
// window.
void FengShanWarfareView::ReleaseCallBack() {
  other_list_.reset();
  data_binding_ = ScopedBinding();
}

// ---- tank master window ----

TankMasterView::TankMasterView() : XuiBaseView(ViewName::TankMasterView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/tank.png"};
  title_path = ResPath::GetTankPath("title2");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"tank_master_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

TankMasterView::~TankMasterView() = default;

void TankMasterView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("openTankBtn"), [](engine::Node*) {
    if (FengShanWarfareCtrl::Instance)
      FengShanWarfareCtrl::Instance->GetFengShanWarfareTakeTank(FengShanWarfareCtrl::kTakeTank);
  });
  // Tank data has its own event, apart from the main window's, and this callback captures this
  // too.
  tank_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::FengShanWarfareTankData, [this] { UpdataPane(); }));
}

void TankMasterView::OpenCallBack() {
  PlaySound();
  if (FengShanWarfareCtrl::Instance) FengShanWarfareCtrl::Instance->GetFengShanWarfareTankInfo();
}

void TankMasterView::CloseCallBack() { PlaySound(); }

void TankMasterView::ShowIndexCallBack(int tab) { Flush(tab); }

void TankMasterView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  ScrollRuleText(GetNode<engine::ScrollView>("messagePane"), Language::Text("FengShanWarfare", "TankMessage"),
                 FengShanWarfareView::kRuleWidth, FengShanWarfareView::kRuleFont, COLOR3B::WHITE, 0);
  UpdataPane();
}

// Reads the tank record, which carries its own countryId; the main window's record may be filled
// while this one is still empty.
void TankMasterView::UpdataPane() {
  const FengShanWarfareData* d = Data();
  if (!d || !d->GetTankData().countryId) return;
  const FengShanWarfareTankRecord& t = d->GetTankData();
  SetText(*this, "lianMengNameText", FengShanWarfareUnionName(*t.countryId));
  SetText(*this, "tankNumText", std::to_string(t.tankNum));
  SetText(*this, "haveNumText", std::to_string(t.surplusTankNum));
}

void TankMasterView::ReleaseCallBack() { tank_binding_ = ScopedBinding(); }
