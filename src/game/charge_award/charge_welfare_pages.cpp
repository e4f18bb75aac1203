/*
 * Creates the welfare window's pages in a map keyed by tab number, so the window can reach each
 * through the TabPage interface.
 */
#include "game/charge_award/charge_welfare_pages.h"

#include "game/charge_award/charge_award_page_four.h"
#include "game/charge_award/charge_award_page_five.h"
#include "game/charge_award/charge_award_page_one.h"
#include "game/charge_award/charge_award_page_six.h"
#include "game/charge_award/charge_award_page_three.h"
#include "game/charge_award/charge_award_page_two.h"
#include "game/common/tab_index.h"

namespace charge_welfare {

// The caller owns the pages. The map sorts by key, so the order of these assignments does not
// matter.
std::map<int, std::unique_ptr<TabPage>> MakePages() {
  std::map<int, std::unique_ptr<TabPage>> pages;
  // Built with the page's default options, whereas ChargeAwardView passes its own.
  pages[TabIndex::charge_award_page2] = std::make_unique<ChargeAwardPageTwo>();
  pages[TabIndex::charge_award_page3] = std::make_unique<ChargeAwardPageThree>();
  pages[TabIndex::charge_award_page1] = std::make_unique<ChargeAwardPageOne>();
  pages[TabIndex::charge_award_page4] = std::make_unique<ChargeAwardPageFour>();
  pages[TabIndex::charge_award_page5] = std::make_unique<ChargeAwardPageFive>();
  pages[TabIndex::charge_award_page6] = std::make_unique<ChargeAwardPageSix>();
  return pages;
}

}  // namespace charge_welfare
