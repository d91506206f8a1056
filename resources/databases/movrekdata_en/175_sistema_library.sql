-- The SISTEMA library browser: how the columns of a library's subsystems (COMPONENTS), blocks
-- and elements are shown (FIELD the library's column name, Descripcion its text, Visible
-- whether it is listed, Color whether it is highlighted), and the warnings of the library reads.

CREATE TABLE [COMPONENTS_EN] (
  FIELD TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT,
  Visible INTEGER NOT NULL DEFAULT 1,
  Color INTEGER NOT NULL DEFAULT 0
);
INSERT INTO [COMPONENTS_EN] (FIELD, Descripcion, Visible, Color) VALUES
  ('OID', 'Key', 0, 0),
  ('NAME', 'Name', 1, 1),
  ('MANUFACTURER', 'Manufacturer', 1, 0),
  ('PARTNO', 'Part number', 1, 0),
  ('DESCRIPTION', 'Description', 1, 0),
  ('SSMVERSION', 'SISTEMA version', 1, 0),
  ('CAT', 'Category', 1, 1),
  ('CATDOCUMENTATION', 'Category reasoning', 1, 0),
  ('CATCONDITIONSRELEVANT', 'Category conditions relevant', 1, 0),
  ('MISSIONTIME', 'Mission time [years]', 1, 0),
  ('MTTFD', 'MTTFd [years]', 1, 1),
  ('MTTFDDET', 'MTTFd determination', 1, 0),
  ('USEWORSTCASEMTTFD', 'Worst-case MTTFd used', 1, 0),
  ('DCAVG', 'DCavg', 1, 1),
  ('DCAVGDET', 'DCavg determination', 1, 0),
  ('DCAVGDOCUMENTATION', 'DCavg reasoning', 1, 0),
  ('CCFSCORE', 'CCF score', 1, 1),
  ('CCFSCOREDET', 'CCF determination', 1, 0),
  ('PFH', 'PFH [1/h]', 1, 1),
  ('PLDET', 'PL determination', 1, 0),
  ('PLDIRECTNOBIND', 'PL entered directly', 1, 1),
  ('ISPLPFHBIND', 'PL bound to PFH', 1, 0),
  ('PLDOCUMENTATION', 'PL reasoning', 1, 0);

CREATE TABLE [BLOCKS_EN] (
  FIELD TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT,
  Visible INTEGER NOT NULL DEFAULT 1,
  Color INTEGER NOT NULL DEFAULT 0
);
INSERT INTO [BLOCKS_EN] (FIELD, Descripcion, Visible, Color) VALUES
  ('OID', 'Key', 0, 0),
  ('NAME', 'Name', 1, 1),
  ('DESCRIPTION', 'Description', 1, 0),
  ('MISSIONTIME', 'Mission time [years]', 1, 0),
  ('MTTFD', 'MTTFd [years]', 1, 1),
  ('MTTFDDET', 'MTTFd determination', 1, 0),
  ('DC', 'DC', 1, 1),
  ('DCDET', 'DC determination', 1, 0),
  ('DCDOCUMENTATION', 'DC reasoning', 1, 0);

CREATE TABLE [ELEMENTS_EN] (
  FIELD TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT,
  Visible INTEGER NOT NULL DEFAULT 1,
  Color INTEGER NOT NULL DEFAULT 0
);
INSERT INTO [ELEMENTS_EN] (FIELD, Descripcion, Visible, Color) VALUES
  ('OID', 'Key', 0, 0),
  ('NAME', 'Name', 1, 1),
  ('MANUFACTURER', 'Manufacturer', 1, 0),
  ('PARTNO', 'Part number', 1, 0),
  ('DESCRIPTION', 'Description', 1, 0),
  ('TECHNOLOGY', 'Technology', 1, 0),
  ('MISSIONTIME', 'Mission time [years]', 1, 0),
  ('MTTFD', 'MTTFd [years]', 1, 1),
  ('USEB10D', 'MTTFd from B10d', 1, 0),
  ('B10D', 'B10d [cycles]', 1, 1),
  ('DC', 'DC', 1, 1),
  ('DCDET', 'DC determination', 1, 0),
  ('DCDOCUMENTATION', 'DC reasoning', 1, 0);

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('BLOCKFILL_NO_MEASURES', 'WARNING: The DC measure of block ''%s'' could not be read from the library.'),
  ('MTTFD_DETINVALID', 'WARNING: The library determines an MTTFd from measures, which is not possible; the MTTFd is taken as entered directly.'),
  ('BLOCKFILL_INVALID_EL', 'WARNING: The element ''%s'' could not be read and was left out of block ''%s''.'),
  ('ELEMENTFILL_NO_NOP', 'WARNING: The operations per year of element ''%s'' could not be read; its own value is kept.'),
  ('ELEMENTFILL_NO_MEASURES', 'WARNING: The DC measure of element ''%s'' could not be read from the library.'),
  ('DCAVGDET_INVALID', 'WARNING: The library gives an unknown determination of the DCavg; the DCavg is taken as entered directly.'),
  ('CCFMEASURES_INVALID', 'WARNING: The CCF measures of the subsystem could not be read; the CCF score is taken as entered directly.'),
  ('CAT_INVALID', 'WARNING: The library gives no valid category for the subsystem.'),
  ('MSG_LIBNOANSWER', 'ERROR: The library ''%1'' did not answer within %2 s; its reading was stopped.'),
  ('MSG_LIBTOOMANYROWS', 'ERROR: The library ''%1'' holds more than %2 rows for one reading; its reading was stopped.');
