/*
 * Fills and repaints the rows listed by the boss window's pages. CreateChild finds a row's widgets
 * in its layout, or builds them by hand for the hunt rows, and OnFlush then writes the row's
 * current data into them. Flushing without row data returns early and leaves the widgets as they
 * stood. Where a row shows its selection, OnSelectChange paints it at once and OnFlush reads the
 * selection again, so a redraw keeps it. The scene row and the way row also act on clicks: they
 * close the boss window and send the role to a scene, an activity or another view.
 */
#include "game/boss/cell/boss_cells.h"

#include <algorithm>

#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/bag_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/scene/scene.h"
#include "game/other/other_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace boss_ui {

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Killed is tested first, so StampOf(true, true) gives "stamp_44". Hunt group rows need the
// opposite priority and therefore test digging themselves before calling this.
std::optional<std::string> StampOf(bool killed, bool digging) {
  if (killed) return std::string("stamp_44");
  if (digging) return std::string("stamp_43");
  return std::nullopt;
}

}  // namespace boss_ui

namespace {

using boss_ui::C3;

// Without a name the image is only hidden; its last texture stays loaded.
void ShowStamp(engine::ImageView* stamp, const std::optional<std::string>& name) {
  if (!stamp) return;
  stamp->SetVisible(name.has_value());
  if (name) stamp->LoadTexture(ResPath::GetCommon(*name));
}

void SelectLook(engine::Text* name, engine::Node* select_bg, bool selected) {
  if (select_bg) select_bg->SetVisible(selected);
  if (name) name->SetTextColor(C3(Str2C3b(selected ? boss_ui::kSelectedName : boss_ui::kNormalName)));
}

}  // namespace

// ---- BossBtnCell ----

void BossBtnCell::CreateChild() {
  BuildFromLayout();
  name_ = FindNode<engine::Text>("bossName");
  state_ = FindNode<engine::ImageView>("statePic");
  select_bg_ = FindNode("selectbg");
  remind_ = FindNode("remindTips");
}

// A missing remindTips leaves the marker in whatever state it had, so a row that wants it hidden
// must send 0.
void BossBtnCell::OnFlush() {
  const BossBtnRow* row = Row();
  if (!row) return;
  if (name_) name_->SetString(DelNumByString(row->name));
  std::optional<std::string> stamp;
  // Rows without haveNum get no stamp, even with a running waBaoCdTime. With haveNum 2 and
  // waBaoCdTime 30 the result is "stamp_43"; with haveNum 0 it is "stamp_44".
  if (row->haveNum) stamp = boss_ui::StampOf(*row->haveNum == 0, row->waBaoCdTime > 0);
  ShowStamp(state_, stamp);
  SelectLook(name_, select_bg_, IsSelect());
  if (row->remindTips && remind_) remind_->SetVisible(*row->remindTips == 1);
}

void BossBtnCell::OnSelectChange(bool selected) { SelectLook(name_, select_bg_, selected); }

// ---- BossPosCell ----

void BossPosCell::CreateChild() {
  BuildFromLayout();
  map_name_ = FindNode<engine::Text>("mapName");
  need_[0] = FindNode<engine::RichText>("needText");
  need_[1] = FindNode<engine::RichText>("needText1");
  need_[2] = FindNode<engine::RichText>("needText2");
  num_ = FindNode<engine::Text>("numText");
  best_ = FindNode("best_tip");
  go_btn_ = FindNode<engine::Button>("goBtn");
  if (best_) best_->SetRotation(kBestRotation);
  if (go_btn_) XUI::AddClickEventListener(go_btn_, [this](engine::Node*) { OnClickGo(); });
}

void BossPosCell::OnFlush() {
  const WorldBossScene* s = Row();
  if (!s) return;
  if (map_name_) map_name_->SetString(boss_ui::SceneName(s->sceneId));
  // All three texts are hidden first because the branches below turn on just the ones they fill.
  // Otherwise a row going from two clauses to one would keep its old lines.
  for (engine::RichText* t : need_)
    if (t) t->SetVisible(false);
  std::optional<TeleportCheck> check;
  if (BossData::Instance) check = BossData::Instance->CheckWorldBossCanGo(s->teleId, " ");
  auto show = [](engine::RichText* node, const std::string& text) {
    if (!node) return;
    RichTextUtil::ParseRichText(node, text, boss_ui::kFontSize, COLOR3B::WHITE);
    node->SetVisible(true);
  };
  // Two or more clauses put the first two on separate lines in needText1 and needText2. With
  // fewer, the joined text goes into needText alone.
  if (check && check->clauses.size() > 1) {
    show(need_[1], check->clauses[0]);
    show(need_[2], check->clauses[1]);
  } else if (check) {
    show(need_[0], check->joined);
  }
  if (num_) num_->SetString(std::to_string(s->bossNum));
  if (best_) best_->SetVisible(s->best == 1);
}

