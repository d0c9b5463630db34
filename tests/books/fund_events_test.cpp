// Bank transfers and their repeals as book events: the fund, the copies the
// host reads, and the transfer serials.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "book_invariants.h"
#include "books/host_message_code.h"
#include "books/message_data.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

namespace {

// One message as the callback saw it. The amounts and the text are copied out during the call
// because the book goes on changing what data points to; the pointer is kept to compare
// identities.
struct Posted {
  int code;
  const void* data;
  bool isLast;
  double deposit;         // the fund's, read during the call
  double withdraw;
  std::string errorText;  // of a transfer copy, read during the call
};

// The callback is a plain function without a context argument, so it finds the running test's list
// here. SetUp sets it and TearDown clears it.
std::vector<Posted>* g_posted = nullptr;

// The callback owns the MessageData and deletes it after reading. What data points to belongs to
// the book and isn't freed.
void record(int code, std::intptr_t a, std::intptr_t) {
  MessageData* m = reinterpret_cast<MessageData*>(a);
  Posted p{code, m->data, m->isLast, 0, 0, ""};
  if (code == MSG_TRADING_ACCOUNT) {
    const FundRecord* f = static_cast<const FundRecord*>(m->data);
    p.deposit = f->account.Deposit;
    p.withdraw = f->account.Withdraw;
  }
  if (code == MSG_BANK_TO_FUTURE || code == MSG_FUTURE_TO_BANK)
    p.errorText = static_cast<const CThostFtdcRspTransferField*>(m->data)->ErrorMsg;
  g_posted->push_back(p);
  delete m;
}

// The two serial numbers vary because together they form the key of the stored record. The other
// fields have fixed values that the serial test compares one by one.
CThostFtdcRspTransferField transfer(int futureSerial, const char* bankSerial, double amount, int errorId = 0,
                                    const char* errorMsg = "") {
  CThostFtdcRspTransferField t{};
  t.PlateSerial = 7;
  platform::copyText(t.TradingDay, "20240102");
  platform::copyText(t.TradeTime, " 9 5 7");
  platform::copyText(t.TradeCode, "202001");
  t.SessionID = 3;
  platform::copyText(t.BankID, "1");
  platform::copyText(t.BankBranchID, "0000");
  t.BankAccType = '1';
  platform::copyText(t.BankAccount, "6222000011112222");
  platform::copyText(t.BankSerial, bankSerial);
  platform::copyText(t.BrokerID, "9999");
  t.BankSecuAccType = '2';
  platform::copyText(t.AccountID, "8001");
  t.FutureSerial = futureSerial;
  t.IdCardType = '1';
  platform::copyText(t.CurrencyID, "CNY");
  t.TradeAmount = amount;
  t.CustFee = 1.5;
  platform::copyText(t.OperNo, "op7");
  t.ErrorID = errorId;
  platform::copyText(t.ErrorMsg, errorMsg);
  return t;
}

// Amount and error id are the only fields set.
CThostFtdcRspRepealField repeal(double amount, int errorId) {
  CThostFtdcRspRepealField r{};
  r.TradeAmount = amount;
  r.ErrorID = errorId;
  return r;
}

class FundEvents : public ::testing::Test {
 protected:
  // The base has nothing but a previous balance of 100000, so static equity and balance start at
  // that amount and each transfer shows directly.
  void SetUp() override {
    g_posted = &posted;
    book.setMsgCallBack(&record);
    book.setLoginIdentity("8001", "9999");
    CThostFtdcTradingAccountField base{};
    base.PreBalance = 100000;
    std::lock_guard<std::mutex> lock(book.fundMutex);
    book.setTradingAccount(base);
  }
  void TearDown() override { g_posted = nullptr; }

