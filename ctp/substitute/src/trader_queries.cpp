// Query answers from the account tables. A filter field left empty in the
// request matches everything; an owner field (BrokerID, InvestorID,
// AccountID) left empty in a table record belongs to every account and is
// filled in the answer.
#include <cstring>

#include "ctp/instrument_fields.h"
#include "platform/fixed_text.h"
#include "trader_api_impl.h"

namespace qbsub {

namespace {

template <std::size_t N>
bool match(const char (&filter)[N], const char (&have)[N]) {
  return filter[0] == '\0' || std::strncmp(filter, have, N) == 0;
}

template <std::size_t N, std::size_t M>
bool owner(char (&have)[N], const char (&who)[M]) {
  if (have[0] == '\0') {
    std::memcpy(have, who, N < M ? N : M);
    have[N - 1] = '\0';
    return true;
  }
  return who[0] == '\0' || std::strncmp(have, who, N < M ? N : M) == 0;
}

// A rate record may name the instrument or its product.
bool rateMatches(const Front& front, const char* filter, const char* have) {
  if (filter[0] == '\0' || std::strncmp(filter, have, sizeof(TThostFtdcInstrumentIDType)) == 0) return true;
  const auto* inst = reinterpret_cast<const CThostFtdcInstrumentField*>(front.findInstrument(filter));
  return inst != nullptr && std::strncmp(inst->ProductID, have, sizeof inst->ProductID) == 0;
}

template <class R, class Pred>
void answerFromTable(TraderApiImpl& api, Front& front, int kind, TraderApiImpl::RspCallback<R> cb, int id, Pred pred) {
  std::vector<Bytes> out;
  for (const Bytes& b : front.table(kind)) {
    R r = fromBytes<R>(b);
    if (pred(r)) out.push_back(toBytes(r));
  }
  if (out.empty())
    api.answer(cb, Bytes(), RspPart(), id, true);
  else
    api.answerAll(cb, out, RspPart::success(), id, false);
}

}  // namespace

#define QBSUB_TABLE(kind, R, cb) answerFromTable<R>(*this, front_, kind, &CThostFtdcTraderSpi::cb, id, [&](R & r)

void TraderApiImpl::onQryOrder(const CThostFtdcQryOrderField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_ORDER, CThostFtdcOrderField, OnRspQryOrder) {
    return owner(r.InvestorID, f.InvestorID) && match(f.InstrumentID, r.InstrumentID) &&
           match(f.ExchangeID, r.ExchangeID) && match(f.OrderSysID, r.OrderSysID);
  });
}

void TraderApiImpl::onQryTrade(const CThostFtdcQryTradeField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_TRADE, CThostFtdcTradeField, OnRspQryTrade) {
    return owner(r.InvestorID, f.InvestorID) && match(f.InstrumentID, r.InstrumentID) &&
           match(f.ExchangeID, r.ExchangeID) && match(f.TradeID, r.TradeID);
  });
}

void TraderApiImpl::onQryInvestorPosition(const CThostFtdcQryInvestorPositionField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_INVESTOR_POSITION, CThostFtdcInvestorPositionField, OnRspQryInvestorPosition) {
    return owner(r.InvestorID, f.InvestorID) && match(f.InstrumentID, r.InstrumentID);
  });
}

void TraderApiImpl::onQryTradingAccount(const CThostFtdcQryTradingAccountField& f, int id) {
  // An account that has funds of its own (after a transfer) no longer
  // shares the default record.
  bool own = false;
  for (const Bytes& b : front_.table(QBSUB_REQ_QRY_TRADING_ACCOUNT)) {
    const auto* a = reinterpret_cast<const CThostFtdcTradingAccountField*>(b.data());
    own = own || (a->AccountID[0] != '\0' && std::strncmp(a->AccountID, f.InvestorID, sizeof a->AccountID) == 0);
  }
  QBSUB_TABLE(QBSUB_REQ_QRY_TRADING_ACCOUNT, CThostFtdcTradingAccountField, OnRspQryTradingAccount) {
    if (own && r.AccountID[0] == '\0') return false;
    owner(r.BrokerID, f.BrokerID);
    return owner(r.AccountID, f.InvestorID) && match(f.CurrencyID, r.CurrencyID);
  });
}

void TraderApiImpl::onQryInvestor(const CThostFtdcQryInvestorField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_INVESTOR, CThostFtdcInvestorField, OnRspQryInvestor) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.InvestorID, f.InvestorID);
  });
}

void TraderApiImpl::onQryInstrumentMarginRate(const CThostFtdcQryInstrumentMarginRateField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE, CThostFtdcInstrumentMarginRateField, OnRspQryInstrumentMarginRate) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.InvestorID, f.InvestorID) && rateMatches(front_, f.InstrumentID, r.InstrumentID) &&
           (f.HedgeFlag == '\0' || f.HedgeFlag == r.HedgeFlag);
  });
}

void TraderApiImpl::onQryInstrumentCommissionRate(const CThostFtdcQryInstrumentCommissionRateField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_INSTRUMENT_COMMISSION_RATE, CThostFtdcInstrumentCommissionRateField, OnRspQryInstrumentCommissionRate) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.InvestorID, f.InvestorID) && rateMatches(front_, f.InstrumentID, r.InstrumentID);
  });
}

void TraderApiImpl::onQryExchange(const CThostFtdcQryExchangeField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_EXCHANGE, CThostFtdcExchangeField, OnRspQryExchange) { return match(f.ExchangeID, r.ExchangeID); });
}

