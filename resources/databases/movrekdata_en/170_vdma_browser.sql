-- The VDMA library browser.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_RESULT', 'Result: %d devices'),
  ('MSG_SELUCASE', 'Please select a device and its use case.'),
  ('MSG_SELDEVICEONLY', 'Please select a device.');

INSERT INTO [VDMALIB_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (314, 0, -1, '&File'),
  (57601, -1, 314, 'Add Lib'),
  (40001, -1, 314, 'Add folder');
