// The trade end to end: the market tab's buy, sell and records sub-tabs, the market window, a
// face-to-face trade from its HUD tip to completion, the buy-back window's tabs and a suit
// handed in, and the boss-coin shop's tabs and a purchase: tools/walks/trade.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

const char* const kShots[] = {
    "road_trade_market_buy.png",     "road_trade_market_sell.png",   "road_trade_sell_dialog.png",
    "road_trade_market_records.png", "road_trade_market_window.png", "road_trade_exchange.png",
    "road_trade_buyback_1.png",      "road_trade_buyback_2.png",     "road_trade_buyback_3.png",
    "road_trade_buyback_4.png",      "road_trade_buyback_5.png",     "road_trade_buyback_6.png",
    "road_trade_mohun_1.png",        "road_trade_mohun_2.png",       "road_trade_mohun_3.png"};

// The requests the walk's windows send, the trade's in the order the player acts.
void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("\"msg\":\"CSBuyConsignItemReq\""), std::string::npos) << server;
  EXPECT_NE(server.find("item_price: 120"), std::string::npos) << "the listing's price";
  std::size_t at = 0;
  for (const char* step :
       {"\"msg\":\"CSRespondExchangeReq\"", "\"msg\":\"CSAddExchangeItemReq\"", "\"msg\":\"CSLockingExchangeReq\"",
        "\"msg\":\"CSSureExchangeReq\"", "\"msg\":\"CSCancleExchangeReq\""}) {
    const std::size_t next = server.find(step, at);
    ASSERT_NE(next, std::string::npos) << step << " after the earlier steps";
    at = next;
  }
  EXPECT_NE(server.find("bool_accept: 1"), std::string::npos);
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSCancleExchangeReq\""), 1u) << "one cancel ends the completed trade";
  EXPECT_NE(server.find("recycle_type: 11 item_id: 5041 mode: 1"), std::string::npos) << "the suit's hand-in";
  EXPECT_NE(server.find("shopId: 3 shopIDX: 1 num: 1"), std::string::npos) << "the boss-coin purchase";
}

TEST(TradeWalk, HeadlessBuysListsTradesHandsInAndShops) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "trade");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(TradeWalk, WindowDrawsEveryTradeWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot(kShots[0]).parent_path();
  for (const char* shot : kShots) std::filesystem::remove(shots / shot);
  const int code = e2e::PlayWalk(dir, "trade", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
