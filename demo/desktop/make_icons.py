#!/usr/bin/env python3
"""Usage: make_icons.py PIXELMAP PALETTE_HEADER OUT.svg OUT.png SIZE

Makes the program's icon from a picture's text pixel map: a scalable SVG
with one rectangle per run of pixels of a colour, and a SIZE x SIZE PNG
scaled down by averaging. Both are square, the picture centred; its
see-through colour (gray, '.') is left transparent. The colours are read
from the picture tool's palette, so the icon shows what the bitmap shows.
"""
import re
import struct
import sys
import zlib

TRANSPARENT = '.'


def read_palette(header):
    """The map character -> (r, g, b) table of the picture tool's palette."""
    entries = re.findall(r"\{'(.)', 0x([0-9A-Fa-f]{2}), 0x([0-9A-Fa-f]{2}), 0x([0-9A-Fa-f]{2}),",
                         open(header, encoding='utf-8').read())
    if len(entries) != 16:
        sys.exit(f'{header}: expected the 16 colours of the palette, found {len(entries)}')
    return {c: (int(r, 16), int(g, 16), int(b, 16)) for c, r, g, b in entries}


def read_map(path):
    lines = [l.rstrip('\n') for l in open(path, encoding='utf-8') if not l.startswith('#')]
    width, height = (int(v) for v in lines[0].split('x'))
    rows = lines[1:1 + height]
    if len(rows) != height or any(len(r) != width for r in rows):
        sys.exit(f'{path}: rows do not match the size {width}x{height}')
    return width, rows


def write_svg(path, width, rows, palette):
    side = max(width, len(rows))
    dx, dy = (side - width) // 2, (side - len(rows)) // 2
    rects = []
    for y, row in enumerate(rows):
        x = 0
        while x < width:
            c = row[x]
            run = x
            while run < width and row[run] == c:
                run += 1
            if c != TRANSPARENT:
                r, g, b = palette[c]
                rects.append(f'<rect x="{x + dx}" y="{y + dy}" width="{run - x}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"/>')
            x = run
    with open(path, 'w', encoding='utf-8') as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" '
                  f'viewBox="0 0 {side} {side}" shape-rendering="crispEdges">\n')
        out.write('\n'.join(rects))
        out.write('\n</svg>\n')


def write_png(path, size, width, rows, palette):
    side = max(width, len(rows))
    dx, dy = (side - width) / 2, (side - len(rows)) / 2
    scale = side / size
    samples = 4  # per axis, within each icon pixel
    raw = bytearray()
    for ty in range(size):
        raw.append(0)  # no filter
        for tx in range(size):
            total = [0, 0, 0]
            opaque = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = int((tx + (sx + 0.5) / samples) * scale - dx)
                    y = int((ty + (sy + 0.5) / samples) * scale - dy)
                    if 0 <= y < len(rows) and 0 <= x < width and rows[y][x] != TRANSPARENT:
                        for i, v in enumerate(palette[rows[y][x]]):
                            total[i] += v
                        opaque += 1
            alpha = round(255 * opaque / samples ** 2)
            colour = [round(v / opaque) if opaque else 0 for v in total]
            raw.extend(colour + [alpha])

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n')
        out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b'IDAT', zlib.compress(bytes(raw), 9)))
        out.write(chunk(b'IEND', b''))


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    pixelmap, header, svg, png, size = sys.argv[1:]
    palette = read_palette(header)
    width, rows = read_map(pixelmap)
    unknown = {c for row in rows for c in row} - set(palette)
    if unknown:
        sys.exit(f'{pixelmap}: characters outside the palette: {"".join(sorted(unknown))}')
    write_svg(svg, width, rows, palette)
    write_png(png, int(size), width, rows, palette)


if __name__ == '__main__':
    main()
