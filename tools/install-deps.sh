#!/usr/bin/env bash
# Installs everything the build, the tests and the test hosts need on Debian 12, Ardour among
# them: the tests run the plug-in in it headless.
set -euo pipefail

sudo_if_needed=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_if_needed=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_if_needed[@]}" apt-get update
"${sudo_if_needed[@]}" apt-get install -y --no-install-recommends \
    build-essential cmake ninja-build pkg-config ccache \
    juce-modules-source libexpat1-dev \
    libasound2-dev libfreetype-dev libfontconfig1-dev libcurl4-openssl-dev \
    libx11-dev libxrandr-dev libxinerama-dev libxext-dev libxcursor-dev libxcomposite-dev libxtst-dev \
    googletest libgtest-dev libgmock-dev libbenchmark-dev \
    clang clang-format libclang-rt-14-dev \
    xvfb xauth \
    ardour
