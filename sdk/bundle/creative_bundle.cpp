/*
 * Turns the bytes of a downloaded creative into a template, refusing whatever is not on an allow
 * list or exceeds a limit. `Read` unpacks the entries, checks their names and pixel counts, parses
 * the document and counts its text. `Vetting` then walks the nodes and rewrites picture names in
 * place to addresses under a folder named after the bytes' hash. Only after that are the pictures
 * given to the assets and the template parsed, so a refused bundle leaves no pictures behind.
 * Names that the game adds through `Allow` must be in place before `Read`.
 */
#include "sdk/bundle/creative_bundle.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/host/md5.hpp"
#include "engine/host/zip.hpp"
#include "engine/render/picture_limits.hpp"
#include "engine/scene/node_document.hpp"

namespace Kelvane::Tovrik {
namespace {

/// The game's named art that a bundle may show: its icons and its interface's sprites.
constexpr std::string_view ArtPrefixes[]{"icons/", "sprites/ui/", "sprites/collections/"};
// The order counts: for a name without an extension, `Vetting::Picture` tries ".png" before
// ".webp".
constexpr std::string_view PictureKinds[]{".png", ".webp"};
/// The game's interface animations that a bundle's animators may play.
constexpr std::string_view AnimationPrefix = "clips/ui/";

// One list for both node keys and component names; `Vetting::Components` tells them apart by the
// capital first letter. It is returned by reference so that `Allow` can extend it.
std::set<std::string, std::less<>>& Allowed() {
  static std::set<std::string, std::less<>> allowed{
      // The interface's own.
      "RectTransform", "CanvasGroup", "RectMask", "HitArea", "Box", "Image", "Text", "LayoutElement", "RowLayout",
      "ColumnLayout", "GridLayout", "Button", "anchor", "at", "pivot", "size", "box", "radius", "image", "tint", "text",
      "font", "font-size",
      // A creative that draws itself: its camera and the canvas that it sees.
      "Camera", "Canvas",
      // A node's own keys.
      "name", "active", "position", "rotation", "scale", "components", "children"};
  return allowed;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

/// A name that stays where it is: relative, without "." or ".." segments, backslashes or drive letters.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find_first_of("\\:") != std::string_view::npos) return false;
  // The bound is `<=` so that a trailing slash is caught: for "a/" the second round starts at 2,
  // the text's length, finds an empty segment and refuses the name.
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

// Judges by the name's ending alone, and case matters: "a.PNG" is refused. `CheckPixels` looks at
// the contents.
bool IsPicture(std::string_view name) {
  return std::ranges::any_of(PictureKinds, [&](std::string_view kind) { return EndsWith(name, kind); });
}

/// Checks a bundle's document and leads the names of its pictures to where the assets keep them.
class Vetting {
 public:
  // `pictures` is kept by reference and must outlive this object; `folder` is expected to end with
  // a slash, since names are appended directly.
  Vetting(const std::set<std::string, std::less<>>& pictures, std::string folder)
      : _pictures(pictures), _folder(std::move(folder)) {}

  void Node(Json& node, const std::string& path) {
    if (!node.is_object()) throw AssetError(fmt::format("node {}: a node must be an object", path));
    // The count runs over the whole tree, not per level, and so also bounds how deep this
    // recursion can go.
    if (++_nodes > CreativeBundle::MostNodes)
      throw AssetError(fmt::format("node {}: a creative bundle has at most {} nodes", path, CreativeBundle::MostNodes));
    for (auto& [key, value] : node.items()) {
      if (!Allowed().contains(key))
        throw AssetError(fmt::format("node {}: a creative bundle may not use \"{}\"", path, key));
      // Replaces the value in place without adding or removing keys, so the iteration stays valid.
      if (key == "image") value = Picture(value, path);
      if (key == "components") Components(value, path);
    }
    if (!node.contains("children")) return;
    Json& children = node["children"];
    if (!children.is_array()) throw AssetError(fmt::format("node {}: \"children\" must be an array", path));
    for (size_t index = 0; index < children.size(); ++index) {
      Json& child = children[index];
      // An unnamed child goes by its index, giving paths such as "root/panel/2" in errors. A
      // "name" that is not a string throws here, and `Read` reports it as an `AssetError`.
      const std::string name = child.is_object() ? child.value("name", std::to_string(index)) : std::to_string(index);
      Node(child, path + "/" + name);
    }
  }

 private:
  void Components(Json& components, const std::string& path) {
    if (!components.is_object()) throw AssetError(fmt::format("node {}: \"components\" must be an object", path));
    for (auto& [key, fields] : components.items()) {
      // A suffix after "#" is cut off before the check: "Image#2" is judged as "Image".
      const std::string name = key.substr(0, key.find('#'));
      // The capital letter is required because the list holds keys too: "size" is a valid key but
      // not a component. The test for an empty name, as from "#1", must precede `front()`.
      if (name.empty() || !Allowed().contains(name) || !std::isupper(static_cast<unsigned char>(name.front())))
        throw AssetError(fmt::format("node {}: a creative bundle may not use the component \"{}\"", path, key));
      if (name == "Image" && fields.is_object() && fields.contains("Sprite"))
        fields["Sprite"] = Picture(fields["Sprite"], path);
      // "Animator" is not in the starting list, so this is reached only after `Allow` has added
      // it.
      if (name == "Animator") Animations(fields, path);
      if (name == "Camera") Camera(fields, path);
    }
  }

  /// A camera draws the creative into a picture of its own, never on the game's screen; its picture counts with the
  /// bundle's own.
  void Camera(const Json& fields, const std::string& path) {
    const auto size = fields.is_object() ? fields.find("TargetSize") : fields.end();
    // Only JSON integers pass: 512 is accepted, 512.0 is not.
    const auto side = [](const Json& value) {
      return value.is_number_integer() && value.get<long long>() >= 1 &&
             value.get<long long>() <= PictureLimits::MaxSide;
    };
    // The order matters: the elements are read only once the value is known to be an array of two.
    if (size == fields.end() || !size->is_array() || size->size() != 2 || !side((*size)[0]) || !side((*size)[1]))
      throw AssetError(
          fmt::format("node {}: a camera of a creative bundle draws into a picture of its own: its "
                      "\"TargetSize\" is two sides of 1 to {} pixels",
                      path, PictureLimits::MaxSide));
    // Summed over all cameras of the document: two of 1024 by 1024 make 2097152 pixels. Both sides
    // are already capped, which bounds each product.
    _pixels += (*size)[0].get<long long>() * (*size)[1].get<long long>();
    if (_pixels > CreativeBundle::MostPixels)
      throw AssetError(
          fmt::format("node {}: the cameras' pictures make more than {} pixels", path, CreativeBundle::MostPixels));
  }

  /// An animator plays only the interface's own animations.
  static void Animations(const Json& fields, const std::string& path) {
    const auto controller = fields.is_object() ? fields.find("Controller") : fields.end();
    // An animator without a controller is accepted.
    if (controller == fields.end()) return;
    // A controller that is not a string becomes an empty name, which the prefix test below
    // refuses.
    const std::string name = controller->is_string() ? controller->get<std::string>() : std::string();
    // Exactly one segment may follow the prefix: "clips/ui/open" passes, "clips/ui/a/b" does not,
    // nor does the bare prefix.
    if (!name.starts_with(AnimationPrefix) || !IsPlainName(name) ||
        name.find('/', AnimationPrefix.size()) != std::string::npos)
      throw AssetError(
          fmt::format("node {}: an animator of a creative bundle may play only \"{}…\"", path, AnimationPrefix));
  }

  Json Picture(const Json& value, const std::string& path) const {
    if (!value.is_string()) return value;
    const std::string& name = value.get_ref<const std::string&>();
    // The game's own art keeps its name. One that has the prefix but goes deeper or is not plain
    // gets no special treatment and is looked up among the bundle's pictures.
    for (std::string_view prefix : ArtPrefixes)
      if (name.starts_with(prefix) && IsPlainName(name) && name.find('/', prefix.size()) == std::string::npos)
        return value;
    for (std::string_view kind : PictureKinds) {
      const std::string file = EndsWith(name, kind) ? name : name + std::string(kind);
      // The extension is dropped because `Read` loads sprites by the address without it: "hero" or
      // "hero.png" becomes the folder followed by "hero".
      if (_pictures.contains(file)) return _folder + file.substr(0, file.size() - kind.size());
    }
    throw AssetError(fmt::format("node {}: the picture \"{}\" is not in the bundle", path, name));
  }

  const std::set<std::string, std::less<>>& _pictures;
  std::string _folder;
  size_t _nodes = 0;
  long long _pixels = 0;
};

/// The characters of every text in the document, as a reader sees them: a multi-byte character counts once.
size_t Characters(const Json& document) {
  size_t count = 0;
  // A stack of its own instead of recursion, so deeply nested documents don't use up the call
  // stack. Object keys are not counted, only string values.
  std::vector<const Json*> pending{&document};
  while (!pending.empty()) {
    const Json& value = *pending.back();
    pending.pop_back();
    if (value.is_string()) {
      // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is 0xC3 0xA9 and
      // counts once.
      count += std::ranges::count_if(value.get_ref<const std::string&>(),
                                     [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
    } else if (value.is_structured()) {
      for (const Json& inner : value) pending.push_back(&inner);
    }
  }
  return count;
}

/// A bundle's own pictures, decoded, make at most `MostPixels`.
void CheckPixels(const std::vector<Zip::Entry>& entries, const std::set<std::string, std::less<>>& pictures) {
  long long pixels = 0;
  for (const Zip::Entry& entry : entries) {
    if (!pictures.contains(entry.Name)) continue;
    const auto size = PictureLimits::SizeOf(entry.Contents);
    if (!size) throw AssetError(fmt::format("the picture \"{}\" is not a PNG or WebP file", entry.Name));
    // Each side is checked before the multiplication, which keeps the product bounded.
    if (size->first > PictureLimits::MaxSide || size->second > PictureLimits::MaxSide)
      throw AssetError(fmt::format("the picture \"{}\" is {} by {} pixels, beyond {} by {}", entry.Name, size->first,
                                   size->second, PictureLimits::MaxSide, PictureLimits::MaxSide));
    pixels += size->first * size->second;
    if (pixels > CreativeBundle::MostPixels)
      throw AssetError(
          fmt::format("the pictures up to \"{}\" make more than {} pixels", entry.Name, CreativeBundle::MostPixels));
  }
}

}  // namespace

// Opens the name as a node key and, if it begins with a capital, as a component too, for every
// bundle read afterwards. Repeating a name changes nothing.
void CreativeBundle::Allow(std::string_view componentOrKey) { Allowed().emplace(componentOrKey); }

// The `try` covers the whole function body, so any standard exception, including those of the JSON
// library, leaves as an `AssetError` that begins with the bundle's name.
std::shared_ptr<const CreativeBundle> CreativeBundle::Read(std::string_view bytes, const std::string& name) try {
  std::vector<Zip::Entry> entries;
  // Bytes that begin with the ZIP signature are an archive; anything else is taken as the main
  // document itself, without pictures.
  if (bytes.starts_with("PK\x03\x04")) {
    entries = Zip::Unpack(bytes, SizeCap);
  } else {
    entries.push_back({std::string(MainDocument), std::string(bytes)});
  }

  // Named after the contents, so different bundles may each hold a "hero.png" without clashing,
  // and the same bytes lead to the same folder.
  const std::string folder = fmt::format("tovrik-bundles/{}/", Md5(bytes));
  std::set<std::string, std::less<>> pictures;
  // Points into `entries`, which therefore must not grow or be reordered from here on.
  const Zip::Entry* main = nullptr;
  for (const Zip::Entry& entry : entries) {
    if (entry.Name.ends_with('/')) continue;
    if (!IsPlainName(entry.Name) || (entry.Name != MainDocument && !IsPicture(entry.Name)))
      throw AssetError(fmt::format("a creative bundle may not hold \"{}\"", entry.Name));
    if (entry.Name == MainDocument) {
      main = &entry;
    } else {
      pictures.insert(entry.Name);
    }
  }
  if (!main) throw AssetError(fmt::format("there is no {}", MainDocument));
  CheckPixels(entries, pictures);

  Json document = ParseJson(main->Contents);
  // Measured before `Vetting` lengthens the picture names, so the limit applies to the document as
  // delivered.
  if (const size_t characters = Characters(document); characters > MostCharacters)
    throw AssetError(fmt::format("its texts have {} characters, more than {}", characters, MostCharacters));
  // Changes `document`, so the template must be parsed afterwards; the original picture names
  // would not lead to the provided ones.
  Vetting(pictures, folder).Node(document, document.is_object() ? document.value("name", name) : name);
  auto bundle = std::make_shared<CreativeBundle>();
  for (const Zip::Entry& entry : entries) {
    if (!pictures.contains(entry.Name)) continue;
    // Provided under the full file name, then loaded by the address without extension; the loaded
    // sprites are kept in the bundle.
    Assets::Current().Provide(folder + entry.Name, entry.Contents);
    const std::string address = folder + entry.Name.substr(0, entry.Name.rfind('.'));
    bundle->_pictures.push_back(Assets::Current().Load<Sprite>(address));
  }
  bundle->_main = Template::Parse(document, name);
  return bundle;
} catch (const std::exception& error) {
  throw AssetError(fmt::format("{}: {}", name, error.what()));
}

bool CreativeBundle::MainCarries(TypeId type) const {
  // Looks at the root's components only; one on a child does not count.
  return std::ranges::any_of(_main->Root().Components,
                             [&](const NodeDocument::Part& part) { return part.Class->Type.Is(type); });
}

}  // namespace Kelvane::Tovrik
