#!/usr/bin/env python3
"""Writes the archive fixtures of the graphic PL model into this folder, as commented hex, with
the record helpers of ../layout/make-plc-fixtures.py.

Every value is little-endian, a text the archive's Unicode string. A class record is the word
FFFF, the schema, the name's length and the name; a later mention of the class is the word
8000 | its number, classes numbered from 1 in the order of their records within one file, and
the schema of the first record holds for every later mention.

sf-schemaN.hex (N = 1 to 4): a safety function record; schema 1 has no order, drive function
type, priority, running time or limits, schema 2 adds the drive function type and the limits,
schema 3 the order, schema 4 the priority and the running time.
sb-schemaN.hex (N = 1 to 4): a subsystem record; schema 3 has no reference, manufacturer or
documentation, schemas 2 and later carry the validation data; schemas 1 and 3 a 2 x 1 picture.
model-ids-1-2-7.hex: a model whose stale sequences differ from its maps, which hold the ids 1,
2 and 7 each.
model-duplicates.hex: the safety function 3, the subsystem 4 and the element 5 twice each.
model-product-texts.hex: schema 3 subsystems without product texts, subsystem 1 on element 1
alone, subsystem 2 on the elements 1 and 2; element n stands on layout element 9 + n.
model-pictures.hex: the same at schema 1, both subsystems with a picture and empty texts.

The template files of the four kinds, each the magic ("TPL" for subsystems, "TPX" for safety
functions) and the kind byte, then what the model writes; the layout elements that the document
writes after the graphic kinds are not part of them. Element n stands on layout element 9 + n,
whose reference, manufacturer and documentation are "LC-1n", "ACME" and "lc1n.pdf".
template-sb-graphic.hex (kind 88): subsystem 1, whose first channel holds a block of element 1
and an empty block and whose second channel a block of element 1 again, and element 1 once.
template-sb-old.hex (kind 8): that subsystem in the standard form on layout element 10; the
empty block has the element count 0.
template-sf-graphic.hex (kind 33): the safety function of PLr option 1 with subsystem 1 (element
1 in its first channel, 2 in its second) and subsystem 4 (element 2), then elements 1 and 2.
template-sf-old.hex (kind 3): that function in the standard form, its subsystems on the layout
elements 10 and 11.
"""

import importlib.util
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location('plc_fixtures', HERE.parent / 'layout' / 'make-plc-fixtures.py')
records = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(records)

field, heading, u8, u32, i32, text = records.field, records.heading, records.u8, records.u32, records.i32, records.text


def f64(value, comment):
    return field(struct.pack('<d', value), f'{comment} {value!r}')


def pl(letter, comment):
    return field(letter.encode('ascii'), f'{comment} \'{letter}\'')


class Classes:
    """The class records of one file: the first mention writes the record, later ones refer to it."""

    def __init__(self):
        self.numbers = {}

    def ref(self, name, schema):
        if name in self.numbers:
            return records.class_ref(name, self.numbers[name])
        number = len(self.numbers) + 1
        self.numbers[name] = number
        return records.new_class(name, schema, number)


def png_2x1():
    return records.png_2x1()


def picture(png):
    if png is None:
        return i32(0, 'no picture')
    return (i32(1, 'picture follows') + u32(len(png), 'picture bytes')
            + field(png, 'PNG of a 2 x 1 picture: red, blue'))


def id_list(ids):
    rows = u8(1, 'id list version') + u32(len(ids), 'id count')
    for i in ids:
        rows += i32(i, 'id')
    return rows


def definition(name):
    """The safety function's fields from the PLr option to the exchange identifier, alike in both models."""
    return (i32(1, 'PlrOption') + pl('d', 'PLDirect') + pl('c', 'AnalisysPL') + i32(2, 'CatFrequency')
            + i32(1, 'CatMaxLoss') + i32(2, 'CatProbability') + i32(3, 'Category') + f64(2.5e-7, 'PFh')
            + text('Risk graph', 'DirectPLrReasoning') + text(name, 'Name') + text('Drive', 'Type')
            + text('Door open', 'Event') + text('Stop', 'Reaction') + text('Standstill', 'SafetyState')
            + text('sls.pdf', 'Documentation') + text('Setup', 'ProcessRequeriments') + text('Speed', 'FuncRequisites')
            + text('Below 0.25 m/s', 'SuccessConditions') + f64(100.0, 'nop') + text('{A1}', 'CorvaneId'))


