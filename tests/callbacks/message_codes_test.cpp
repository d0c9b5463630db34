// Every message code the trader callbacks and the fund book post, through
// the exports and the substitute front: its payload, error record and
// is-last flag.
#include <cstring>
#include <functional>
#include <string>

#include "book_invariants.h"
#include "books/host_message_code.h"
#include "books/instrument_status.h"
#include "books/trade_calculate.h"
#include "callback_fixture.h"
#include "gateway/dealbridge_api.h"
#include "requests.h"

namespace callbacktest {
namespace {

// Runs one table row per test: it logs in, lets the start-up chain run, may provoke more traffic,
// then picks one posted message by code and compares its data, error, last flag and user with the
// row. Pick decides between several messages of one code, since a list or a request with two
// replies posts the same code repeatedly. Rows without a stimulus search the chain's messages from
// the start, the others only what came after it. Stimuli script the front's answer first and send
// the request second.
enum class Pick { FirstNew, LastNew };

// The table fills this aggregate by position, so member order matters: swapping the two int
// members would still compile and make the rows test the wrong thing.
struct CodeRow {
  // Becomes the suffix of the generated test name, so it must be unique in the table and hold only
  // letters, digits and underscores, or GoogleTest aborts at registration.
  const char* name;
  std::function<void(CallbackTest&)> stimulus;  // none: the chain's own messages
  int code;
  Pick pick;
  // Means a nonzero data value, not necessarily a pointer: the settlementConfirmed row expects the
  // plain number 1.
  bool hasData;
  // Zero also demands an empty error text. For other ids the common checks ignore the text, and a
  // row that cares compares it in check, as orderInsertErrorPush does.
  int errorId;
  bool isLast;
  std::function<void(const Message&, CallbackTest&)> check;
};

class MessageCodes : public CallbackTest, public ::testing::WithParamInterface<CodeRow> {};

TEST_P(MessageCodes, CarryTheirPayloadErrorAndLastFlag) {
  const CodeRow& row = GetParam();
  loginAndRunChain();
  std::size_t from = 0;
  if (row.stimulus) {
    // Taken after the chain and before the stimulus, so that a chain message of the same code
    // cannot be picked. The fundsOfTheHost row would otherwise find the chain's own
    // MSG_TRADING_ACCOUNT first.
    from = messages().size();
    row.stimulus(*this);
    // Has to come before the messages are copied below, or replies still under way would be
    // missing from the copy.
    settle();
  }
  const std::vector<Message> all = messages();
  const Message* picked = nullptr;
  for (std::size_t i = from; i < all.size(); ++i) {
    if (all[i].code != row.code) continue;
    picked = &all[i];
    // FirstNew stops at the first match, while LastNew lets later matches overwrite picked. For
    // the chain's MSG_INSTRUMENT that is rb2405 with isLast false against sc2405 with isLast true.
    if (row.pick == Pick::FirstNew) break;
  }
  // ASSERT, unlike the EXPECTs after it, ends the test here, since picked is dereferenced next.
  ASSERT_NE(picked, nullptr) << "no message " << row.code;
  EXPECT_EQ(picked->data != 0, row.hasData);
  EXPECT_EQ(picked->errorId, row.errorId);
  if (row.errorId == 0) {
    EXPECT_STREQ(picked->errorMsg.c_str(), "");
  }
  EXPECT_EQ(picked->isLast, row.isLast);
  EXPECT_EQ(picked->userId, kUser);
  if (row.check) row.check(*picked, *this);
  // Applies to refused and failed requests as well: no stimulus in the table may leave the fund
  // book out of step with the positions.
  EXPECT_TRUE(qbtest::fundMatchesPositions(book()));
}

// Stimuli -------------------------------------------------------------------

template <typename Record>
void script(CallbackTest& t, int kind, const Record* record, const CThostFtdcRspInfoField& error) {
  // A record goes along as one element with a final argument of 0. A null record gives count 0 and
  // a final 1, so the error is answered alone; count 0 with a final 0 is how leaveUnanswered in
  // the strategies test gets no answer at all. Record is deduced from the pointer, so a bare
  // nullptr does not compile here unless the type is named.
  t.control.qbsub_script_answer(kind, record, record != nullptr ? 1 : 0, sizeof(Record), &error,
                                record != nullptr ? 0 : 1);
}

void insertParked(CallbackTest& t) {
  CThostFtdcParkedOrderField p = parkedOrder(CallbackTest::kUser);
  // The lambda holds p by reference, so it has to have run before this function returns. The same
  // goes for the other senders here.
  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqParkedOrderInsert(&p, n); });
}

