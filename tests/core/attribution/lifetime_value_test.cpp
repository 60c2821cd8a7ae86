/*
 * Follows money from a purchase to an analytics event: CurrencyRates turns a price into dollars,
 * FirebaseLTVTracker adds it to the profile's LTV, and a rise of LTV past a threshold sends an
 * event through the driver into a journal. The tests set LTV directly or apply purchases, then
 * compare the journal, the LTV and the logged errors. Rates and trackers take their starting state
 * in Load, so whatever a test wants them to find must be in place before that call.
 */
#include "core/analytics/analytics_profile.hpp"
#include "core/attribution/currency_rates.hpp"
#include "core/attribution/ltv_tracker.hpp"
#include "core/config/common_config.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/vendors/vendor_drivers.hpp"
#include "engine/assets/assets.hpp"
#include "engine/host/files.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LifetimeValueTest : public HostTest {
 protected:
  // Both switches are on here, and one test turns the second off again. Rates are units of a
  // currency per dollar, so the shipped table makes 9.2 EUR worth 9.2 / 0.92 = 10 dollars.
  LifetimeValueTest() {
    _config.FirebaseDriverData.EnableLTVTracking = true;
    _analytics.IsLTVTrackingSupported = true;
    _driver.Load().Forget();
    _assets.Provide("currency_rates.json", R"({"USD": "1", "EUR": "0.92"})");
  }

  std::vector<std::string> Sent() {
    std::vector<std::string> events;
    for (const auto& line : ReadJournal("analytics-firebase")) events.push_back(line["event"]);
    return events;
  }
  PurchaseInfo Bought(double price, std::string currency) {
    return {Tovrik::ProductType::Consumable,
            ProductSource::InApp,
            "coins",
            "",
            price,
            std::move(currency),
            "store",
            "",
            nullptr,
            {},
            std::nullopt};
  }

  // The order of declaration matters: members are built from top to bottom, and the driver, the
  // rates and the tracker are each built from members above them.
  Assets _assets{_host.AssetFolder()};
  AnalyticsConfig _config;
  AnalyticsProfile _analytics;
  CommonProfile _profile;
  CommonConfig _common;
  TovrikConfig _tovrik;
  NetworkService _network;
  JournalAnalyticsBackend _backend{"firebase"};
  FirebaseDriver _driver{_config, {_backend}};
  CurrencyRates _rates{_network, _common, _tovrik};
  FirebaseLTVTracker _tracker{_driver, _config, _analytics, _profile, _rates, nullptr};
};

TEST_F(LifetimeValueTest, AJumpReportsEveryThresholdItPassesInOrderAndOneExactlyReachedWaits) {
  _tracker.Load().Forget();
  _profile.LTV.Set(1.3);
  std::vector<std::string> expected;
  // A single jump to 1.3 gives one event for each threshold from 0.05 to 1.25, lowest first, with
  // the name counted in cents.
  for (int cents : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 125})
    expected.push_back("User_LTV_" + std::to_string(cents));
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(FirebaseLTVTracker::Thresholds[_tracker.NextThreshold()], 1.5);

  _profile.LTV.Set(1.75);  // 1.5 passes; 1.75 is only reached
  EXPECT_EQ(Sent().back(), "User_LTV_150");
  _profile.LTV.Set(1.76);
  EXPECT_EQ(Sent().back(), "User_LTV_175");
}

TEST_F(LifetimeValueTest, ThresholdsPassedInEarlierRunsOrSwitchedOffSendNothing) {
  // Set before Load, so thresholds below 15 count as already reported. None is left above it,
  // which NextThreshold gives as -1, and the later rise to 20 has nothing to send.
  _profile.LTV.Set(15);
  _tracker.Load().Forget();
  EXPECT_EQ(_tracker.NextThreshold(), -1);
  _profile.LTV.Set(20);

  // With support switched off, a rise from 0 to 1 sends nothing although it passes thresholds such
  // as 0.05 and 0.9. The purchase is not added either, so LTV stays 1 and not 6.
  _analytics.IsLTVTrackingSupported = false;
  _profile.LTV.Set(0);
  FirebaseLTVTracker oldSave{_driver, _config, _analytics, _profile, _rates, nullptr};
  oldSave.Load().Forget();
  _profile.LTV.Set(1);
  oldSave.ApplyPurchase(Bought(5, "USD"));
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(_profile.LTV.Value(), 1);
}

