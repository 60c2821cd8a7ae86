/*
 * Packs and unpacks zip archives wholly in memory through libzip, whose functions are looked up in
 * a shared library at run time. Both directions wrap bytes in a libzip source, open an archive
 * over it with `Open` and drain the result through `ReadAll`. Handles sit in smart pointers that
 * call libzip's own release functions, so a throw at any step frees them; where libzip takes a
 * handle over, the pointer must let go of it.
 */
#include "engine/host/zip.hpp"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <zip.h>

#include "engine/host/files.hpp"
#include "engine/host/shared_library.hpp"

namespace Kelvane::Zip {
namespace {

/// Opened at the first archive that is read or written.
struct ZipLibrary {
  SharedLibrary library{KELVANE_LIBRARY_ZIP};
  KELVANE_IMPORT(library, zip_close);
  KELVANE_IMPORT(library, zip_discard);
  KELVANE_IMPORT(library, zip_fclose);
  KELVANE_IMPORT(library, zip_file_add);
  KELVANE_IMPORT(library, zip_file_set_dostime);
  KELVANE_IMPORT(library, zip_fopen_index);
  KELVANE_IMPORT(library, zip_fread);
  KELVANE_IMPORT(library, zip_get_name);
  KELVANE_IMPORT(library, zip_get_num_entries);
  KELVANE_IMPORT(library, zip_open_from_source);
  KELVANE_IMPORT(library, zip_source_buffer_create);
  KELVANE_IMPORT(library, zip_source_free);
  KELVANE_IMPORT(library, zip_source_keep);
  KELVANE_IMPORT(library, zip_source_open);
  KELVANE_IMPORT(library, zip_source_read);
  KELVANE_IMPORT(library, zip_strerror);
};

const ZipLibrary& Zip() {
  // If loading throws, the static stays unmade and the next call tries again.
  static const ZipLibrary library;
  return library;
}

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// 1 January 1980, the earliest date that the format has.
constexpr zip_uint16_t FixedDosDate = (1 << 5) | 1;

// The bytes are not copied, so they must outlive the source. In `Pack` that means until
// `zip_close`, which is when libzip reads the entries.
Source SourceOver(std::string_view bytes) {
  return {Zip().zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), Zip().zip_source_free};
}

Archive Open(const Source& source, int flags) {
  Archive archive(Zip().zip_open_from_source(source.get(), flags, nullptr), Zip().zip_discard);
  if (!archive) throw IoError("Not a zip archive");
  // The archive frees its source; the caller's handle needs a count of its own.
  Zip().zip_source_keep(source.get());
  return archive;
}

/// Sizes in the directory are not trusted; `read` gives a count, 0 at the end, or less on failure.
std::string ReadAll(const auto& read, size_t sizeCap) {
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  while (const zip_int64_t count = read(buffer.data(), buffer.size())) {
    if (count < 0) throw IoError("The zip archive is damaged");
    // Checked before appending, so the result never exceeds the cap. With a cap of 100000, a first
    // read of 65536 bytes is kept and a second of the same size throws.
    if (bytes.size() + count > sizeCap) throw IoError("The zip archive is too large");
    bytes.append(buffer.data(), count);
  }
  return bytes;
}

}  // namespace

std::vector<Entry> Unpack(std::string_view bytes, size_t sizeCap, size_t mostEntries) {
  if (bytes.empty()) throw IoError("Not a zip archive");
  const Source source = SourceOver(bytes);
  const Archive archive = Open(source, ZIP_RDONLY);
  const zip_int64_t count = Zip().zip_get_num_entries(archive.get(), 0);
  // The sign is tested first, since a negative count would turn into a huge unsigned one.
  // Directories count towards the limit although they are left out of the result.
  if (count > 0 && static_cast<uint64_t>(count) > mostEntries)
    throw IoError(fmt::format("The zip archive has {} entries, more than {}", count, mostEntries));
  std::vector<Entry> entries;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = Zip().zip_get_name(archive.get(), index, 0);
    const File file(Zip().zip_fopen_index(archive.get(), index, 0), Zip().zip_fclose);
    if (!name || !file) throw IoError(Zip().zip_strerror(archive.get()));
    if (std::string_view(name).ends_with('/')) continue;

    const auto read = [&](char* buffer, size_t size) { return Zip().zip_fread(file.get(), buffer, size); };
    entries.push_back({name, ReadAll(read, sizeCap)});
    // What is left of the cap goes to the next entry, which makes it a limit on the total: of 100
    // bytes, an entry of 60 leaves 40. `ReadAll` keeps this from going below zero.
    sizeCap -= entries.back().Contents.size();
  }
  return entries;
}

std::string Pack(std::span<const Entry> entries) {
  const Source output = SourceOver({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  for (const Entry& entry : entries) {
    Source contents = SourceOver(entry.Contents);
    // A name that is already in the archive makes this fail. On success the archive owns the
    // source, so the handle is released only after the check.
    const zip_int64_t index = Zip().zip_file_add(archive.get(), entry.Name.c_str(), contents.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw IoError(Zip().zip_strerror(archive.get()));
    contents.release();
    // Without a fixed date libzip would stamp the current time, and equal entries would give
    // different bytes.
    Zip().zip_file_set_dostime(archive.get(), index, 0, FixedDosDate, 0);
  }
  if (Zip().zip_close(archive.get()) != 0) throw IoError(Zip().zip_strerror(archive.get()));
  // A successful close has freed the archive, so discarding it too would free it twice. After a
  // failed close the deleter still has to do it.
  archive.release();

  if (Zip().zip_source_open(output.get()) != 0) throw IoError("A zip archive needs at least one entry");
  return ReadAll([&](char* buffer, size_t size) { return Zip().zip_source_read(output.get(), buffer, size); },
                 SIZE_MAX);
}

}  // namespace Kelvane::Zip
