/*
 * Builds the chat face picker and turns a tap into text or into a request. The first load wires
 * the close button and the tab bar; a page is laid out by MakePages when its tab is first loaded,
 * and later tab changes only switch visibility. A small face is appended to an edit box as a code
 * and recorded in the chat data, while a big face is sent at once and closes the windows. The
 * target box is borrowed from SetEditOpen until the picker closes. The second view is a fixed grid
 * that shares the animated cell but gives it no tap handler.
 */
#include "game/chat/chat_face_view.h"

#include <cstdio>
#include <string>

#include "audio/audio_manager.h"
#include "engine/anim_sprite.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

namespace {
constexpr double kFrameSeconds = 0.15;
constexpr double kFaceScale = 1.2;

// Pads with a zero to at least two digits, so 7 gives "07" and 32 gives "32".
std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The parts are not positioned inside the cell, so the caller places them all by moving the cell.
// An empty on_tap leaves the button without a listener.
engine::RefPtr<engine::Node> BigFaceCell(int anim_id, const std::string& button_name, std::function<void()> on_tap) {
  auto cell = engine::Layout::Create();
  auto bg = engine::ImageView::Create(ResPath::GetCommon("face_bg"));
  cell->AddChild(bg);
  const AnimPath anim = ResPath::GetFaceEffectAnimPath(anim_id);
  auto sprite = engine::AnimSprite::Create(anim.path, anim.name, engine::kMaxLoops, kFrameSeconds);
  sprite->SetName("big_face_anim_" + std::to_string(anim_id));
  cell->AddChild(sprite);
  // An invisible button on the animation takes the tap.
  auto button = engine::Button::Create();
  button->SetName(button_name);
  button->SetContentSize({70, 65});
  button->SetAnchorPoint({0.5, 0.5});
  cell->AddChild(button);
  if (on_tap) XUI::AddClickEventListener(button.get(), [fn = std::move(on_tap)](engine::Node*) { fn(); });
  return cell;
}
}  // namespace

// Returns null when the parent node is missing, so the result has to be tested before use; a
// missing placeholder only puts the bar at 0, 0.
std::unique_ptr<Tabbar> MakeChatPickerTabbar(XuiBaseView& view, std::string_view parent_name, std::string_view ph,
                                             std::string_view titles_key, Tabbar::SelectCallBack on_select) {
  engine::Node* parent = view.GetNode(parent_name);
  if (!parent) return nullptr;
  const std::optional<XuiPlaceholder> at = view.GetPlaceholder(ph);
  std::vector<std::string> titles;
  // Titles count from 1, and a missing one becomes an empty string so that the bar still gets two
  // entries.
  for (int i = 1; i <= 2; ++i) titles.push_back(Language::Get("Chat", titles_key, i).value_or(""));
  auto tabbar = std::make_unique<Tabbar>();
  tabbar->CreateWithNameList(parent, at ? at->x : 0, at ? at->y : 0, std::move(on_select), titles);
  tabbar->SetSpaceInterval(5);
  return tabbar;
}

ChatFaceView::ChatFaceView() : XuiBaseView(ViewName::ChatFace) {
  texture_path_list = {"res/xui/chat.png", "res/xui/face.png"};
  config_tab = {XuiConfigEntry{"chat_ui_cfg", 2, {0}}};
  def_index = 1;
  can_penetrate = true;
}

ChatFaceView::~ChatFaceView() = default;

void ChatFaceView::SetPosition(double x, double y) {
  if (engine::Node* root = GetRootNode()) root->SetPosition(x, y);
}

void ChatFaceView::SetEditOpen(engine::EditBox* edit) {
  // Not owned: the box must stay alive until CloseCallBack drops the pointer. With null,
  // OnClickFace falls back to the current panel's input.
  edit_text_ = edit;
  Open();
}

void ChatFaceView::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times == 1) {
    XUI::AddClickEventListener(GetNode("btn_close_face"), [this](engine::Node*) { Close(); });
    tabbar_ = MakeChatPickerTabbar(*this, "layout_face", "ph_face_tabbar", "Name_list_1",
                                   [this](int i) { ChangeToIndex(i); });
  }
  // The page pointer decides here, not the load count, because the two tabs may first be loaded at
  // different times. A page that MakePages could not build stays null and is tried again on the
  // next load.
  if (tab == 1 && !face_page_) CreateFacePage();
  if (tab == 2 && !big_face_page_) CreateBigFacePage();
}

engine::RefPtr<engine::ScrollView> ChatFaceView::MakePages(
    int count, const std::string& name, const std::function<void(engine::Node*, int, double, double)>& make) {
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_face_page");
  engine::Node* parent = GetNode("layout_face");
  if (!area || !parent) return nullptr;
  const int per_page = kCols * kRows;
  // Rounds up: with 7 by 4 cells, 32 faces take (32 + 27) / 28 = 2 pages.
  const int pages = (count + per_page - 1) / per_page;
  auto view = engine::ScrollView::Create();
  view->SetName(name);
  view->SetDirection(engine::ScrollView::Direction::Horizontal);
  view->SetContentSize({area->w, area->h});
  view->SetPosition(area->x, area->y);
  view->SetInnerContainerSize({area->w * pages, area->h});
  const double cw = area->w / kCols;
  const double rh = area->h / kRows;
  for (int n = 1; n <= count; ++n) {
    const int page = (n - 1) / per_page;
    const int at = (n - 1) % per_page;
    // The position is the cell's centre within the inner container. Cell 30 has page 1 and at 1,
    // so column 1 and row 0: x is area->w + 1.5 * cw and y is area->h - rh / 2. Subtracting from
    // the height gives row 0 the greatest y.
    make(view->GetInnerContainer(), n, page * area->w + (at % kCols) * cw + cw / 2,
         area->h - ((at / kCols) * rh + rh / 2));
  }
  parent->AddChild(view);
  return view;
}

