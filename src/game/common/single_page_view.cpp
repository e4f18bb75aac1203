/*
 * Plays the same sound on opening and closing if an audio manager exists, and flushes at each
 * show.
 */
#include "game/common/single_page_view.h"

#include "audio/audio_manager.h"

void SinglePageView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SinglePageView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SinglePageView::ShowIndexCallBack(int /*tab*/) { Flush(); }
