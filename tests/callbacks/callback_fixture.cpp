#include "callback_fixture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "books/combination_position.h"
#include "books/host_message_code.h"
#include "ctp/instrument_fields.h"
#include "books/instrument_status.h"
#include "books/message_data.h"
#include "books/position_detail.h"
#include "books/position_record.h"
#include "books/trade_calculate.h"
#include "ctp/operator_extension.h"
#include "gateway/dealbridge_api.h"
#include "gateway/manager.h"
#include "platform/local_time.h"

namespace callbacktest {
namespace {

std::mutex g_mutex;
std::condition_variable g_arrived;
std::vector<Message> g_messages;

// Bytes of the payload each code carries (0: none, -1: a text).
long payloadSize(int code) {
  switch (code) {
    case MSG_INSTRUMENT: return sizeof(CThostFtdcInstrumentField);
    case MSG_ORDER: return sizeof(OrderRecord);
    case MSG_SETTLEMENT_INFO: return -1;
    case MSG_POSITION_DETAIL: return sizeof(PositionDetailCopy);
    case MSG_POSITION: return sizeof(PositionSide);
    case MSG_TRADE: return sizeof(TradeRecord);
    case MSG_TRADE_SUMMARY: return sizeof(TradeSummaryRecord);
    case MSG_COMBINATION_POSITION: return sizeof(CombinationPosition);
    case MSG_STATISTICS: return sizeof(StatisticsRecord);
    case MSG_BANK: return sizeof(CThostFtdcContractBankField);
    case MSG_TRADING_ACCOUNT: return sizeof(FundRecord);
    case MSG_PARKED_ORDER:
    case MSG_REMOVE_PARKED_ORDER: return sizeof(CThostFtdcParkedOrderField);
    case MSG_PARKED_ORDER_ACTION:
    case MSG_REMOVE_PARKED_ORDER_ACTION: return sizeof(CThostFtdcParkedOrderActionField);
    case MSG_ORDER_ACTION_ERROR: return sizeof(CThostFtdcOrderActionField);
    case MSG_NOTICE: return sizeof(CThostFtdcNoticeField);
    case MSG_INVESTOR: return sizeof(CThostFtdcInvestorField);
    case MSG_EXCHANGE: return sizeof(CThostFtdcExchangeField);
    case MSG_EXCHANGE_RATE: return sizeof(CThostFtdcExchangeRateField);
    case MSG_LOGIN: return sizeof(CThostFtdcRspUserLoginField);
    case MSG_USER_PASSWORD_UPDATE: return -1;
    case MSG_ACCOUNT_PASSWORD_UPDATE: return sizeof(CThostFtdcTradingAccountPasswordUpdateField);
    case MSG_CFMMC_KEY: return sizeof(CThostFtdcCFMMCTradingAccountKeyField);
    case MSG_INSTRUMENT_STATUS: return sizeof(InstrumentStatusEntry);
    case MSG_BANK_TO_FUTURE:
    case MSG_FUTURE_TO_BANK: return sizeof(CThostFtdcRspTransferField);
    case MSG_BANK_BALANCE: return sizeof(CThostFtdcNotifyQueryAccountField);
    case MSG_TRANSFER_SERIAL: return sizeof(CThostFtdcTransferSerialField);
    case MSG_OPERATOR_LOGIN: return sizeof(OperatorLoginRecord);
    case MSG_OPERATOR_1543: return kOperatorAccountShownBytes;
    case MSG_SUB_ACCOUNT_PASSWORD_RESET: return sizeof(CThostFtdcUserPasswordUpdateField);
    case MSG_OPERATOR_1538:
    case MSG_OPERATOR_1539:
    case MSG_OPERATOR_1540:
    case MSG_OPERATOR_1544:
    case MSG_OPERATOR_1545:
    case MSG_OPERATOR_1546:
    case MSG_OPERATOR_1547:
    case MSG_OPERATOR_1548:
    case MSG_OPERATOR_1551:
    case MSG_OPERATOR_1553:
    case MSG_OPERATOR_1554:
    case MSG_OPERATOR_1555: return kOperatorAnswerBytes;
    case MSG_EXT_RECORD: return kExtRecordBytes;
    default: return 0;  // no payload, or an integer in its place
  }
}

void record(int code, std::intptr_t a, std::intptr_t b) {
  MessageData* m = reinterpret_cast<MessageData*>(a);
  Message msg{code, reinterpret_cast<std::intptr_t>(m->data), m->rspInfo.ErrorID, m->rspInfo.ErrorMsg, m->isLast,
              reinterpret_cast<const char*>(b), {}};
  const long size = payloadSize(code);
  if (m->data != nullptr && size != 0) {
    const unsigned char* p = static_cast<const unsigned char*>(m->data);
    const std::size_t n = size > 0 ? static_cast<std::size_t>(size) : std::strlen(static_cast<const char*>(m->data));
    msg.payload.assign(p, p + n);
  }
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_messages.push_back(std::move(msg));
  }
  g_arrived.notify_all();
  FreeMessageData(m);
}

}  // namespace

