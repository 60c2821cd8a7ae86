#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "core/services/service.hpp"

namespace Kelvane::Core {

class CommonConfig;
class NetworkService;
class TovrikConfig;

/// Converts prices into US dollars by a table of how many units of each currency make a dollar. The table ships with
/// the game; a copy downloaded from the configured address, once a run, replaces it and is kept for later runs.
class CurrencyRates final : public Service {
 public:
  using Table = std::map<std::string, std::string>;

  CurrencyRates(NetworkService& network, CommonConfig& common, TovrikConfig& tovrik)
      : _network(network), _common(common), _tovrik(tovrik) {}
  std::string LogTag() const override { return "CurrencyRates"; }

  /// 0 when the currency has no usable rate.
  double Exchange(const std::string& currency, double value) const;
  /// One JSON object of rates as texts or numbers; throws `std::invalid_argument` for anything else.
  static Table Parse(const std::string& text);
  /// A rate's number, or why it is refused: it must be a finite number from `LeastRate` to `MostRate`.
  static std::variant<double, std::string> ReadRate(const std::string& text);

  /// Why a rate that is no number is refused.
  static constexpr std::string_view NotANumber = "is not a number";
  /// No currency is worth more than a million dollars a unit, or less than a billionth of one.
  static constexpr double LeastRate = 1e-6;
  static constexpr double MostRate = 1e9;

 private:
  /// A shipped table never replaces a downloaded one, whichever is read last.
  enum class Origin { None, Shipped, Downloaded };

  Task<> InitializeAsync() override;
  void Terminate() override;
  bool TryLoadDownloadedRatesFile();
  Task<> LoadDefaultRatesFile();
  Task<> LoadRemoteRates(std::string url, CancellationToken token);
  void SetTable(Table table, Origin origin);
  std::string FileName() const;

  NetworkService& _network;
  CommonConfig& _common;
  TovrikConfig& _tovrik;
  Table _table;
  Origin _origin = Origin::None;
  CancellationSource _loads;
};

}  // namespace Kelvane::Core
