#!/usr/bin/env bash
# Sets up and builds what is missing, then starts the game from the folder that holds data/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
exec build/lorimell