void CallbackTest::SetUp() {
  destroyAndQuit();
  clearMessages();
  bin = platform::executableDirectory();
  library = platform::DynamicLibrary::open(bin + "thosttraderapi.dll");
  ASSERT_TRUE(library) << platform::DynamicLibrary::lastError();
  ASSERT_TRUE(control.bind(*library));
  control.qbsub_reset();
  // The rate worker asks for rates once the chain ends; without rates at
  // the front its answers bring no rate events, so no background margin
  // and funds messages mix with the ones a test counts.
  control.qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE, nullptr, 0,
                             sizeof(CThostFtdcInstrumentMarginRateField), 0);
  control.qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT_COMMISSION_RATE, nullptr, 0,
                             sizeof(CThostFtdcInstrumentCommissionRateField), 0);
  // The chain's retries and waits run a hundred times faster.
  time.reset(new platform::ScaledTime(100.0, platform::wallMs()));
  timeScope.reset(new platform::ScopedTimeSource(*time));
  oldDir = std::filesystem::current_path();
  dir = std::filesystem::temp_directory_path() /
        ("qb_cb_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Log");
  std::filesystem::current_path(dir);
  SetExPath(bin.c_str());
  setMsgCallBack(record);
  setOpenOff(1);
}

void CallbackTest::TearDown() {
  EXPECT_EQ(destroyAndQuit(), 0);
  if (library) {
    EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
  }
  std::error_code ignored;
  if (!oldDir.empty()) std::filesystem::current_path(oldDir, ignored);
  if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  timeScope.reset();
}

int CallbackTest::login(const char* userId) {
  return ReqUserLogin(1, "tcp://127.0.0.1:41205", userId, "pw-secret", "9999", "qbclient", "", "", 0);
}

void CallbackTest::loginAndRunChain(const char* userId) {
  ASSERT_EQ(login(userId), 1);
  settle();
  ASSERT_EQ(ReqQryInstrument(userId), 0);
  settle();
  ASSERT_NE(session(userId), nullptr);
  ASSERT_TRUE(session(userId)->isReady());
}

void CallbackTest::settle() {
  ASSERT_EQ(control.qbsub_wait_idle(20000), 1);
  std::shared_ptr<Manager> manager = Manager::current();
  ASSERT_TRUE(manager);
  if (!manager->workersRunning.load()) {
    // While no book thread runs, this thread is the book thread.
    for (CTraderSpi* s : manager->sessionList()) s->getBook().processBookEvents();
    return;
  }
  // The book thread handles the events; wait until it has handled every
  // one to its end, and for the front's answers to what they sent.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    bool settled = true;
    for (CTraderSpi* s : manager->sessionList()) settled = settled && s->getBook().eventsSettled();
    if (settled && control.qbsub_wait_idle(20000) == 1) {
      bool still = true;
      for (CTraderSpi* s : manager->sessionList()) still = still && s->getBook().eventsSettled();
      if (still) return;
    }
    ASSERT_LT(std::chrono::steady_clock::now(), until) << "book events not handled";
    std::this_thread::yield();
  }
}

bool CallbackTest::waitFor(int code, std::size_t count) {
  settle();
  auto enough = [&] {
    std::size_t n = 0;
    for (const Message& m : g_messages) n += m.code == code;
    return n >= count;
  };
  std::unique_lock<std::mutex> lock(g_mutex);
  return g_arrived.wait_for(lock, std::chrono::seconds(20), enough);
}

CTraderSpi* CallbackTest::session(const char* userId) {
  std::shared_ptr<Manager> manager = Manager::current();
  return manager ? manager->getTrader(userId) : nullptr;
}

CTradeCalculate& CallbackTest::book(const char* userId) { return session(userId)->getBook(); }

std::vector<Message> CallbackTest::messages() const {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_messages;
}

std::vector<Message> CallbackTest::messages(int code) const {
  std::vector<Message> out;
  for (const Message& m : messages())
    if (m.code == code) out.push_back(m);
  return out;
}

std::vector<int> CallbackTest::codes() const {
  std::vector<int> out;
  for (const Message& m : messages()) out.push_back(m.code);
  return out;
}

void CallbackTest::clearMessages() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_messages.clear();
}

std::string CallbackTest::logText() const {
  platform::CivilTime now;
  platform::toLocalTime(platform::wallSeconds(), now);
  char name[64];
  std::snprintf(name, sizeof name, "DealHub--%04d%02d%02d.txt", now.year, now.month, now.day);
  std::ifstream in(dir / "Log" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace callbacktest
