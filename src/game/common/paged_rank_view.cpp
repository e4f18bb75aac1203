/*
 * Runs the paging of a one-list ranking window. Tab choice and data arrival may come in either
 * order: both end in Redraw, which draws once the data is ready and the list exists. Opening asks
 * for the data, and releasing resets the window for a later load.
 */
#include "game/common/paged_rank_view.h"

#include "audio/audio_manager.h"
#include "game/common/xui.h"

namespace {
void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
}  // namespace

PagedRankView::PagedRankView(std::string_view view_name) : XuiBaseView(view_name) {}

PagedRankView::~PagedRankView() = default;

void PagedRankView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  page_ = 1;
  BuildLists();
  if (tabs_) {
    tabs_->SetSelectCallBack([this](BaseRender* cell, int index) {
      if (!cell || !cell->GetData().has_value()) return;
      // Stored even while no data is there, so DataReady later draws the page chosen meanwhile.
      page_ = index;
      Redraw();
      OnPageChosen();
    });
    tabs_->SelectIndex(1);
  }
  XUI::AddClickEventListener(GetNode("closeBtn"), [this](engine::Node*) { Close(); });
  // An answer that came while the window loaded is drawn from the model.
  if (HasData()) DataReady();
}

void PagedRankView::DataReady() {
  // Runs before the first draw, since ShowPage may rely on what it prepares.
  PrepareData();
  ready_ = true;
  Redraw();
}

void PagedRankView::Redraw() {
  if (ready_ && list_) ShowPage(page_);
}

void PagedRankView::OpenCallBack() {
  PlaySound();
  Ask();
}

void PagedRankView::CloseCallBack() { PlaySound(); }

void PagedRankView::ReleaseCallBack() {
  // The binding goes before the lists, so no answer reaches DataReady while they are being torn
  // down.
  rank_binding_ = ScopedBinding();
  list_.reset();
  tabs_.reset();
  ready_ = false;
}
