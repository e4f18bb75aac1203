/*
 * Fills the blessing tab from the guild's stored blessing level, the guildBless table and the
 * role's contribution. InitPage builds the nodes and hooks up the buttons and the call-time event;
 * each UpdateData then runs OnFlushZhuFuView, which redraws the attributes, power and cost and
 * ends in UpdataNS and SetNSCallTime. The arrows change selectIndex alone and redraw the goddess
 * part through UpdataNS, so browsing leaves the attribute lists as they are. The upgrade button
 * sends a request and changes nothing here. DeleteMe undoes InitPage and also runs at its start,
 * so a second init begins empty.
 */
#include "game/guild/guild_child_view/guild_zhufu_page.h"

#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/stage_consts.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/events/guild_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"

namespace {

using guild_ui::SetText;
using guild_ui::Show;

using json = nlohmann::json;

// The blessing levels, the first at index 0.
const json* BlessList() {
  // The handle is static because the returned pointer reaches into the table and would not keep it
  // alive by itself. Each call assigns it again, so use the result at once rather than keep it
  // across calls.
  static TablePtr held;
  held = GuildData::GetGuildCfg();
  if (!held || !held->is_object()) return nullptr;
  auto it = held->find("guildBless");
  return it != held->end() && it->is_array() ? &*it : nullptr;
}

// The entry of a level counted from 1; nothing outside the list.
const json* BlessEntry(int level) {
  // With 10 entries, level 10 reads index 9, while 0 and 11 give null.
  const json* list = BlessList();
  if (!list || level < 1 || level > static_cast<int>(list->size())) return nullptr;
  const json& e = (*list)[static_cast<std::size_t>(level - 1)];
  return e.is_object() ? &e : nullptr;
}

// A null entry, a missing key and an unreadable number all come out as 0, so callers can pass
// BlessEntry's result straight in.
int EntryInt(const json* e, const char* key) {
  if (!e || !e->contains(key)) return 0;
  return LooseNumberAs<int>((*e)[key], key).value_or(0);
}

// Reads 0 while the role data does not exist.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

engine::Text* TextNode(GuildView* v, std::string_view name) { return v ? v->GetNode<engine::Text>(name) : nullptr; }

// Accepts the null that TextNode gives for an absent node.
void Colour(engine::Text* t, const COLOR3B& c) {
  if (t) t->SetTextColor({c.r, c.g, c.b});
}

// Returns null when the pane is missing, which is why the lists are tested before each use. The
// list takes the pane's size once, at creation.
std::unique_ptr<ListView> MakeAttrList(GuildView* v, std::string_view pane_name, const char* name) {
  engine::Node* pane = v->GetNode(pane_name);
  if (!pane) return nullptr;
  auto list = std::make_unique<ListView>();
  const engine::Size size = pane->GetContentSize();
  list->Create(pane, 0, 0, size.width, size.height, MakeRenderFactory<GuildZhuFuAttrCell>());
  list->SetItemsInterval(5);
  if (list->GetView()) list->GetView()->SetName(name);
  return list;
}

}  // namespace

// Page 7 gives 12 - 5 = 7 and page 12 gives 12 - 10 = 2.
double GuildZhuFuPage::PageNumberX(int page) { return 12 - 5.0 * static_cast<double>(std::to_string(page).size()); }

