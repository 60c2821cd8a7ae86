/*
 * Keeps one table of currency rates and divides prices by them. At start it takes the copy saved
 * by an earlier run, or failing that the shipped one, and then tries for a fresh download in the
 * background. Each source passes through `Parse` and then `SetTable`, which ranks tables by
 * origin. Rates stay as text until `Exchange` needs one, so a bad number spoils its own currency
 * and not the table.
 */
#include "core/attribution/currency_rates.hpp"

#include <charconv>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/config/common_config.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/network/network_service.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/host/http.hpp"

namespace Kelvane::Core {

// With exceptions off, malformed JSON gives a discarded value, which is not an object either, so
// both cases end in the same `std::invalid_argument`.
CurrencyRates::Table CurrencyRates::Parse(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw std::invalid_argument("the rates are not one JSON object");
  Table table;
  for (const auto& [code, rate] : document.items()) {
    if (rate.is_string()) {
      table[code] = rate.get<std::string>();
    } else if (rate.is_number()) {
      // Written back as text so that both forms meet the same check later: the number 1.5 becomes
      // "1.5".
      table[code] = rate.dump();
    } else {
      // A null, a boolean or a nested value refuses the whole document, so no half-filled table is
      // returned.
      throw std::invalid_argument(
          fmt::format("the rate of {} is neither a text nor a number", nlohmann::json(code).dump()));
    }
  }
  return table;
}

// A configured "a/b/rates.json" gives "rates.json". Loading and saving must share this name, or
// the next run would not find the download.
std::string CurrencyRates::FileName() const {
  // A name only, in the data folder and among the assets.
  return std::filesystem::path(_tovrik.CurrencyRatePath).filename().string();
}

Task<> CurrencyRates::InitializeAsync() {
  // The shipped table is read only when no saved copy could be used.
  if (!TryLoadDownloadedRatesFile()) LoadDefaultRatesFile().Forget();
  // Nothing leaves the machine unless an address is configured, and only over verified TLS.
  const std::string& url = _common.RemoteCurrencyRatesUrl;
  if (url.starts_with("https://")) {
    // The address is passed by value, so the load keeps its own copy while it waits for the
    // network.
    LoadRemoteRates(url, _loads.Token()).Forget();
  } else if (!url.empty()) {
    LogError("[LoadRemoteRates] Error loading rates: the address is not https");
  }
  co_return;
}

void CurrencyRates::Terminate() {
  // Ends a load that is still waiting; it surfaces there as `OperationCanceled`.
  _loads.Cancel();
  Service::Terminate();
}

void CurrencyRates::SetTable(Table table, Origin origin) {
  // Equal ranks pass, so a fresh download replaces the saved copy, while a shipped table arriving
  // after either is dropped.
  if (origin < _origin) return;
  _table = std::move(table);
  _origin = origin;
}

bool CurrencyRates::TryLoadDownloadedRatesFile() {
  try {
    const std::optional<std::string> text = Files::ReadText(Host::Current().DataFolder() / FileName());
    // A missing copy is normal on a first run and is not logged.
    if (!text) return false;
    SetTable(Parse(*text), Origin::Downloaded);
    return true;
  } catch (const std::invalid_argument& error) {
    LogError(std::string("[TryLoadDownloadedRatesFile] Error during deserialize downloaded rates: result has not "
                         "compatible format. More information -> ") +
             error.what());
  } catch (...) {
    LogException(std::current_exception(), /*sendCrash=*/true, "TryLoadDownloadedRatesFile");
  }
  return false;
}

Task<> CurrencyRates::LoadDefaultRatesFile() {
  try {
    SetTable(Parse(Assets::Current().ReadFile(FileName())), Origin::Shipped);
  } catch (const std::invalid_argument& error) {
    LogError(std::string("LoadDefaultRatesFile Error during deserialize default rates: result has not compatible "
                         "format. More information -> ") +
             error.what());
  } catch (...) {
    LogException(std::current_exception(), /*sendCrash=*/false, "LoadDefaultRatesFile");
  }
  co_return;
}

Task<> CurrencyRates::LoadRemoteRates(std::string url, CancellationToken token) {
  try {
    while (_network.Reachability().Value() != NetworkService::NetworkState::Reachable) co_await NextFrame(token);
    const HttpResponse response = co_await Http::Get({.Url = url, .SizeCap = 1 << 20}, token);
    if (!response.Succeeded()) {
      LogError("LoadRemoteRates Error during loading remote rates: " + response.ErrorText);
      co_return;
    }
    // Parsing comes first: a body that does not parse throws before the table or the saved file is
    // touched. The raw body is saved, to go through `Parse` again next run.
    SetTable(Parse(response.Body), Origin::Downloaded);
    Files::WriteAtomically(Host::Current().DataFolder() / FileName(), response.Body);
  } catch (const OperationCanceled& canceled) {
    Log(std::string("LoadRemoteRates Canceled because service was terminated. More information -> ") + canceled.what());
  } catch (...) {
    LogException(std::current_exception(), /*sendCrash=*/true, "LoadRemoteRates");
  }
}

std::variant<double, std::string> CurrencyRates::ReadRate(const std::string& text) {
  double rate = 0;
  // The whole text must be used up: "1.5x" and "1,5" stop early and are refused, as is an empty
  // text. "inf" does parse, and fails the range below.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
  if (error != std::errc() || end != text.data() + text.size()) return std::string(NotANumber);
  // Negated so that NaN fails too.
  if (!(rate >= LeastRate && rate <= MostRate)) return fmt::format("is outside {} to {}", LeastRate, MostRate);
  return rate;
}

double CurrencyRates::Exchange(const std::string& currency, double value) const {
  const auto found = _table.find(currency);
  if (found == _table.end()) {
    LogError("Not found currency rate for " + currency);
    return 0;
  }
  const std::string& text = found->second;
  const auto rate = ReadRate(text);
  if (const auto* fault = std::get_if<std::string>(&rate)) {
    const std::string message = fmt::format("Exchange Currency rate for currency {} has incorrect value {}: it {}",
                                            currency, nlohmann::json(text).dump(), *fault);
    // A rate that is no number at all is a fault of the table, for the crash handler; one out of range is an error.
    if (*fault == NotANumber) {
      LogException(std::make_exception_ptr(Error(message)), /*sendCrash=*/true, "Exchange");
    } else {
      LogError(message);
    }
    return 0;
  }
  // The table holds units per dollar, so a price of 10 at a rate of 0.5 is 20 dollars. The range
  // check has already ruled out zero.
  return value / std::get<double>(rate);
}

}  // namespace Kelvane::Core