void BossPosCell::OnClickGo() {
  const WorldBossScene* s = Row();
  if (!s) return;
  const int tele = s->teleId;
  // No answer from IsSwitchToOtherView counts as false, so the click becomes a plain scene
  // transfer. The windows are closed last, and nothing of this cell is touched after that.
  if (ActivityData::IsSwitchToOtherView(tele).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(tele));
  } else if (Scene::Instance) {
    Scene::Instance->CommonSwitchTransmitSceneReq(tele);
  }
  if (ViewManager::Instance) {
    ViewManager::Instance->Close(ViewName::Boss);
    ViewManager::Instance->Close(ViewName::Pet);
  }
}

// ---- BossRareBtnCell ----

BossRareBtnCell::BossRareBtnCell(double width, bool child) {
  // A child row is narrower by kChildIndent: a width of 200 gives 200 for a group row and 184 for
  // a child.
  is_child = child;
  SetContentSize({child ? width - kChildIndent : width, kHeight});
}

void BossRareBtnCell::CreateChild() {
  const engine::Size s = GetContentSize();
  auto nine = [&s](const char* name) {
    auto img = engine::ImageView::Create(ResPath::GetCommon(name));
    img->SetScale9Enabled(true);
    img->SetContentSize(s);
    return img;
  };
  bg_ = nine("toggle_4_normal");
  AddChild(bg_, 0);
  select_bg_ = nine("toggle_4_select");
  select_bg_->SetVisible(false);
  AddChild(select_bg_, 1);
  title_ = engine::Text::Create("", boss_ui::kFontSize);
  title_->SetName("title");
  title_->SetAnchorPoint({0.5, 0.5});
  title_->SetPosition(s.width / 2, s.height / 2);
  title_->SetTextColor(C3(COLOR3B::OLIVE));
  AddChild(title_, 2);
  arrow_ = engine::ImageView::Create(ResPath::GetCommon("btn_up"));
  // Records the texture just loaded, so a first SetArrow("btn_up") returns without loading it
  // again.
  arrow_shown_ = "btn_up";
  arrow_->SetAnchorPoint({0.5, 0.5});
  arrow_->SetPosition(s.width - 20, s.height / 2);
  arrow_->SetVisible(!is_child);
  AddChild(arrow_, 10);
  stamp_ = engine::ImageView::Create(ResPath::GetCommon("stamp_44"));
  stamp_->SetName("stamp");
  stamp_->SetAnchorPoint({0.5, 0.5});
  stamp_->SetPosition(30, s.height - 28);
  stamp_->SetVisible(false);
  AddChild(stamp_, 3);
}

void BossRareBtnCell::OnFlush() {
  if (is_child) {
    const HuntBossListRow* row = GetDataAs<HuntBossListRow>();
    if (!row) return;
    SetTitle(row->name);
    // The child background differs from the one CreateChild loaded and is swapped on the first
    // flush with data; bg_set_ keeps later flushes from reloading it.
    if (!bg_set_) {
      bg_->LoadTexture(ResPath::GetCommon("bg_12"));
      bg_set_ = true;
    }
    if (!row->bossData) return;
    SetStamp(boss_ui::StampOf(row->bossData->haveNum == 0, row->bossData->waBaoCdTime > 0));
    SetName("hunt_boss_" + std::to_string(row->bossData->config.bossId));
    return;
  }
  const HuntGroupRow* row = GetDataAs<HuntGroupRow>();
  if (!row) return;
  SetTitle(row->name);
  // One child with a dig time is enough for "stamp_43", even while other children live. Without
  // digging, a single living child removes the stamp, and a group with no children counts as
  // killed and gets "stamp_44".
  const bool digging =
      std::any_of(row->child.begin(), row->child.end(), [](const auto& e) { return e && e->waBaoCdTime > 0; });
  const bool any_up =
      std::any_of(row->child.begin(), row->child.end(), [](const auto& e) { return e && e->haveNum > 0; });
  // On a group the dig stamp wins.
  SetStamp(digging ? std::optional<std::string>("stamp_43") : boss_ui::StampOf(!any_up, false));
  SetName("hunt_group_" + std::to_string(row->index));
  SetArrow(IsSelect() || IsExpanded() ? "btn_down" : "btn_up");
}

void BossRareBtnCell::OnSelectChange(bool selected) {
  if (arrow_) SetArrow(selected ? "btn_down" : "btn_up");
  if (select_bg_) select_bg_->SetVisible(selected);
}

// Two comparisons save work: an unchanged source name skips the cutting, and a different name that
// cuts down to the text already shown skips SetString.
void BossRareBtnCell::SetTitle(const std::string& name) {
  if (name == title_from_) return;
  title_from_ = name;
  std::string text = DelNumByString(name);
  if (text != title_->GetString()) title_->SetString(std::move(text));
}

