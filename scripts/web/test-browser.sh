#!/usr/bin/env bash
# test-browser.sh [SITE]: the game's page in headless Chromium (tests/web, node's test runner),
# served from SITE (default build/web/site) on 127.0.0.1. Installs playwright-core into
# tests/web/node_modules on first use (npm ci, from tests/web/package-lock.json). Chromium is the
# one on PATH, or WELKO_CHROMIUM. Screenshots go to build/web/shots (WELKO_SHOTS).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
export WELKO_SITE=${1:-${WELKO_SITE:-$ROOT/build/web/site}}
[ -f "$WELKO_SITE/index.html" ] || { echo "test-browser.sh: no site in $WELKO_SITE (./run.sh web build)" >&2; exit 1; }
cd "$ROOT/tests/web"
# Installed again only when what is there is not what the lock file names.
wanted=$(node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")
have=$(node -p "try { require('./node_modules/playwright-core/package.json').version } catch { '' }")
if [ "$wanted" != "$have" ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
exec node --test --test-concurrency=1 .
