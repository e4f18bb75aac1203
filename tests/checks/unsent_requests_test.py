"""The unsent-request scan itself: called senders pass, uncalled ones are named with their file
and line, kept lines must match a finding, and a macro that sends is refused by name.
  python3 unsent_requests_test.py <unsent_requests.py> <scratch dir>"""
import sys

from unreached_test_util import expect, finish

check, work = sys.argv[1], sys.argv[2]
header = ("class BagCtrl : public BaseController {\n"
          " public:\n"
          "  void SendBagInfoReq();\n"
          "  void SendSplitItem(int serial, int count);\n"
          "  static void SendSortReq() { SendProtocol(NewProtocol<CSBagSortReq>()); }\n"
          "  void OnAck(const SCBagInfoAck& msg);\n"
          "};\n"
          "class ShopCtrl : public BaseController {\n"
          " public:\n"
          "  void SendSplitItem(int serial, int count);\n"
          "};\n")
ctrl = ("void BagCtrl::SendBagInfoReq() {\n"
        "  auto& req = NewProtocol<CSBagInfoReq>();\n"
        "  SendProtocol(req);\n"
        "}\n"
        "void BagCtrl::SendSplitItem(int serial, int count) {\n"
        "  CSBagSplitReq req;\n"
        "  req.set_serial(serial);\n"
        "  SendProtocol(req);\n"
        "}\n"
        "namespace {\n"
        "void SendShopSplit(int serial) {\n"
        "  SendProtocol(NewProtocol<CSShopSplitReq>());\n"
        "}\n"
        "}  // namespace\n"
        "void ShopCtrl::SendSplitItem(int serial, int count) { SendShopSplit(serial); }\n"
        "void BagCtrl::OnAck(const SCBagInfoAck& msg) { Log(\"ack\"); }\n")
clean = {
    "bag/bag_ctrl.h": header,
    "bag/bag_ctrl.cpp": ctrl,
    "bag/bag_view.cpp": ("void BagView::OnClickSplit() {\n"
                         "  if (BagCtrl::Instance) BagCtrl::Instance->SendSplitItem(serial_, 1);\n"
                         "}\n"
                         "void BagView::OnClickSort() { BagCtrl::SendSortReq(); }\n"
                         "void ShopView::OnClickSplit() { ShopCtrl::Instance->SendSplitItem(1, 1); }\n"
                         "const auto kOpen = &BagCtrl::SendBagInfoReq;\n"),
}
expect("clean", check, work, clean, "", True)

dirty = dict(clean)
# Named only in a comment and a string, and called only on another class of the same name.
dirty["bag/bag_view.cpp"] = ("void BagView::OnClickSplit() {\n"
                             "  // BagCtrl::Instance->SendBagInfoReq();\n"
                             "  Log(\"BagCtrl::SendSortReq()\");\n"
                             "  ShopCtrl::Instance->SendSplitItem(serial_, 1);\n"
                             "}\n")
expect("dirty", check, work, dirty, "", False,
       ["bag/bag_ctrl.cpp:1: BagCtrl::SendBagInfoReq (sends a request, and nothing calls it)",
        "bag/bag_ctrl.cpp:5: BagCtrl::SendSplitItem (", "bag/bag_ctrl.h:5: BagCtrl::SendSortReq ("])
# A sender that calls only itself is no caller of its own.
selfish = dict(clean)
selfish["bag/bag_ctrl.cpp"] = ctrl.replace("  SendProtocol(req);\n}\nvoid BagCtrl::SendSplitItem",
                                           "  SendProtocol(req);\n  if (again) SendBagInfoReq();\n}\n"
                                           "void BagCtrl::SendSplitItem")
selfish["bag/bag_view.cpp"] = clean["bag/bag_view.cpp"].replace("const auto kOpen = &BagCtrl::SendBagInfoReq;\n", "")
expect("recursion", check, work, selfish, "", False, ["bag/bag_ctrl.cpp:1: BagCtrl::SendBagInfoReq ("])
# A Req… that only calls a sender sends too; an uncalled one is named.
relay = dict(clean)
relay["bag/bag_relay.cpp"] = ("void BagCtrl::ReqAllPages() {\n  for (int p : pages_) SendSplitItem(p, 0);\n}\n"
                              "void BagCtrl::FlushAll() { SendSplitItem(0, 0); }\n")
expect("relay", check, work, relay, "", False, ["bag/bag_relay.cpp:1: BagCtrl::ReqAllPages ("])
expect("kept", check, work, dirty,
       "BagCtrl::SendBagInfoReq: the server opens it by a message of its own\n"
       "BagCtrl::SendSplitItem: no window of the game offers it\nBagCtrl::SendSortReq: no window offers it\n", True)
expect("stale", check, work, clean, "BagCtrl::SendSplitItem: no window of the game offers it\n", False,
       ["BagCtrl::SendSplitItem is no longer found"])
odd = dict(clean)
odd["bag/macros.h"] = "#define SEND_REQ(T) SendProtocol(NewProtocol<T>())\n"
odd["bag/odd.cpp"] = "namespace {\nconst auto kAsk = [] {\n  SendProtocol(NewProtocol<CSBagAskReq>());\n};\n}\n"
expect("unreadable", check, work, odd, "", False,
       ["macros.h:1: a macro builds or sends a request", "odd.cpp:3: CSBagAskReq is built outside any function"])
finish()
