#!/usr/bin/env bash
# Writes the small pictures that the image reader tests decode: each is made by
# another program (Pillow or ImageMagick) from a pattern that
# ImageFixtureTest.cpp computes again. Run from this folder; the results
# are committed, so the tests need neither program.
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

WORK="$work" python3 - <<'PY'
import os
from PIL import Image

# Sixteen colours, so that the pattern fits a 4-bit palette.
PALETTE16 = [(0, 0, 0), (255, 255, 255), (200, 30, 40), (20, 180, 60),
             (30, 60, 220), (250, 220, 10), (10, 200, 210), (190, 20, 200),
             (120, 120, 120), (60, 30, 10), (255, 128, 0), (128, 0, 255),
             (0, 128, 64), (240, 170, 200), (90, 140, 30), (15, 40, 90)]

def indexed(x, y): return (3 * x + 5 * y) % 16
def colour(x, y): return ((37 * x + 11 * y) % 256, (5 * x + 71 * y) % 256, (13 * x * y + 29) % 256)
def alpha(x, y): return (50 * x + 20 * y + 5) % 256
def grey(x, y): return (40 * x + 17 * y) % 256
def bit(x, y): return ((x ^ y) & 1) ^ (x % 3 == 0)

def picture(mode, w, h):
    im = Image.new(mode, (w, h))
    if mode == "P":
        im.putpalette([c for rgb in PALETTE16 for c in rgb] + [0] * (768 - 48))
    for y in range(h):
        for x in range(w):
            im.putpixel((x, y), {"RGB": lambda: colour(x, y),
                                 "RGBA": lambda: colour(x, y) + (alpha(x, y),),
                                 "L": lambda: grey(x, y),
                                 "1": lambda: 255 * bit(x, y),
                                 "P": lambda: indexed(x, y)}[mode]())
    return im

picture("RGB", 5, 3).save("pil-rgb-5x3.bmp")
picture("P", 7, 4).save("pil-indexed-7x4.bmp")
picture("1", 13, 3).save("pil-bit-13x3.bmp")
picture("P", 5, 3).save("pil-indexed-5x3.pcx")
picture("L", 7, 4).save("pil-grey-7x4.pcx")
picture("RGB", 5, 3).save("pil-rgb-5x3.tga")
picture("RGBA", 5, 3).save("pil-rgba-5x3.tga")
picture("RGB", 7, 4).save("pil-rgb-rle-7x4.tga", compression="tga_rle")
picture("L", 5, 3).save("pil-grey-5x3.tga")
picture("L", 7, 4).save("pil-grey-rle-7x4.tga", compression="tga_rle")
picture("P", 5, 3).save("pil-indexed-5x3.tga")
picture("P", 7, 4).save("pil-indexed-rle-7x4.tga", compression="tga_rle")
# ImageMagick starts from these two.
picture("RGB", 5, 3).save(os.path.join(os.environ["WORK"], "rgb-5x3.png"))
picture("P", 7, 4).convert("RGB").save(os.path.join(os.environ["WORK"], "indexed-7x4.png"))
PY

rgb="$work/rgb-5x3.png"
indexed="$work/indexed-7x4.png"
convert "$rgb" im-rgb-5x3.bmp
convert "$rgb" BMP3:im-rgb-bmp3-5x3.bmp
convert "$indexed" -type Palette -colors 16 BMP3:im-indexed4-7x4.bmp
convert "$indexed" -type Palette -compress RLE BMP3:im-indexed-rle-7x4.bmp
convert "$indexed" -type Palette im-indexed-7x4.pcx
# Without -orient TopLeft ImageMagick stores the top row first but marks the
# rows as stored bottom-up, so every reader shows its Targas upside down.
convert "$rgb" -orient TopLeft im-rgb-top-5x3.tga
convert "$indexed" -orient TopLeft -compress RLE im-rgb-rle-7x4.tga
