-- The element test validation dialog of the validation tab: its checks, comments and caption.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_CAP_ELTESTVAL', 'Element Test Validations'),
  ('CHECK_DV', 'Drawing Validation:'),
  ('CHECK_SV', 'Software Validation:'),
  ('CHECK_DC', 'Device Configuration:'),
  ('CHECK_FBACK', 'Feedback Validation:'),
  ('LABEL_TVALCO', 'Test Validation Coments:'),
  ('LABEL_OTHERCO', 'Other Comments:');

-- The columns of its information list and test grid.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_PROP', 'Property'),
  ('COL_STATUS', 'Status');
