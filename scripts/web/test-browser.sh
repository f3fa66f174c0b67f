#!/usr/bin/env bash
# test-browser.sh [SITE]: the game's page in headless Chromium (tests/web, node's test runner),
# served from SITE (default build/web/site) on 127.0.0.1. Chromium is the one on PATH, or
# WELKO_CHROMIUM. Screenshots go to build/web/shots (WELKO_SHOTS).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
export WELKO_SITE=${1:-${WELKO_SITE:-$ROOT/build/web/site}}
[ -f "$WELKO_SITE/index.html" ] || { echo "test-browser.sh: no site in $WELKO_SITE (./run.sh web build)" >&2; exit 1; }
"$ROOT/scripts/web/npm-deps.sh"
cd "$ROOT/tests/web"
exec node --test --test-concurrency=1 .
