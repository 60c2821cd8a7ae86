/*
 * Checks what a creative bundle may hold and how it is shown, downloaded and kept. Bundles are put
 * together in memory, as a zip archive or a bare JSON document, and given to
 * `CreativeBundle::Read`, which either throws an `AssetError` or gives an object to instantiate in
 * the test scene. The storage tests serve such bytes from a loopback server, and there a bad
 * bundle shows up as a result code and a logged error, not as an exception.
 * `Zestro::BundledCreative` has static settings that outlive a test, so the test that changes them
 * works from their earlier values.
 */
#include "sdk/bundle/creative_bundle.hpp"

#include <fmt/format.h>

#include "engine/components.hpp"
#include "engine/host/files.hpp"
#include "engine/host/zip.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "sdk/bundle/bundle_localization.hpp"
#include "sdk/bundle/bundled_creative.hpp"
#include "sdk/components.hpp"
#include "sdk/storage/bundle_storage.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tovrik {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Makes the bytes of a real picture by way of a file, which is read before the temporary folder is
// destroyed on return. The width serves to recognise the picture later: `Png(3)` is 3 by 2 pixels.
std::string Png(int width) {
  TemporaryFolder folder;
  Bitmap(IVec2{width, 2}, PixelFormat::Rgba, 200).SavePng(folder.Path() / "p.png");
  return *Files::ReadText(folder.Path() / "p.png");
}

/// A single offer: a picture of its own, a game icon, its controls and named elements.
constexpr std::string_view Offer = R"({
  "name": "Offer", "components": {
    "Zestro.BundledTemplate": {},
    "Zestro.CreativeControls": {"_closeButton": "#Close", "_coloredParts": ["#Back"], "_itemsButtons": ["#Buy"]},
    "Zestro.UniversalElementsContainer": {"_elements": [
      {"Id": "timer_text", "Element": "#Timer"}, {"Id": "timer_text", "Element": "#Back"}, {"Id": "back", "Element": "#Back"}]}
  },
  "children": [
    {"name": "Back", "anchor": "fill", "image": "back"},
    {"name": "Coin", "image": "icons/coin", "size": [100, 100]},
    {"name": "Timer", "text": "12:00"},
    {"name": "Buy", "components": {"Button": {}}},
    {"name": "Close", "components": {"Button": {}}}
  ]
})";

std::string Archive(std::vector<Zip::Entry> entries) { return Zip::Pack(entries); }

class CreativeBundleTest : public SceneTest {
 protected:
  CreativeBundleTest() {
    RegisterEngineComponents(_world.Registry());
    RegisterSdkComponents(_world.Registry());
  }
};

