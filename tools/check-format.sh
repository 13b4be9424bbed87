#!/usr/bin/env bash
# Fails when clang-format would change a C++ file of the repository. The formatter is pinned to the
# version tools/setup.sh installs, so every machine gives the same answer.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=clang-format-14
if ! command -v "$FORMAT" >/dev/null; then
  echo "check-format: $FORMAT is missing; run tools/setup.sh" >&2
  exit 1
fi
count=$(git ls-files -- '*.cpp' '*.h' | wc -l)
# Every file that would change reports "<file>:<line>:<column>: error: code should be clang-formatted".
out=$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -n 64 -P 4 "$FORMAT" --style=file --dry-run --Werror 2>&1 >/dev/null || true)
bad=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | LC_ALL=C sort -u)
other=$(grep -E '(^|: )error' <<<"$out" | grep -v 'code should be clang-formatted' || true)
if [ -n "$other" ]; then
  echo "check-format: $FORMAT failed:" >&2
  echo "$other" >&2
  exit 1
fi
if [ -n "$bad" ]; then
  echo "check-format: clang-format would change these files (run: $FORMAT -i FILE):" >&2
  printf '  %s\n' $bad >&2
  exit 1
fi
echo "check-format: $count files formatted"
