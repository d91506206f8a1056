-- Texts of the product image picker of the requirements matrix tab.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_IMGSWAP', 'Change product image for selection'),
  ('LABEL_CHANGEIMG', 'Choose where the picture of the selected elements comes from.');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_LOADFILE', 'Load...'),
  ('RADIO_UDMDB', 'Product database'),
  ('RADIO_FILE', 'File'),
  ('RADIO_GOOGLE', 'Web image search');
