-- The pages of a corrective measure under the measure validation dialog.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('TAB_PROPOSED', 'Proposed'),
  ('TAB_IMPLEMENTATION', 'Implementation'),
  ('CHK_USEDEFAULTDATE', 'Use default date'),
  ('CHK_USEDEFAULT', 'Use defaults'),
  ('LABEL_CMIMPLLEFTEMPTY', 'Corrective measures: (If left empty, the report will print "All proposed corrective measures have been applied")'),
  ('LABEL_SOLUTIONNONCONFORM', 'Solution to non-conformities:');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_MCIMAGES', 'Image of Corrective Measure:'),
  ('IDC_DLGCAPTIONMCSELECT', 'Corrective Measures:');
