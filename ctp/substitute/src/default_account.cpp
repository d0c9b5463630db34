// The account every substitute front starts with: a few instruments of the
// five exchanges with rates and depth, funds, an investor, a bank and the
// texts of a trading day. Tests replace any table with qbsub_load_records.
#include <cfloat>

#include "ctp/trader_api.h"
#include "ctp/md_api.h"
#include "front.h"
#include "platform/fixed_text.h"

namespace qbsub {

namespace {

// Fills a Front with the data its queries are answered from. One pass over the instrument list
// adds five linked rows per instrument (instrument, margin rate, commission rate, exchange margin
// rate, depth), and single rows for funds, investor, bank, texts and rates follow. Each record is
// built zeroed on the stack and copied as raw bytes into the table of its query kind. Rows are
// joined only by equal ids, so an id changed in one table must change in the others. The function
// appends and does not clear: Front::reset empties the tables first.
struct InstrumentSpec {
  const char* id;
  const char* exchange;
  const char* product;
  int multiple;
  double tick;
  int maxLimit;
  int maxMarket;
  double margin;
  double lastPrice;
};

// Margin for one lot is price times multiple times rate: rb2405 needs 3800 * 10 * 0.10 = 3800,
// IF2403 needs 3500 * 300 * 0.12 = 126000. CZCE ids carry one year digit, hence SR405 beside
// rb2405.
const InstrumentSpec instruments[] = {
    {"rb2405", "SHFE", "rb", 10, 1.0, 500, 30, 0.10, 3800.0},
    {"cu2405", "SHFE", "cu", 5, 10.0, 500, 30, 0.12, 68000.0},
    {"m2405", "DCE", "m", 10, 1.0, 1000, 1000, 0.08, 3100.0},
    {"SR405", "CZCE", "SR", 10, 1.0, 1000, 200, 0.07, 6400.0},
    {"IF2403", "CFFEX", "IF", 300, 0.2, 20, 10, 0.12, 3500.0},
    {"sc2405", "INE", "sc", 1000, 0.1, 100, 20, 0.15, 560.0},
};

// An exchange named in the instrument list needs an entry here too, or the exchange query would
// not return it.
const char* const exchanges[] = {"SHFE", "DCE", "CZCE", "CFFEX", "INE"};

}  // namespace

// Works on the reference it is given because the Front constructor reaches it through reset();
// calling Front::instance() here would re-enter the static initialisation still in progress.
// Outside construction the caller must hold the front mutex.
void loadDefaultAccount(Front& front) {
  front.brokerId = "9999";
  front.tradingDay = "20240102";
  front.maxOrderRef = "1";
  front.date = "20240102";
  front.time = "09:30:00";
  front.frontId = 1;
  front.nextSessionId = 1;

  // The order of the list is the order of rows in all five tables.
  for (const InstrumentSpec& s : instruments) {
    CThostFtdcInstrumentField inst{};
    platform::copyText(inst.InstrumentID, s.id);
    platform::copyText(inst.ExchangeID, s.exchange);
    // Name and exchange id repeat the instrument id, so a reader of either still finds a usable
    // text.
    platform::copyText(inst.InstrumentName, s.id);
    platform::copyText(inst.ExchangeInstID, s.id);
    platform::copyText(inst.ProductID, s.product);
    inst.ProductClass = THOST_FTDC_PC_Futures;
    inst.DeliveryYear = 2024;
    inst.DeliveryMonth = 5;
    inst.MaxMarketOrderVolume = s.maxMarket;
    inst.MinMarketOrderVolume = 1;
    inst.MaxLimitOrderVolume = s.maxLimit;
    inst.MinLimitOrderVolume = 1;
    inst.VolumeMultiple = s.multiple;
    inst.PriceTick = s.tick;
    platform::copyText(inst.CreateDate, "20230501");
    platform::copyText(inst.OpenDate, "20230515");
    platform::copyText(inst.ExpireDate, "20240515");
    platform::copyText(inst.StartDelivDate, "20240516");
    platform::copyText(inst.EndDelivDate, "20240520");
    inst.InstLifePhase = '1';
    inst.IsTrading = 1;
    inst.PositionType = '2';
    inst.PositionDateType = '1';
    inst.LongMarginRatio = s.margin;
    inst.ShortMarginRatio = s.margin;
    inst.MaxMarginSideAlgorithm = THOST_FTDC_MMSA_NO;
    // DBL_MAX is the CTP mark for a price without a value; futures have no strike, and 0 would
    // read as a real price.
    inst.StrikePrice = DBL_MAX;
    inst.UnderlyingMultiple = 1.0;
    // toBytes copies the whole struct, so the stack record may end with this pass of the loop.
    front.table(QBSUB_REQ_QRY_INSTRUMENT).push_back(toBytes(inst));

    CThostFtdcInstrumentMarginRateField margin{};
    platform::copyText(margin.InstrumentID, s.id);
    margin.InvestorRange = '1';
    margin.HedgeFlag = THOST_FTDC_HF_Speculation;
    // Same rate as in the instrument row, so both queries lead to the same margin. The by-volume
    // rates stay 0 from the {} above.
    margin.LongMarginRatioByMoney = s.margin;
    margin.ShortMarginRatioByMoney = s.margin;
    front.table(QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE).push_back(toBytes(margin));

    CThostFtdcInstrumentCommissionRateField commission{};
    platform::copyText(commission.InstrumentID, s.id);
    commission.InvestorRange = '1';
    // Opening one rb2405 lot costs 3800 * 10 * 0.0001 = 3.8.
    commission.OpenRatioByMoney = 0.0001;
    commission.CloseRatioByMoney = 0.0001;
    // Closing today's position is charged per lot, not by value: three lots cost 3.0, whatever the
    // price.
    commission.CloseTodayRatioByVolume = 1.0;
    front.table(QBSUB_REQ_QRY_INSTRUMENT_COMMISSION_RATE).push_back(toBytes(commission));

    CThostFtdcExchangeMarginRateField exchangeMargin{};
    platform::copyText(exchangeMargin.BrokerID, "9999");
    platform::copyText(exchangeMargin.InstrumentID, s.id);
    exchangeMargin.HedgeFlag = THOST_FTDC_HF_Speculation;
    // The exchange rate lies two points below the investor's, as a broker adds its own margin on
    // top: rb2405 has 0.08 against 0.10. A margin below 0.02 in the list would turn this negative.
    exchangeMargin.LongMarginRatioByMoney = s.margin - 0.02;
    exchangeMargin.ShortMarginRatioByMoney = s.margin - 0.02;
    front.table(QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE).push_back(toBytes(exchangeMargin));

    CThostFtdcDepthMarketDataField depth{};
    // Must come before the assignments below, so that their values are the ones that stay.
    qbsub_blank_depth(&depth, s.id);
    platform::copyText(depth.TradingDay, "20240102");
    platform::copyText(depth.ExchangeID, s.exchange);
    platform::copyText(depth.UpdateTime, "09:30:00");
    platform::copyText(depth.ActionDay, "20240102");
    depth.LastPrice = s.lastPrice;
    depth.PreSettlementPrice = s.lastPrice;
    depth.PreClosePrice = s.lastPrice;
    depth.OpenPrice = s.lastPrice;
    depth.HighestPrice = s.lastPrice;
    depth.LowestPrice = s.lastPrice;
    // Ten percent around the last price: rb2405 may move between 3420 and 4180.
    depth.UpperLimitPrice = s.lastPrice * 1.1;
    depth.LowerLimitPrice = s.lastPrice * 0.9;
    // One tick each side of the last price, so the spread is two ticks: rb2405 shows 3799 bid and
    // 3801 asked.
    depth.BidPrice1 = s.lastPrice - s.tick;
    depth.BidVolume1 = 10;
    depth.AskPrice1 = s.lastPrice + s.tick;
    depth.AskVolume1 = 10;
    // The average is given per lot, with the multiple included: 3800 * 10 = 38000 for rb2405.
    // Divide by VolumeMultiple to compare it with LastPrice.
    depth.AveragePrice = s.lastPrice * s.multiple;
    front.table(QBSUB_TABLE_DEPTH).push_back(toBytes(depth));
  }

  for (const char* e : exchanges) {
    CThostFtdcExchangeField ex{};
    platform::copyText(ex.ExchangeID, e);
    platform::copyText(ex.ExchangeName, e);
    ex.ExchangeProperty = '0';
    front.table(QBSUB_REQ_QRY_EXCHANGE).push_back(toBytes(ex));
  }

  // The four amounts are equal because the account starts without positions, frozen margin or
  // profit. Change them together to keep the account consistent.
  CThostFtdcTradingAccountField funds{};
  funds.PreBalance = 1000000.0;
  funds.Balance = 1000000.0;
  funds.Available = 1000000.0;
  funds.WithdrawQuota = 1000000.0;
  platform::copyText(funds.TradingDay, "20240102");
  platform::copyText(funds.CurrencyID, "CNY");
  front.table(QBSUB_REQ_QRY_TRADING_ACCOUNT).push_back(toBytes(funds));

  CThostFtdcInvestorField investor{};
  platform::copyText(investor.InvestorName, "Substitute Investor");
  investor.IdentifiedCardType = '1';
  investor.IsActive = 1;
  platform::copyText(investor.OpenDate, "20200101");
  platform::copyText(investor.CommModelID, "100");
  front.table(QBSUB_REQ_QRY_INVESTOR).push_back(toBytes(investor));

  CThostFtdcBrokerTradingParamsField params{};
  params.MarginPriceType = '1';
  params.Algorithm = '1';
  params.AvailIncludeCloseProfit = '0';
  platform::copyText(params.CurrencyID, "CNY");
  front.table(QBSUB_REQ_QRY_BROKER_TRADING_PARAMS).push_back(toBytes(params));

  // BankID and branch must match the register row below, which ties the futures account to this
  // bank.
  CThostFtdcContractBankField bank{};
  platform::copyText(bank.BrokerID, "9999");
  platform::copyText(bank.BankID, "1");
  platform::copyText(bank.BankBrchID, "0000");
  platform::copyText(bank.BankName, "Substitute Bank");
  front.table(QBSUB_REQ_QRY_CONTRACT_BANK).push_back(toBytes(bank));

  CThostFtdcAccountregisterField reg{};
  platform::copyText(reg.TradeDay, "20240102");
  platform::copyText(reg.BankID, "1");
  platform::copyText(reg.BankBranchID, "0000");
  platform::copyText(reg.BankAccount, "6222000000000001");
  platform::copyText(reg.BrokerID, "9999");
  platform::copyText(reg.CurrencyID, "CNY");
  reg.OpenOrDestroy = '1';
  platform::copyText(reg.RegDate, "20200101");
  front.table(QBSUB_REQ_QRY_ACCOUNTREGISTER).push_back(toBytes(reg));

  // This table is no query of its own kind; its row shares BankID with the two bank records above.
  CThostFtdcNotifyQueryAccountField balance{};
  platform::copyText(balance.BankID, "1");
  balance.BankUseAmount = 500000.0;
  balance.BankFetchAmount = 500000.0;
  front.table(QBSUB_TABLE_BANK_BALANCE).push_back(toBytes(balance));

  // The statement belongs to a day before the front's trading day, since a day is settled only
  // after it has closed.
  CThostFtdcSettlementInfoField settlement{};
  platform::copyText(settlement.TradingDay, "20231229");
  settlement.SettlementID = 1;
  settlement.SequenceNo = 1;
  platform::copyText(settlement.Content, "Settlement statement of 20231229\r\n");
  front.table(QBSUB_REQ_QRY_SETTLEMENT_INFO).push_back(toBytes(settlement));

  CThostFtdcNoticeField notice{};
  platform::copyText(notice.BrokerID, "9999");
  platform::copyText(notice.Content, "Welcome to the substitute front.");
  platform::copyText(notice.SequenceLabel, "1");
  front.table(QBSUB_REQ_QRY_NOTICE).push_back(toBytes(notice));

  // One unit of the first currency costs 7.1 of the second: 100 USD make 710 CNY.
  CThostFtdcExchangeRateField rate{};
  platform::copyText(rate.BrokerID, "9999");
  platform::copyText(rate.FromCurrencyID, "USD");
  rate.FromCurrencyUnit = 1.0;
  platform::copyText(rate.ToCurrencyID, "CNY");
  rate.ExchangeRate = 7.1;
  front.table(QBSUB_REQ_QRY_EXCHANGE_RATE).push_back(toBytes(rate));

  CThostFtdcCFMMCTradingAccountKeyField key{};
  platform::copyText(key.BrokerID, "9999");
  platform::copyText(key.ParticipantID, "9999");
  key.KeyID = 1;
  platform::copyText(key.CurrentKey, "SUBSTITUTEKEY");
  front.table(QBSUB_REQ_QRY_CFMMC_TRADING_ACCOUNT_KEY).push_back(toBytes(key));
}

}  // namespace qbsub
