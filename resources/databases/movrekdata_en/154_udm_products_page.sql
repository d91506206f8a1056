-- The products page of the product database manager.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_FROMVDMALIB', 'from an VDMA Library'),
  ('LABEL_FROMESDCAT', 'from an ESD Catalog'),
  ('MSG_UDMCOPIEDROWS', '%u records were copied to the clipboard.'),
  ('MSG_UDMPASTEDROWS', '%u records were pasted into the active database.'),
  ('MSG_IMGCHANGECOUNT', '%u images were changed.'),
  ('MSG_NOCHANGESREQPIMG', 'No changes were required to the selected product images.');
