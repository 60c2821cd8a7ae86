/*
 * Keeps snapshots as subfolders of one directory and moves section files between them and the
 * profile folder. Saving and loading are the same replacement with source and target exchanged.
 * The list of names is a cache of the subfolders on disk, so the constructor and the methods that
 * add or remove a folder read it again.
 */
#include "tools/debug/profile_moq_repository.hpp"

#include "engine/base/strings.hpp"
#include "engine/host/files.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Tools {
namespace {

namespace fs = std::filesystem;

/// Makes `target` hold the section files of `source` and nothing else. `scratch` is on the same disk.
void ReplaceWithCopy(const fs::path& source, const fs::path& target, const fs::path& scratch) {
  // A leftover from an interrupted run would make `copy_file` throw on a file that is already
  // there.
  fs::remove_all(scratch);
  fs::create_directories(scratch / "new");
  for (const fs::path& file : fs::directory_iterator(source)) {
    if (file.extension() == ".json") fs::copy_file(file, scratch / "new" / file.filename());
  }
  // A folder cannot be renamed onto one that has files, so the old one moves out first. Until here
  // only `scratch` has changed.
  if (fs::exists(target)) fs::rename(target, scratch / "old");
  fs::rename(scratch / "new", target);
  fs::remove_all(scratch);
}

// Appends to the last name and adds no level: "moqs" gives "moqs.swapping", which stays out of the
// listed subfolders.
fs::path ScratchBeside(fs::path folder) { return folder += ".swapping"; }

}  // namespace

ProfileMoqRepository::ProfileMoqRepository(fs::path moqDirectory, fs::path profilesDirectory)
    : _moqDirectory(std::move(moqDirectory)), _profilesDirectory(std::move(profilesDirectory)) {
  FetchMoqList();
}

std::vector<std::string> ProfileMoqRepository::SearchMoq(std::string_view searchInput) const {
  std::vector<std::string> found;
  std::ranges::copy_if(_names, std::back_inserter(found), [&](const std::string& name) {
    return Strings::IsBlank(searchInput) || Strings::ContainsIgnoringCase(name, searchInput);
  });
  return found;
}

bool ProfileMoqRepository::CreateFromProfile(const std::string& moqName) {
  if (Strings::IsBlank(moqName) || !Files::IsPlainName(moqName)) return false;
  // A name that already exists has its snapshot replaced.
  ReplaceWithCopy(_profilesDirectory, _moqDirectory / moqName, ScratchBeside(_moqDirectory));
  FetchMoqList();
  return true;
}

void ProfileMoqRepository::LoadToProfile(const std::string& moqName) const {
  // An unknown name throws in GetPath, before any file is touched.
  ReplaceWithCopy(GetPath(moqName), _profilesDirectory, ScratchBeside(_moqDirectory));
}

void ProfileMoqRepository::Delete(const std::string& moqName) {
  fs::remove_all(GetPath(moqName));
  FetchMoqList();
}

fs::path ProfileMoqRepository::GetPath(const std::string& moqName) const {
  // An empty name, which would give the moq directory itself, is not in the list and throws too.
  if (!Utilities::Contains(_names, moqName)) throw ArgumentError("Unknown moq name: " + moqName);
  return _moqDirectory / moqName;
}

void ProfileMoqRepository::FetchMoqList() {
  fs::create_directories(_moqDirectory);
  _names.clear();
  for (const auto& entry : fs::directory_iterator(_moqDirectory)) {
    if (entry.is_directory()) _names.push_back(entry.path().filename());
  }
}

}  // namespace Kelvane::Tools