void ChatFaceView::CreateFacePage() {
  face_page_ = MakePages(kFaceCount, "face_page", [this](engine::Node* inner, int n, double x, double y) {
    auto bg = engine::ImageView::Create(ResPath::GetCommon("face_bg"));
    bg->SetPosition(x, y);
    inner->AddChild(bg);
    auto face = engine::Button::Create(ResPath::GetFace(n));
    face->SetName("face_" + std::to_string(n));
    face->SetScale(kFaceScale);
    face->SetPosition(x, y);
    inner->AddChild(face);
    XUI::AddClickEventListener(face.get(), [this, n](engine::Node*) { OnClickFace(n); });
  });
}

void ChatFaceView::CreateBigFacePage() {
  big_face_page_ = MakePages(kBigFaceCount, "big_face_page", [this](engine::Node* inner, int k, double x, double y) {
    // k starts at 1, so the first cell plays animation kBigFaceAnimBase + 1; the same k is what a
    // tap sends.
    auto cell = BigFaceCell(kBigFaceAnimBase + k, "big_face_" + std::to_string(k), [this, k] { OnClickBigFace(k); });
    cell->SetPosition(x, y);
    inner->AddChild(cell);
  });
}

void ChatFaceView::ShowIndexCallBack(int tab) {
  // Pages are hidden rather than destroyed, and one whose tab has not been loaded yet is still
  // null.
  if (face_page_) face_page_->SetVisible(tab == 1);
  if (big_face_page_) big_face_page_->SetVisible(tab == 2);
  if (tabbar_) tabbar_->ChangeToIndex(tab);
}

void ChatFaceView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (ChatCtrl::Instance) ChatCtrl::Instance->CloseItem();
}

void ChatFaceView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Without this the next plain Open would keep writing into the box of the previous caller.
  edit_text_ = nullptr;
  if (tabbar_) tabbar_->ChangeToIndex(1);
}

void ChatFaceView::ReleaseCallBack() {
  // The null pointers are also what lets LoadCallBack build the pages again.
  face_page_ = nullptr;
  big_face_page_ = nullptr;
  // DeleteMe needs the live object, so it runs before the reset.
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
}

void ChatFaceView::OnClickFace(int n) {
  ChatCtrl* ctrl = ChatCtrl::Instance;
  if (!ctrl) return;
  const std::string code = TwoDigits(n);
  // The horn window, while open, takes the face whatever box was chosen.
  const bool trumpet = ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::ChatTrupet);
  // Outside the horn window the box from SetEditOpen wins over the current panel's input. Either
  // source may give null, which the next line catches.
  engine::EditBox* edit = trumpet ? ctrl->GetTrumpet() : (edit_text_ ? edit_text_ : ctrl->GetEditTextByCurPanel());
  if (!edit || !ctrl->Data().ExamineEditText(edit->GetText(), ChatData::kFace)) return;
  // Face 7 turns "hi" into "hi/07". The code is recorded below only once it stands in the text, so
  // a refused face leaves no record.
  edit->SetText(edit->GetText() + "/" + code);
  ctrl->Data().InsertFaceTab(code);
  if (trumpet) ctrl->FlushTrumpt();
}

void ChatFaceView::OnClickBigFace(int k) {
  ChatCtrl::SendVipFaceReq(k);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Chat);
  Close();
}

ChatBigFaceView::ChatBigFaceView() {
  texture_path_list = {"res/xui/chat.png", "res/xui/face.png"};
  config_tab = {XuiConfigEntry{"chat_ui_cfg", 5, {0}}};
  can_penetrate = true;
}

void ChatBigFaceView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_big_face");
  engine::Node* parent = GetNode("layout_big_face");
  if (!area || !parent) return;
  const double cw = area->w / kCols;
  const double rh = area->h / kRows;
  auto lines = engine::DrawNode::Create();
  const engine::Color4F grey{0.5f, 0.5f, 0.5f, 1.0f};
  // Only inner borders are drawn: four vertical lines for five columns, two horizontal ones for
  // three rows.
  for (int c = 1; c < kCols; ++c)
    lines->DrawSegment({area->x + c * cw, area->y}, {area->x + c * cw, area->y + area->h}, 1, grey);
  for (int r = 1; r < kRows; ++r)
    lines->DrawSegment({area->x, area->y + r * rh}, {area->x + area->w, area->y + r * rh}, 1, grey);
  parent->AddChild(lines);
  for (int i = 0; i < kCount; ++i) {
    auto cell = BigFaceCell(100 + i, "big_face_" + std::to_string(i + 1), nullptr);
    // Cells hang on the parent directly, so the area's own offset is added here, unlike in
    // MakePages. For i = 7 the column is 2 and the row 1, so the centre lies 2.5 cells across and
    // 1.5 down. The fifteenth place stays empty.
    cell->SetPosition(area->x + (i % kCols) * cw + cw / 2, area->y + area->h - ((i / kCols) * rh + rh / 2));
    parent->AddChild(cell);
  }
}
