#!/usr/bin/env bash
# Shows how a screenshot reads with the three common forms of colour blindness: writes
# NAME-protanopia.png, NAME-deuteranopia.png and NAME-tritanopia.png beside each PNG given, and
# one strip NAME-vision.png with the original and the three side by side, to be looked at.
#   scripts/colour-vision.sh SHOT.png [SHOT.png ...]          (needs ImageMagick's convert)
# The matrices are Machado, Oliveira and Fernandes (2009) at full severity, applied in linear RGB.
set -euo pipefail
command -v convert >/dev/null || { echo "needs ImageMagick's convert" >&2; exit 2; }
declare -A MATRIX=(
  [protanopia]="0.152286 1.052583 -0.204868  0.114503 0.786281 0.099216  -0.003882 -0.048116 1.051998"
  [deuteranopia]="0.367322 0.860646 -0.227968  0.280085 0.672501 0.047413  -0.011820 0.042940 0.968881"
  [tritanopia]="1.255528 -0.076749 -0.178779  -0.078411 0.930809 0.147602  0.004733 0.691367 0.303900"
)
for shot in "$@"; do
  base=${shot%.png}
  outs=()
  for kind in protanopia deuteranopia tritanopia; do
    convert "$shot" -alpha off -colorspace RGB -color-matrix "${MATRIX[$kind]}" -colorspace sRGB "$base-$kind.png"
    outs+=("$base-$kind.png")
  done
  convert "$shot" "${outs[@]}" -resize 50% +append "$base-vision.png"
  echo "$base-vision.png: original, protanopia, deuteranopia, tritanopia"
done
