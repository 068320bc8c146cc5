#!/usr/bin/env bash
# Runs each libFuzzer harness for SECONDS (default 60) from the seed corpus: the scenario
# seeds here and the shipped scenes, prefabs and test fixtures. Needs the fuzz preset built
# (cmake --preset fuzz && cmake --build --preset fuzz). CORPUS_DIR (default: a scratch
# folder, removed afterwards) keeps what the runs learn, so a longer run can go on from it.
# A finding is written to build/fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
corpus=${2:-}
bin=build/fuzz/fuzz
findings=build/fuzz/findings
mkdir -p "$findings"
if [ -z "$corpus" ]; then
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
fi
mkdir -p "$corpus/scenario" "$corpus/scene"
# Seeds are named by their path, as several folders hold a build.json.
seed() {
  local into=$1
  shift
  for file in "$@"; do cp "$file" "$corpus/$into/seed_${file//\//_}"; done
}
seed scenario fuzz/seeds/scenario/*.json docs/screenshots/*.json tests/fixtures/level/*.json
seed scene assets/scenes/*.json assets/prefabs/*.json tests/fixtures/scenes/*.json \
  tests/fixtures/scenes/broken/*.json tests/fixtures/prefabs/*.json tests/fixtures/runner/*.json

run() {
  local name=$1 max_len=$2  # and $3, the corpus folder
  echo "fuzz: $name for ${seconds} s"
  # -timeout: one input that takes seconds is a hang worth knowing of; -rss_limit_mb: so
  # is one that eats memory.
  "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$findings/$name-" \
    "$corpus/$3" 2>"$findings/$name.log" || {
      tail -n 60 "$findings/$name.log"
      echo "fuzz: $name found a fault; the input is in $findings/"
      return 1
    }
  grep -E "^stat::number_of_executed_units|^Done" "$findings/$name.log" || true
}
run scenario_reader 4096 scenario
run scene_loader 16384 scene
