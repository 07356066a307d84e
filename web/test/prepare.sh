#!/bin/sh
# Installs the page test's one dependency, puppeteer-core (web/test/package.json, its exact
# version in package-lock.json), with this machine's npm: inside the Debian 13 system npm fails on
# the registry's certificates. The browser is Debian's Chromium, in that system.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ -f "$here/node_modules/.package-lock.json" ] &&
    cmp -s "$here/package-lock.json" "$here/node_modules/.zelmora-lock"; then
    echo "test-web: puppeteer-core is installed"
    exit 0
fi
if ! command -v npm >/dev/null; then
    echo "test-web: npm is missing (it is in scripts/packages.txt)" >&2
    exit 1
fi
echo "test-web: npm ci (puppeteer-core) in web/test/"
"$(dirname "$here")/../scripts/logged.sh" "$(dirname "$here")/../build-web/npm.log" \
    "test-web: npm ci" npm ci --prefix "$here" --no-audit --no-fund
cp "$here/package-lock.json" "$here/node_modules/.zelmora-lock"
