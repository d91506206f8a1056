-- The import of E-Plan I/O lists into the requirements matrix.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_EPLANIMPORT', 'Import data from E-Plan'),
  ('MSG_ERRINVXLSFMT', 'The file is not a readable Excel workbook, or it is damaged. An .xls workbook can only be read when LibreOffice is installed.');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_SELXLSSHT', 'Select Excel sheet to import:'),
  ('LABEL_INFILE', 'Input file:'),
  ('FILE_FILTER_XLSIMPORT', 'Excel Files (*.xlsx;*.xls)|*.xlsx;*.xls||');