void insertParkedAction(CallbackTest& t) {
  CThostFtdcParkedOrderActionField p = parkedAction(CallbackTest::kUser);
  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqParkedOrderAction(&p, n); });
}

// The amount decides the outcome without any script: the front refuses 0 with error 1 and lets
// 1500 through.
void transferIn(CallbackTest& t, double amount) {
  CThostFtdcReqTransferField r = transferOf(CallbackTest::kUser, amount);
  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqFromBankToFutureByFuture(&r, n); });
}

// An amount of 1e12 is refused with error 31 under a code of its own, MSG_FUTURE_TO_BANK_RSP,
// while 700 ends in MSG_FUTURE_TO_BANK.
void transferOut(CallbackTest& t, double amount) {
  CThostFtdcReqTransferField r = transferOf(CallbackTest::kUser, amount);
  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqFromFutureToBankByFuture(&r, n); });
}

// Makes a check for the expected instrument. The inner lambda keeps the pointer and not the text,
// so id must outlive the table, as the string literals used below do.
const auto instrumentId = [](const char* id) {
  return [id](const Message& m, CallbackTest&) { EXPECT_STREQ(m.as<CThostFtdcInstrumentField>().InstrumentID, id); };
};

INSTANTIATE_TEST_SUITE_P(
    Codes, MessageCodes,
    ::testing::Values(
        CodeRow{"instrument", nullptr, MSG_INSTRUMENT, Pick::FirstNew, true, 0, false, instrumentId("rb2405")},
        CodeRow{"instrumentListEnd", nullptr, MSG_INSTRUMENT, Pick::LastNew, true, 0, true, instrumentId("sc2405")},
        CodeRow{"instrumentError",
                [](CallbackTest& t) {
                  CThostFtdcInstrumentField rb{};
                  platform::copyText(rb.InstrumentID, "rb2405");
                  // Scripted before the export is called, because it applies to the next request
                  // of that kind. The answer pairs a record with error 40, yet the row expects no
                  // data: the record is not passed on with an error.
                  script(t, QBSUB_REQ_QRY_INSTRUMENT, &rb, errorOf(40, "busy"));
                  ReqQryInstrument(CallbackTest::kUser);
                },
                MSG_INSTRUMENT, Pick::FirstNew, false, 40, true, nullptr},
        CodeRow{"orderInsertErrorPush",
                [](CallbackTest& t) {
                  // The mode has to be set before the order is sent. The id and text given here
                  // come back unchanged in an ordinary MSG_ORDER message, which differs from other
                  // order messages by its error and missing data.
                  t.control.qbsub_set_order_mode(QBSUB_ORDER_REJECT, 0, 31, "CTP:no money", 1);
                  CThostFtdcInputOrderField o = limitOrder(CallbackTest::kUser, "000000000005");
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqOrderInsert(&o, n); });
                },
                MSG_ORDER, Pick::FirstNew, false, 31, true,
                [](const Message& m, CallbackTest&) { EXPECT_EQ(m.errorMsg, "CTP:no money"); }},
        CodeRow{"settlementConfirmed", [](CallbackTest&) { ReqSettlementInfoConfirm(CallbackTest::kUser); },
                MSG_SETTLEMENT_CONFIRM, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) { EXPECT_EQ(m.data, 1); }},
        CodeRow{"settlementConfirmedToday",
                [](CallbackTest& t) {
                  // Confirms first so that the later query finds a confirmation. Without one the
                  // query leads to the statement text instead, as
                  // settlementNotConfirmedShowsTheText expects.
                  ReqSettlementInfoConfirm(CallbackTest::kUser);
                  t.settle();
                  // Posts MSG_SETTLEMENT_CONFIRM a second time, now with data 0 instead of 1,
                  // hence LastNew in this row.
                  ReqQrySettlementInfoConfirm(CallbackTest::kUser);
                },
                MSG_SETTLEMENT_CONFIRM, Pick::LastNew, false, 0, true, nullptr},
        CodeRow{"settlementText", [](CallbackTest&) { ReqQrySettlementInfo(CallbackTest::kUser, nullptr); },
                MSG_SETTLEMENT_INFO, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) { EXPECT_EQ(m.text(), "Settlement statement of 20231229\r\n"); }},
        CodeRow{"settlementNotConfirmedShowsTheText",
                [](CallbackTest&) { ReqQrySettlementInfoConfirm(CallbackTest::kUser); }, MSG_SETTLEMENT_INFO,
                Pick::FirstNew, true, 0, true, nullptr},
        CodeRow{"positionDetailsEnd", nullptr, MSG_POSITION_DETAIL, Pick::LastNew, false, 0, true, nullptr},
        CodeRow{"positionDetailError",
                [](CallbackTest& t) {
                  CThostFtdcInvestorPositionDetailField d{};
                  script(t, QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL, &d, errorOf(41, "busy"));
                  ReqQryInvestorPositionDetail(CallbackTest::kUser);
                },
                MSG_POSITION_DETAIL, Pick::FirstNew, false, 41, true, nullptr},
        CodeRow{"bank", nullptr, MSG_BANK, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  EXPECT_STREQ(m.as<CThostFtdcContractBankField>().BankID, "1");
                }},
        CodeRow{"transferBankError",
                [](CallbackTest& t) {
                  CThostFtdcTransferBankField bank{};
                  const CThostFtdcRspInfoField e = errorOf(42, "no bank");
                  // Pushed straight to the user, with no request to answer. The bank record is
                  // dropped from the message because error 42 comes with it.
                  t.control.qbsub_push(CallbackTest::kUser, QBSUB_PUSH_TRANSFER_BANK_ANSWER, &bank, sizeof bank, &e);
                },
                MSG_BANK, Pick::FirstNew, false, 42, true, nullptr},
        CodeRow{"brokerTradingParams", nullptr, MSG_BROKER_TRADING_PARAMS, Pick::FirstNew, false, 0, true, nullptr},
        CodeRow{"funds", nullptr, MSG_TRADING_ACCOUNT, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest& t) {
                  const FundRecord f = m.as<FundRecord>();
                  EXPECT_STREQ(f.UserID, CallbackTest::kUser);
                  EXPECT_DOUBLE_EQ(f.StaticEquity, 1000000);
                  // The message carries the address of the fund book's own record, not of a copy
                  // made for the message.
                  EXPECT_EQ(m.data, reinterpret_cast<std::intptr_t>(&t.book().fundBook.fund));
                }},
        CodeRow{"fundsOfTheHost", [](CallbackTest&) { ReqQryTradingAccount(CallbackTest::kUser); },
                MSG_TRADING_ACCOUNT, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest& t) {
                  // The answer to the host's own query is kept in queriedFunds, apart from the
                  // fundBook.fund that the chain's message points at. Both use one code, so the
                  // address tells them apart.
                  EXPECT_EQ(m.data, reinterpret_cast<std::intptr_t>(&t.book().queriedFunds));
                  EXPECT_DOUBLE_EQ(m.as<FundRecord>().account.Available, 1000000);
                }},
        CodeRow{"fundsError",
                [](CallbackTest& t) {
                  CThostFtdcTradingAccountField a{};
                  script(t, QBSUB_REQ_QRY_TRADING_ACCOUNT, &a, errorOf(43, "busy"));
                  ReqQryTradingAccount(CallbackTest::kUser);
                },
                MSG_TRADING_ACCOUNT, Pick::FirstNew, false, 43, true, nullptr},
        CodeRow{"combinationDetailsEnd", nullptr, MSG_COMBINATION_POSITION, Pick::LastNew, false, 0, true, nullptr},
        CodeRow{"parkedOrdersEnd", nullptr, MSG_PARKED_ORDER, Pick::LastNew, false, 0, true, nullptr},
        CodeRow{"parkedActionsEnd", nullptr, MSG_PARKED_ORDER_ACTION, Pick::LastNew, false, 0, true, nullptr},
        CodeRow{"parkedOrder", insertParked, MSG_PARKED_ORDER, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest& t) {
                  // parkedOrder leaves this id empty, so a filled one shows that the record comes
                  // from the front's answer and is no echo of the request.
                  EXPECT_STRNE(m.as<CThostFtdcParkedOrderField>().ParkedOrderID, "");
                  // The last entry is the order just parked: the book stores pointers, and the
                  // message carries the same one.
                  EXPECT_EQ(m.data, reinterpret_cast<std::intptr_t>(t.book().parkedOrders.back()));
                }},
        CodeRow{"parkedOrderError",
                [](CallbackTest& t) {
                  CThostFtdcParkedOrderField p = parkedOrder(CallbackTest::kUser);
                  script(t, QBSUB_REQ_PARKED_ORDER_INSERT, &p, errorOf(44, "closed"));
                  insertParked(t);
                },
                MSG_PARKED_ORDER, Pick::FirstNew, false, 44, true, nullptr},
        CodeRow{"parkedAction", insertParkedAction, MSG_PARKED_ORDER_ACTION, Pick::FirstNew, true, 0, true,
                nullptr},
        CodeRow{"removeParkedOrder",
                [](CallbackTest& t) {
                  insertParked(t);
                  // The id read below is assigned by the front, and back() on an empty list is
                  // undefined, so the answer has to be in the book first.
                  t.settle();
                  CThostFtdcRemoveParkedOrderField r{};
                  platform::copyText(r.BrokerID, "9999");
                  platform::copyText(r.InvestorID, CallbackTest::kUser);
                  // The id ties the removal to the parked order. The reply is then read as that
                  // order, with its Status now '3', and not as the removal record sent here.
                  platform::copyField(r.ParkedOrderID, t.book().parkedOrders.back()->ParkedOrderID);
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqRemoveParkedOrder(&r, n); });
                },
                MSG_REMOVE_PARKED_ORDER, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) { EXPECT_EQ(m.as<CThostFtdcParkedOrderField>().Status, '3'); }},
        CodeRow{"removeParkedOrderError",
                [](CallbackTest& t) {
                  CThostFtdcRemoveParkedOrderField r{};
                  // No order is parked under this id, and the front itself refuses with error 90,
                  // so nothing is scripted.
                  platform::copyText(r.ParkedOrderID, "404");
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqRemoveParkedOrder(&r, n); });
                },
                MSG_REMOVE_PARKED_ORDER, Pick::FirstNew, false, 90, true, nullptr},
        CodeRow{"removeParkedAction",
                [](CallbackTest& t) {
                  insertParkedAction(t);
                  // The action's id, too, is there to read only after the front has answered.
                  t.settle();
                  CThostFtdcRemoveParkedOrderActionField r{};
                  platform::copyText(r.BrokerID, "9999");
                  platform::copyText(r.InvestorID, CallbackTest::kUser);
                  platform::copyField(r.ParkedOrderActionID,
                                      t.book().parkedOrderActions.back()->ParkedOrderActionID);
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqRemoveParkedOrderAction(&r, n); });
                },
                MSG_REMOVE_PARKED_ORDER_ACTION, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  EXPECT_EQ(m.as<CThostFtdcParkedOrderActionField>().Status, '3');
                }},
        CodeRow{"orderActionAnswerError",
                [](CallbackTest& t) {
                  // Cancelling an unknown order posts MSG_ORDER_ACTION_ERROR twice: first the
                  // answer with error 25 and no data, then the push with the action record and
                  // error 0. This row takes the first and the next row the last, so the pair
                  // relies on that order.
                  CThostFtdcInputOrderActionField a = cancelOf(CallbackTest::kUser, "404");
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqOrderAction(&a, n); });
                },
                MSG_ORDER_ACTION_ERROR, Pick::FirstNew, false, 25, true, nullptr},
        CodeRow{"orderActionErrorPush",
                [](CallbackTest& t) {
                  CThostFtdcInputOrderActionField a = cancelOf(CallbackTest::kUser, "404");
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqOrderAction(&a, n); });
                },
                MSG_ORDER_ACTION_ERROR, Pick::LastNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  // The refused id comes back in the record, so the host can tell which cancel
                  // failed although this message's own error id is 0.
                  EXPECT_STREQ(m.as<CThostFtdcOrderActionField>().OrderSysID, "404");
                }},
        CodeRow{"notice", nullptr, MSG_NOTICE, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  EXPECT_STREQ(m.as<CThostFtdcNoticeField>().Content, "Welcome to the substitute front.");
                }},
        CodeRow{"investor", nullptr, MSG_INVESTOR, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  EXPECT_STREQ(m.as<CThostFtdcInvestorField>().InvestorID, CallbackTest::kUser);
                }},
        CodeRow{"exchange", [](CallbackTest&) { ReqQryExchange(CallbackTest::kUser); }, MSG_EXCHANGE,
                Pick::FirstNew, true, 0, false,
                [](const Message& m, CallbackTest&) { EXPECT_STREQ(m.as<CThostFtdcExchangeField>().ExchangeID, "SHFE"); }},
        CodeRow{"exchangeListEnd", [](CallbackTest&) { ReqQryExchange(CallbackTest::kUser); }, MSG_EXCHANGE,
                Pick::LastNew, true, 0, true, nullptr},
        CodeRow{"exchangeRate", [](CallbackTest&) { ReqQryExchangeRate(CallbackTest::kUser, "USD", "CNY"); },
                MSG_EXCHANGE_RATE, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  EXPECT_DOUBLE_EQ(m.as<CThostFtdcExchangeRateField>().ExchangeRate, 7.1);
                }},
        CodeRow{"userPassword",
                [](CallbackTest& t) {
                  CThostFtdcUserPasswordUpdateField u{};
                  platform::copyText(u.BrokerID, "9999");
                  platform::copyText(u.UserID, CallbackTest::kUser);
                  platform::copyText(u.OldPassword, "pw-secret");
                  platform::copyText(u.NewPassword, "pw-renewed");
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqUserPasswordUpdate(&u, n); });
                },
                MSG_USER_PASSWORD_UPDATE, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest& t) {
                  // The host gets the new password as the message text, while the log must not
                  // contain it.
                  EXPECT_EQ(m.text(), "pw-renewed");
                  EXPECT_EQ(t.logText().find("pw-renewed"), std::string::npos);
                }},
        CodeRow{"userPasswordError",
                [](CallbackTest& t) {
                  CThostFtdcUserPasswordUpdateField u{};
                  script(t, QBSUB_REQ_USER_PASSWORD_UPDATE, &u, errorOf(45, "weak"));
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqUserPasswordUpdate(&u, n); });
                },
                MSG_USER_PASSWORD_UPDATE, Pick::FirstNew, false, 45, true, nullptr},
        CodeRow{"accountPassword",
                [](CallbackTest& t) {
                  CThostFtdcTradingAccountPasswordUpdateField u{};
                  platform::copyText(u.AccountID, CallbackTest::kUser);
                  platform::copyText(u.NewPassword, "account-pw");
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqTradingAccountPasswordUpdate(&u, n); });
                },
                MSG_ACCOUNT_PASSWORD_UPDATE, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  // Unlike the user password, which arrives as bare text, this change comes back
                  // as the whole update record.
                  EXPECT_STREQ(m.as<CThostFtdcTradingAccountPasswordUpdateField>().AccountID, CallbackTest::kUser);
                }},
        CodeRow{"cfmmcKey", [](CallbackTest&) { ReqQryCFMMCTradingAccountKey(CallbackTest::kUser); }, MSG_CFMMC_KEY,
                Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest& t) {
                  EXPECT_STREQ(m.as<CThostFtdcCFMMCTradingAccountKeyField>().CurrentKey, "SUBSTITUTEKEY");
                  // The same rule as for passwords: the key reaches the host but must not be
                  // logged.
                  EXPECT_EQ(t.logText().find("SUBSTITUTEKEY"), std::string::npos);
                }},
        CodeRow{"instrumentStatus",
                [](CallbackTest& t) {
                  CThostFtdcInstrumentStatusField s{};
                  platform::copyText(s.ExchangeID, "CFFEX");
                  platform::copyText(s.InstrumentID, "IF");
                  s.InstrumentStatus = '2';
                  // A status belongs to no account, hence the null user. The message is still
                  // posted for kUser, as the common check demands.
                  t.control.qbsub_push(nullptr, QBSUB_PUSH_INSTRUMENT_STATUS, &s, sizeof s, nullptr);
                },
                MSG_INSTRUMENT_STATUS, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  const InstrumentStatusEntry e = m.as<InstrumentStatusEntry>();
                  // The payload is the book's own entry and not the pushed record: the exchange
                  // text "CFFEX" has become the number 4, while status and id are unchanged.
                  EXPECT_EQ(e.exchange, 4);
                  EXPECT_EQ(e.status, '2');
                  EXPECT_STREQ(e.InstrumentID, "IF");
                }},
        CodeRow{"bankToFutureError", [](CallbackTest& t) { transferIn(t, 0); }, MSG_BANK_TO_FUTURE_ERROR,
                Pick::FirstNew, false, 1, true, nullptr},
        CodeRow{"bankToFutureRefusedIsShownWhole", [](CallbackTest& t) { transferIn(t, 0); }, MSG_BANK_TO_FUTURE,
                Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  // One refused transfer posts two messages. MSG_BANK_TO_FUTURE_ERROR carries
                  // error 1 and no data; this one has error 0 in the message and the refusal
                  // inside its record, so a reader of this code must look at the record's ErrorID
                  // too.
                  const auto r = m.as<CThostFtdcRspTransferField>();
                  EXPECT_EQ(r.ErrorID, 1);
                  EXPECT_STREQ(r.ErrorMsg, "CTP:bad transfer amount");
                }},
        CodeRow{"bankToFuture", [](CallbackTest& t) { transferIn(t, 1500); }, MSG_BANK_TO_FUTURE, Pick::FirstNew,
                true, 0, true,
                [](const Message& m, CallbackTest& t) {
                  const auto r = m.as<CThostFtdcRspTransferField>();
                  EXPECT_EQ(r.ErrorID, 0);
                  EXPECT_STREQ(r.ErrorMsg, "");
                  EXPECT_EQ(r.TradeAmount, 1500);
                  // transferOf fills in a bank password, so an empty one here shows that it was
                  // removed before the host could read it.
                  EXPECT_STREQ(r.BankPassWord, "");
                  EXPECT_EQ(m.data, reinterpret_cast<std::intptr_t>(&t.book().bankToFutureCopy));
                }},
        CodeRow{"futureToBankRefused", [](CallbackTest& t) { transferOut(t, 1e12); }, MSG_FUTURE_TO_BANK_RSP,
                Pick::FirstNew, false, 31, true, nullptr},
        CodeRow{"futureToBank", [](CallbackTest& t) { transferOut(t, 700); }, MSG_FUTURE_TO_BANK, Pick::FirstNew,
                true, 0, true,
                [](const Message& m, CallbackTest&) { EXPECT_EQ(m.as<CThostFtdcRspTransferField>().TradeAmount, 700); }},
        CodeRow{"bankBalanceError",
                [](CallbackTest& t) {
                  CThostFtdcReqQueryAccountField q = balanceQueryOf(CallbackTest::kUser);
                  const CThostFtdcRspInfoField e = errorOf(46, "bank closed");
                  // Calls the front directly because there is no record to pass: null, count 0 and
                  // size 0 with a final 1 answer the request with error 46 alone.
                  t.control.qbsub_script_answer(QBSUB_REQ_QUERY_BANK_ACCOUNT_MONEY_BY_FUTURE, nullptr, 0, 0, &e, 1);
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqQueryBankAccountMoneyByFuture(&q, n); });
                },
                MSG_BANK_BALANCE_ERROR, Pick::FirstNew, false, 46, true, nullptr},
        CodeRow{"bankBalance",
                [](CallbackTest& t) {
                  CThostFtdcReqQueryAccountField q = balanceQueryOf(CallbackTest::kUser);
                  t.send([&](CThostFtdcTraderApi* api, int n) { return api->ReqQueryBankAccountMoneyByFuture(&q, n); });
                },
                MSG_BANK_BALANCE, Pick::FirstNew, true, 0, true,
                [](const Message& m, CallbackTest&) {
                  // Nothing is scripted in this row, so 500000 is the front's own balance.
                  EXPECT_EQ(m.as<CThostFtdcNotifyQueryAccountField>().BankUseAmount, 500000);
                }},
        CodeRow{"transferSerial", [](CallbackTest& t) { transferIn(t, 1500); }, MSG_TRANSFER_SERIAL, Pick::FirstNew,
                true, 0, true,
                [](const Message& m, CallbackTest&) {
                  const auto s = m.as<CThostFtdcTransferSerialField>();
                  // A successful transfer posts this serial record besides MSG_BANK_TO_FUTURE. The
                  // number only has to be positive, as its exact value is left to the front.
                  EXPECT_GT(s.FutureSerial, 0);
                  EXPECT_EQ(s.AvailabilityFlag, '1');
                  EXPECT_STREQ(s.AccountID, CallbackTest::kUser);
                }}),
    [](const ::testing::TestParamInfo<CodeRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace callbacktest