def exchange_devices():
    return (heading('exchange devices') + u32(1, 'input devices') + i32(7, 'id') + text('LC', 'second text')
            + text('Light curtain', 'first text') + u32(0, 'output devices') + u32(0, 'logic devices'))


def safety_function(classes, schema, name='SLS', order=5, limits=True, subsystems=(1, 4)):
    rows = heading(f'FuncDataPLGfx "{name}"') + classes.ref('FuncDataPLGfx', schema)
    rows += i32(6, 'ZoneId') + text('Guard', 'AddRecommend') + definition(name)
    if schema == 4:
        rows += text('High', 'Priority') + text('8 h', 'RunningOnTime')
    if schema in (3, 4):
        rows += u32(order, 'order on the access point')
    if schema in (2, 3, 4):
        rows += i32(2, 'IEC61800_Type')
    rows += heading('SetOfSubsystems') + id_list(list(subsystems))
    rows += heading('picture') + picture(None)
    rows += exchange_devices()
    if schema >= 2:
        rows += heading('LimitingParameters') + classes.ref('safeLimitCollection', 1)
        if limits:
            rows += (i32(1, 'one limit') + classes.ref('safeLimitParam', 1) + f64(0.0, 'Min') + f64(0.25, 'Max')
                     + f64(5.0, 'Tolerance') + text('Speed', 'Description') + text('m/s', 'Units'))
        else:
            rows += i32(0, 'no limits')
    return rows


def block_data(name):
    return (text(name, 'Name') + text('', 'Documentation') + text('R-1', 'Reference') + text('ACME', 'Manufacturer')
            + text('', 'DCDocumentation') + i32(1, 'MTTFdFrom') + i32(1, 'DCFrom') + f64(30.0, 'MTTFdDirect')
            + f64(0.0, 'MTTFdFromElements') + f64(0.0, 'DangerousFailureTime') + f64(0.0, 'DCFromElements')
            + f64(90.0, 'DCDirect') + f64(0.0, 'DCMeasures') + i32(0, 'FaultExclussion') + f64(20.0, 'MissionTime')
            + i32(0, 'ShortestMissionTime') + text('', 'NotEnoughPL') + text('', 'MeasureType')
            + text('', 'MeasureDescription') + text('', 'MeasureDependsOn') + f64(60.0, 'DCMin') + f64(99.0, 'DCMax'))


def block(classes, name, elements):
    rows = (heading(f'BloquePLGfx "{name}"') + classes.ref('BloquePLGfx', 1) + block_data(name)
            + i32(len(elements), 'element id count'))
    for e in elements:
        rows += i32(e, 'element id')
    return rows


def old_block(name, elements):
    """The standard block: the same data, then its elements themselves, in ascending id order."""
    rows = heading(f'Bloque "{name}"') + block_data(name) + i32(len(elements), 'element count')
    for e in sorted(elements):
        rows += old_element(f'E{e}')
    return rows


def channel(classes, title, blocks, mttfd, test):
    rows = heading(title) + classes.ref('SCanalPLGfx', 1) + i32(len(blocks), 'block count')
    rows += f64(mttfd, 'channel MTTFd') + i32(test, 'test flag')
    for name, elements in blocks:
        rows += block(classes, name, elements)
    return rows


def old_channel(title, blocks, mttfd, test):
    rows = heading(title) + i32(len(blocks), 'block count') + f64(mttfd, 'channel MTTFd') + i32(test, 'test flag')
    for name, elements in blocks:
        rows += old_block(name, elements)
    return rows


# The channels of the subsystems below: the first, the second and the test channel.
CHANNEL_TITLES = (('Channel1', 30.0, 0), ('Channel2', 0.0, 0), ('TestChannel', 0.0, 1))