TEST_F(CreativeBundleTest, AnArchiveShowsItsOwnPicturesAndTheGamesIconsAndNamesItsParts) {
  // The document names the picture "back" without an extension, and the entry `back.png` answers
  // to it. The icon "icons/coin" is not in the archive, so it has to come from the game.
  const std::string bytes = Archive({{"creative.json", std::string(Offer)}, {"back.png", Png(3)}});
  const auto bundle = CreativeBundle::Read(bytes, "offer");
  EXPECT_TRUE(bundle->MainCarries<Zestro::BundledTemplate>());
  EXPECT_FALSE(bundle->MainCarries<Zestro::BundledCreative>());

  Node& offer = Instantiate(bundle->MainObject(), _scene.Root());
  EXPECT_EQ(offer.Find("Back")->GetComponent<Image>()->Picture()->Size(), IVec2(3, 2));
  EXPECT_NE(offer.Find("Coin")->GetComponent<Image>()->Picture(), nullptr);

  const auto& controls = *offer.GetComponent<Zestro::CreativeControls>();
  // References such as "#Close" must lead to the nodes of this instance, hence the comparison of
  // addresses and not of names.
  EXPECT_EQ(&controls.CloseButton()->GetNode(), offer.Find("Close"));
  ASSERT_EQ(controls.ItemsButtons().size(), 1u);
  EXPECT_EQ(&controls.ItemsButtons()[0]->GetNode(), offer.Find("Buy"));
  // The document fills `_coloredParts` but says nothing of opacity parts, and the one does not
  // stand in for the other.
  EXPECT_TRUE(controls.OpacityParts().empty());

  // The first entry of an id decides; a kind that its node lacks is no element.
  const auto& elements = *offer.GetComponent<Zestro::UniversalElementsContainer>();
  Text* timer = nullptr;
  EXPECT_TRUE(elements.TryGetElement("timer_text", timer));
  EXPECT_EQ(timer, offer.Find("Timer")->GetComponent<Text>());
  Text* text = nullptr;
  // The id exists, but its node has a picture and no text, so asking for a `Text` fails.
  EXPECT_FALSE(elements.TryGetElement("back", text));
  EXPECT_EQ(text, nullptr);
  // Starts from a real node on purpose: a failed lookup must reset the caller's pointer to null
  // and not leave the old value in it.
  Node* missing = offer.Find("Back");
  EXPECT_FALSE(elements.TryGetElement("absent", missing));
  EXPECT_EQ(missing, nullptr);
  Node* back = nullptr;
  EXPECT_TRUE(elements.TryGetElement("back", back));
  // Unlike the lookup by id, this keeps duplicates, so both entries called "timer_text" are
  // counted.
  EXPECT_EQ(elements.GetElements([](const std::string& id, Node*) { return id == "timer_text"; }).size(), 2u);

  // A document alone is a bundle too.
  EXPECT_NO_THROW(CreativeBundle::Read(R"({"components": {"Zestro.BundledTemplate": {}}})", "bare"));
}

TEST_F(CreativeBundleTest, NothingLeadsOutOfABundleAndOnlyKnownPartsComeIn) {
  // Wraps one child in a document that is otherwise accepted, so that the fault can only come from
  // the child. An empty string gives a document with no children.
  const auto document = [](std::string child) {
    return R"({"components": {"Zestro.BundledTemplate": {}}, "children": [)" + child + "]}";
  };
  struct Case {
    std::string Name;
    std::string Bytes;
    std::string Fault;
  };
  // Each case pairs the bytes with a part of the message expected for them. A picture path is
  // refused if it climbs, is absolute or names one of the game's sprites, and a start of `icons/`
  // does not help a path that climbs out again with `..`.
  const std::vector<Case> cases = {
      {"extends", document(R"({"extends": "templates/popups/win"})"), "may not use \"extends\""},
      {"a component of the game", document(R"({"components": {"TovrikPresenter": {}}})"),
       "may not use the component \"TovrikPresenter\""},
      {"an unknown component", document(R"({"components": {"Shell": {}}})"), "\"Shell\""},
      {"a picture up the tree", document(R"({"image": "../sprites/ui/star"})"), "not in the bundle"},
      {"a sprite of the game", document(R"({"image": "sprites/figures/cow"})"), "not in the bundle"},
      {"an icon up the tree", document(R"({"image": "icons/../../etc/passwd"})"), "not in the bundle"},
      {"a sprite field", document(R"({"components": {"Image": {"Sprite": "/etc/passwd"}}})"), "not in the bundle"},
      {"an entry up the tree", Archive({{"creative.json", document("")}, {"../evil.png", Png(2)}}),
       "may not hold \"../evil.png\""},
      {"an absolute entry", Archive({{"creative.json", document("")}, {"/tmp/evil.png", Png(2)}}), "may not hold"},
      {"a file of another kind", Archive({{"creative.json", document("")}, {"run.sh", "echo"}}), "may not hold"},
      {"no document", Archive({{"back.png", Png(2)}}), "there is no creative.json"},
      {"not a document", "{nope", "offer"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // Written out by hand so that two parts of the message can be checked: the fault, and the
    // bundle's name. Without `ADD_FAILURE`, a bundle that reads without complaint would pass.
    try {
      CreativeBundle::Read(test.Bytes, "offer");
      ADD_FAILURE() << "it was read";
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), HasSubstr(test.Fault));
      EXPECT_THAT(error.what(), HasSubstr("offer"));
    }
  }
}

