// zovavod-fuzz --target=NAME CORPUS [libFuzzer's options]

#include <iostream>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "engine/host/files.hpp"
#include "tests/fuzz/fuzz_target.hpp"

using namespace Kelvane;

namespace {

// Set once at start-up and read for every input. It cannot be null by then, because the program
// exits when no target matches.
const Fuzz::Target* chosen = nullptr;

}  // namespace

// libFuzzer calls this once, before the first input. A new target has to be added both to this
// list and to the usage text below.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  for (const Fuzz::Target* target : {&Fuzz::Levels,
                                     &Fuzz::Manifests,
                                     &Fuzz::Packs,
                                     &Fuzz::Saves,
                                     &Fuzz::RichText,
                                     &Fuzz::Locations,
                                     &Fuzz::LocationConfigs,
                                     &Fuzz::Campaigns,
                                     &Fuzz::PluginAnswers,
                                     &Fuzz::Sdk,
                                     &Fuzz::Bundles,
                                     &Fuzz::Notifications,
                                     &Fuzz::Rates,
                                     &Fuzz::Ledgers,
                                     &Fuzz::CollectionsConfigs,
                                     &Fuzz::CollectionsSources,
                                     &Fuzz::CollectionsSaves,
                                     &Fuzz::EventConfigs,
                                     &Fuzz::EventSaves,
                                     &Fuzz::LeagueConfigs,
                                     &Fuzz::LeagueSaves,
                                     &Fuzz::PassCampaigns,
                                     &Fuzz::PassConfigs,
                                     &Fuzz::PassSaves,
                                     &Fuzz::RewardsBarConfigs,
                                     &Fuzz::RewardsBarSaves,
                                     &Fuzz::DailyConfigs,
                                     &Fuzz::DailySaves,
                                     &Fuzz::LevelFolders}) {
    // The program, the target and the corpus make three arguments, and the target must come first.
    // Checking the count here also covers the later use of the third argument.
    if (*count > 2 && (*arguments)[1] == fmt::format("--target={}", target->Name)) chosen = target;
  }
  if (!chosen) {
    std::cerr << "Usage: zovavod-fuzz --target=levels|manifests|packs|saves|rich-text|locations|location-configs|"
                 "campaigns|plugin-answers|sdk|bundles|notifications|rates|ledgers|collections-configs|"
                 "collections-sources|collections-saves|event-configs|event-saves|league-configs|league-saves|"
                 "pass-campaigns|pass-configs|pass-saves|rewards-bar-configs|rewards-bar-saves|daily-configs|"
                 "daily-saves|level-folders CORPUS "
                 "[options]\n";
    std::exit(2);
  }
  // Static, because the readers need the assets long after this function returns. They are found
  // beside the program, not in the working directory, and must exist before the seeds are made.
  static Assets assets(std::filesystem::path((*arguments)[0]).parent_path() / "assets");
  Log::SetPrinting(false);

  // A file in place of the corpus is a finding to be replayed.
  const std::filesystem::path corpus = (*arguments)[2];
  if (std::filesystem::is_regular_file(corpus)) return 0;
  for (int number = 0; const std::string& seed : chosen->Seeds()) {
    // Unguarded: a seed that is refused would leave the fuzzer outside the door.
    chosen->Read(seed);
    // Written only once its read has passed. The names repeat from seed-0 at each start, so seeds
    // are replaced instead of piling up.
    Files::WriteAtomically(corpus / fmt::format("seed-{}", number++), seed);
  }
  return 0;
}

// The bytes are lent for this call only, so a reader must copy what it keeps. Exceptions other
// than `Error` escape and end the process, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    chosen->Read({reinterpret_cast<const char*>(data), size});
  } catch (const Error&) {
    // Refusing is the right answer to nonsense.
  }
  // Zero also for refused input, so libFuzzer may keep it in the corpus when it reaches new code.
  return 0;
}
