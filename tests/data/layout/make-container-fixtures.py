#!/usr/bin/env python3
"""Writes the archive fixtures of containers and embedded solutions into this folder.

Every value is little-endian. A text is the archive's Unicode string: FF FE FF, the length
in characters as one byte, then the UTF-16LE characters. A class record is the word FFFF,
the schema as a word, the name's length as a word and the name in ASCII; a later mention of
the same class is the word 8000 | its number. Classes and objects are numbered together
from 1, in the order their records are written: an object written whole takes the number
after its class's. Each fixture is one object as the document writes it: its class record,
then its levels from CLayoutObject on, each level opened by its own class reference.
"""

import pathlib
import struct
import zlib

from fixturebytes import u8, i16, u16, i32, u32, f64, text, rect

HERE = pathlib.Path(__file__).resolve().parent


def guid(data1, data2, data3, data4):
    return struct.pack('<IHH', data1, data2, data3) + bytes(data4)


def png(width, height, rgb_rows):
    """A truecolour PNG without filters."""
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    raw = b''.join(b'\x00' + bytes(row) for row in rgb_rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


class Archive:
    """Numbers classes and objects as the archive does."""

    def __init__(self):
        self.numbers = {}
        self.next = 1

    def cls(self, name, schema):
        if name in self.numbers:
            return u16(0x8000 | self.numbers[name])
        self.numbers[name] = self.next
        self.next += 1
        return u16(0xFFFF) + u16(schema) + u16(len(name)) + name.encode('ascii')

    def obj(self, name, schema, levels):
        record = self.cls(name, schema)
        self.next += 1
        return record + levels(self)


def object_level(ar, box, subsystems=None):
    level = ar.cls('CLayoutObject', 3) + rect(*box) + i32(1)
    if subsystems is not None:
        level += u8(1) + u32(len(subsystems)) + b''.join(i32(s) for s in subsystems)
    return level


def element_level(ar, id, type, description, access_point=-1, location='', state_flags=0, angle=0.0):
    return (ar.cls('CLayoutElement', 5) + i32(id) + i32(access_point) + text(description) + text('') + text('')
            + text(location) + text('') + text('') + i16(type) + u32(state_flags) + f64(angle) + text(''))


def plain_element(id, type, description):
    """A CLayoutElement as contents: a class whose levels are all fixed here."""
    return lambda ar: ar.obj('CLayoutElement', 5,
                             lambda ar: object_level(ar, (0, 0, 100, 100)) + element_level(ar, id, type, description))


def contents(ar, elements):
    return u16(len(elements)) + b''.join(element(ar) for element in elements)


def container_level(ar, schema, label_color, bk_color, user_code, accessories, elements):
    level = ar.cls('CLayoutContainer', 4) + u32(label_color) + u32(bk_color)
    if schema >= 3:
        level += text(user_code)
    if schema >= 4:
        level += accessories(ar)
    return level + contents(ar, elements)


def one_accessory(ar):
    return (u32(1) + ar.cls('CProductGenericData', 3) + u32(2) + text('Gland') + text('PG-9') + text('')
            + text('ACME') + text('') + i32(0))


def no_accessories(ar):
    return u32(0)


def cabinet(schema, elements, user_code='K1', accessories=one_accessory):
    return Archive().obj('CLayoutContainer', schema, lambda ar: object_level(ar, (10, 20, 310, 120))
                         + element_level(ar, 7, 40, 'Cabinet', access_point=3, location='Hall 2', state_flags=2)
                         + container_level(ar, schema, 0x00112233, 0x00445566, user_code, accessories, elements))


# The picture part of schema 1 has no version word; from schema 2 on it has word 1.
def picture(schema, png_bytes):
    part = u32(1) if schema >= 2 else b''
    if png_bytes is None:
        return part + u32(0)
    return part + u32(1) + u32(len(png_bytes)) + png_bytes


def solution_level(ar, class_name, schema, catalog, png_bytes):
    return (ar.cls(class_name, schema)
            + guid(0x12345678, 0x9ABC, 0xDEF0, [1, 2, 3, 4, 5, 6, 7, 8]) + text(catalog)
            # Validation flags and comments, then an empty tagged test list.
            + i32(1) + i32(0) + i32(1) + text('checked') + text('') + text('see report')
            + u8(2) + i32(0)
            + picture(schema, png_bytes))


def solution(class_name, schema, id, elements, catalog='Safety catalog', png_bytes=None, archive=None):
    def levels(ar):
        return (object_level(ar, (400, 0, 600, 300), subsystems=[5, 9])
                + element_level(ar, id, 48, 'Guard door solution')
                + container_level(ar, 4, 0x00FFFFFF, 0x00A4A4A4, '', no_accessories, elements)
                + solution_level(ar, 'CLayoutESSElement', 2 if class_name != 'CLayoutESSElement' else schema,
                                 catalog, png_bytes))
    return (archive or Archive()).obj(class_name, schema, levels)


RED_BLUE = png(2, 1, [[255, 0, 0, 0, 0, 255]])

FIXTURES = {
    # Schema 2: no user code, no accessories.
    'container-2.bin': cabinet(2, [plain_element(8, 11, 'Door switch')]),
    # Schema 3: a user code, no accessories.
    'container-3.bin': cabinet(3, [plain_element(8, 11, 'Door switch')]),
    # Schema 4: an element, then an embedded solution holding one, then another element.
    'container-4.bin': cabinet(4, [plain_element(8, 11, 'Door switch'),
                                   lambda ar: solution('CLayoutESSElement', 2, 9, [plain_element(10, 12, 'Lock')],
                                                       archive=ar),
                                   plain_element(11, 13, 'Lamp')]),
    # Schema 1: the picture without its version word.
    'solution-1.bin': solution('CLayoutESSElement', 1, 20, [plain_element(21, 11, 'Sensor')], png_bytes=RED_BLUE),
    'solution-2.bin': solution('CLayoutESSElement', 2, 20, [plain_element(21, 11, 'Sensor')]),
    # Stored as the embedded solution, under its own class record.
    'electromechanical-solution.bin': solution('CLayoutEMSElement', 1, 30, [plain_element(31, 12, 'Contactor')],
                                               catalog=''),
}


def main():
    for name, data in FIXTURES.items():
        (HERE / name).write_bytes(data)


if __name__ == '__main__':
    main()