/// A PNG file's header alone, which tells its size.
std::string PngHeader(uint32_t width, uint32_t height) {
  // The length is given because the literal holds zero bytes; without it the string would end at
  // the first of them. The 16 bytes are the 8 of the signature, 4 for the chunk's length and 4 for
  // its name.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores each side with the highest byte first: 4096 becomes 00 00 10 00.
  for (const uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
  return bytes + std::string(17, '\0');
}

TEST_F(CreativeBundleTest, ABundleShowsBoundedNodesPixelsAndTexts) {
  const auto document = [](const std::string& children) {
    return R"({"components": {"Zestro.BundledTemplate": {}}, "children": [)" + children + "]}";
  };
  const auto nodes = [](size_t count) {
    std::string children = R"({"name": "n"})";
    for (size_t index = 1; index < count; ++index) children += R"(, {"name": "n"})";
    return children;
  };
  // The document shows none of these pictures, so the limits apply to what the archive holds and
  // not to what is on view.
  const auto pictures = [&](int count, uint32_t side) {
    std::vector<Zip::Entry> entries{{"creative.json", document("")}};
    for (int index = 0; index < count; ++index)
      entries.push_back({fmt::format("p{}.png", index), PngHeader(side, side)});
    return Archive(entries);
  };
  const std::string text(CreativeBundle::MostCharacters + 1, 'a');
  struct Case {
    std::string Name;
    std::string Bytes;
    std::string Fault;
  };
  // The root counts as a node, so `MostNodes` children are one too many. Pictures are added up in
  // turn: two of 4096 by 4096 fit, and the third goes over, so the message names `p2.png`. A side
  // of 4097 is refused on its own, whatever the total.
  const std::vector<Case> cases = {
      {"nodes", document(nodes(CreativeBundle::MostNodes)), "at most 2000 nodes"},
      {"pixels", pictures(3, 4096), "the pictures up to \"p2.png\" make more than"},
      {"a side", pictures(1, 4097), "4097 by 4097 pixels"},
      {"a picture that does not read", Archive({{"creative.json", document("")}, {"p.webp", "RIFF"}}),
       "\"p.webp\" is not a PNG or WebP"},
      {"text", document(R"({"text": ")" + text + R"("})"), "have 100001 characters"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_THAT([&] { CreativeBundle::Read(test.Bytes, "offer"); },
                testing::ThrowsMessage<AssetError>(HasSubstr(test.Fault)));
  }
  // Right at the bounds it reads; a character of two bytes counts once.
  EXPECT_NO_THROW(CreativeBundle::Read(document(nodes(CreativeBundle::MostNodes - 1)), "offer"));
  // Two pictures make 33,554,432 pixels, which is still accepted. These files are headers without
  // pixels, so reading a bundle takes the sizes from the headers and does not need the pictures to
  // decode.
  EXPECT_NO_THROW(CreativeBundle::Read(pictures(2, 4096), "offer"));
  std::string wide;
  // The two bytes are one character in UTF-8. The text is 200,000 bytes long but 100,000
  // characters, so a limit that counted bytes would refuse it.
  for (size_t index = 0; index < CreativeBundle::MostCharacters; ++index) wide += "\xC3\xA9";
  EXPECT_NO_THROW(CreativeBundle::Read(document(R"({"text": ")" + wide + R"("})"), "offer"));
}

TEST_F(CreativeBundleTest, AnAnimatorPlaysOnlyTheInterfacesAnimations) {
  // Must come before the first document that names the component, since a bundle may use only
  // components that are allowed.
  CreativeBundle::Allow("Animator");
  const auto document = [](std::string controller) {
    return R"({"components": {"Zestro.BundledTemplate": {}}, "children": [{"components": {"Animator": {"Controller": ")" +
           controller + R"("}}}]})";
  };
  EXPECT_NO_THROW(CreativeBundle::Read(document("clips/ui/wheel_offer"), "offer"));
  // The refused paths are another folder, a way out of the right one, a folder below it and a
  // leading slash. What is accepted is a single name directly under `clips/ui/`.
  for (const std::string controller :
       {"clips/animals/lively", "clips/ui/../animals/lively", "clips/ui/a/b", "/clips/ui/x"}) {
    SCOPED_TRACE(controller);
    // The inner `catch` checks the message and throws the error on, so that the outer check still
    // sees its type.
    EXPECT_THROW(
        {
          try {
            CreativeBundle::Read(document(controller), "offer");
          } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr("may play only \"clips/ui/"));
            throw;
          }
        },
        AssetError);
  }
}

