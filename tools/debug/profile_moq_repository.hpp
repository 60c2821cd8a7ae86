#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Kelvane::Tools {

/// Named snapshots of the saved profile: each is a folder with copies of the section files.
///
/// Saving and loading copy aside and then swap, so that a failure leaves what was there as it was.
class ProfileMoqRepository {
 public:
  ProfileMoqRepository(std::filesystem::path moqDirectory, std::filesystem::path profilesDirectory);

  /// The names that contain the text, whatever their case; all of them for a blank one.
  std::vector<std::string> SearchMoq(std::string_view searchInput) const;

  /// False, and nothing happens, for a name that cannot be a folder's.
  bool CreateFromProfile(const std::string& moqName);
  void LoadToProfile(const std::string& moqName) const;
  void Delete(const std::string& moqName);

 private:
  std::filesystem::path GetPath(const std::string& moqName) const;
  void FetchMoqList();

  std::filesystem::path _moqDirectory;
  std::filesystem::path _profilesDirectory;
  std::vector<std::string> _names;
};

}  // namespace Kelvane::Tools
