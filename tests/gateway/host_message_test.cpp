#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "gateway/dealbridge_api.h"
#include "books/host_message_code.h"
#include "books/message_data.h"
#include "books/msg_callback.h"

namespace {

struct Received {
  int code;
  void* data;
  int errorId;
  std::string errorMsg;
  bool isLast;
  std::string userId;
};
std::vector<Received> received;

void keepAndFree(int code, std::intptr_t a, std::intptr_t b) {
  auto* m = reinterpret_cast<MessageData*>(a);
  received.push_back({code, m->data, m->rspInfo.ErrorID, m->rspInfo.ErrorMsg, m->isLast,
                      reinterpret_cast<const char*>(b)});
  FreeMessageData(m);
}

class HostMessage : public ::testing::Test {
 protected:
  void SetUp() override { received.clear(); }
};

TEST_F(HostMessage, CarriesPayloadFlagAndUserId) {
  int payload = 5;
  postMessage(keepAndFree, MSG_ORDER, &payload, nullptr, true, "U1");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].code, 1126);
  EXPECT_EQ(received[0].data, &payload);
  EXPECT_EQ(received[0].errorId, 0);
  EXPECT_TRUE(received[0].isLast);
  EXPECT_EQ(received[0].userId, "U1");
}

TEST_F(HostMessage, CopiesTheErrorOnlyWhenItsIdIsNotZero) {
  CThostFtdcRspInfoField ok{};
  std::strcpy(ok.ErrorMsg, "fine");
  CThostFtdcRspInfoField bad{};
  bad.ErrorID = 3;
  std::strcpy(bad.ErrorMsg, "refused");
  postMessage(keepAndFree, MSG_LOGIN, nullptr, &ok, false, "U1");
  postMessage(keepAndFree, MSG_LOGIN, nullptr, &bad, true, "U1");
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].errorId, 0);
  EXPECT_EQ(received[0].errorMsg, "");
  EXPECT_EQ(received[1].errorId, 3);
  EXPECT_EQ(received[1].errorMsg, "refused");
}

TEST_F(HostMessage, IntegerTravelsInThePointersPlace) {
  postMessageValue(keepAndFree, MSG_FRONT_DISCONNECTED, 4097, nullptr, true, "U1");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(received[0].data), 4097);
}

TEST_F(HostMessage, WithoutCallbackNothingIsAllocatedOrDelivered) {
  // Under the leak checker a record allocated for no callback would show.
  postMessage(nullptr, MSG_ORDER, nullptr, nullptr, true, "U1");
  postMessageValue(nullptr, MSG_HEARTBEAT_WARNING, 1, nullptr, true, "U1");
  postMdMessage(nullptr, MSG_MD_LOGIN, 1, 1);
  EXPECT_TRUE(received.empty());
}

std::vector<std::intptr_t> mdArgs;
void keepMd(int code, std::intptr_t a, std::intptr_t b) {
  mdArgs.assign({code, a, b});
}

TEST_F(HostMessage, MarketDataFormPassesPlainValues) {
  postMdMessage(keepMd, MSG_MD_SUBSCRIBE, 0, 1);
  EXPECT_EQ(mdArgs, (std::vector<std::intptr_t>{1245, 0, 1}));
}

std::vector<bool> insideSeen;
void noteInside(int code, std::intptr_t a, std::intptr_t) {
  insideSeen.push_back(insideHostCallback());
  if (code == MSG_ORDER) FreeMessageData(reinterpret_cast<MessageData*>(a));
}

TEST_F(HostMessage, ThreadIsMarkedInsideTheCallbackForItsLengthOnly) {
  insideSeen.clear();
  EXPECT_FALSE(insideHostCallback());
  postMessage(noteInside, MSG_ORDER, nullptr, nullptr, true, "U1");
  postMdMessage(noteInside, MSG_MD_LOGIN, 0, 1);
  EXPECT_EQ(insideSeen, (std::vector<bool>{true, true}));
  EXPECT_FALSE(insideHostCallback());
}

TEST_F(HostMessage, FreeMessageDataAcceptsNullAndRecordsOutlivingTheGateway) {
  FreeMessageData(nullptr);
  SetExPath("./");
  auto* kept = new MessageData();
  destroyAndQuit();
  FreeMessageData(kept);  // freed, not leaked
}

TEST(HostMessageCode, TableHoldsThePostedCodesOnly) {
  for (int code : {1025, 1125, 1126, 1128, 1130, 1146, 1155, 1158, 1160, 1170, 1176, 1245, 1248, 1325, 1327, 1536,
                   1540, 1543, 1549, 1551, 1553, 1555})
    EXPECT_TRUE(isHostMessageCode(code)) << code;
  for (int code : {1024, 1129, 1147, 1154, 1159, 1171, 1175, 1244, 1249, 1324, 1328, 1535, 1541, 1542, 1550, 1552,
                   1556})
    EXPECT_FALSE(isHostMessageCode(code)) << code;
}

}  // namespace