TEST_F(CreativeBundleTest, CreativesStandApartOnTheirOwnLayerAndTakeNoPresses) {
  constexpr std::string_view Creative = R"({"components": {"Zestro.BundledCreative": {}}, "children": [
    {"name": "Eye", "components": {"Camera": {"TargetSize": [64, 32]}}}, {"name": "Face", "components": {"HitArea": {}}}]})";
  // A bundle's camera draws into a picture of its own, never on the game's screen.
  EXPECT_TRUE(CreativeBundle::Read(Creative, "scene"));
  // Nor may its pictures, the cameras' with its own, go beyond a bundle's pixels.
  for (const std::string cameras :
       {R"("Camera": {})", R"("Camera": {"TargetSize": [0, 32]})", R"("Camera": {"TargetSize": [4097, 32]})",
        R"("Camera": {"TargetSize": [4096, 4096]}, "Camera#2": {"TargetSize": [4096, 4096]},
           "Camera#3": {"TargetSize": [1, 1]})"}) {
    // A camera is refused without a size for its picture, with a side of 0 and with a side over
    // 4096. In the last case each camera is fine alone, but the single pixel of the third takes
    // the sum to 33,554,433, one more than two full pictures.
    SCOPED_TRACE(cameras);
    EXPECT_THROW(CreativeBundle::Read(R"({"components": {"Zestro.BundledCreative": {}, )" + cameras + "}}", "scene"),
                 AssetError);
  }
  // Both values are static. The layer is put back at the end; the counter is left to run on, so
  // the checks below are relative to where it stood.
  const int layer = Zestro::BundledCreative::BundlesLayer;
  const int counter = Zestro::BundledCreative::CreativeCounter;
  std::vector<float> places;
  for (const int asked : {40, -3, 30}) {
    Zestro::BundledCreative::BundlesLayer = asked;
    // Built inactive, so that nothing is set up before `Initialize`. That call creates the
    // picture, sets the camera and the layer, and activates the node.
    Node& node = Build(std::string(Creative), {.Inactive = true});
    auto& creative = *node.GetComponent<Zestro::BundledCreative>();
    EXPECT_EQ(creative.RenderTexture(), nullptr);
    creative.Initialize();
    ASSERT_TRUE(creative.RenderTexture());
    EXPECT_EQ(creative.RenderTexture()->Size(), IVec2(64, 32));
    // The layer asked for is held between 0 and 30: 40 becomes 30, -3 becomes 0, and 30 stays. The
    // camera then sees that one layer alone.
    const int used = std::clamp(asked, 0, 30);
    EXPECT_EQ(creative.GetCamera()->CullingMask, LayerMask{1} << used);
    EXPECT_EQ(creative.GetCamera()->FarClip, 150);
    EXPECT_EQ(static_cast<int>(node.Find("Face")->GetLayer()), used);
    ASSERT_EQ(creative.Raycasters().size(), 1u);
    // The creative has its one raycaster, but it is switched off, which is why a hit area inside
    // it takes no presses.
    EXPECT_FALSE(creative.Raycasters()[0]->IsEnabled());
    EXPECT_TRUE(node.IsActive());
    // Each creative stands 20 units further along than the one before, so that they do not
    // overlap. Taking off 20 for each one made earlier leaves 500, 520 and 540, whichever tests
    // ran first.
    places.push_back(node.Position().x - 20.f * static_cast<float>(counter));
  }
  EXPECT_THAT(places, ElementsAre(500, 520, 540));
  EXPECT_EQ(Zestro::BundledCreative::CreativeCounter, counter + 3);
  Zestro::BundledCreative::BundlesLayer = layer;
}