  // Queues one event and processes it at once on this thread, so posted is complete on return. It
  // is cleared first and therefore holds the messages of the latest event alone. The fund is
  // checked against the positions after each event.
  template <typename Record>
  void handle(BookEventKind kind, const Record& r) {
    posted.clear();
    book.queueBookEvent(kind, copyBookPayload(r));
    book.processBookEvents();
    EXPECT_TRUE(qbtest::fundMatchesPositions(book));
  }
  std::vector<int> codes() const {
    std::vector<int> c;
    for (const Posted& p : posted) c.push_back(p.code);
    return c;
  }
  // Takes fundMutex itself, so it must not be called while the test holds that lock.
  double deposit() {
    std::lock_guard<std::mutex> lock(book.fundMutex);
    return book.fundBook.fund.account.Deposit;
  }
  double withdraw() {
    std::lock_guard<std::mutex> lock(book.fundMutex);
    return book.fundBook.fund.account.Withdraw;
  }

  std::vector<Posted> posted;
  CTradeCalculate book;
};

// 100000 + 3000 - 1000 = 102000. The fund message comes before the serial.
TEST_F(FundEvents, TransfersStartedAtTheBankMoveTheFundAndKeepASerial) {
  handle(BOOK_BANK_TO_FUTURE_BY_BANK, transfer(11, "B11", 3000));
  EXPECT_EQ(codes(), (std::vector<int>{MSG_TRADING_ACCOUNT, MSG_TRANSFER_SERIAL}));
  EXPECT_EQ(posted[0].deposit, 3000);
  // The message carries the live fund record, not a copy, which is why the callback reads the
  // amounts straight away.
  EXPECT_EQ(posted[0].data, &book.fundBook.fund);
  EXPECT_TRUE(posted[1].isLast);
  handle(BOOK_FUTURE_TO_BANK_BY_BANK, transfer(12, "B12", 1000));
  EXPECT_EQ(posted[0].withdraw, 1000);
  std::lock_guard<std::mutex> lock(book.fundMutex);
  EXPECT_DOUBLE_EQ(book.fundBook.fund.StaticEquity, 102000);
  EXPECT_DOUBLE_EQ(book.fundBook.fund.Balance, 102000);
}

// A non-zero ErrorID stops the fund change and its message. The serial is still posted, with
// availability flag '0' and the error beside it.
TEST_F(FundEvents, AFailedTransferChangesNoFundButIsKeptAsAnUnavailableSerial) {
  handle(BOOK_BANK_TO_FUTURE_BY_BANK, transfer(11, "B11", 3000, 31, "bank refused"));
  EXPECT_EQ(codes(), std::vector<int>{MSG_TRANSFER_SERIAL});
  EXPECT_EQ(deposit(), 0);
  const auto* serial = static_cast<const CThostFtdcTransferSerialField*>(posted[0].data);
  EXPECT_EQ(serial->AvailabilityFlag, '0');
  EXPECT_EQ(serial->ErrorID, 31);
  EXPECT_STREQ(serial->ErrorMsg, "bank refused");
}

TEST_F(FundEvents, ASerialTakesTheAnswersFields) {
  handle(BOOK_FUTURE_TO_BANK_BY_BANK, transfer(42, "B42", 500));
  // The serial is the last message of a transfer, whatever comes before it.
  const auto* s = static_cast<const CThostFtdcTransferSerialField*>(posted.back().data);
  EXPECT_EQ(s->PlateSerial, 7);
  EXPECT_STREQ(s->TradingDay, "20240102");
  EXPECT_STREQ(s->TradeTime, " 9 5 7");
  EXPECT_STREQ(s->TradeCode, "202001");
  EXPECT_EQ(s->SessionID, 3);
  EXPECT_STREQ(s->BankAccount, "6222000011112222");
  EXPECT_STREQ(s->BankSerial, "B42");
  EXPECT_EQ(s->BankAccType, '1');
  EXPECT_EQ(s->FutureAccType, '2');  // the bank's securities account type
  EXPECT_STREQ(s->AccountID, "8001");
  EXPECT_STREQ(s->InvestorID, "8001");
  EXPECT_STREQ(s->OperatorCode, "op7");
  EXPECT_EQ(s->FutureSerial, 42);
  EXPECT_EQ(s->TradeAmount, 500);
  EXPECT_EQ(s->CustFee, 1.5);
  EXPECT_EQ(s->AvailabilityFlag, '1');
  // The answer sets no value for these two, so they stay empty.
  EXPECT_STREQ(s->TradeDate, "");
  EXPECT_STREQ(s->BankNewAccount, "");
  std::lock_guard<std::mutex> lock(book.transferSerialsMutex);
  // The key is the future serial followed by the bank serial. The map holds the same record that
  // was posted.
  ASSERT_EQ(book.transferSerials.count("42B42"), 1u);
  EXPECT_EQ(book.transferSerials["42B42"], s);
}

// The second transfer has the same key, "11B11", so the record is overwritten where it is. The
// pointer posted earlier stays valid, and the old error text is gone.
TEST_F(FundEvents, TheSameSerialTwiceLeavesOneRecordWithTheLaterContents) {
  handle(BOOK_BANK_TO_FUTURE_BY_BANK, transfer(11, "B11", 3000, 31, "bank refused"));
  const void* first = posted.back().data;
  handle(BOOK_BANK_TO_FUTURE_BY_BANK, transfer(11, "B11", 3000));
  EXPECT_EQ(posted.back().data, first);
  std::lock_guard<std::mutex> lock(book.transferSerialsMutex);
  ASSERT_EQ(book.transferSerials.size(), 1u);
  EXPECT_EQ(book.transferSerials.begin()->second->AvailabilityFlag, '1');
  EXPECT_STREQ(book.transferSerials.begin()->second->ErrorMsg, "");
}

// A repeal is the reverse of a transfer in this respect: its ErrorID of 5 doesn't keep the 3000
// from being taken back.
TEST_F(FundEvents, ARepealTakesItsTransferBackEvenWithAnError) {
  handle(BOOK_BANK_TO_FUTURE_BY_BANK, transfer(11, "B11", 3000));
  handle(BOOK_REPEAL_BANK_TO_FUTURE, repeal(3000, 5));
  EXPECT_EQ(codes(), std::vector<int>{MSG_TRADING_ACCOUNT});
  EXPECT_EQ(posted[0].deposit, 0);
  handle(BOOK_FUTURE_TO_BANK_BY_BANK, transfer(12, "B12", 800));
  handle(BOOK_REPEAL_FUTURE_TO_BANK, repeal(800, 0));
  EXPECT_EQ(posted[0].withdraw, 0);
  std::lock_guard<std::mutex> lock(book.transferSerialsMutex);
  EXPECT_EQ(book.transferSerials.size(), 2u);  // repeals keep no serial
}

// For transfers started from the account, the transfer copy is posted before the fund changes. A
// failed one is shown as well, but without a fund message.
TEST_F(FundEvents, TransfersOfTheAccountAreShownWholeThenCounted) {
  handle(BOOK_BANK_TO_FUTURE_BY_FUTURE, transfer(21, "B21", 2000, 40, "first one failed"));
  EXPECT_EQ(codes(), (std::vector<int>{MSG_BANK_TO_FUTURE, MSG_TRANSFER_SERIAL}));
  EXPECT_EQ(posted[0].errorText, "first one failed");
  handle(BOOK_BANK_TO_FUTURE_BY_FUTURE, transfer(22, "B22", 2000));
  EXPECT_EQ(codes(), (std::vector<int>{MSG_BANK_TO_FUTURE, MSG_TRADING_ACCOUNT, MSG_TRANSFER_SERIAL}));
  // Nothing of the earlier transfer's error is shown with this one.
  EXPECT_EQ(posted[0].errorText, "");
  // Each direction has one copy in the book, filled anew by the next transfer.
  EXPECT_EQ(posted[0].data, &book.bankToFutureCopy);
  // 2000 and not 4000, as the failed transfer before it added nothing.
  EXPECT_EQ(posted[1].deposit, 2000);
  handle(BOOK_FUTURE_TO_BANK_BY_FUTURE, transfer(23, "B23", 700));
  EXPECT_EQ(codes(), (std::vector<int>{MSG_FUTURE_TO_BANK, MSG_TRADING_ACCOUNT, MSG_TRANSFER_SERIAL}));
  EXPECT_EQ(posted[0].data, &book.futureToBankCopy);
  EXPECT_EQ(posted[1].withdraw, 700);
  EXPECT_EQ(book.futureToBankCopy.FutureSerial, 23);
}

}  // namespace
