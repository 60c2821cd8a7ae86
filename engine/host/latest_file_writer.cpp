/*
 * Hands contents to a writing thread through a single slot guarded by a mutex, so that a newer
 * text overwrites one not yet picked up.
 */
#include "engine/host/latest_file_writer.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/host/files.hpp"

namespace Kelvane {

LatestFileWriter::LatestFileWriter(std::filesystem::path file)
    : _file(std::move(file)), _thread([this](std::stop_token stop) { Run(stop); }) {}

LatestFileWriter::~LatestFileWriter() {
  Flush();
  _thread.request_stop();
}

void LatestFileWriter::Write(std::string contents) {
  {
    std::scoped_lock lock(_mutex);
    _waiting = std::move(contents);
  }
  _changed.notify_all();
}

void LatestFileWriter::Flush() {
  std::unique_lock lock(_mutex);
  // The slot is emptied before the file is written, so _writing must be checked too.
  _changed.wait(lock, [this] { return !_waiting && !_writing; });
}

void LatestFileWriter::Run(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // After a stop request this still returns true while something waits.
  while (_changed.wait(lock, stop, [this] { return _waiting.has_value(); })) {
    std::string contents = std::move(*_waiting);
    _waiting.reset();
    _writing = true;
    // Unlocked so that Write does not wait for the disk.
    lock.unlock();
    try {
      Files::WriteAtomically(_file, contents);
    } catch (const IoError& failure) {
      Log::Warning(fmt::format("Cannot keep {}: {}", _file.string(), failure.what()));
    }
    lock.lock();
    _writing = false;
    _changed.notify_all();
  }
}

}  // namespace Kelvane