TEST_F(CreativeBundleTest, ABundleCarriesTheLocalesItIsMeantForAndItsTextsForTheToolsThatBuildIt) {
  // When any locale will do, the offered locales are kept in their order, less the excluded ones.
  // Otherwise the included list decides, in its own order, so "de" comes before "en", and the
  // exclusion of "en" has no effect. With no fields at all, no locale is available.
  const struct {
    const char* Fields;
    std::vector<std::string> Locales;
  } cases[] = {
      {R"({"_compatibleWithAnyLocales": true, "_excludeLocales": ["de", ""]})", {"en", "fr"}},
      {R"({"_compatibleWithAnyLocales": true})", {"en", "de", "fr"}},
      {R"({"_includeLocales": ["de", "", "en"], "_excludeLocales": ["en"]})", {"de", "en"}},
      {R"({})", {}},
  };
  for (const auto& [fields, locales] : cases) {
    SCOPED_TRACE(fields);
    const std::string document = fmt::format(
        R"({{"components": {{"Zestro.BundledTemplate": {{}}, "Tovrik.BundleLocalization": {},
            "Tovrik.BundleLocalizationCache": {{"LocalizeReferences": ["offer.title"]}}}}}})",
        fields);
    const Node& node = Instantiate(CreativeBundle::Read(document, "offer")->MainObject(), _scene.Root());
    EXPECT_EQ(node.RequireComponent<BundleLocalization>().GetAvailableLocales({"en", "de", "", "fr"}), locales);
    EXPECT_THAT(node.RequireComponent<BundleLocalizationCache>().LocalizeReferences, ElementsAre("offer.title"));
  }
}

/// The storage of bundles, over a loopback server.
class BundleStorageTest : public CreativeBundleTest {
 protected:
  // Runs the scene until the download has finished and only then reads the result, so a test can
  // treat loading as a single step.
  BundleHandle Load(BundleRemoteStorage& storage, const std::string& url) {
    Task<BundleHandle> load = storage.Load(url, -1, {});
    RunUntilCompleted(load);
    return load.Result();
  }

  LoopbackServer _server;
  // Downloads and shipped files have separate folders. The fixture is built anew for each test, so
  // nothing cached by one test is found by another.
  TemporaryFolder _cache, _content;
};

