#!/usr/bin/env bash
# npm-deps.sh: playwright-core for the page's tests and budgets, into tests/web/node_modules
# (npm ci from tests/web/package-lock.json), only when what is there is not what the lock names.
set -euo pipefail
cd "$(dirname "$0")/../../tests/web"
major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$major" -lt 20 ]; then
  echo "npm-deps.sh: playwright-core needs node 20 or later; this node is $(node --version)" >&2
  exit 1
fi
wanted=$(node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")
have=$(node -p "try { require('./node_modules/playwright-core/package.json').version } catch { '' }")
if [ "$wanted" != "$have" ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
