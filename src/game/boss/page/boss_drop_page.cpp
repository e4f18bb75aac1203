/*
 * Fills two lists with boss drop records and redraws them when the drop data changes. InitPage
 * builds both lists from one cell template and binds the change event to Refresh, which UpdateData
 * calls too. Refresh hands the rows to the lists, and BossDropLogCell turns each row into a time,
 * a rich-text line and a state mark.
 */
#include "game/boss/page/boss_drop_page.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/clock.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/name_text.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "runtime/format_text.h"

std::string BossDropLogCell::TimeText(std::int64_t drop_time) {
  constexpr std::int64_t kLast = 253402300799;  // 9999-12-31 23:59:59 UTC
  // A negative time is drawn as 0 and one past the limit as the limit, so a bad value still gives
  // a date.
  const std::tm tm = engine::Clock::Current()->LocalTime(std::clamp<std::int64_t>(drop_time, 0, kLast));
  char buf[64] = {};
  if (std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm) == 0) return {};
  return buf;
}

std::string BossDropLogCell::LogText(const BossDropRecordRow& row) {
  const MonsterRecord* m = BossData::FindMonsterRecord(row.bossId);
  const std::string boss = m ? DelNumByString(m->name) : std::string();
  std::string link;
  if (ItemConfigPtr cfg = ItemData::Config(row.itemId)) {
    ItemDataWrapper item;
    item.item_id = row.itemId;
    item.num = 1;
    char colour[16] = {};
    // The mask keeps the low 24 bits and the format pads to six digits, so 0xff00ff00 becomes
    // 00ff00.
    std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(cfg->color & 0xffffffu));
    link = "{i;" + std::string(colour) + ";" + RichTextUtil::Escape(cfg->name) + ";" +
           RichTextUtil::MakeParseItemParamsStr(item) + "}";
  }
  // Both names are escaped because they are plain text inside rich text; link is markup and goes
  // in as built. An unknown monster leaves an empty name, an unknown item an empty link.
  return FormatText(Language::Text("Boss", "DropLogLine"), RichTextUtil::Escape(boss),
                    RichTextUtil::Escape(row.roleName), link);
}

void BossDropLogCell::CreateChild() {
  BuildFromLayout();
  time_ = FindNode<engine::Text>("txt_drop_time");
  log_ = FindNode<engine::RichText>("rich_drop_log");
  state_ = FindNode("img_drop_state");
}

void BossDropLogCell::OnFlush() {
  const BossDropRecordRow* row = GetDataAs<BossDropRecordRow>();
  if (!row) return;
  if (time_) time_->SetString(TimeText(row->dropTime));
  if (log_) RichTextUtil::ParseRichText(log_, LogText(*row), 22, COLOR3B::WHITE);
  if (state_) state_->SetVisible(row->level == 2);
}

void BossDropPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = view_->GetNode("page4");
  auto make = [&](const char* pane) {
    return MakeLayoutList<BossDropLogCell>(*view_, root, pane, "page4_itemcell",
                                           {.name = pane, .interval = kItemSpacing});
  };
  top_ = make("page4_itemPaneTop");
  down_ = make("page4_itemPaneDown");
  evt_ = ScopedBinding(GlobalEventSystem::Bind(BossEventType::BossDropDataChange, [this] { Refresh(); }));
}

void BossDropPage::UpdateData(const nlohmann::json&) { Refresh(); }

void BossDropPage::Refresh() {
  if (!BossData::Instance) return;
  auto fill = [](ListView* list, const std::vector<BossDropRecordRow>* rows, const char* name) {
    if (!list) return;
    // A null row list empties the pane, so lines from an earlier refresh do not stay.
    list->SetDataList(rows ? *rows : std::vector<BossDropRecordRow>{});
    list->JumpToTop();
    // Lines are named by position so a walk can reach them.
    int n = 0;
    for (BaseRender* cell : list->GetAllItems()) cell->SetName(std::string(name) + "_" + std::to_string(++n));
  };
  fill(top_.get(), BossData::Instance->GetBossDropByType(2), "page4_itemPaneTop");
  fill(down_.get(), BossData::Instance->GetBossDropByType(1), "page4_itemPaneDown");
  // The tip shows only when neither type has a row list; one non-null list hides it.
  if (view_)
    if (engine::Node* tip = view_->GetNode("page4_empty_tip"))
      tip->SetVisible(!BossData::Instance->GetBossDropByType(1) && !BossData::Instance->GetBossDropByType(2));
}

void BossDropPage::DeleteMe() {
  // The binding goes first, as its callback works on the lists freed below.
  evt_ = ScopedBinding();
  top_.reset();
  down_.reset();
  view_ = nullptr;
}