TEST_F(BundleStorageTest, OnlyACreativeForAPanelIsKeptAndTheShippedOnesServeAsDefaults) {
  _server.Serve("/offer.zip", Archive({{"creative.json", std::string(Offer)}, {"back.png", Png(3)}}));
  _server.Serve("/scene.zip", R"({"components": {"Zestro.BundledCreative": {}}})");
  _server.Serve("/drawn.zip", R"({"components": {"Zestro.BundledCreative": {}},
    "children": [{"name": "Eye", "components": {"Camera": {"TargetSize": [64, 64]}}}]})");
  _server.Serve("/plain.zip", R"({"components": {"Button": {}}})");
  _server.Serve("/outside.zip", R"({"extends": "templates/popups/win"})");
  auto storage = std::make_shared<BundleRemoteStorage>(_cache.Path() / "bundles", _content.Path(), &_scene.Root());

  const BundleHandle offer = Load(*storage, _server.Url("/offer.zip"));
  ASSERT_EQ(offer.Code(), StorageResultCode::Success);
  EXPECT_TRUE(offer.Value()->MainCarries<Zestro::BundledTemplate>());
  EXPECT_TRUE(storage->IsCachedOnDisk(_server.Url("/offer.zip")));

  // One that draws itself needs a camera with a picture of its own.
  EXPECT_EQ(Load(*storage, _server.Url("/drawn.zip")).Code(), StorageResultCode::Success);
  EXPECT_TRUE(storage->IsCachedOnDisk(_server.Url("/drawn.zip")));
  // The first has a creative but no camera, the second carries neither of the two components that
  // mark a creative, and the third extends a template. A refused file must not stay on disk, where
  // a later load could pick it up.
  for (const std::string path : {"/scene.zip", "/plain.zip", "/outside.zip"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Load(*storage, _server.Url(path)).Code(), StorageResultCode::InvalidAssetError);
    EXPECT_FALSE(storage->IsCachedOnDisk(_server.Url(path)));
    // Taking the errors also empties the list, so each round sees just its own.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't load content from")));
  }
  EXPECT_TRUE(_scene.Root().Find("Tovrik SDK") == nullptr);

  // A download of more than 16 MB is cut off as it comes.
  _server.Serve("/large.zip", std::string((16 << 20) + 1, 'x'));
  // The body is one byte over 16 MB. It fails with a different code from a bundle that arrives
  // whole but is refused for what it holds.
  EXPECT_EQ(Load(*storage, _server.Url("/large.zip")).Code(), StorageResultCode::DataProcessingError);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The response is too large")));

  Files::WriteAtomically(_content.Path() / "single_offer.json", std::string(Offer));
  BundleLocalStorage shipped(_content.Path());
  // The shipped file is found by the name in the address, without the version and the extension:
  // `single_offer_v3.zip` leads to `single_offer.json`. It is a bare document that names the
  // picture "back", which it cannot carry, so it is refused and there is no default.
  const BundleHandle fallback = shipped.GetFromStreamingAssets("https://cdn/x/single_offer_v3.zip");
  EXPECT_EQ(fallback.Code(), StorageResultCode::NoDefaultAsset);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not in the bundle")));
  // This version uses only one of the game's icons, so it reads without an archive.
  Files::WriteAtomically(_content.Path() / "single_offer.json",
                         R"({"components": {"Zestro.BundledTemplate": {}}, "children": [{"image": "icons/coin"}]})");
  BundleLocalStorage fresh(_content.Path());
  const BundleHandle found = fresh.GetFromStreamingAssets("https://cdn/x/single_offer_v3.zip");
  EXPECT_EQ(found.Code(), StorageResultCode::Success);
  // One successful request counts as one handle on the file, while `found` is still held.
  EXPECT_EQ(fresh.HandlesOf(_content.Path() / "single_offer.json"), 1);
}

TEST_F(BundleStorageTest, ItsOwnPicturesAreDecodedOffTheFrameBeforeItIsServed) {
  _server.Serve("/offer.zip", Archive({{"creative.json", std::string(Offer)}, {"back.png", Png(3)}}));
  auto storage = std::make_shared<BundleRemoteStorage>(_cache.Path() / "bundles", _content.Path(), &_scene.Root());
  const BundleHandle offer = Load(*storage, _server.Url("/offer.zip"));
  ASSERT_EQ(offer.Code(), StorageResultCode::Success);
  // Only the picture that the archive brought is listed; the game's icon in the same offer is not.
  ASSERT_EQ(offer.Value()->Pictures().size(), 1u);
  // A frame that shows it only makes the picture.
  RunFrames(1);
  // The picture exists after a single frame, before any node shows it. The node instantiated below
  // must use this same texture and not make a second one, hence the comparison of pointers.
  const Texture* made = offer.Value()->Pictures()[0]->TryPicture();
  ASSERT_NE(made, nullptr);
  const Node& shown = Instantiate(offer.Value()->MainObject(), _scene.Root());
  EXPECT_EQ(shown.Find("Back")->GetComponent<Image>()->Picture(), made);
}

}  // namespace
}  // namespace Kelvane::Tovrik