TEST_F(LifetimeValueTest, PurchasesCountInDollarsByTheShippedRatesUnlessADownloadedCopyIsKept) {
  _rates.Load().Forget();
  _tracker.Load().Forget();
  _tracker.ApplyPurchase(Bought(9.2, "EUR"));
  EXPECT_NEAR(_profile.LTV.Value(), 10, 1e-9);
  // An empty currency adds nothing and logs nothing, while an unknown code adds nothing and logs
  // one error.
  _tracker.ApplyPurchase(Bought(3, ""));
  _tracker.ApplyPurchase(Bought(3, "XYZ"));
  EXPECT_NEAR(_profile.LTV.Value(), 10, 1e-9);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not found currency rate for XYZ")));

  // A copy downloaded in an earlier run wins over the shipped table.
  Files::WriteAtomically(_host.DataFolder() / "currency_rates.json", R"({"EUR": 2, "BAD": "x", "ZERO": "0"})");
  // A fresh object stands for the next run, because the kept copy is read in Load.
  CurrencyRates nextRun{_network, _common, _tovrik};
  nextRun.Load().Forget();
  RunFrames(2);
  // A rate may be a bare number, as here, or a string, as in the shipped table: 10 / 2 = 5.
  EXPECT_EQ(nextRun.Exchange("EUR", 10), 5);
  EXPECT_EQ(nextRun.Exchange("GBP", 10), 0);
  EXPECT_EQ(nextRun.Exchange("BAD", 10), 0);
  EXPECT_EQ(nextRun.Exchange("ZERO", 10), 0);
  const std::vector<std::string> errors = TakeErrors();
  // The errors come in the order of the Exchange calls, so a bad rate is reported when it is asked
  // for and not when the table loads.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_THAT(errors[0], HasSubstr("Not found currency rate for GBP"));
  EXPECT_THAT(errors[1], HasSubstr("BAD has incorrect value \"x\": it is not a number"));
  EXPECT_THAT(errors[2], HasSubstr("Exchange Currency rate for currency ZERO has incorrect value \"0\""));

  // A damaged copy falls back to the shipped table.
  Files::WriteAtomically(_host.DataFolder() / "currency_rates.json", R"(["EUR"])");
  // The copy is valid JSON but an array, not an object of rates.
  CurrencyRates damaged{_network, _common, _tovrik};
  damaged.Load().Forget();
  EXPECT_NEAR(damaged.Exchange("EUR", 9.2), 10, 1e-9);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error during deserialize downloaded rates")));
}

TEST_F(LifetimeValueTest, ARateThatIsNotAFiniteSaneNumberCostsOnlyItsCurrency) {
  Files::WriteAtomically(
      _host.DataFolder() / "currency_rates.json",
      R"({"EUR": "2", "A": "nan", "B": "inf", "C": "-inf", "D": "4e-320", "E": "1e300", "F": "1e-9"})");
  _rates.Load().Forget();
  _tracker.Load().Forget();
  // Dividing by these would spoil the LTV for good: 10 / 4e-320 overflows to infinity, and 10 /
  // 1e-9 would count as ten billion dollars. Each gives 0 instead.
  for (const std::string currency : {"A", "B", "C", "D", "E", "F"}) {
    EXPECT_EQ(_rates.Exchange(currency, 10), 0) << currency;
    _tracker.ApplyPurchase(Bought(10, currency));
  }
  EXPECT_EQ(_profile.LTV.Value(), 0);
  EXPECT_THAT(Sent(), IsEmpty());
  // Six currencies, each asked for once directly and once through the tracker, make 12 errors.
  EXPECT_EQ(TakeErrors().size(), 12u);
  _tracker.ApplyPurchase(Bought(10, "EUR"));
  EXPECT_NEAR(_profile.LTV.Value(), 5, 1e-9);
}

TEST_F(LifetimeValueTest, NoAddressMeansNoDownloadAndOnlyAVerifiedOneIsAsked) {
  _rates.Load().Forget();
  RunFrames(3);
  EXPECT_FALSE(Files::ReadText(_host.DataFolder() / "currency_rates.json"));
  // Set before the new object loads. An address with plain http is refused with an error.
  _common.RemoteCurrencyRatesUrl = "http://rates.invalid/currency-rates.json";
  CurrencyRates plain{_network, _common, _tovrik};
  plain.Load().Forget();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the address is not https")));
}

}  // namespace
}  // namespace Kelvane::Core