def subsystem_data(name, texts, direct):
    """The subsystem's data up to its requirements; no texts for None, no direct element id for None."""
    rows = text(name, 'Name')
    if texts is not None:
        rows += text(texts[0], 'Reference') + text(texts[1], 'Manufacturer') + text(texts[2], 'Documentation')
    rows += (text('Tables', 'PLReasoning') + text('Two channels', 'CatReasoning') + text('', 'PLDirectNoBind')
             + text('Tested', 'DCAvgReasoning') + i32(0, 'PLFrom') + i32(1, 'MTTFdFrom') + i32(0, 'DCFrom')
             + i32(0, 'CCFFrom') + f64(100.0, 'MTTFdDirect') + f64(50.0, 'MTTFdComponents')
             + f64(90.0, 'DCAvgDirect') + f64(60.0, 'DCAvgComponents') + i32(0, 'FaultExclusion')
             + f64(20.0, 'MissionTime') + f64(10.0, 'ShortestMissionTime') + i32(3, 'Category')
             + f64(15.0, 'CCFPointsFromMeasures') + f64(0.0, 'CCFDirect') + f64(1e-7, 'PFhFromCategory')
             + f64(2e-7, 'PFhDirect') + i32(1, 'IsPLBind') + i32(1, 'CatConditionsRelevant') + pl('d', 'PL'))
    if direct is not None:
        rows += i32(direct, 'direct element id')
    return rows + field(bytes([1, 0, 1, 0, 1, 0, 0, 0]), 'Requeriments: 1, 3 and 5 set; 6 and 7 reserved')


def ccf_measures():
    return (heading('CCF measures') + i32(1, 'one measure') + text('Separation', 'Type')
            + text('Physical separation', 'Description') + f64(15.0, 'Points'))


def subsystem(classes, schema, name='Light curtain', texts=('LC-1', 'ACME', 'lc.pdf'), png=None, elements=(1, 2),
              direct=9, validation=True, channels=None):
    """channels: the blocks of each channel as (name, element ids); one block "Sensor" of the elements by default."""
    channels = channels or ([('Sensor', list(elements))], [], [])
    rows = heading(f'SubsistemaPLGfx "{name}"') + classes.ref('SubsistemaPLGfx', schema)
    rows += subsystem_data(name, None if schema == 3 else texts, direct)
    rows += heading('picture') + picture(png)
    rows += ccf_measures()
    for (title, mttfd, test), blocks in zip(CHANNEL_TITLES, channels):
        rows += channel(classes, title, blocks, mttfd, test)
    if schema >= 2:
        rows += heading('validation')
        if validation:
            rows += (i32(1, 'Validated') + i32(0, 'DrawValidation') + i32(1, 'SoftValidation') + text('ok', 'ValComment')
                     + text('', 'TestValComment') + text('QA', 'TestOtherComments'))
        else:
            rows += (i32(0, 'Validated') + i32(0, 'DrawValidation') + i32(0, 'SoftValidation') + text('', 'ValComment')
                     + text('', 'TestValComment') + text('', 'TestOtherComments'))
        rows += u8(2, 'test list version') + i32(0, 'no tests')
    return rows


def old_subsystem(name, texts, channels):
    """The standard subsystem a graphic one becomes: the product texts of its layout element, no
    direct element, no picture, its elements in place of their ids, no validation data."""
    rows = heading(f'Subsistema "{name}"') + subsystem_data(name, texts, None)
    rows += heading('picture') + picture(None) + ccf_measures()
    for (title, mttfd, test), blocks in zip(CHANNEL_TITLES, channels):
        rows += old_channel(title, blocks, mttfd, test)
    return rows


def element_fields(name):
    return (text(name, 'Name') + text('', 'Documentation')
            + text('', 'Reference') + text('', 'Manufacturer') + text('', 'DCDocumentation') + i32(6, 'Technology')
            + i32(0, 'MTTFdOption') + i32(0, 'DCOption') + text('', 'NotEnoughPL') + text('', 'MeasureType')
            + text('', 'MeasureDescription') + text('', 'MeasureDependsOn') + f64(0.0, 'DCMin') + f64(0.0, 'DCMax')
            + f64(150.0, 'DirectMTTFd') + f64(0.0, 'DerivedMTTFd') + f64(0.0, 'DirectDC') + f64(0.0, 'MeasuresDC')
            + f64(0.0, 'B10d') + f64(0.0, 'DangerousFailureTime') + f64(0.0, 'SFNop'))


