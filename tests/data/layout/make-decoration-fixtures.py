#!/usr/bin/env python3
"""Writes the archive fixtures of the layout's free shapes and pictograms into this folder, as
commented hex, with the record helpers of make-plc-fixtures.py.

shape.hex holds a triangle as the document stores it: the CLayoutShape class record (class 1;
the object itself takes number 2), the CLayoutObject level (class 3), then the shape's level,
which records a reference to CLayoutObject again, the pen and the points.

pictogram.hex, pictogram-picture.hex and pictogram-unreadable-picture.hex hold a pictogram:
its class record, the CLayoutObject level (class 3), the CLayoutElement level (class 4) and
the pictogram's level referring back to class 1, with no picture, a 2 x 1 PNG, and picture
bytes that hold no image.
"""

import importlib.util
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location('plc_fixtures', HERE / 'make-plc-fixtures.py')
records = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(records)

OWN_CLASS = 1
OBJECT_CLASS = 3
field, heading, u32, i32, text = records.field, records.heading, records.u32, records.i32, records.text


def object_level(left, top, right, bottom):
    return (heading('CLayoutObject level') + records.new_class('CLayoutObject', 3, OBJECT_CLASS)
            + records.rect(left, top, right, bottom, 'bounding box') + i32(1, 'visible'))


def shape():
    points = [(10, 20), (110, 20), (60, 100)]
    rows = (records.new_class('CLayoutShape', 1, OWN_CLASS) + object_level(10, 20, 110, 100)
            + heading('CLayoutShape level') + records.class_ref('CLayoutObject', OBJECT_CLASS)
            + i32(2, 'border width') + u32(0x000000FF, 'border colour: red') + i32(1, 'border style: dash')
            + u32(len(points), 'point count'))
    for x, y in points:
        rows += field(struct.pack('<2i', x, y), f'point ({x}, {y})')
    return rows


# Pictograms are never linked: state flag 2.
def pictogram(picture_rows):
    return (records.new_class('CLayoutPictogram', 2, OWN_CLASS) + object_level(100, 200, 160, 260)
            + records.element_level(7, 40, 'Wear ear protection', 2)
            + heading('CLayoutPictogram level') + records.class_ref('CLayoutPictogram', OWN_CLASS)
            + u32(0x00C0FFFF, 'fill colour') + u32(0x00800000, 'border colour') + picture_rows)


def picture(data, comment):
    return (heading('picture') + u32(1, 'has picture') + u32(len(data), 'picture bytes') + field(data, comment))


FIXTURES = {
    'shape.hex': ('A CLayoutShape: a triangle drawn with a dashed red pen.', shape()),
    'pictogram.hex': ('A CLayoutPictogram without picture.', pictogram(u32(0, 'no picture'))),
    'pictogram-picture.hex': ('A CLayoutPictogram with a picture.',
                              pictogram(picture(records.png_2x1(), 'PNG of a 2 x 1 picture: red, blue'))),
    'pictogram-unreadable-picture.hex': ('A CLayoutPictogram whose picture bytes hold no image.',
                                         pictogram(picture(b'no image', 'text, not a picture file'))),
}


def main():
    records.write_fixtures('make-decoration-fixtures.py', FIXTURES)


if __name__ == '__main__':
    main()
