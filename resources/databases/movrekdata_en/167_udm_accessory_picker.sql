-- The accessory picker of the product databases.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_ACCFOR', 'Accessory for:'),
  ('LABEL_FIELD', 'Field:');
