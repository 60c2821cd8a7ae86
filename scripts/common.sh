# What ./play, ./check and the scripts share. Source it from the project's root.

step() { printf '==> %s\n' "$*" >&2; }

fail() {
  printf 'error: %s\n' "$1" >&2
  shift
  [ $# -eq 0 ] || printf '       %s\n' "$@" >&2
  exit 1
}

# One job for each processor, as long as each gets a gigabyte of memory.
job_count() {
  local processors gigabytes
  processors=$(nproc)
  gigabytes=$(awk '/MemAvailable/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((processors < gigabytes ? processors : gigabytes))}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  step "Building $preset"
  # Ninja sees every other change to the build by itself.
  if ! cmp -s CMakePresets.json "build/$preset/presets-used.json"; then
    cmake --preset "$preset" --log-level WARNING >&2 ||
      fail "CMake could not configure $preset." "Mend what it reports above, or delete build/$preset and try again."
    cp CMakePresets.json "build/$preset/presets-used.json"
  fi
  ninja -C "build/$preset" -j "$(job_count)" "$@" >&2 ||
    fail "The $preset build failed." "Mend the first error above. If the project was moved, delete build/$preset."
}

# Every C++ file of the project, one a line.
sources() {
  find app tools game libs core sdk engine tests benchmarks -name '*.[ch]pp' 2>/dev/null || true
}