// Hiding keeps stamp_shown_, so showing the same stamp again needs only the visibility change.
void BossRareBtnCell::SetStamp(const std::optional<std::string>& name) {
  stamp_->SetVisible(name.has_value());
  if (!name || *name == stamp_shown_) return;
  stamp_->LoadTexture(ResPath::GetCommon(*name));
  stamp_shown_ = *name;
}

void BossRareBtnCell::SetArrow(const char* name) {
  if (arrow_shown_ == name) return;
  arrow_->LoadTexture(ResPath::GetCommon(name));
  arrow_shown_ = name;
}

// ---- SpriteBossBtnCell ----

void SpriteBossBtnCell::CreateChild() {
  BuildFromLayout();
  name_ = FindNode<engine::Text>("bossName");
  open_tip_ = FindNode<engine::Text>("openTip");
  state_ = FindNode("statePic");
  select_bg_ = FindNode("selectbg");
  // Keeps the layout's own height as the base for raising the name. Starting from the current
  // position would lift it by another kRaise on every flush.
  if (name_) name_y_ = name_->GetPosition().y;
}

void SpriteBossBtnCell::OnFlush() {
  const SpriteBossFloorCfg* f = Row();
  if (!f) return;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // A floor with openDay 5 on server day 3 is still to come, so its name is raised and the tip
  // filled in with 5. Without OtherData the day is 0 and any floor with a positive openDay counts
  // as later.
  const bool later = f->openDay > day;
  if (name_) {
    name_->SetString(f->sceneName);
    name_->SetPosition(name_->GetPosition().x, later ? name_y_ + kRaise : name_y_);
  }
  if (open_tip_)
    open_tip_->SetString(later ? FormatText(Language::Text("Boss", "SpriteBossOpenTip"), f->openDay) : std::string());
  if (state_) {
    const BossReliveEntry* e = BossData::Instance ? BossData::Instance->GetFightBossReliveData(f->boss_id) : nullptr;
    // Despite its name, remain_time is compared as a moment on the server clock: with 1000 the
    // mark shows at 940 and is gone at 1000.
    state_->SetVisible(e && e->remain_time - TimeCtrl::ServerNow() > 0);
  }
  SelectLook(name_, select_bg_, IsSelect());
}

void SpriteBossBtnCell::OnSelectChange(bool selected) { SelectLook(name_, select_bg_, selected); }

// ---- SpriteBossWayItem ----

void SpriteBossWayItem::CreateChild() {
  BuildFromLayout();
  desc_ = FindNode<engine::Text>("desc_label");
  link_ = FindNode<engine::Text>("link_txt");
  if (link_) {
    link_->SetUnderline(true);
    XUI::AddClickEventListener(link_, [this](engine::Node*) { OnClickLink(); });
  }
}

void SpriteBossWayItem::OnFlush() {
  const WayRow* w = GetDataAs<WayRow>();
  if (!w) return;
  if (desc_) desc_->SetString(w->name);
  if (link_) link_->SetString(Language::Get("Boss", "WayGo").value_or("前往"));
}

// The targets are tried in a fixed order, activityId, then teleId, then fun, and the first one
// present ends the click. The boss window closes before any of them is tried, so it is gone even
// if the cross-server tip is all that follows.
void SpriteBossWayItem::OnClickLink() {
  const WayRow* w = GetDataAs<WayRow>();
  if (!w) return;
  const WayRow way = *w;  // closing the window may drop this cell
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Boss);
  const bool cross = Globals().IS_ON_CROSSSERVER;
  auto cross_tip = [] {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
  };
  // The presence of activityId decides, not its value: 0 sends no request but still stops here.
  if (way.activityId) {
    if (cross) return cross_tip();
    if (*way.activityId > 0 && ActivityCtrl::Instance) ActivityCtrl::Instance->SendActiveGuidanceReq(*way.activityId);
    return;
  }
  if (way.teleId != 0) {
    if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(way.teleId);
    return;
  }
  if (!way.fun.is_array() || way.fun.empty() || !way.fun[0].is_string()) return;
  const std::string view = way.fun[0].get<std::string>();
  if (cross && view != "Shop") return cross_tip();
  std::optional<int> tab;
  // fun holds the view name, an optional tab and an optional extra number. ["Shop", 2, 15] opens
  // Shop on tab 2, then flushes that tab with buy_id 15; for other views the 15 goes out as
  // sub_index. Without a tab the extra number is ignored.
  if (way.fun.size() > 1 && way.fun[1].is_number_integer()) tab = way.fun[1].get<int>();
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(view, tab);
  if (tab && way.fun.size() > 2 && way.fun[2].is_number_integer()) {
    const int extra = way.fun[2].get<int>();
    if (view == "Shop") ViewManager::Instance->FlushView(view, *tab, "all", nlohmann::json{{"buy_id", extra}});
    else ViewManager::Instance->FlushView(view, *tab, "sub_index", nlohmann::json::array({extra}));
  }
}
