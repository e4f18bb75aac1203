/*
 * Shows the cross-server halls as a row of cards and handles their messages. Opening the window
 * sends a request with operate type 0; the reply reaches OnCrossShenMoDian, which has BossData
 * merge each pushed hall with its config row and then flushes the window. The flush hands the
 * merged entries to the list, whose cards draw themselves and run their own countdown timers.
 * Entering a hall reuses the same request with the card's index, then closes the window.
 */
#include "game/boss/boss_shenmo_view.h"

#include <algorithm>

#include "boss.pb.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_tables.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/name_text.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

}  // namespace

// ---- hall entries ----

std::vector<BossData::ShenMoDianDrop> BossData::GeShenMotReward(const nlohmann::json& drops, int prof, int sex) {
  std::vector<ShenMoDianDrop> out;
  if (!drops.is_array()) return out;
  for (const nlohmann::json& d : drops) {
    // An entry without a job field never matches, because an empty optional differs from every
    // profession.
    if (FieldInt<int>(d, "job") != prof) continue;
    // A missing sex or -1 means either sex. For a role of profession 2 and sex 1, an entry with
    // job 2 and sex -1 is kept, while job 2 with sex 0 is skipped.
    const int want_sex = FieldInt<int>(d, "sex").value_or(-1);
    if (want_sex != -1 && want_sex != sex) continue;
    out.push_back({FieldInt<int>(d, "id").value_or(0), FieldInt<int>(d, "count").value_or(0),
                   FieldInt<int>(d, "bind").value_or(0)});
  }
  return out;
}

void BossData::SetCrossShenMoDian(const std::vector<ShenMoDianPush>& halls) {
  // Cleared before the config check, so a missing table leaves an empty list instead of halls from
  // an earlier push.
  shenmo_dian_list.clear();
  TablePtr cfg = GetServerTable("BossMagicGodCfg");
  if (!cfg || !cfg->is_array()) return;
  // Read once per push: the drops stored in the entries are already filtered for the role as it is
  // now, and the cards do no filtering of their own.
  const int prof = boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_PROF);
  const int sex = boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_SEX);
  // Halls and config rows are paired by position, not by boss id, so both sides must keep the same
  // order. With 4 halls and 3 rows, the fourth hall is left out.
  for (std::size_t i = 0; i < halls.size() && i < cfg->size(); ++i) {
    const nlohmann::json& row = (*cfg)[i];
    ShenMoDianEntry e;
    e.boss_id = halls[i].boss_id;
    // The stored value is the moment the boss is up again: a pushed time of 1000 with a freshCD of
    // 600 gives 1600.
    e.refresh_time = halls[i].refresh_time + FieldInt<std::int64_t>(row, "freshCD").value_or(0);
    if (auto it = row.find("enterLevelLimit"); it != row.end())
      e.circleLimit = ReadIntList(*it).value_or(std::vector<int>{});
    e.is_all_kill = halls[i].is_all_kill;
    if (auto it = row.find("drops"); it != row.end()) e.drop = GeShenMotReward(*it, prof, sex);
    shenmo_dian_list.push_back(std::move(e));
  }
}

// ---- card ----

BossShenMoRender::~BossShenMoRender() { timer_.Cancel(); }

void BossShenMoRender::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("btn_enter"), [this](engine::Node*) { OnClickEnter(); });
  for (int k = 1; k <= kCells; ++k) {
    engine::Node* ph = FindNode("ph_cell_" + std::to_string(k));
    // A layout may lack some placeholders, so cells_ can hold fewer than kCells; loops over it
    // must use its size.
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetIndex(k);
    cell->SetName("shenmo_cell_" + std::to_string(k));
    cell->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    // Stays hidden until OnFlush has a drop to put in it.
    cell->SetVisible(false);
    if (engine::Node* parent = ph->GetParent()) parent->AddChild(cell, 10);
    cells_.push_back(std::move(cell));
  }
}

void BossShenMoRender::OnFlush() {
  const BossData::ShenMoDianEntry* e = GetDataAs<BossData::ShenMoDianEntry>();
  if (!e) return;
  SetName("shenmo_card_" + std::to_string(GetIndex()));
  if (e->is_all_kill == 1) {
    // A killed hall has no countdown, and a timer left from an earlier flush would overwrite the
    // killed text on its next tick.
    timer_.Cancel();
    if (auto* t = FindNode<engine::Text>("txt_refrsh")) {
      t->SetString(Language::Text("Boss", "ShenModianHadKill"));
      t->SetTextColor(C3(COLOR3B::RED));
    }
  } else {
    // Started before the first tick, which stops it when the time has passed.
    timer_.Cancel();
    timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
    Tick();
  }
  if (std::optional<MonsterRecord> m = BossData::GetMosterRecord(e->boss_id)) {
    if (auto* name = FindNode<engine::Text>("txt_name")) name->SetString(DelNumByString(m->name));
    if (auto* icon = FindNode<engine::ImageView>("img_boss_icon"))
      icon->LoadTexture(ResPath::GetBossHead("boss_icon_" + std::to_string(m->HeadNumber())));
  }
  // Everything is hidden first because the new entry may have fewer drops than the last one drawn.
  for (auto& c : cells_) c->SetVisible(false);
  // Stops at the shorter of the two lists, so drops beyond the available cells are not shown.
  for (std::size_t k = 0; k < cells_.size() && k < e->drop.size(); ++k) {
    ItemDataWrapper item;
    item.item_id = e->drop[k].item_id;
    item.num = e->drop[k].num;
    item.is_bind = e->drop[k].is_bind;
    cells_[k]->SetData(item);
    cells_[k]->SetVisible(true);
  }
  // Only the first number of the limit is the circle needed; an empty list means 0. A limit
  // starting with 4 disables the button for a role at circle 3.
  const int need = e->circleLimit.empty() ? 0 : e->circleLimit.front();
  if (auto* cond = FindNode<engine::RichText>("text_condition")) {
    RichTextUtil::ParseRichText(cond, FormatText(Language::Text("Boss", "EnterShenMoCondition"), need), 24,
                                COLOR3B::WHITE);
    cond->SetAnchorPoint({0.5, 0.5});
  }
  if (auto* enter = FindNode<engine::Button>("btn_enter")) {
    const bool can = need <= boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_CIRCLE);
    enter->SetEnabled(can);
    enter->SetBright(can);
  }
}