def element(name, layout_id):
    return (heading(f'BElement "{name}"') + i32(2, 'record version') + element_fields(name) + f64(0.0, 'ProcessCycles')
            + i32(0, 'FaultExclusion') + f64(20.0, 'MissionTime') + i32(layout_id, 'layout element id')
            + i32(0, 'no picture'))


def old_element(name):
    """The standard model's element: no version, process cycles, layout element or picture."""
    return heading(f'BElement "{name}"') + element_fields(name) + i32(0, 'FaultExclusion') + f64(20.0, 'MissionTime')


def sequence(title, first, next_id, freed, used):
    rows = heading(title) + u32(first, 'first id') + u32(next_id, 'next id') + u32(len(freed), 'freed count')
    rows += u32(len(used), 'used count')
    for i in freed:
        rows += u32(i, 'freed id')
    for i in used:
        rows += u32(i, 'used id')
    return rows


def model(sequences, functions, subsystems, elements):
    """functions, subsystems: (id, rows) with the rows made on the model's classes; elements: (id, name, layout id)."""
    rows = sequences
    rows += heading('safety functions') + i32(len(functions), 'count')
    for i, r in functions:
        rows += i32(i, 'safety function id') + r
    rows += heading('subsystems') + i32(len(subsystems), 'count')
    for i, r in subsystems:
        rows += i32(i, 'subsystem id') + r
    rows += heading('elements') + i32(len(elements), 'count')
    for i, name, layout_id in elements:
        rows += i32(i, 'element id') + element(name, layout_id)
    return rows


def stale_sequences():
    return (sequence('safety function ids', 5, 9, [8], [3, 4]) + sequence('subsystem ids', 5, 9, [8], [3, 4])
            + sequence('element ids', 5, 9, [8], [3, 4]))


def empty_sequences():
    return sequence('safety function ids', 1, 1, [], []) + sequence('subsystem ids', 1, 1, [], []) + sequence(
        'element ids', 1, 1, [], [])


def model_ids_1_2_7():
    c = Classes()
    head = c.ref('CPLDiagramData', 1)
    functions = [(i, safety_function(c, 4, f'F{i}', order=i, limits=False)) for i in (1, 2, 7)]
    subsystems = [(i, subsystem(c, 4, f'S{i}', elements=(i,))) for i in (1, 2, 7)]
    return head + model(stale_sequences(), functions, subsystems, [(i, f'E{i}', -1) for i in (1, 2, 7)])


def model_duplicates():
    c = Classes()
    head = c.ref('CPLDiagramData', 1)
    functions = [(3, safety_function(c, 4, 'First', limits=False)), (3, safety_function(c, 4, 'Second', limits=False))]
    subsystems = [(4, subsystem(c, 4, 'Kept', elements=(5,))), (4, subsystem(c, 4, 'Dropped', elements=(5,)))]
    return head + model(empty_sequences(), functions, subsystems, [(5, 'Kept element', 10), (5, 'Dropped element', 11)])


def model_repairs(schema, png):
    c = Classes()
    head = c.ref('CPLDiagramData', 1)
    empty = ('', '', '')
    subsystems = [(1, subsystem(c, schema, 'Alone', texts=empty, png=png, elements=(1,), direct=-1)),
                  (2, subsystem(c, schema, 'Shared', texts=empty, png=png, elements=(1, 2), direct=-1))]
    return head + model(empty_sequences(), [], subsystems, [(1, 'E1', 10), (2, 'E2', 11)])


SUBSYSTEM_TEMPLATE_MAGIC = 0x004C5054
SAFETY_FUNCTION_TEMPLATE_MAGIC = 0x00585054
SB_TEMPLATE_CHANNELS = ([('Sensor', [1]), ('Spare', [])], [('Sensor', [1])], [])
SF_TEMPLATE_SUBSYSTEMS = ((1, 'Light curtain', ([('Sensor', [1])], [('Sensor', [2])], []), 10),
                          (4, 'Relay', ([('Contacts', [2])], [], []), 11))


