#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/render/gpu/texture.hpp"

namespace Kelvane {

class Assets;
class Portrait;

/// A picture by its address: a PNG, WebP or SVG file, or a `Portrait` document, whose address may end in "#" and the
/// number of a skin. Files are decoded, and portraits painted, only when they are first needed. A downloaded file comes
/// from outside and may take long to decode, so it is always decoded away from the main thread.
class Sprite {
 public:
  static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& address);
  /// Where the build keeps a file's picture decoded, which is used while it fits the file.
  static std::string BakedName(std::string_view address);

  Sprite() = default;
  /// A picture made at run time, such as a capture of the screen.
  explicit Sprite(std::shared_ptr<Texture> picture) : _picture(std::move(picture)) {}
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;
  /// A decoding not yet begun is dropped.
  ~Sprite();

  /// The game's own file is decoded now if it has not been. A downloaded one is drawn blank, one transparent pixel,
  /// until its decoding on a worker has ended; unless `WaitsForPictures`.
  const Texture& Picture() const;
  /// The picture once it is made, else null: its file is then read and decoded away from the main thread, and a few
  /// are made in each frame. For pictures that may show a moment late, such as those of a list's rows.
  const Texture* TryPicture() const;
  /// The picture's pixels, as its file's header or its portrait's document gives them, so that a picture not yet made
  /// can be laid out without making it.
  IVec2 Size() const;
  /// Ends once the file is decoded away from the main thread, so that the first `Picture` only makes it: for
  /// pictures that come from outside, which are shown once they are ready. A wait that is given up leaves a decoding
  /// that nobody else waits for to stop, and the picture to be decoded anew when it is asked for.
  static Task<> Decoded(std::shared_ptr<const Sprite> sprite, CancellationToken token = {});

  /// Takes one of the few turns that a frame has for making streamed pictures, or says that none is left.
  static bool TakeTurn();
  /// While set, `TryPicture` waits for its picture and turns never run out, as a photograph of the screen needs.
  static inline bool WaitsForPictures = false;

 private:
  /// Of the first of the kinds of picture file at its address; false if there is none.
  bool ReadFile(Assets& assets) const;
  struct Preparation;

  /// Begins to decode the file on a worker, unless that has begun.
  void StartPreparing() const;
  /// Stops that decoding, if it is still the sprite's and the main thread has not taken it over.
  void Abandon(const std::shared_ptr<Preparation>& preparing) const;

  /// Reads and decodes the file; it touches nothing of the sprite, so it may run on any thread.
  static Bitmap Prepare(const std::string& address, const std::string& encoded, bool isBaked);
  /// Makes the picture from the decoding on a worker, waiting for it if that has begun, or from a decoding now.
  const Texture& MakeNow() const;
  const Texture& Make(Bitmap pixels) const;

  std::string _address;
  mutable std::string _encoded;
  /// The build left the file's picture decoded, which is read when it is first needed.
  mutable bool _isBaked = false;
  mutable bool _isDownloaded = false;
  /// What a downloaded picture draws until it is made.
  mutable std::shared_ptr<Texture> _blank;
  mutable std::shared_ptr<Preparation> _preparing;
  mutable std::shared_ptr<Texture> _picture;
  /// What the file's header says, or nothing when it does not read.
  mutable std::optional<IVec2> _size;
  std::shared_ptr<Portrait> _portrait;
};

}  // namespace Kelvane
