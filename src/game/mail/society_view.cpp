/*
 * Acts as a host without content of its own: opening it at the mail tab opens the mail window, and
 * closing either one closes the other. The link back runs through the visibility event bound in
 * the constructor, with closing_ keeping the two closes from calling each other.
 */
#include "game/mail/society_view.h"

#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "engine/log.h"

SocietyView::SocietyView() : XuiBaseView(ViewName::Society) {
  def_index = TabIndex::mail;
  visible_handle_ =
      ScopedBinding(GlobalEventSystem::Bind(OtherEventType::VIEW_VISIBLE_CHANGE, [this] { OnViewVisibleChange(); }));
}

void SocietyView::OpenCallBack() { PresentTab(GetShowIndex()); }

void SocietyView::ShowIndexCallBack(int tab) {
  // Opening presents the tab once the host counts as open (OpenCallBack).
  if (IsOpen()) PresentTab(tab);
}

void SocietyView::PresentTab(int tab) {
  if (tab == TabIndex::mail) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Mail);
    return;
  }
  // The flag is never cleared, so one view object warns once however many unknown tabs it is
  // given.
  if (!other_tab_logged_) {
    other_tab_logged_ = true;
    WarnLog("[SocietyView] no page for tab ", tab);
  }
}

void SocietyView::CloseCallBack() {
  // Closing the mail window can raise the visibility event while this close is still running; the
  // flag makes OnViewVisibleChange return instead of calling Close again.
  closing_ = true;
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Mail))
    ViewManager::Instance->Close(ViewName::Mail);
  closing_ = false;
}

void SocietyView::OnViewVisibleChange() {
  if (closing_ || !IsOpen()) return;
  if (!ViewManager::Instance || !ViewManager::Instance->IsOpen(ViewName::Mail)) Close();
}
