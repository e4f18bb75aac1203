/*
 * Assembles the treasure hunt walk: two paid draws, then the warehouse and exchange pages of the
 * same window, then a tab of the activity window. The draws must come first, because the warehouse
 * check counts the prizes they bring.
 */
#include <filesystem>
#include <string>

#include "app/road.h"

namespace {

std::string ExploreShot(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// One draw the road's keyless role pays for in gold, its result panel drawn and closed.
std::string Draw(int option, const std::string& shot) {
  // The option is the button's number, not the number of draws: Draw(2, ...) clicks btn_dig_2,
  // which is the draw of ten.
  const std::string btn = "btn_dig_" + std::to_string(option);
  std::string s = "click " + btn + "\n";
  s += "on-fail the missing keys were not offered for gold\n";
  // The draw goes ahead only after the gold offer is confirmed, so the result panel cannot be
  // waited for before this click.
  s += "wait btn_alert_ok\nclick btn_alert_ok\n";
  s += "on-fail the draw's special prizes never showed\n";
  s += "wait layout_settle\nsleep 0.3\nscreenshot " + shot + "\n";
  // The panel has to be gone before the next draw's button is clicked.
  s += "click btn_close_award_back\nwait-hidden layout_settle\n";
  return s;
}

}  // namespace

std::string BuildExploreWalkScript(const std::string& shots) {
  std::string s;
  s += "# Treasure hunt: a draw of one and of ten, the warehouse holding their prizes, the exchange,\n# then the "
       "activity window's time-limited tab\n";
  s += "on-fail the treasure-hunt window did not open\n";
  s += "open Explore\nwait btn_dig_1\nsleep 0.3\n";
  s += "screenshot " + ExploreShot(shots, "road_explore.png") + "\n";
  s += Draw(1, ExploreShot(shots, "road_explore_result_1.png"));
  s += Draw(2, ExploreShot(shots, "road_explore_result_10.png"));
  s += "open Explore 2\n";
  s += "on-fail the warehouse does not hold the eleven prizes\n";
  // One prize from the first draw and ten from the second make 11 of 200 places. Prizes already
  // there, or another draw added above, would change this text.
  s += "wait-text cap_text 11/200\nsleep 0.3\n";
  s += "screenshot " + ExploreShot(shots, "road_explore_storage.png") + "\n";
  s += "open Explore 3\nsleep 0.3\n";
  s += "screenshot " + ExploreShot(shots, "road_explore_exchange.png") + "\n";
  s += "open Activity 2\n";
  s += "on-fail the activity window's time-limited tab listed nothing\n";
  s += "wait time_limited_list\nsleep 0.3\n";
  s += "screenshot " + ExploreShot(shots, "road_explore_time_limited.png") + "\n";
  s += "close Activity\n";
  s += "close Explore\n";
  return s;
}
