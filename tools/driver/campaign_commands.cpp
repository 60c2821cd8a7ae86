/*
 * Adds the campaigns command, which can swap the marketing plugin's document and then reports the
 * campaign names and session count as the plugin has them afterwards. With no argument it only
 * reports.
 */
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/host/tovrik_plugin/tovrik_plugin.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {
namespace {

TovrikPlugin::StandIn& MarketingPlugin(Session& session) {
  // Game() is called for its effect alone, ahead of asking the host for the plugin.
  session.Game();
  return Host::Current().MarketingPlugin();
}

/// "shipped", a document's file, or the document itself.
void UseCampaigns(TovrikPlugin::StandIn& plugin, const std::string& source) {
  if (source == "shipped") return plugin.UseShippedDocument();
  if (source.starts_with('{')) return plugin.UseDocument(source, "the driver's document");
  const auto text = Files::ReadText(source);
  if (!text) throw IoError(fmt::format("Cannot read {}", source));
  plugin.UseDocument(*text, source);
}

}  // namespace

void AddCampaignCommands(Driver& driver, Session& session) {
  driver.Add("campaigns", [&](Arguments& arguments, Json& answer) {
    TovrikPlugin::StandIn& plugin = MarketingPlugin(session);
    // Rest takes the whole remainder, spaces included, so an inline document isn't split into
    // words.
    if (!arguments.IsEmpty()) UseCampaigns(plugin, arguments.Rest());
    Json names = Json::array();
    for (const auto& campaign : plugin.Plan().Campaigns) names.push_back(campaign.Name);
    answer["campaigns"] = std::move(names);
    answer["session"] = plugin.State().Sessions;
  });
}

}  // namespace Kelvane::Tools
