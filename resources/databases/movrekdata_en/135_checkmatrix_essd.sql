-- The embedded safety device validation and the safety matrix validation of the validation tab.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_IOTEST', 'Embedded I/Os tests:'),
  ('LABEL_DEVTESTVAL', 'Device test validations:'),
  ('LABEL_TVALCO', 'Test Validation Coments:'),
  ('LABEL_OTHERCO', 'Other Comments:'),
  ('CHECK_DV', 'Drawing Validation'),
  ('CHECK_SV', 'Software Validation:'),
  ('LABEL_GENREIC_TEST', 'Generic Tests'),
  ('DLG_CAPVALMATRIX', 'Safety Matrix Validation'),
  ('LABEL_OUTPUTS', 'Outputs:'),
  ('LABEL_LOGIC', 'Logic:'),
  ('LABEL_RESETS', 'Resets:'),
  ('LABEL_COMMENTS', 'Comments:'),
  ('CHECK_FUNCTIONAL', 'Element is functional'),
  ('COL_TAG', 'Tag'),
  ('COL_STATUS', 'Status'),
  ('COL_EXP', 'Expression'),
  ('LABEL_DIRECT', 'Direct');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_TESTVAL', 'Test Validations #'),
  ('COL_STATUS', 'Status');
