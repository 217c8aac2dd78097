"""Encodes an RGBA picture as a PNG file's bytes (no filter, zlib level 9), so the picture tools
write identical files from identical pixels."""

import struct
import zlib


def png_bytes(width, height, pixel):
    """`pixel(x, y)` returns the (r, g, b, a) bytes of one pixel, rows from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))
