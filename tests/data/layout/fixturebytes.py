"""Little-endian values and archive texts shared by the fixture generators of this folder."""

import struct


def u8(value):
    return struct.pack('<B', value)


def i16(value):
    return struct.pack('<h', value)


def u16(value):
    return struct.pack('<H', value)


def i32(value):
    return struct.pack('<i', value)


def u32(value):
    return struct.pack('<I', value)


def f64(value):
    return struct.pack('<d', value)


def text(value):
    """The archive's Unicode string: FF FE FF, the length in characters, UTF-16LE characters."""
    assert len(value) < 0xFF
    return b'\xff\xfe\xff' + bytes([len(value)]) + value.encode('utf-16-le')


def rect(left, top, right, bottom):
    return i32(left) + i32(top) + i32(right) + i32(bottom)