void BossShenMoRender::Tick() {
  const BossData::ShenMoDianEntry* e = GetDataAs<BossData::ShenMoDianEntry>();
  if (!e) return;
  // Saturates instead of overflowing if the stored time is extreme.
  const std::int64_t remaining = SaturatingSub(e->refresh_time, TimeCtrl::ServerNowSeconds());
  // With a refresh time of 1600, server time 1590 shows 10 seconds left, 1600 already shows the
  // boss as up, and 1601 gives -1, which stops the timer. This comes before the node lookup so
  // that a card without the text node stops as well.
  if (remaining < 0) timer_.Cancel();
  auto* t = FindNode<engine::Text>("txt_refrsh");
  if (!t) return;
  if (remaining > 0) {
    t->SetString(
        FormatText(Language::Text("Boss", "RefrshTime"), TimeUtil::FormatSecond(static_cast<double>(remaining), 3)));
    t->SetTextColor(C3(COLOR3B::WHITE));
  } else {
    t->SetString(Language::Text("Boss", "BossAppear"));
    t->SetTextColor(C3(COLOR3B::GREEN));
  }
}

void BossShenMoRender::OnClickEnter() {
  if (!GetDataAs<BossData::ShenMoDianEntry>()) return;
  // The card index is sent as the operate type, a field in which the window's own data request
  // uses 0.
  if (BossCtrl::Instance) BossCtrl::Instance->ReqCrossBossInfo(GetIndex());
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::BossShenMoDian);
}

// ---- window ----

BossShenMoDian::BossShenMoDian() : SinglePageView(ViewName::BossShenMoDian) {
  texture_path_list = {"res/xui/boss.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}},
                XuiConfigEntry{"boss_ui_cfg", 12, {0}}};
}

BossShenMoDian::~BossShenMoDian() = default;

// Null before the list is built, after release, or when the index gives no card.
BossShenMoRender* BossShenMoDian::GetCard(int index) const {
  return list_ ? dynamic_cast<BossShenMoRender*>(list_->GetItemAt(index)) : nullptr;
}

void BossShenMoDian::LoadCallBack(int /*tab*/, int loaded_times) {
  // The list is built on the first load only; another pass would replace it.
  if (loaded_times > 1) return;
  list_ = MakeLayoutList<BossShenMoRender>(
      *this, GetNode("page12"), "ph_list", "ph_shenmo_list_item",
      {.interval = kCardSpacing, .direction = ListView::Direction::Horizontal, .z = 10});
  if (list_) list_->JumpToTop();
}

void BossShenMoDian::OpenCallBack() {
  // The window can open with the halls from an earlier push; the reply to this request flushes it
  // again with current ones.
  if (BossCtrl::Instance) BossCtrl::Instance->ReqCrossBossInfo(0);
  SinglePageView::OpenCallBack();
}

void BossShenMoDian::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  // The list exists only between load and release, so a flush outside that span does nothing.
  if (!list_ || !BossData::Instance) return;
  list_->SetDataList(BossData::Instance->GetBossShenMoDian());
}

void BossShenMoDian::ReleaseCallBack() { list_.reset(); }

// ---- the controller's hall messages ----

void BossCtrl::OnCrossShenMoDian(const SCCrossShenMoDian& msg) {
  std::vector<BossData::ShenMoDianPush> halls;
  halls.reserve(static_cast<std::size_t>(msg.cross_boss_data_size()));
  for (const CrossShenMoBoss& b : msg.cross_boss_data())
    halls.push_back({b.boss_id(), b.refresh_time(), b.is_all_kill()});
  // The store has to be updated before the flush, since the window reads its entries from BossData
  // and not from the message.
  data_->SetCrossShenMoDian(halls);
  if (shenmo_dian_view_) shenmo_dian_view_->Flush();
}

void BossCtrl::ReqCrossBossInfo(int operate_type) {
  auto& req = NewProtocol<CSReqCrossShenMoDian>();
  req.set_operate_type(operate_type);
  SendProtocol(req);
}
