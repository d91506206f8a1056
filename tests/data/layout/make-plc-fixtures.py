#!/usr/bin/env python3
"""Writes the archive fixtures of PLCs and IO modules into this folder, as commented hex.

Each file holds one element as the document stores it: the element's class record (class
1; the object itself takes number 2), the CLayoutObject level (class 3) and the
CLayoutElement level (class 4) at their current schemas, then the level of the PLC or IO
module, which refers back to class 1 and so takes the schema the file names. Fields that
schema does not have are left out.

plc-schemaN.hex and iomodule-schemaN.hex are written for N = 2 to 6. The current ones (N = 6)
hold no own picture, so they are stored again byte for byte; plc-schema6-picture.hex carries
a 2 x 1 PNG.
"""

import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
OWN_CLASS = 1
COMMENT_COLUMN = 49


def field(data, comment):
    return [(data, comment)]


def heading(title):
    return [(None, title)]


def u8(value, comment):
    return field(struct.pack('<B', value), comment)


def u32(value, comment):
    return field(struct.pack('<I', value), comment)


def i32(value, comment):
    return field(struct.pack('<i', value), comment)


def rect(left, top, right, bottom, comment):
    return field(struct.pack('<4i', left, top, right, bottom),
                 f'{comment}: left {left}, top {top}, right {right}, bottom {bottom}')


# The archive's Unicode string: FF FE FF, the length in characters as one byte, UTF-16LE.
def text(value, comment):
    assert len(value) < 0xFF
    return field(b'\xff\xfe\xff' + bytes([len(value)]) + value.encode('utf-16-le'),
                 f'{comment} "{value}" (Unicode marker, {len(value)} characters)')


# The word FFFF, the schema, the name's length and the name in ASCII.
def new_class(name, schema, number):
    return field(struct.pack('<HHH', 0xFFFF, schema, len(name)) + name.encode('ascii'),
                 f'new class {name}, schema {schema} (class {number})')


def class_ref(name, number):
    return field(struct.pack('<H', 0x8000 | number), f'{name} again (class {number})')


def object_level(subsystems):
    return (heading('CLayoutObject level') + new_class('CLayoutObject', 3, 3)
            + rect(100, 200, 160, 260, 'bounding box') + i32(1, 'visible')
            + u8(1, 'subsystem ids: version') + u32(len(subsystems), 'count')
            + [row for s in subsystems for row in i32(s, 'subsystem id')])


def element_level(element_id, element_type, description, state_flags=0):
    return (heading('CLayoutElement level') + new_class('CLayoutElement', 5, 4)
            + i32(element_id, 'id') + i32(2, 'access point id') + text(description, 'description')
            + text('Compact controller', 'manufacturer description') + text('manual.pdf', 'documentation')
            + text('Cabinet 1', 'location') + text('CPU-1', 'product reference') + text('ACME', 'manufacturer')
            + field(struct.pack('<h', element_type), f'element type {element_type}') + u32(state_flags, 'state flags')
            + field(struct.pack('<d', 0.0), 'angle') + text('TÜV', 'certificate'))


# Each map: the count, then the ids with their descriptions in ascending order.
def param_maps(inputs, outputs):
    rows = heading('parameter maps')
    for kind, entries in (('input', inputs), ('output', outputs)):
        rows += u32(len(entries), f'{kind} parameters')
        for key, description in sorted(entries.items()):
            rows += u32(key, 'id') + text(description, 'description')
    return rows


# Three flags and three comments, then the test list: version 2, the count and the tests
# with their class.
def validation(class_number):
    return (heading('validation') + i32(1, 'Validated') + i32(0, 'DrawValidation') + i32(1, 'SoftValidation')
            + text('checked', 'ValComment') + text('', 'TestValComment') + text('by QA', 'TestOtherComments')
            + u8(2, 'test list version 2: tests with their class') + i32(1, 'one test')
            + new_class('ValidationParam', 2, class_number) + i32(1, 'TestNum') + i32(1, 'Passed')
            + text('Emergency stop', 'Description') + text('by hand', 'Method') + u8(1, 'Type')
            + text('seen', 'Note'))


