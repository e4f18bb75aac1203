#pragma once
// The bag window's pages are the common tab pages.
#include "game/common/tab_page.h"

using BagTabPage = TabPage;
