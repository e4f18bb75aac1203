#pragma once
// The drop-log and seal-boss tabs show their layouts only until their pages are built.
#include "game/common/tab_page.h"

class BossDropPage : public HostedTabPage {};
class BossSealPage : public HostedTabPage {};