def accessories(class_number):
    return (heading('accessories') + u32(1, 'one accessory')
            + new_class('CProductGenericData', 3, class_number) + u32(2, 'quantity')
            + text('Power supply', 'description') + text('PS-24', 'reference') + text('', 'documentation URL')
            + text('ACME', 'manufacturer') + text('', 'picture') + i32(0, 'family id'))


def png_2x1():
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    # One scan line of filter 0 with a red and a blue pixel, RGB 8 bits each.
    line = b'\x00' + bytes([255, 0, 0, 0, 0, 255])
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 2, 1, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(line)) + chunk(b'IEND', b''))


# The picture's own version word, whether an own picture follows, and its PNG bytes.
def picture(png=None):
    rows = heading('picture') + u32(1, 'picture version')
    if not png:
        return rows + u32(0, 'no own picture')
    return (rows + u32(1, 'own picture') + u32(len(png), 'PNG bytes')
            + field(png, 'PNG of a 2 x 1 picture: red, blue'))


def plc(schema, png=None):
    rows = (new_class('CLayoutPLC', schema, OWN_CLASS) + object_level([4, 9]) + element_level(3, 30, 'Safety PLC')
            + heading('CLayoutPLC level') + class_ref('CLayoutPLC', OWN_CLASS) + u32(0x0080FF00, 'label colour')
            + rect(105, 205, 155, 245, 'picture rectangle') + u32(10, 'call time') + u32(50, 'maximum scan cycle time'))
    if schema >= 3:
        rows += text('PLC-1', 'user code')
    rows += param_maps({1: 'Address', 3: 'Channel'}, {2: 'Output address'})
    if schema >= 4:
        rows += validation(5)
    if schema >= 5:
        rows += accessories(6)
    if schema >= 6:
        rows += picture(png)
    return rows


def io_module(schema):
    rows = (new_class('CLayoutIOModule', schema, OWN_CLASS) + object_level([7]) + element_level(5, 54, 'IO module')
            + heading('CLayoutIOModule level') + class_ref('CLayoutIOModule', OWN_CLASS)
            + u32(0x0080FF00, 'label colour') + rect(105, 205, 155, 245, 'picture rectangle')
            + u8(16, 'maximum inputs') + u8(4, 'maximum outputs') + i32(3, 'PLC id'))
    if schema >= 3:
        rows += text('DI16/DO4', 'module') + text('2', 'slot')
    if schema >= 4:
        rows += text('K1', 'user code')
    if schema >= 5:
        rows += accessories(5)
    if schema >= 6:
        rows += picture()
    return rows


def hex_line(data, comment):
    words = ' '.join(data[i:i + 4].hex() for i in range(0, len(data), 4))
    if len(words) < COMMENT_COLUMN - 1:
        return f'{words.ljust(COMMENT_COLUMN - 1)}# {comment}\n'
    return f'{words}\n{" " * (COMMENT_COLUMN - 1)}# {comment}\n'


def hex_file(summary, rows):
    lines = [f'# {summary}\n']
    for data, comment in rows:
        lines.append(f'# {comment}\n' if data is None else hex_line(data, comment))
    return ''.join(lines)


def write_fixtures(generator, fixtures):
    """Writes each fixture of {name: (summary, rows)} under a header that names its generator."""
    header = f'# Written by {generator}.\n'
    for name, (summary, rows) in fixtures.items():
        (HERE / name).write_text(header + hex_file(summary, rows), encoding='utf-8')


FIXTURES = {}
for s in range(2, 7):
    FIXTURES[f'plc-schema{s}.hex'] = hex_file(f'A CLayoutPLC stored at schema {s} of its level.', plc(s))
    FIXTURES[f'iomodule-schema{s}.hex'] = hex_file(f'A CLayoutIOModule stored at schema {s} of its level.',
                                                   io_module(s))
FIXTURES['plc-schema6-picture.hex'] = hex_file('A current CLayoutPLC with an own picture.', plc(6, png_2x1()))


def main():
    header = '# Written by make-plc-fixtures.py.\n'
    for name, content in FIXTURES.items():
        (HERE / name).write_text(header + content, encoding='utf-8')


if __name__ == '__main__':
    main()