def template_head(magic, letters, kind):
    return u32(magic, f'magic "{letters}"') + u8(kind, 'kind')


def layout_texts(layout_id):
    return (f'LC-{layout_id}', 'ACME', f'lc{layout_id}.pdf')


def sb_graphic_template():
    rows = template_head(SUBSYSTEM_TEMPLATE_MAGIC, 'TPL', 88) + i32(1, 'subsystem id')
    rows += subsystem(Classes(), 4, direct=-1, channels=SB_TEMPLATE_CHANNELS)
    return rows + heading('elements') + i32(1, 'element count') + i32(1, 'element id') + element('E1', 10)


def sb_old_template():
    return template_head(SUBSYSTEM_TEMPLATE_MAGIC, 'TPL', 8) + old_subsystem('Light curtain', layout_texts(10),
                                                                               SB_TEMPLATE_CHANNELS)


def sf_graphic_template():
    c = Classes()
    rows = template_head(SAFETY_FUNCTION_TEMPLATE_MAGIC, 'TPX', 33) + safety_function(c, 4)
    rows += heading('SetOfSubsystems again') + id_list([i for i, _, _, _ in SF_TEMPLATE_SUBSYSTEMS])
    for _, name, channels, _ in SF_TEMPLATE_SUBSYSTEMS:
        rows += subsystem(c, 4, name, direct=-1, channels=channels)
    rows += heading('elements') + i32(2, 'element count')
    for i in (1, 2):
        rows += i32(i, 'element id') + element(f'E{i}', 9 + i)
    return rows


def sf_old_template():
    rows = (template_head(SAFETY_FUNCTION_TEMPLATE_MAGIC, 'TPX', 3) + heading('FuncData "SLS"') + u32(0, 'code')
            + text('Guard', 'AddRecommend') + i32(0, 'no ids') + definition('SLS') + heading('picture')
            + picture(None) + exchange_devices())
    rows += heading('subsystems') + i32(len(SF_TEMPLATE_SUBSYSTEMS), 'subsystem count')
    for _, name, channels, layout_id in SF_TEMPLATE_SUBSYSTEMS:
        rows += old_subsystem(name, layout_texts(layout_id), channels)
    return rows


FIXTURES = {}
for s in range(1, 5):
    FIXTURES[f'sf-schema{s}.hex'] = records.hex_file(f'A FuncDataPLGfx stored at schema {s}.',
                                                     safety_function(Classes(), s))
    FIXTURES[f'sb-schema{s}.hex'] = records.hex_file(
        f'A SubsistemaPLGfx stored at schema {s}.', subsystem(Classes(), s, png=png_2x1() if s in (1, 3) else None))
FIXTURES['model-ids-1-2-7.hex'] = records.hex_file('A graphic model whose maps hold the ids 1, 2 and 7.',
                                                   model_ids_1_2_7())
FIXTURES['model-duplicates.hex'] = records.hex_file('A graphic model with a repeated id in every map.',
                                                    model_duplicates())
FIXTURES['model-product-texts.hex'] = records.hex_file('A graphic model of schema 3 subsystems without product texts.',
                                                       model_repairs(3, None))
FIXTURES['model-pictures.hex'] = records.hex_file('A graphic model of schema 1 subsystems with pictures.',
                                                  model_repairs(1, png_2x1()))
FIXTURES['template-sb-graphic.hex'] = records.hex_file('A graphic subsystem template (kind 88), PL content.',
                                                       sb_graphic_template())
FIXTURES['template-sb-old.hex'] = records.hex_file('An old subsystem template (kind 8).', sb_old_template())
FIXTURES['template-sf-graphic.hex'] = records.hex_file('A graphic safety-function template (kind 33), PL content.',
                                                       sf_graphic_template())
FIXTURES['template-sf-old.hex'] = records.hex_file('An old safety-function template (kind 3).', sf_old_template())


def main():
    header = '# Written by make-graphic-model-fixtures.py.\n'
    for name, content in FIXTURES.items():
        (HERE / name).write_text(header + content, encoding='utf-8')


if __name__ == '__main__':
    main()
