#!/usr/bin/env bash
# Draws the title picture (Bitmap_1: 200 x 200, 4 bits per pixel, 16 colours) and the icon
# (Icon_1: 32 x 32, 16 colours) with ImageMagick and the Liberation fonts. The results are
# committed beside this script; run it again only to change the artwork.
set -euo pipefail
cd "$(dirname "$0")"
fonts=/usr/share/fonts/truetype/liberation2
bold=$fonts/LiberationSans-Bold.ttf
plain=$fonts/LiberationSans-Regular.ttf

width() { convert -font "$1" -pointsize "$2" label:"$3" -format %w info:; }

# draw_formula X Y SIZE TEXT: letters on the line, digits lowered by a third of the size.
formula_args=()
draw_formula() {
  local x=$1 y=$2 size=$3 text=$4 ch
  local low=$((size / 3))
  for ((i = 0; i < ${#text}; i++)); do
    ch=${text:i:1}
    if [[ $ch == [0-9] ]]; then
      formula_args+=(-draw "text $x,$((y + low)) '$ch'")
    else
      formula_args+=(-draw "text $x,$y '$ch'")
    fi
    x=$((x + $(width "$bold" "$size" "$ch")))
  done
}

centre() { echo $(((200 - $(width "$1" "$2" "$3")) / 2)); }

f1="Al2(SO4)3"
f2="NH4Cl"
size=24
w1=0; for ((i = 0; i < ${#f1}; i++)); do w1=$((w1 + $(width "$bold" $size "${f1:i:1}"))); done
w2=0; for ((i = 0; i < ${#f2}; i++)); do w2=$((w2 + $(width "$bold" $size "${f2:i:1}"))); done
draw_formula $(((200 - w1) / 2)) 84 $size "$f1"
red_args=("${formula_args[@]}")
formula_args=()
draw_formula $(((200 - w2) / 2)) 150 $size "$f2"
blue_args=("${formula_args[@]}")
# The sample name stands under its formula, in its colour, written as the lists write it.
name="Aluminum Sulfate"

convert -size 200x200 xc:'#FFFFFF' -gravity NorthWest \
  -fill '#000080' -draw 'rectangle 0,0 199,52' \
  -fill '#FFFF00' -draw 'rectangle 0,53 199,55' \
  -font "$bold" -pointsize 20 -fill '#FFFFFF' \
  -draw "text $(centre "$bold" 20 'Names and'),4 'Names and'" \
  -draw "text $(centre "$bold" 20 'Formulas Practice'),27 'Formulas Practice'" \
  -font "$plain" -pointsize 12 -fill '#000000' \
  -draw "text $(centre "$plain" 12 'Ionic compounds for the classroom'),60 'Ionic compounds for the classroom'" \
  -font "$bold" -pointsize $size \
  -fill '#C00000' "${red_args[@]}" \
  -fill '#0000C0' "${blue_args[@]}" \
  -font "$bold" -pointsize 15 -fill '#C00000' \
  -draw "text $(centre "$bold" 15 "$name"),122 '$name'" \
  -fill none -stroke '#000080' -draw 'rectangle 0,0 199,199' \
  +dither -colors 16 -type Palette -compress none BMP3:title.bmp

convert -size 32x32 xc:'#000080' -gravity NorthWest \
  -font "$bold" -pointsize 13 -fill '#FFFFFF' -draw "text 2,1 'Na'" \
  -fill '#FFFF00' -draw "text 15,14 'Cl'" \
  +dither -colors 16 -type Palette icon.bmp
convert icon.bmp -colors 16 icon.ico
rm -f icon.bmp
