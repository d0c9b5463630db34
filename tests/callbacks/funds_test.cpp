// The account's funds through the exports: the fund book after the chain's
// funds answer by the broker's rules, then through bank transfers and their
// repeals, a reconnection and a query of the host. The fund's totals are
// checked against the position sides after every event.
#include <string>

#include "book_invariants.h"
#include "books/host_message_code.h"
#include "books/trade_calculate.h"
#include "callback_fixture.h"
#include "gateway/dealbridge_api.h"
#include "requests.h"

namespace callbacktest {
namespace {

class Funds : public CallbackTest {
 public:
  void SetUp() override {
    CallbackTest::SetUp();
    CThostFtdcTradingAccountField funds{};
    platform::copyText(funds.AccountID, kUser);
    funds.PreBalance = 500000;
    funds.Deposit = 20000;     // the book counts the day's transfers itself
    funds.CurrMargin = 3000;   // and its own margins
    funds.Credit = 1000;
    funds.WithdrawQuota = 100000;
    platform::copyText(funds.CurrencyID, "CNY");
    control.qbsub_load_records(QBSUB_REQ_QRY_TRADING_ACCOUNT, &funds, 1, sizeof funds, 0);
    CThostFtdcInvestorField investor{};
    platform::copyText(investor.CommModelID, "80");
    control.qbsub_load_records(QBSUB_REQ_QRY_INVESTOR, &investor, 1, sizeof investor, 0);
    CThostFtdcBrokerTradingParamsField params{};
    params.MarginPriceType = '1';
    params.Algorithm = '2';
    params.AvailIncludeCloseProfit = '2';
    control.qbsub_load_records(QBSUB_REQ_QRY_BROKER_TRADING_PARAMS, &params, 1, sizeof params, 0);
  }

  FundRecord fund() {
    std::lock_guard<std::mutex> lock(book().fundMutex);
    return book().fundBook.fund;
  }
  // The fund the host was last shown.
  FundRecord lastShown() { return messages(MSG_TRADING_ACCOUNT).back().as<FundRecord>(); }
  void expectInvariants() { EXPECT_TRUE(qbtest::fundMatchesPositions(book())); }

