#!/usr/bin/env bash
# Installs the dependencies, builds the VST3 plug-in and the headless host,
# installs the plug-in to ~/.vst3 and runs it on a test signal; then builds the
# AAX library and runs every step of its own test host on it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target ZEL_VST3 zel_host ZEL_AAX zel_aax_host

bundle="$(find build/ZEL_artefacts/Release/VST3 -maxdepth 1 -name 'ZEL.vst3')"
host="$(find build/tools/host -type f -name zel_host -perm -u+x | head -n 1)"

mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/ZEL.vst3"
cp -R "$bundle" "$HOME/.vst3/"
echo "installed $HOME/.vst3/ZEL.vst3"

"$host" info "$HOME/.vst3/ZEL.vst3"
"$host" render "$HOME/.vst3/ZEL.vst3" --signal sine:220:-12 --seconds 2 --out zel-render.wav

# No AAX host runs on Linux: our own test host drives the AAX library instead,
# with a virtual display for the plug-in's window.
library="$(find build/ZEL_artefacts/Release/AAX -name ZEL.so | head -n 1)"
aax_host="$(find build/tools/aaxhost -type f -name zel_aax_host -perm -u+x | head -n 1)"
xvfb-run -a "$aax_host" run "$library"
