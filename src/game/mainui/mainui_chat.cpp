#include "game/mainui/mainui_chat.h"

int MainuiChat::record_state = RecordState::Free;

void MainuiChat::Init(MainuiMultiLayout* root) { MainuiPart::Init(root); }
void MainuiChat::DeleteMe() { MainuiPart::DeleteMe(); }
void MainuiChat::RemindGroupChange(const std::string& /*group*/, int /*count*/) {}
void MainuiChat::UpdateWorldChatContent() {}
MainUiIcon* MainuiChat::AddTipIcon(int /*kind*/, TipCallback /*callback*/, int /*count*/, int /*param*/,
                                   int /*effect_id*/) {
  return nullptr;
}
void MainuiChat::RemoveTipIcon(int /*kind*/) {}
MainUiIcon* MainuiChat::GetTipIcon(int /*kind*/) const { return nullptr; }
const MainuiChat::TipData* MainuiChat::GetTipData(const MainUiIcon* /*icon*/) const { return nullptr; }
void MainuiChat::ClickTipIconHandler(MainUiIcon* /*icon*/) {}
void MainuiChat::OpenHorn(const std::optional<HornMessage>& /*message*/) {}
void MainuiChat::UpdataChatHead() {}
void MainuiChat::LayTipIcons() {}
void MainuiChat::FlyIn(MainUiIcon* /*icon*/) {}
void MainuiChat::OnSimpleChange() {}
MainuiChat::TipEntry* MainuiChat::FindEntry(int /*kind*/) { return nullptr; }
