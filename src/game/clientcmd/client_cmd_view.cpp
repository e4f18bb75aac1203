/*
 * Lays out the debug buttons when the window first loads and paints the map's blocked tiles as
 * translucent red rectangles in the scene. The first press of Block creates the overlay and starts
 * a repeating timer that draws ten tile rows per tick; later presses only show or hide it. A scene
 * change and the window's destruction tear the overlay down through the same routine, so the
 * timer, the nodes and the row counter reset together.
 */
#include "game/clientcmd/client_cmd_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_map_helper.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/colours.h"
#include "game/common/xui.h"

namespace {
constexpr int kButtonOpacity = 180;
constexpr double kButtonFontSize = 22;
constexpr float kBlockOpacity = 127.0f / 255.0f;

// A treasure-find announcement in chat markup, as the server words them.
std::string TestTreasureMsg() {
  std::string msg = "恭喜{r;10086;测试玩家;1}在寻宝中获得了";
  for (int i = 0; i < 6; ++i) msg += "{i;26196}x1 ";
  msg += "真是鸿运当头！";
  return msg + std::to_string(engine::Random::Int(1, 1000));
}
}  // namespace

ClientCmdView::ClientCmdView() {
  open_mode = OpenMode::OpenToggle;
  close_mode = CloseMode::CloseDestroy;
  can_penetrate = true;
  is_async_load = false;
}

// The overlay hangs under a scene group, so it would outlive the window, and its timer's callback
// holds this pointer.
ClientCmdView::~ClientCmdView() { RemoveBlockShow(); }

void ClientCmdView::LoadCallBack(int /*tab*/, int loaded_times) {
  engine::Layout* root = GetRootNode();
  if (!root || loaded_times > 1) return;
  const HandleRenderUnit* unit = HandleRenderUnit::Instance;
  const double width = (unit ? unit->GetWidth() : 0) - 180;
  const double height = (unit ? unit->GetHeight() : 0) - 180;
  root->SetContentSize({width, height});
  // At least one column, because the index below is divided by this value: without a render unit
  // the width is -180 and the floor gives -2. A screen 1280 wide leaves 1100, which makes 8
  // columns.
  const int columns = std::max(1, static_cast<int>(std::floor(width / 130)));
  for (std::size_t n = 0; n < btn_list.size(); ++n) {
    const int i = static_cast<int>(n);
    auto btn = engine::Layout::Create();
    btn->SetName(btn_list[n]);
    btn->SetContentSize({kButtonWidth, kButtonHeight});
    btn->SetAnchorPoint({0.5, 0.5});
    btn->SetPosition(65 + (i % columns) * 130.0, height - 50 - (i / columns) * 60.0);
    btn->SetBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    btn->SetBackGroundColor(engine::Color3B{0, 0, 0});
    btn->SetBackGroundColorOpacity(kButtonOpacity);
    auto label = engine::Text::Create(btn_list[n], kButtonFontSize);
    label->SetAnchorPoint({0.5, 0.5});
    label->SetPosition(kButtonWidth / 2, kButtonHeight / 2);
    btn->AddChild(label);
    const std::string& name = btn_list[n];
    XUI::AddClickEventListener(btn.get(), [this, name](engine::Node*) {
      if (name == "Close") OnClickBtnClose();
      if (name == "Block") OnClickBtnBlock();
      if (name == "AddChat") OnClickBtnAddChat();
    });
    root->AddChild(btn);
  }
}

void ClientCmdView::OnClickBtnClose() { Close(); }

void ClientCmdView::OnClickBtnBlock() {
  // Hiding does not stop the timer: rows still missing go on being drawn and are there when the
  // overlay is shown again.
  if (block_show_node_) {
    block_show_node_->SetVisible(!block_show_node_->IsVisible());
    return;
  }
  BuildBlockShow();
}

void ClientCmdView::OnClickBtnAddChat() {
  if (ChatCtrl::Instance) ChatCtrl::Instance->AddSystemMsg(TestTreasureMsg());
}

void ClientCmdView::OnChangeScene() { RemoveBlockShow(); }

void ClientCmdView::BuildBlockShow() {
  const HandleRenderUnit* unit = HandleRenderUnit::Instance;
  engine::GameScene* scene = unit ? unit->GetCoreScene() : nullptr;
  if (!scene) {
    Log("ClientCmdView: no scene to draw the blocked tiles on");
    return;
  }
  block_show_node_ = engine::Node::Create();
  block_show_node_->SetName("client_cmd_block_show");
  block_draw_ = engine::DrawNode::Create();
  block_show_node_->AddChild(block_draw_);
  scene->GetGroup(GRQ_BLOCK)->AddChild(block_show_node_);
  block_rows_drawn_ = 0;
  const int rows = unit->GetLogicHeight();
  // The extra tick covers a partial last batch: 95 rows take 9 + 1 = 10 ticks. With 100 rows the
  // eleventh tick finds no rows left and draws nothing.
  block_timer_ = GlobalTimerQuest::AddTimesTimer([this] { DrawBlockRows(); }, kTickSeconds, rows / kRowsPerTick + 1);
}

// Each blocked run of a row is one rectangle from its first tile's corner.
void ClientCmdView::DrawBlockRows() {
  const HandleRenderUnit* unit = HandleRenderUnit::Instance;
  if (!unit || !block_draw_) return;
  const int width = unit->GetLogicWidth();
  const int height = unit->GetLogicHeight();
  const double tw = unit->GetTileWidth();
  const double th = unit->GetTileHeight();
  const COLOR3B red = COLOR3B::RED;
  const engine::Color4F fill{red.r / 255.0f, red.g / 255.0f, red.b / 255.0f, kBlockOpacity};
  const int last = std::min(height, block_rows_drawn_ + kRowsPerTick);
  for (int y = block_rows_drawn_; y < last; ++y) {
    int run_start = -1;
    // x runs one past the last tile, and that position counts as free, so a run touching the right
    // edge is closed too: with width 5 and tiles 3 and 4 blocked, the rectangle spans 3 * tw to 5
    // * tw.
    for (int x = 0; x <= width; ++x) {
      const bool blocked = x < width && HandleGameMapHandler::IsBlock(x, y);
      if (blocked && run_start < 0) run_start = x;
      if (!blocked && run_start >= 0) {
        const engine::Vec2 origin{run_start * tw, y * th};
        block_draw_->DrawSolidRect(origin, {x * tw, origin.y + th}, fill);
        run_start = -1;
      }
    }
  }
  block_rows_drawn_ = last;
}

void ClientCmdView::RemoveBlockShow() {
  // Also runs when no overlay was ever built. Clearing both references afterwards makes the next
  // press of Block build a new overlay rather than toggle a detached one.
  block_timer_.Cancel();
  if (block_show_node_) block_show_node_->RemoveFromParent();
  block_show_node_.reset();
  block_draw_.reset();
  block_rows_drawn_ = 0;
}
