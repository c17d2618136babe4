#!/usr/bin/env bash
# The decoded size of a pack, in bytes, on one line: its pictures as 32-bit
# pixels, its sounds as the files hold their samples, and its sounds as the
# mixer holds them (44100 Hz, 16 bits, stereo). tools/memory.sh and
# tools/frame_times.sh set the game's resident size against it.
#
#   tools/pack_size.sh PACK        (the folder holding Image/ and Sound/)
set -euo pipefail
[ -d "${1:-}/Image" ] || { echo "usage: tools/pack_size.sh PACK (a folder with Image/ and Sound/)" >&2; exit 2; }
python3 - "$1" <<'PY'
import os, struct, sys
pack = sys.argv[1]
pictures = sounds = mixed = 0
for root, _, files in os.walk(os.path.join(pack, "Image")):
    for f in files:
        head = open(os.path.join(root, f), "rb").read(24)
        if head[:8] == b"\x89PNG\r\n\x1a\n":
            w, h = struct.unpack(">II", head[16:24])
            pictures += w * h * 4
for root, _, files in os.walk(os.path.join(pack, "Sound")):
    for f in files:
        if not f.lower().endswith(".wav"):
            continue
        data = open(os.path.join(root, f), "rb").read()
        at, rate, frame = 12, 0, 0
        while at + 8 <= len(data):
            kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
            if kind == b"fmt ":
                _, channels, rate, _, frame, _ = struct.unpack("<HHIIHH", data[at + 8:at + 24])
            elif kind == b"data" and rate and frame:
                sounds += size
                mixed += (size // frame) * 44100 // rate * 4
            at += 8 + size + (size & 1)
print(pictures, sounds, mixed)
PY
