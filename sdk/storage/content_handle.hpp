#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Tovrik {

enum class StorageResultCode {
  Success,
  Canceled,
  Timeout,
  StorageError,
  ConnectionError,
  ProtocolError,
  DataProcessingError,
  UnknownError,
  NotPreloaded,
  InvalidAssetError,
  NoDefaultAsset
};
void DescribeEnum(Enum<StorageResultCode>& values);

/// A loaded creative, which belongs to its cache. The holder disposes it, or lets it go, exactly once; the last handle
/// of a creative frees it. A handle with a value says Success; a failed load has neither.
template <class T>
class ContentHandle {
 public:
  ContentHandle(StorageResultCode code, T value, std::function<void()> disposeCallback)
      : _value(std::move(value)), _code(code), _disposeCallback(std::move(disposeCallback)) {}
  explicit ContentHandle(StorageResultCode code) : _code(code) {}
  ContentHandle(ContentHandle&& other) noexcept
      : _value(std::exchange(other._value, T())),
        _code(other._code),
        _disposeCallback(std::exchange(other._disposeCallback, nullptr)) {}
  ContentHandle& operator=(ContentHandle&& other) noexcept {
    if (this != &other) {
      Dispose();
      _value = std::exchange(other._value, T());
      _code = other._code;
      _disposeCallback = std::exchange(other._disposeCallback, nullptr);
    }
    return *this;
  }
  ~ContentHandle() { Dispose(); }

  const T& Value() const { return _value; }
  StorageResultCode Code() const { return _code; }

  void Dispose() {
    if (auto callback = std::exchange(_disposeCallback, nullptr)) callback();
    _value = T();
  }

 private:
  T _value{};
  StorageResultCode _code;
  std::function<void()> _disposeCallback;
};

/// Loaded creatives by key, each counted by the handles that hold it; the last release hands it to `release`.
template <class T>
class CacheContent {
 public:
  explicit CacheContent(std::function<void(T)> release) : _releaseCallback(std::move(release)) {}

  bool Contains(const std::string& key) const { return _caches.contains(key); }
  /// The key must be new; its count is 1.
  void Store(const std::string& key, T content) {
    _caches.emplace(key, std::move(content));
    _linksCounter[key] = 1;
  }
  /// The key must be present; its count grows by 1.
  T Get(const std::string& key) {
    ++_linksCounter.at(key);
    return _caches.at(key);
  }
  void Release(const std::string& key) {
    const auto count = _linksCounter.find(key);
    if (count == _linksCounter.end()) return;
    if (--count->second <= 0) Remove(key);
  }
  void Remove(const std::string& key) {
    const auto found = _caches.find(key);
    if (found == _caches.end()) return;
    T content = std::move(found->second);
    _caches.erase(found);
    _linksCounter.erase(key);
    _releaseCallback(std::move(content));
  }
  int CountOf(const std::string& key) const {
    const auto count = _linksCounter.find(key);
    return count == _linksCounter.end() ? 0 : count->second;
  }

 private:
  std::function<void(T)> _releaseCallback;
  std::map<std::string, int, std::less<>> _linksCounter;
  std::map<std::string, T, std::less<>> _caches;
};

}  // namespace Kelvane::Tovrik