void TraderApiImpl::onQryInstrument(const CThostFtdcQryInstrumentField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_INSTRUMENT, CThostFtdcInstrumentField, OnRspQryInstrument) {
    return match(f.InstrumentID, r.InstrumentID) && match(f.ExchangeID, r.ExchangeID) && match(f.ProductID, r.ProductID);
  });
}

void TraderApiImpl::onQrySettlementInfo(const CThostFtdcQrySettlementInfoField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_SETTLEMENT_INFO, CThostFtdcSettlementInfoField, OnRspQrySettlementInfo) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.InvestorID, f.InvestorID) && match(f.TradingDay, r.TradingDay);
  });
}

void TraderApiImpl::onQryInvestorPositionDetail(const CThostFtdcQryInvestorPositionDetailField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL, CThostFtdcInvestorPositionDetailField, OnRspQryInvestorPositionDetail) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.InvestorID, f.InvestorID) && match(f.InstrumentID, r.InstrumentID) && r.Volume > 0;
  });
}

void TraderApiImpl::onQryNotice(const CThostFtdcQryNoticeField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_NOTICE, CThostFtdcNoticeField, OnRspQryNotice) { return owner(r.BrokerID, f.BrokerID); });
}

void TraderApiImpl::onQrySettlementInfoConfirm(const CThostFtdcQrySettlementInfoConfirmField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_SETTLEMENT_INFO_CONFIRM, CThostFtdcSettlementInfoConfirmField, OnRspQrySettlementInfoConfirm) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.InvestorID, f.InvestorID);
  });
}

void TraderApiImpl::onQryInvestorPositionCombineDetail(const CThostFtdcQryInvestorPositionCombineDetailField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_INVESTOR_POSITION_COMBINE_DETAIL, CThostFtdcInvestorPositionCombineDetailField, OnRspQryInvestorPositionCombineDetail) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.InvestorID, f.InvestorID) && match(f.CombInstrumentID, r.CombInstrumentID);
  });
}

void TraderApiImpl::onQryCFMMCTradingAccountKey(const CThostFtdcQryCFMMCTradingAccountKeyField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_CFMMC_TRADING_ACCOUNT_KEY, CThostFtdcCFMMCTradingAccountKeyField, OnRspQryCFMMCTradingAccountKey) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.AccountID, f.InvestorID);
  });
}

void TraderApiImpl::onQryExchangeMarginRate(const CThostFtdcQryExchangeMarginRateField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE, CThostFtdcExchangeMarginRateField, OnRspQryExchangeMarginRate) {
    return match(f.InstrumentID, r.InstrumentID) && (f.HedgeFlag == '\0' || f.HedgeFlag == r.HedgeFlag);
  });
}

void TraderApiImpl::onQryExchangeRate(const CThostFtdcQryExchangeRateField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_EXCHANGE_RATE, CThostFtdcExchangeRateField, OnRspQryExchangeRate) {
    return match(f.FromCurrencyID, r.FromCurrencyID) && match(f.ToCurrencyID, r.ToCurrencyID);
  });
}

void TraderApiImpl::onQryTransferSerial(const CThostFtdcQryTransferSerialField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_TRANSFER_SERIAL, CThostFtdcTransferSerialField, OnRspQryTransferSerial) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.AccountID, f.AccountID) && match(f.BankID, r.BankID);
  });
}

void TraderApiImpl::onQryAccountregister(const CThostFtdcQryAccountregisterField& f, int id) {
  const std::string investor = userId_;
  QBSUB_TABLE(QBSUB_REQ_QRY_ACCOUNTREGISTER, CThostFtdcAccountregisterField, OnRspQryAccountregister) {
    owner(r.BrokerID, f.BrokerID);
    if (r.AccountID[0] == '\0') platform::copyText(r.AccountID, f.AccountID[0] != '\0' ? f.AccountID : investor.c_str());
    return match(f.AccountID, r.AccountID) && match(f.BankID, r.BankID);
  });
}

void TraderApiImpl::onQryContractBank(const CThostFtdcQryContractBankField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_CONTRACT_BANK, CThostFtdcContractBankField, OnRspQryContractBank) {
    return match(f.BankID, r.BankID) && match(f.BankBrchID, r.BankBrchID);
  });
}

void TraderApiImpl::onQryParkedOrder(const CThostFtdcQryParkedOrderField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_PARKED_ORDER, CThostFtdcParkedOrderField, OnRspQryParkedOrder) {
    return owner(r.InvestorID, f.InvestorID) && match(f.InstrumentID, r.InstrumentID) && match(f.ExchangeID, r.ExchangeID);
  });
}

void TraderApiImpl::onQryParkedOrderAction(const CThostFtdcQryParkedOrderActionField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_PARKED_ORDER_ACTION, CThostFtdcParkedOrderActionField, OnRspQryParkedOrderAction) {
    return owner(r.InvestorID, f.InvestorID) && match(f.InstrumentID, r.InstrumentID) && match(f.ExchangeID, r.ExchangeID);
  });
}

void TraderApiImpl::onQryBrokerTradingParams(const CThostFtdcQryBrokerTradingParamsField& f, int id) {
  QBSUB_TABLE(QBSUB_REQ_QRY_BROKER_TRADING_PARAMS, CThostFtdcBrokerTradingParamsField, OnRspQryBrokerTradingParams) {
    owner(r.BrokerID, f.BrokerID);
    return owner(r.InvestorID, f.InvestorID);
  });
}

#undef QBSUB_TABLE

}  // namespace qbsub
