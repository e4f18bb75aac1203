/*
 * Keeps one line of text and a go button in step with the beast battle's boss record. A boss data
 * event or a call to SetShow runs Redraw, which picks the text and decides whether the button
 * shows; a click runs OnGoToBoss, which reads the same record again and looks up where to walk.
 * Both leave things as they are while the record or its index is missing. The whole part hangs
 * under one layout that starts hidden, so SetShow decides whether it can be seen.
 */
#include "game/mainui/mainui_cross_service_kun_shou_zhi_di_pane.h"

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_data.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"
#include "core/stage_consts.h"

namespace {

using nlohmann::json;

std::string Message(int n) { return Language::Get("KunShouZhiDou", "BossMessage", n).value_or(""); }

// A missing key, a value ReadInt can't read and a non-object all give 0, so callers can't tell
// them from a real 0.
int IntOf(const json& o, const char* key) {
  if (!o.is_object()) return 0;
  auto it = o.find(key);
  return it == o.end() ? 0 : ReadInt(*it).value_or(0);
}

}  // namespace

MainUiCrossServiceKunShouZhiDiPane::~MainUiCrossServiceKunShouZhiDiPane() = default;

void MainUiCrossServiceKunShouZhiDiPane::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root) return;
  Bind(CrossServiceEvent::CrossServiceKunShouZhiDouBossDataChange, [this] { Redraw(); });
  const GlobalData& g = Globals().Slot<GlobalData>();
  layout_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, MainuiTask::Size, root, 0);
  layout_->SetName("kszd_pane_layout");
  container_ = engine::Layout::Create();
  container_->SetName(kName);
  container_->SetContentSize({75, 105});
  container_->SetAnchorPoint({0, 0});
  container_->SetPosition(VIEW_BORDER_RECT.l + g.screen_w / 2, 120);
  layout_->TextLayout()->AddChild(container_, 999);
  go_btn_ = engine::Button::Create(ResPath::GetMainui("kszd_gono"));
  go_btn_->SetName("kszd_go");
  go_btn_->SetContentSize({75, 50});
  go_btn_->SetAnchorPoint({0, 0});
  go_btn_->SetPosition(0, 55);
  go_btn_->AddClickEventListener([this](engine::Node*) { OnGoToBoss(); });
  container_->AddChild(go_btn_, 1);
  title_ = engine::RichText::Create();
  title_->SetName("kszd_title");
  title_->SetContentSize({260, 25});
  title_->SetAnchorPoint({0.5, 0});
  // Half of the container's 75, so the 260 wide line is centred under the button and overhangs by
  // 92.5 on each side.
  title_->SetPosition(37.5, 0);
  container_->AddChild(title_, 2);
  title_text_ = Message(1);
  RichTextUtil::ParseRichText(title_.get(), title_text_, 20, COLOR3B{0xff, 0xff, 0xff});
  layout_->setVisible(false);
}

void MainUiCrossServiceKunShouZhiDiPane::DeleteMe() {
  if (layout_) layout_->removeFromParent();
  layout_.reset();
  MainuiPart::DeleteMe();
}

void MainUiCrossServiceKunShouZhiDiPane::SetShow(bool visible) {
  if (!layout_) return;
  layout_->setVisible(visible);
  Redraw();
}

void MainUiCrossServiceKunShouZhiDiPane::Redraw() {
  if (!title_ || !KunShouZhiDouData::Instance) return;
  const std::optional<KunShouZhiDouBoss>& s = KunShouZhiDouData::Instance->GetKunShouZhiDouBossStat();
  if (!s || !s->index) return;
  if (*s->index == 5) {
    go_btn_->SetVisible(false);
    title_text_ = Message(2);
  } else {
    // Set again here because an earlier record with index 5 may have hidden the button.
    go_btn_->SetVisible(true);
    title_text_ = Message(s->state == 1 ? 3 : 1);
  }
  RichTextUtil::ParseRichText(title_.get(), title_text_, 20, COLOR3B{0xff, 0xff, 0xff});
}

void MainUiCrossServiceKunShouZhiDiPane::OnGoToBoss() {
  if (!KunShouZhiDouData::Instance) return;
  const std::optional<KunShouZhiDouBoss>& s = KunShouZhiDouData::Instance->GetKunShouZhiDouBossStat();
  TablePtr cfg = NamedTables::Get("CrossBeastBattleCfg");
  if (!s || !s->index || !cfg || !cfg->is_object()) return;
  const int index = *s->index;
  // Points into the table, as does `teleport` below, so `cfg` has to be held until the walk is
  // started.
  const json* elite = nullptr;
  if (auto it = cfg->find("eliteMonsters"); it != cfg->end() && it->is_array()) {
    for (const json& e : *it)
      if (e.is_object() && e.contains("initParam") && ReadInt(e["initParam"]) == index) {
        elite = &e;
        break;
      }
  }
  const json* teleport = nullptr;
  if (auto it = cfg->find("campCfg"); it != cfg->end()) {
    const json* row = nullptr;
    // Boss indices count from 1: index 3 reads array row 2, or the key "3" when the table is an
    // object. The range test keeps 0 and too large values off the array.
    if (it->is_array() && index >= 1 && static_cast<std::size_t>(index) <= it->size()) row = &(*it)[index - 1];
    if (it->is_object() && it->contains(std::to_string(index))) row = &(*it)[std::to_string(index)];
    if (row && row->is_object() && row->contains("teleport")) teleport = &(*row)["teleport"];
  }
  // Both targets are required even though the state uses only one; the log is written once per
  // index, not on each click.
  if (!elite || !teleport) {
    if (engine::logging::FirstTime("kszd no target " + std::to_string(index)))
      Log("[KunShouZhiDiPane] no elite or camp teleport for boss index ", index);
    return;
  }
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  role->SetIsAutoFight(false);
  // State 1 leads to the camp's teleport point in its own scene, other states to the elite's
  // position in the table's common scene.
  if (s->state == 1) {
    role->LeaveFor(IntOf(*teleport, "sceneId"), IntOf(*teleport, "posX"), IntOf(*teleport, "posY"));
    return;
  }
  const std::optional<std::pair<int, int>> pos = elite->contains("pos") ? ReadIntPair((*elite)["pos"]) : std::nullopt;
  if (!pos) return;
  role->LeaveFor(IntOf(*cfg, "sceneId"), pos->first, pos->second);
}
