/*
 * Feeds arbitrary bytes to the readers of four formats: creative bundles, pending notifications,
 * currency rates and the store ledger. For each format a seed function returns well-formed
 * starting documents, and a read function parses its input with the game's own code, then puts the
 * result to use or checks it. Input that is refused is a normal outcome, while a broken rule is
 * thrown as std::logic_error. Only the bundle reader keeps state between calls, in a static scene
 * that it has to leave empty.
 */
#include <cmath>
#include <stdexcept>

#include "core/app/components.hpp"
#include "core/attribution/currency_rates.hpp"
#include "core/notifications/pending_notifications_file.hpp"
#include "core/store/store_ledger.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/clock.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/components.hpp"
#include "engine/host/host.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/host/zip.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "sdk/bundle/creative_bundle.hpp"
#include "sdk/components.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace Kelvane::Fuzz {
namespace {

using Texts = std::vector<std::string>;

/// The game's shipped creative bundles, as documents and packed.
Texts BundleSeeds() {
  Texts seeds;
  for (const char* name : {"endless_chain_offer.json", "single_offer.json", "no_ads_offer.json"}) {
    const std::string document = Assets::Current().ReadFile(std::string("streaming/Tovrik/") + name);
    seeds.push_back(document);
    // The same document goes in twice, bare and as the one entry of an archive, so three names
    // give six seeds.
    const Zip::Entry entries[]{{"creative.json", document}};
    seeds.push_back(Zip::Pack(entries));
  }
  return seeds;
}

/// A world to make bundles in, on a host and a frame loop of its own.
struct BundleScene {
  BundleScene() {
    RegisterEngineComponents(Made.Registry());
    Tovrik::RegisterSdkComponents(Made.Registry());
    Core::RegisterCoreComponents(Made.Registry());
  }

  // The order of these members matters: the host takes the folder's path, the loop takes the clock
  // and the root scene comes from the world. Destruction runs in reverse, so the folder outlives
  // the host that uses it.
  TemporaryFolder Data;
  Host Device{{.DataFolder = Data.Path()}};
  ManualClock Clock;
  FrameLoop Loop{Clock};
  World Made;
  Scene& Root = Made.CreateScene("Fuzz");
};

/// A bundle that reads is made in a scene, as the offer's panel makes it, and runs a frame.
void ReadBundle(std::string_view bytes) {
  // Built on the first call and shared by later ones, so a node left behind would still be there
  // for the next input.
  static BundleScene scene;
  const auto bundle = Tovrik::CreativeBundle::Read(bytes, "fuzz");
  Node& made = Instantiate(bundle->MainObject(), scene.Root.Root());
  scene.Loop.Step();
  made.Destroy();
  // Steps once more after Destroy, so that anything the node left for a later frame runs within
  // this input and not the next.
  scene.Loop.Step();
}

Texts NotificationSeeds() {
  Core::GameNotification plain;
  plain.Id = 7;
  plain.Title = "Your farm misses you";
  plain.Body = "Come back and play, the hens are waiting.";
  plain.DeliveryTime = DateTime::FromUnix(std::chrono::seconds(1'800'000'000));
  // Copied once plain is filled in, so both carry Id 7 and the last seed holds two notifications
  // with one Id.
  Core::GameNotification full = plain;
  full.Subtitle = "Grüße";
  full.Group = "daily";
  full.BadgeNumber = 3;
  return {Core::PendingNotificationsFile::Encode({}), Core::PendingNotificationsFile::Encode({plain}),
          Core::PendingNotificationsFile::Encode({plain, full})};
}

/// Whatever the file held, what is read is written again as it was read.
void ReadNotifications(std::string_view bytes) {
  const auto read = Core::PendingNotificationsFile::Decode(bytes);
  if (!read) return;
  const std::string written = Core::PendingNotificationsFile::Encode(*read);
  const auto again = Core::PendingNotificationsFile::Decode(written);
  // Compares the two encodings and not the input, which may be laid out differently from what
  // Encode writes.
  if (!again || Core::PendingNotificationsFile::Encode(*again) != written)
    throw std::logic_error("a notifications file that was read does not read back");
}

Texts RateSeeds() {
  return {Assets::Current().ReadFile("currency_rates.json"), R"({"EUR": "0.92", "JPY": 151.5, "X": "0"})"};
}

void ReadRates(std::string_view bytes) {
  // std::invalid_argument derives from std::logic_error, not the reverse, so the catch below takes
  // a refused document but lets the logic_error of the price check through.
  try {
    const Core::CurrencyRates::Table table = Core::CurrencyRates::Parse(std::string(bytes));
    for (const auto& [currency, text] : table) {
      const auto rate = Core::CurrencyRates::ReadRate(text);
      // Tries each numeric rate on a price of 1000. A rate of 0.92 gives about 1087 and passes; a
      // rate of 0 gives infinity and an infinite rate gives 0, and neither is normal.
      if (const double* number = std::get_if<double>(&rate); number && !std::isnormal(1000 / *number))
        throw std::logic_error("a rate that was taken makes a price infinite or nothing");
    }
  } catch (const std::invalid_argument&) {
    // The downloaded rates are refused whole, and the shipped ones kept.
  }
}

Texts LedgerSeeds() {
  // Order 2 is both charged and unfinished here, so both lists are filled and share an order; the
  // second seed has a large next and no orders.
  return {R"({"next": 3, "charged": [{"order": "zovavod-test-1", "product": "hint_pack"},
                                    {"order": "zovavod-test-2", "product": "winter_pack"}],
              "unfinished": [{"order": "zovavod-test-2", "product": "winter_pack", "campaign": "winter_trail",
                              "type": 0, "payout": [["shuffle", 1], ["lamp", 1]], "price": 1.99,
                              "currency": "EUR", "priceText": "1.99 EUR"}]})",
          R"({"next": 9007199254740991, "charged": [], "unfinished": []})"};
}

void ReadLedger(std::string_view bytes) {
  Core::StoreLedger ledger("unused");
  const bool trusted = ledger.Take(bytes).empty();
  const std::optional<std::string> next = ledger.NameNextOrder({});
  // Every name it gives lies past each order it holds.
  const auto given = [&](const std::string& order) {
    const std::optional<int64_t> number = Core::OrderNumber(order);
    // Compares optionals, where an empty one is less than a number, so a next name that has no
    // number fails too. With order 2 held, a next of 3 passes and a next of 2 throws.
    if (number && (!next || Core::OrderNumber(*next) <= number))
      throw std::logic_error("the ledger gives the name of an order it holds: " + order);
  };
  for (const auto& [order, product] : ledger.Charged()) given(order);
  for (const Core::UnfinishedStorePurchase& order : ledger.Unfinished()) {
    given(order.Charged.OrderId);
    for (const Core::PayoutDef& payout : order.Payout)
      if (!Core::IsPayableCount(payout.Quantity)) throw std::logic_error("the ledger kept an order it cannot pay");
  }
  (void)trusted;
}

}  // namespace

const Target Ledgers{"ledgers", LedgerSeeds, ReadLedger};
const Target Bundles{"bundles", BundleSeeds, ReadBundle};
const Target Notifications{"notifications", NotificationSeeds, ReadNotifications};
const Target Rates{"rates", RateSeeds, ReadRates};

}  // namespace Kelvane::Fuzz
