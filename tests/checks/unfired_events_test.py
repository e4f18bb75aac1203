"""The unfired-event scan itself: fired events pass, bound-only ones are named with their file and
line, kept lines must match a finding, and a macro that fires is refused by name.
  python3 unfired_events_test.py <unfired_events.py> <scratch dir>"""
import sys

from unreached_test_util import expect, finish

check, work = sys.argv[1], sys.argv[2]
events = ('#include "runtime/event_system.h"\n'
          "namespace BagEvent {\n"
          "inline constexpr EventId<int> ITEM_CHANGE{\"BagEvent.ITEM_CHANGE\"};\n"
          "inline constexpr EventId<> ROW_DATA{\"BagEvent.ROW_DATA\"};\n"
          "inline constexpr EventId<> LATER{\"BagEvent.LATER\"};\n"
          "inline constexpr EventId<>\n    SPLIT_DONE{\"BagEvent.SPLIT_DONE\"};\n"
          "}  // namespace BagEvent\n"
          "namespace ShopEvent {\n"
          "inline constexpr EventId<> ITEM_CHANGE{\"ShopEvent.ITEM_CHANGE\"};\n"
          "}  // namespace ShopEvent\n")
clean = {
    "bag/bag_event.h": events,
    "bag/bag_ctrl.cpp": "namespace E = BagEvent;\n"
                        "void BagCtrl::OnAck() {\n"
                        "  Fire(E::ITEM_CHANGE, 1);\n"
                        "  GlobalEventSystem::FireNextFrame(ok ? BagEvent::SPLIT_DONE : E::SPLIT_DONE);\n"
                        "  FireLater(BagEvent::LATER, 2.0);\n"
                        "  data.RegisterRow(1, {.set = nullptr, .event = &E::ROW_DATA});\n"
                        "  GlobalEventSystem::Fire(ShopEvent::ITEM_CHANGE);\n"
                        "}\n",
    "bag/bag_view.cpp": "void BagView::Load() {\n"
                        "  Bind(BagEvent::ITEM_CHANGE, [this](int) { Flush(); });  // Fire(BagEvent::LATER)\n"
                        "  Bind(BagEvent::LATER, [] {});\n"
                        "  ev_ = GlobalEventSystem::Bind(BagEvent::ROW_DATA, [] {});\n"
                        "  const char* s = \"Fire(BagEvent::SPLIT_DONE)\";\n"
                        "  Bind(BagEvent::SPLIT_DONE, [] {});\n"
                        "  Bind(ShopEvent::ITEM_CHANGE, [] {});\n"
                        "}\n",
}
expect("clean", check, work, clean, "", True)

dirty = dict(clean)
# Fired only in a comment or a string, and an event of the same name in another namespace.
dirty["bag/bag_ctrl.cpp"] = ("namespace E = BagEvent;\n"
                             "void BagCtrl::OnAck() {\n"
                             "  // Fire(E::ITEM_CHANGE, 1);\n"
                             "  Log(\"Fire(BagEvent::LATER)\");\n"
                             "  GlobalEventSystem::Fire(ShopEvent::ITEM_CHANGE);\n"
                             "  data.RegisterRow(1, {.set = nullptr, .event = &E::ROW_DATA});\n"
                             "  FireNextFrame(E::SPLIT_DONE);\n"
                             "}\n")
dirty["shop/shop_view.cpp"] = "namespace E = ShopEvent;\nvoid ShopView::Load() { Bind(E::ITEM_CHANGE, [] {}); }\n"
expect("dirty", check, work, dirty, "", False,
       ["bag/bag_view.cpp:2: BagEvent::ITEM_CHANGE (bound, and nothing fires it)",
        "bag/bag_view.cpp:3: BagEvent::LATER ("])
# Kept with a reason, the finding passes; a kept line that matches nothing fails.
expect("kept", check, work, dirty,
       "# kept\nBagEvent::ITEM_CHANGE: no server message carries it\nBagEvent::LATER: no window of the game offers it\n",
       True)
expect("stale", check, work, clean, "BagEvent::ITEM_CHANGE: no server message carries it\n", False,
       ["BagEvent::ITEM_CHANGE is no longer found"])
expect("no reason", check, work, dirty, "BagEvent::ITEM_CHANGE\nBagEvent::LATER: x\n", False,
       ["not 'finding: reason'"])
# What the scan cannot follow is refused by file and line, not passed.
odd = dict(clean)
odd["bag/macros.h"] = "#define FIRE_BAG(x) GlobalEventSystem::Fire(BagEvent::x)\n"
odd["bag/odd.cpp"] = "void Odd() { GlobalEventSystem::Fire(BagEvents::ITEM_CHANGE, 1); }\n"
odd["bag/made.h"] = "namespace BagEvent {\ninline constexpr EventId<> MADE = Make(\"BagEvent.MADE\");\n}\n"
expect("unreadable", check, work, odd, "", False,
       ["macros.h:1: a macro binds or fires events", "made.h:2: an event constant the scan cannot read",
        "odd.cpp:1: BagEvents::ITEM_CHANGE names no event namespace"])
finish()
