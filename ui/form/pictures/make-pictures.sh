#!/usr/bin/env bash
# Draws the logo and the window icon with ImageMagick. The results are kept in
# the repository; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")"

# 83 x 20, 24-bit, on near-white greys; the ground colour of the bottom-left
# pixel is drawn transparent, the lighter panel and the text are not.
convert -size 83x20 xc:'#F2F2F2' \
    -fill '#E6E6E6' -draw 'roundrectangle 1,1 81,18 5,5' \
    -fill '#DADADA' -draw 'rectangle 4,15 78,16' \
    -font Liberation-Sans-Bold -pointsize 12 -fill '#4A4A4A' -gravity center -annotate +0-1 '1/1 → 63/1' \
    -type TrueColor -define bmp:format=bmp3 logo.bmp

# 32 x 32 in 16 colours: a small binary tree of fraction nodes.
convert -size 32x32 xc:'#C0C0C0' \
    -stroke '#000080' -strokewidth 2 -draw 'line 16,8 8,22' -draw 'line 16,8 24,22' \
    -stroke none -fill '#0000FF' -draw 'circle 16,8 16,3' \
    -fill '#008000' -draw 'circle 8,23 8,19' -fill '#FF0000' -draw 'circle 24,23 24,19' \
    -fill '#FFFFFF' -draw 'rectangle 14,7 18,8' \
    +dither -colors 16 -type Palette -define bmp:format=bmp3 icon.bmp

# The same icon as a PNG, the format desktops look for when it is installed,
# with its ground transparent as in the window's title bar. icon.svg is the
# same picture drawn by hand for larger sizes.
convert icon.bmp -transparent '#C0C0C0' icon.png
