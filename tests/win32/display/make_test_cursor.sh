#!/bin/bash
# Writes a 32 x 32 monochrome cursor file with its hot spot at (13, 21): a black band across an
# otherwise transparent square, unlike any system cursor.
set -euo pipefail
{
  printf '\x00\x00\x02\x00\x01\x00'         # a cursor file of one image
  printf '\x20\x20\x00\x00\x0d\x00\x15\x00' # 32 x 32, hot spot (13, 21)
  printf '\x30\x01\x00\x00\x16\x00\x00\x00' # 304 bytes at offset 22
  printf '\x28\x00\x00\x00\x20\x00\x00\x00\x40\x00\x00\x00\x01\x00\x01\x00' # 32 x 2*32, 1 bit
  printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' # no compression, sizes implied
  printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' # colours implied
  printf '\x00\x00\x00\x00\xff\xff\xff\x00' # black, white
  for row in {1..32}; do printf '\x00\x00\x00\x00'; done # the colour: black
  for row in {1..32}; do                                 # the shape: rows 9 to 24 opaque
    if ((row > 8 && row <= 24)); then printf '\x00\x00\x00\x00'; else printf '\xff\xff\xff\xff'; fi
  done
} >"$1"
