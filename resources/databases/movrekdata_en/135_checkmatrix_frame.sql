-- The validation tab's data form tab.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('TAB_VALIDATIONFRM', 'Validation View');
