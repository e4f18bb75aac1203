/*
 * Runs the tab and list logic that ranking windows share. The first load has the subclass build
 * the lists, then selects tab 1; a selection goes through OnTabSelect, which switches panes and
 * calls Ask, while Refresh hands the shown list to Fill.
 */
#include "game/common/two_list_rank_view.h"

#include <utility>

#include "audio/audio_manager.h"

namespace {
void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
}  // namespace

TwoListRankView::TwoListRankView(std::string_view view_name, Panes panes)
    : XuiBaseView(view_name), panes_(std::move(panes)) {}

TwoListRankView::~TwoListRankView() = default;

void TwoListRankView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  BuildLists();
  if (!tab_list_) return;
  tab_list_->SetSelectCallBack([this](BaseRender* cell, int index) {
    // A cell without data is ignored, so the shown tab stays as it was.
    if (!cell || !cell->GetData().has_value()) return;
    OnTabSelect(index);
  });
  tab_list_->SelectIndex(1);
}

void TwoListRankView::OnTabSelect(int index) {
  // Set before Ask, because Refresh reads tab_ to pick the list.
  tab_ = index;
  if (engine::Node* n = GetNode(panes_.camp)) n->SetVisible(index == 1);
  if (engine::Node* n = GetNode(panes_.personal)) n->SetVisible(index != 1);
  Ask(index);
  if (panes_.show_kept) Refresh();
}

void TwoListRankView::Refresh() {
  if (tab_ == 0) return;
  if (ListView* list = GetRankList(tab_)) Fill(*list, tab_);
}

void TwoListRankView::OpenCallBack() { PlaySound(); }

void TwoListRankView::ShowIndexCallBack(int tab) { Flush(tab); }

void TwoListRankView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (panes_.show_kept) Refresh();
}

void TwoListRankView::CloseCallBack() { PlaySound(); }

void TwoListRankView::ReleaseCallBack() {
  // The binding goes first, so no answer redraws through it while the lists are being dropped.
  rank_binding_ = ScopedBinding();
  tab_list_.reset();
  camp_list_.reset();
  personal_list_.reset();
  tab_ = 0;
}
