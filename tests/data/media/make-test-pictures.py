#!/usr/bin/python3
"""Writes the picture fixtures of the enhanced bitmap tests from their byte layouts.

alpha.png and alpha.ico hold the same 4 x 2 picture with fully opaque and fully transparent
pixels; channel-red-3x2.bmp is the red channel of a 3 x 2 picture as a top-down 32-bit BMP,
laid out field by field (file header, 40-byte information header, grey pixels).
"""
import struct
import zlib

# Rows of (red, green, blue, alpha).
ALPHA_PICTURE = [
    [(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 0, 0), (0, 0, 255, 255)],
    [(10, 20, 30, 255), (0, 0, 0, 0), (200, 100, 50, 255), (0, 0, 0, 0)],
]

# The picture whose red channel is saved: rows of (red, green, blue).
CHANNEL_PICTURE = [
    [(10, 20, 30), (200, 0, 0), (0, 255, 0)],
    [(255, 255, 255), (1, 2, 3), (128, 64, 32)],
]


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    width, height = len(rows[0]), len(rows)
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits, RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def ico(rows):
    width, height = len(rows[0]), len(rows)
    # The image: a 40-byte header of twice the height (colour rows and mask rows), bottom-up
    # BGRA rows, then the 1-bit AND mask, each mask row padded to 4 bytes (1: transparent).
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask = b""
    for row in reversed(rows):
        bits = 0
        for i, pixel in enumerate(row):
            if pixel[3] == 0:
                bits |= 0x80 >> i
        mask += bytes((bits, 0, 0, 0))
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def channel_bmp(rows):
    width, height = len(rows[0]), len(rows)
    image_size = height * (((32 * width + 31) & ~31) // 8)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 32, 0, image_size, 0, 0, 0, 0)
    offset = 14 + 40
    file_header = b"BM" + struct.pack("<IHHI", offset + image_size, 0, 0, offset)
    pixels = b"".join(bytes((r, r, r, 0)) for row in rows for (r, _g, _b) in row)
    return file_header + info + pixels


for name, data in (("alpha.png", png(ALPHA_PICTURE)), ("alpha.ico", ico(ALPHA_PICTURE)),
                   ("channel-red-3x2.bmp", channel_bmp(CHANNEL_PICTURE))):
    with open(name, "wb") as out:
        out.write(data)