  CThostFtdcRspTransferField bankTransfer(int serial, double amount) {
    CThostFtdcRspTransferField t{};
    platform::copyText(t.BankID, "1");
    platform::copyText(t.BrokerID, "9999");
    platform::copyText(t.AccountID, kUser);
    platform::copyText(t.TradingDay, "20240102");
    t.FutureSerial = serial;
    std::snprintf(t.BankSerial, sizeof t.BankSerial, "b%d", serial);
    t.TradeAmount = amount;
    return t;
  }
};

TEST_F(Funds, TheFundsAnswerIsTheBaseAndTransfersMoveIt) {
  loginAndRunChain();
  expectInvariants();
  FundRecord f = lastShown();
  EXPECT_STREQ(f.UserID, kUser);
  EXPECT_EQ(f.account.Deposit, 0);
  EXPECT_EQ(f.account.CurrMargin, 0);
  EXPECT_DOUBLE_EQ(f.StaticEquity, 500000);
  EXPECT_DOUBLE_EQ(f.Balance, 500000);
  EXPECT_DOUBLE_EQ(f.account.Available, 0.8 * 500000 + 1000);  // 80 % of the static equity counts
  EXPECT_EQ(f.MarginRiskRatio, 0);

  // Started at the bank.
  CThostFtdcRspTransferField in = bankTransfer(901, 10000);
  control.qbsub_push(kUser, QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_BANK, &in, sizeof in, nullptr);
  ASSERT_TRUE(waitFor(MSG_TRANSFER_SERIAL, 1));
  expectInvariants();
  f = lastShown();
  EXPECT_EQ(f.account.Deposit, 10000);
  EXPECT_DOUBLE_EQ(f.StaticEquity, 510000);
  EXPECT_DOUBLE_EQ(f.account.Available, 0.8 * 510000 + 1000);

  // Started by the account, through the front.
  CThostFtdcReqTransferField request = transferOf(kUser, 5000);
  ASSERT_EQ(send([&](CThostFtdcTraderApi* api, int n) { return api->ReqFromBankToFutureByFuture(&request, n); }), 0);
  ASSERT_TRUE(waitFor(MSG_TRANSFER_SERIAL, 2));
  expectInvariants();
  EXPECT_EQ(fund().account.Deposit, 15000);
  ASSERT_EQ(messages(MSG_BANK_TO_FUTURE).size(), 1u);

  // Refused by the front: shown, kept as a serial, but no money moves.
  request = transferOf(kUser, 200000);
  ASSERT_EQ(send([&](CThostFtdcTraderApi* api, int n) { return api->ReqFromFutureToBankByFuture(&request, n); }), 0);
  ASSERT_TRUE(waitFor(MSG_TRANSFER_SERIAL, 3));
  expectInvariants();
  EXPECT_EQ(fund().account.Withdraw, 0);
  EXPECT_EQ(messages(MSG_FUTURE_TO_BANK).back().as<CThostFtdcRspTransferField>().ErrorID, 31);
  EXPECT_EQ(messages(MSG_TRANSFER_SERIAL).back().as<CThostFtdcTransferSerialField>().AvailabilityFlag, '0');

  request = transferOf(kUser, 3000);
  ASSERT_EQ(send([&](CThostFtdcTraderApi* api, int n) { return api->ReqFromFutureToBankByFuture(&request, n); }), 0);
  ASSERT_TRUE(waitFor(MSG_TRANSFER_SERIAL, 4));
  expectInvariants();
  f = fund();
  EXPECT_EQ(f.account.Withdraw, 3000);
  EXPECT_DOUBLE_EQ(f.StaticEquity, 512000);

  // The bank takes its transfer back.
  CThostFtdcRspRepealField repeal{};
  repeal.FutureSerial = 902;
  platform::copyText(repeal.BankSerial, "r902");
  repeal.TradeAmount = 10000;
  control.qbsub_push(kUser, QBSUB_PUSH_REPEAL_FROM_BANK_TO_FUTURE_BY_BANK, &repeal, sizeof repeal, nullptr);
  const std::size_t shown = messages(MSG_TRADING_ACCOUNT).size();
  ASSERT_TRUE(waitFor(MSG_TRADING_ACCOUNT, shown + 1));
  expectInvariants();
  f = fund();
  EXPECT_EQ(f.account.Deposit, 5000);
  EXPECT_DOUBLE_EQ(f.StaticEquity, 502000);
  EXPECT_DOUBLE_EQ(f.Balance, 502000);
  EXPECT_DOUBLE_EQ(f.account.Available, 0.8 * 502000 + 1000);

  // After a reconnection the front replays the day: nothing counts twice.
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, kUser, 4097);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, kUser);
  settle();
  settle();
  expectInvariants();
  EXPECT_EQ(fund().account.Deposit, 5000);
  EXPECT_EQ(fund().account.Withdraw, 3000);
  {
    std::lock_guard<std::mutex> lock(book().transferSerialsMutex);
    EXPECT_EQ(book().transferSerials.size(), 4u);
  }

  // The host's own query is shown apart from the book's fund.
  ASSERT_EQ(ReqQryTradingAccount(kUser), 0);
  settle();
  const Message queried = messages(MSG_TRADING_ACCOUNT).back();
  EXPECT_EQ(queried.data, reinterpret_cast<std::intptr_t>(&book().queriedFunds));
  // The front's record: 20000 deposited before, 5000 and less 3000 today.
  EXPECT_DOUBLE_EQ(queried.as<FundRecord>().StaticEquity, 500000 + 25000 - 3000);
  EXPECT_EQ(fund().account.Deposit, 5000);
  expectInvariants();
}

}  // namespace
}  // namespace callbacktest