void GuildZhuFuPage::InitPage(GuildView* view) {
  // Without this a second init would add further drop cells to show_cell_ and lose track of the
  // nodes already placed.
  DeleteMe();
  GuildPage::InitPage(view);
  // With no layout nothing is built: the pointers stay null and show_cell_ stays empty, and the
  // redraw methods check for that.
  if (!view || !view->GetNode("layout_guild_zhufu")) return;
  if (engine::Node* pic = view->GetNode("mmPic")) {
    monster_display_ = engine::AnimSprite::Create();
    monster_display_->SetName("zhufu_goddess");
    monster_display_->SetPosition(pic->GetContentSize().width / 2, pic->GetContentSize().height / 3);
    pic->AddChild(monster_display_, 2);
  }
  if (engine::Node* pane = view->GetNode("mnNumPane")) {
    mn_num_ = NumberBar::Create();
    mn_num_->SetName("zhufu_page_number");
    mn_num_->SetRootPath("res/xui/guild/daxie_");
    mn_num_->SetSpace(-2);
    pane->AddChild(mn_num_, 2);
  }
  // The left button mirrors the right one: a right scale of 0.8 gives -0.8, the same size turned
  // around.
  if (engine::Node* right = view->GetNode("turnRightBtn")) {
    if (engine::Node* left = view->GetNode("turnLeftBtn")) left->SetScaleX(-right->GetScaleX());
  }
  // An unreadable colour text falls back to white.
  if (auto* info = view->GetNode<engine::RichText>("txt_info")) {
    const std::optional<RichColour> c = RichTextUtil::ParseColour("d2be85");
    RichTextUtil::ParseRichText(info, Language::Text("Guild", "ZhuFuInfo"), 20, c ? c->rgb : COLOR3B::WHITE);
  }
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("blessimg_role_cap")) {
    if (engine::Node* root = view->GetNode("layout_guild_zhufu")) {
      role_cap_ = NumberBar::Create();
      role_cap_->SetName("zhufu_power");
      role_cap_->SetRootPath(ResPath::GetCommonPath("num_102_"));
      role_cap_->SetSpace(-4);
      // The number starts at the placeholder's x and half its height up: y 100 and h 40 give 120.
      role_cap_->SetPosition(ph->x, ph->y + ph->h / 2);
      root->AddChild(role_cap_, 3);
    }
  }
  now_attr_list_ = MakeAttrList(view, "nowBlessAttrPane", "list_now_bless");
  next_attr_list_ = MakeAttrList(view, "nextBlessAttrPane", "list_next_bless");
  if (engine::Node* pane = view->GetNode("blessItemPane")) {
    // The cells sit at x 0, 85, 170 and 255.
    for (int i = 0; i < kDropCells; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("zhufu_drop_" + std::to_string(i + 1));
      cell->SetPosition(kDropGap * i, 0);
      pane->AddChild(cell, 2);
      show_cell_.push_back(cell);
    }
  }
  // The event's two numbers are ignored, because SetNSCallTime reads the counts back from
  // BossData. The callback captures this page, so the binding must not outlive it.
  callTime_Change_ =
      ScopedBinding(GlobalEventSystem::Bind(GuildEventType::Guild_NS_Call_Time, [this](int, int) { SetNSCallTime(); }));
  XUI::AddClickEventListener(view->GetNode("btn_up_lessing"), [this](engine::Node*) { OnUpLv(); });
  XUI::AddClickEventListener(view->GetNode("turnLeftBtn"), [this](engine::Node*) { OnTurnLeft(); });
  XUI::AddClickEventListener(view->GetNode("turnRightBtn"), [this](engine::Node*) { OnTurnRight(); });
}

void GuildZhuFuPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  OnFlushZhuFuView();
}

void GuildZhuFuPage::OnFlushZhuFuView() {
  if (!view_ || !view_->GetNode("layout_guild_zhufu")) return;
  const int level = GuildData::Instance ? GuildData::Instance->GetGuildInfo().zhufu_level : 0;
  // Level 0 has no page of its own, so the viewer starts at 1. Every flush brings the viewer back
  // to the current level, whatever page was being browsed.
  selectIndex = level > 0 ? level : 1;
  const json* list = BlessList();
  // Without a table maxPage is 0, and OnTurnRight then does nothing.
  maxPage = list ? static_cast<int>(list->size()) : 0;
  const std::int64_t contribution = Attr(OBJ_ATTR::ACTOR_GUILD_CON);
  const int prof = static_cast<int>(Attr(OBJ_ATTR::ACTOR_PROF));
  SetText(view_, "txt_had_gongxian", std::to_string(contribution));

  const std::optional<std::vector<CfgAttr>> now = GuildData::GetGuildZhuFuCfg(level);
  const std::vector<GuildZhuFuAttrLine> now_lines = GuildZhuFuAttrLines(now ? &*now : nullptr, prof, false);
  if (role_cap_) {
    // The power is 0 when the level has no attributes; otherwise the cast below drops the
    // fraction, so 1234.9 shows as 1234.
    const double power = now && EquipData::Instance
                             ? EquipData::Instance->GetFightNumByAttrs(prof, CommonDataManager::ToAttrRecords(*now))
                             : 0;
    role_cap_->SetNumber(static_cast<std::int64_t>(power));
  }
  if (now_attr_list_) {
    now_attr_list_->SetDataList(now_lines);
    now_attr_list_->JumpToTop();
  }
  // All four texts are hidden before one pair is shown, so a tab flushed before and after the
  // first blessing does not show both pairs.
  for (const char* name : {"callMessageText", "callNumText", "callText", "notText"}) Show(view_, name, false);
  const bool blessed = !now_lines.empty();
  Show(view_, blessed ? "callMessageText" : "callText", true);
  Show(view_, blessed ? "callNumText" : "notText", true);

  const std::optional<int> next_level = NextLevel(level);
  // Both the next level and its attributes must exist; lacking either, the tab shows the maximum
  // text and hides the button.
  const std::optional<std::vector<CfgAttr>> next = next_level ? GuildData::GetGuildZhuFuCfg(*next_level) : std::nullopt;
  if (next) {
    if (next_attr_list_) {
      next_attr_list_->SetDataList(GuildZhuFuAttrLines(&*next, prof, true));
      next_attr_list_->JumpToTop();
    }
    SetText(view_, "maxText", "");
    Show(view_, "btn_up_lessing", true);
  } else {
    // The empty list clears the rows that the previous level's flush left behind.
    if (next_attr_list_) next_attr_list_->SetDataList(std::vector<GuildZhuFuAttrLine>{});
    SetText(view_, "maxText", Language::Text("Guild", "BlessLvMax"));
    Show(view_, "btn_up_lessing", false);
  }

  engine::Text* had = TextNode(view_, "txt_had_gongxian");
  if (const json* cost = next_level ? BlessEntry(*next_level) : nullptr) {
    const int need = EntryInt(cost, "needGx");
    SetText(view_, "txt_consume_gongxian", std::to_string(need));
    // Having exactly the needed amount counts as enough: with a cost of 250, 250 is green and 249
    // is red.
    Colour(had, contribution >= need ? COLOR3B::GREEN : COLOR3B::RED);
  } else {
    SetText(view_, "txt_consume_gongxian", Language::Text("Guild", "ConSumeBless"));
    Colour(had, COLOR3B::GREEN);
  }
  UpdataNS(selectIndex);
  SetNSCallTime();
}

