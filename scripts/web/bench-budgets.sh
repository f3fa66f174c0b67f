#!/usr/bin/env bash
# bench-budgets.sh [SITE] [--loads N] [--strict]: the page's budgets in headless Chromium
# (tests/web/bench-budgets.js): what a player downloads, the first drawn menu frame, busy
# rank-12 frames and the frames while the music starts. Reports each against its budget; with
# --strict, exits 1 when one is over.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
"$ROOT/scripts/web/npm-deps.sh"
exec node "$ROOT/tests/web/bench-budgets.js" "$@"