void GuildZhuFuPage::UpdataNS(int page) {
  if (!view_) return;
  if (mn_num_) {
    mn_num_->SetNumber(page);
    mn_num_->SetPosition(PageNumberX(page), mn_num_->GetPosition().y);
  }
  const int goddess = EntryInt(BlessEntry(page), "godnessId");
  if (monster_display_) {
    const std::optional<MonsterRecord> monster = BossData::GetMosterRecord(goddess);
    if (monster) {
      const AnimPath anim = ResPath::GetMonsterBigAnimPath(monster->modelid, "stand");
      monster_display_->SetAnimation(anim.path, anim.name, engine::kMaxLoops, FrameTime::Effect);
    } else {
      monster_display_->Stop();
    }
  }
  if (auto* name = view_->GetNode<engine::ImageView>("mmNameText"))
    name->LoadTexture(ResPath::GetGuild("mm_name_" + std::to_string(page)));
  Show(view_, "turnLeftBtn", page > 1);
  Show(view_, "turnRightBtn", page <= 1 || page < maxPage);

  TablePtr drops = NamedTables::Get("BossDropShowConfig");
  // The drop table is keyed by the goddess id written as text.
  const std::string key = std::to_string(goddess);
  if (drops && drops->is_object() && drops->contains(key)) {
    const std::vector<ItemDataWrapper> items =
        ItemData::AwardsToItems(ReadAwardRecords((*drops)[key], "BossDropShowConfig"));
    // Two items leave the third and fourth cells hidden; of six items the first four are shown.
    for (std::size_t i = 0; i < show_cell_.size(); ++i) {
      show_cell_[i]->SetVisible(i < items.size());
      if (i < items.size()) show_cell_[i]->SetData(items[i]);
    }
  }
}

void GuildZhuFuPage::SetNSCallTime() {
  std::pair<int, int> calls{0, 0};
  if (BossData::Instance)
    if (auto t = BossData::Instance->GetGuildNSCallLimitTime()) calls = *t;
  // The pair's second value is written first: {5, 2} reads "2/5", and with no boss data the text
  // is "0/0".
  SetText(view_, "callNumText", std::to_string(calls.second) + "/" + std::to_string(calls.first));
}

void GuildZhuFuPage::OnTurnLeft() {
  if (selectIndex <= 1) return;
  // The decrement comes first, so UpdataNS draws the new page.
  UpdataNS(--selectIndex);
}

void GuildZhuFuPage::OnTurnRight() {
  if (selectIndex >= maxPage) return;
  UpdataNS(++selectIndex);
}

void GuildZhuFuPage::OnUpLv() {
  // A refusal on the cross server ends the tap before any request goes out.
  if (guild_ui::RefuseOnCrossServer()) return;
  GuildCtrl::ReqGuildBlessing();
}

void GuildZhuFuPage::DeleteMe() {
  // The event is unbound first, so no call can reach the page while its nodes are being taken
  // away.
  callTime_Change_ = ScopedBinding();
  // Nodes leave their parent before the pointers are cleared; afterwards the page would have no
  // way to reach them.
  if (mn_num_) mn_num_->RemoveFromParent();
  if (role_cap_) role_cap_->RemoveFromParent();
  mn_num_ = nullptr;
  role_cap_ = nullptr;
  now_attr_list_.reset();
  next_attr_list_.reset();
  if (monster_display_) {
    monster_display_->Stop();
    monster_display_->RemoveFromParent();
  }
  monster_display_ = nullptr;
  for (auto& cell : show_cell_) cell->RemoveFromParent();
  show_cell_.clear();
  GuildPage::DeleteMe();
}
